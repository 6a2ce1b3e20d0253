#include "planestate/core/calculation.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/core/faults.h"
#include "planestate/core/gauge_rosette.h"
#include "planestate/core/rosette.h"

namespace planestate {
namespace {

using Texts = std::vector<std::string>;

Texts Defaults(Calculator calculator) {
  Texts texts;
  for (const InputBox& box : Inputs(calculator)) texts.push_back(box.defaultText);
  return texts;
}

TEST(CalculatePlaneState, FigureReadsTheTypedReference) {
  const Calculation outcome = CalculatePlaneState({"120.0", "-85", "-75", "45", "2100000", "0.3"});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.results.size(), 17u);
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->calculator, Calculator::PlaneState);
  EXPECT_EQ(outcome.figure->sigmaRef, "120.0");  // as the box holds it
  EXPECT_EQ(outcome.figure->tauRef, "-75");
  EXPECT_EQ(outcome.figure->sigma1, "144.509");
  EXPECT_EQ(outcome.figure->sigma2, "-109.509");
  EXPECT_EQ(outcome.figure->sigmaPlane, "92.500");
  EXPECT_EQ(outcome.figure->tauPlane, "102.500");
}

std::vector<std::string> Keys(const resmat::ResultTexts& texts) {
  std::vector<std::string> keys;
  for (const auto& t : texts) keys.push_back(t.key);
  return keys;
}

// The equivalent group needs no E: a fault at the strains leaves the stresses,
// the group and the figure.
TEST(CalculatePlaneState, AFaultAtTheStrainsKeepsTheStressesAndTheEquivalentGroup) {
  const Calculation outcome =
      CalculatePlaneState({"120", "-85", "-75", "45", "0", "0.3"}, {.yield = "250"});
  EXPECT_EQ(outcome.fault, "Módulo de elasticidade: deve ser maior que zero (valor: 0).");
  EXPECT_EQ(Keys(outcome.results),
            (Texts{"sigma1", "sigma2", "teta1", "teta2", "sigma", "tau", "taumax", "vonmises",
                   "tresca", "tauabs", "nvm", "ntresca"}));
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->sigma1, "144.509");
}

// Today's keys keep their order; the group follows them.
TEST(CalculatePlaneState, TheEquivalentGroupFollowsTodaysResults) {
  const Calculation plain = CalculatePlaneState(Defaults(Calculator::PlaneState));
  const Texts today = {"sigma1", "sigma2", "teta1",  "teta2",   "sigma", "tau",  "taumax",
                       "epsx",   "epsz",   "gamaxz", "epsilon", "gama",  "eps1", "eps2"};
  Texts keys = today;
  keys.insert(keys.end(), {"vonmises", "tresca", "tauabs"});
  EXPECT_EQ(Keys(plain.results), keys);
  // σ1 = 144.509, σ2 = −109.509: opposite signs, so Tresca is σ1 − σ2.
  EXPECT_EQ(plain.results[14].text, "220.681");
  EXPECT_EQ(plain.results[15].text, "254.018");
  EXPECT_EQ(plain.results[16].text, "127.009");

  const Calculation withYield =
      CalculatePlaneState(Defaults(Calculator::PlaneState), {.yield = "250"});
  keys.insert(keys.end(), {"nvm", "ntresca"});
  EXPECT_EQ(Keys(withYield.results), keys);
  EXPECT_EQ(withYield.results[17].text, "1.133");  // 250 / 220.681
  EXPECT_EQ(withYield.results[18].text, "0.984");  // 250 / 254.018
}

// The in-plane maximum shear and the absolute one differ when σ1 and σ2 have
// the same sign: the circle through σ3 = 0 is the largest.
TEST(CalculatePlaneState, SameSignPrincipalStressesShowTheAbsoluteMaximumShear) {
  const Calculation outcome = CalculatePlaneState({"200", "100", "0", "0", "1000", "0.3"});
  EXPECT_EQ(outcome.results[6].text, "50.000");    // taumax
  EXPECT_EQ(outcome.results[15].text, "200.000");  // tresca
  EXPECT_EQ(outcome.results[16].text, "100.000");  // tauabs
}

TEST(CalculatePlaneState, NoStressLeavesTheFactorsEmpty) {
  const Calculation outcome =
      CalculatePlaneState({"0", "0", "0", "30", "1000", "0.3"}, {.yield = "250"});
  EXPECT_EQ(outcome.fault, "");
  ASSERT_EQ(outcome.results.size(), 19u);
  EXPECT_EQ(outcome.results[14].text, "0.000");
  EXPECT_EQ(outcome.results[17], (resmat::ResultText{"nvm", ""}));
  EXPECT_EQ(outcome.results[18], (resmat::ResultText{"ntresca", ""}));
}

TEST(Calculate, ABadYieldStressComesBeforeAnyResult) {
  for (Calculator c : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    for (const auto& [text, message] :
         {std::pair{"abc", "Tensão de escoamento: 'abc' não é um número válido."},
          std::pair{"-10", "Tensão de escoamento: '-10' deve ser uma tensão positiva."}}) {
      const Calculation outcome = Calculate(c, Defaults(c), {.yield = text});
      EXPECT_EQ(outcome.fault, message);
      EXPECT_TRUE(outcome.results.empty());
      EXPECT_FALSE(outcome.figure);
    }
  }
}

TEST(CalculateRosette, FigureReadsFaceC) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "1E11", "60", "60", "45", "2100", "0.3"});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.results.size(), 26u);
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->calculator, Calculator::Rosette);
  EXPECT_EQ(outcome.figure->sigmaRef, "300.000");
  EXPECT_EQ(outcome.figure->tauRef, "-57.735");
}

TEST(CalculateRosette, AFaultAtTheStrainsKeepsTheStressesAndTheFigure) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "0", "0.3"});
  EXPECT_EQ(outcome.fault, "Módulo de elasticidade: deve ser maior que zero (valor: 0).");
  EXPECT_EQ(outcome.results.size(), 16u);
  EXPECT_EQ(outcome.results[12].key, "tauC");
  EXPECT_EQ(outcome.results.back().key, "tauabs");
  EXPECT_EQ(outcome.results[13].text, "282.843");  // √(σ1² − σ1σ2 + σ2²)
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->sigma1, "315.470");
}

TEST(CalculateRosette, AnglesThatFormNoTriangleComeBeforeAnyResult) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "10E+10", "100", "100", "45", "2100", "0.3"});
  EXPECT_EQ(outcome.fault, kNotATriangle);
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(outcome.figure);
}

TEST(CalculateGauges, DefaultsGiveEveryResultAndTheStateForTheFigure) {
  const Calculation outcome = CalculateGauges(Defaults(Calculator::Gauges),
                                              {.yield = "250", .unit = StrainUnit::Microstrain});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(Keys(outcome.results),
            (Texts{"epsx", "epsz", "gamaxz", "eps1", "eps2", "tetap", "gamamax", "sigmax", "sigmaz",
                   "tauxz", "sigma1", "sigma2", "vonmises", "tresca", "tauabs", "nvm", "ntresca"}));
  // 0/45/90: εx = εa, εz = εc, γxz = εa + εc − 2εb (600, 200, 1000 με);
  // σx = E(εx + νεz)/(1 − ν²)·1e-6, τxz = E/(2(1 + ν))·γxz·1e-6.
  EXPECT_EQ(outcome.results[0].text, "6.000E+02");
  EXPECT_EQ(outcome.results[1].text, "2.000E+02");
  EXPECT_EQ(outcome.results[2].text, "1.000E+03");
  EXPECT_EQ(outcome.results[7].text, "145.055");  // 200000·660e-6/0.91
  EXPECT_EQ(outcome.results[8].text, "83.516");   // 200000·380e-6/0.91
  EXPECT_EQ(outcome.results[9].text, "76.923");   // 200000/2.6·1000e-6
  // σ1 and σ2 of the same sign: Tresca is σ1.
  EXPECT_EQ(outcome.results[13].text, outcome.results[10].text);
  EXPECT_EQ(outcome.results[15].text, "1.363");  // 250 / 183.447
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->calculator, Calculator::Gauges);
  EXPECT_EQ(outcome.figure->sigmaRef, "145.055");
  EXPECT_EQ(outcome.figure->tauRef, "76.923");
  // The plane of gauge b, at 45°: σ = C − τxz, τ = D.
  EXPECT_EQ(outcome.figure->sigmaPlane, "37.363");
  EXPECT_EQ(outcome.figure->tauPlane, "30.769");
}

TEST(CalculateGauges, ReadingsInStrainGiveStressesAMillionTimesLarger) {
  const Calculation strain = CalculateGauges(Defaults(Calculator::Gauges));
  EXPECT_EQ(strain.results[0].text, "6.000E+02");
  EXPECT_EQ(strain.results[7].text, "145054945.055");
}

TEST(CalculateGauges, DependentAnglesGiveTheirMessageAndNoResult) {
  Texts texts = Defaults(Calculator::Gauges);
  texts[2] = "180";
  const Calculation outcome = CalculateGauges(texts);
  EXPECT_EQ(outcome.fault, SameDirectionMessage('a', 'c'));
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(outcome.figure);
}

TEST(CalculateGauges, AFaultAtTheStressesKeepsTheStrains) {
  Texts texts = Defaults(Calculator::Gauges);
  texts[7] = "1";  // ν = 1: no plane-stress stiffness
  const Calculation outcome = CalculateGauges(texts, {.yield = "250"});
  EXPECT_EQ(outcome.fault,
            "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: 1).");
  EXPECT_EQ(outcome.results.size(), 7u);
  EXPECT_EQ(outcome.results.back().key, "gamamax");
  EXPECT_FALSE(outcome.figure);
}

TEST(Calculate, TheDefaultsOfEachCalculatorCalculate) {
  for (Calculator calculator : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    const Calculation outcome = Calculate(calculator, Defaults(calculator));
    EXPECT_EQ(outcome.fault, "");
    ASSERT_TRUE(outcome.figure);
    EXPECT_EQ(outcome.figure->calculator, calculator);
  }
}

struct BoxCase {
  Calculator calculator;
  std::size_t input;
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << Inputs(c.calculator)[c.input].caption; }

class BadText : public ::testing::TestWithParam<BoxCase> {};

// The message names the box by its caption; nothing is computed.
TEST_P(BadText, IsReportedWithItsBox) {
  const auto [calculator, input] = GetParam();
  for (const std::string bad : {"", "abc", "1.2.3", "1e"}) {
    Texts texts = Defaults(calculator);
    texts[input] = bad;
    const Calculation outcome = Calculate(calculator, texts);
    EXPECT_EQ(outcome.fault, std::string(Inputs(calculator)[input].caption) + ": '" + bad +
                                 "' não é um número válido.");
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_FALSE(outcome.figure);
  }
}

std::vector<BoxCase> EveryInput() {
  std::vector<BoxCase> cases;
  for (Calculator c : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges})
    for (std::size_t i = 0; i < Inputs(c).size(); ++i) cases.push_back({c, i});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryInput, BadText, ::testing::ValuesIn(EveryInput()),
                         [](const auto& info) {
                           const Calculator c = info.param.calculator;
                           return std::string(c == Calculator::PlaneState ? "Usual"
                                              : c == Calculator::Rosette  ? "Rosette"
                                                                          : "Gauges") +
                                  std::to_string(info.param.input);
                         });

TEST(Calculate, TheFirstBadTextIsTheOneReported) {
  const Calculation outcome = CalculatePlaneState({"1", "x", "1", "y", "1", "1"});
  EXPECT_EQ(outcome.fault, "SigmaZ: 'x' não é um número válido.");
}

}  // namespace
}  // namespace planestate
