/*
 * Tests the calculation layer, which turns a calculator's box texts and options into a
 * Calculation: ordered result keys with numbers and texts, plus a fault and the place it points
 * to. FigureState then reads that Calculation into the data the figure draws. A fault at a later
 * stage keeps the groups computed before it, while a bad text or a bad yield stops everything.
 * Random inputs check two things. The figure's numbers must be the calculation's own, and a
 * numbers-only detail must give the same values, fault and place as the full calculation.
 */
#include "planestate/core/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include "common/core/faults.h"
#include "planestate/core/command_line.h"
#include "planestate/core/gauge_rosette.h"
#include "planestate/core/rosette.h"

namespace planestate {
namespace {

using Texts = std::vector<std::string>;

// Texts come in the order Inputs lists the boxes, so an index into the result is a box index, e.g.
// texts[2] below is the third box.
Texts Defaults(Calculator calculator) {
  Texts texts;
  for (const InputBox& box : Inputs(calculator)) texts.push_back(box.defaultText);
  return texts;
}

// The figure's stresses as the figure writes them.
std::vector<std::string> Shown(const PlaneStateData& data) {
  // The order is sigma1, sigma2, sigmaRef, tauRef, sigmaPlane, tauPlane, and the expected vectors
  // in the tests follow it.
  std::vector<std::string> shown;
  for (const double v :
       {data.sigma1, data.sigma2, data.sigmaRef, data.tauRef, data.sigmaPlane, data.tauPlane})
    shown.push_back(ShownStress(data, v));
  return shown;
}

TEST(CalculatePlaneState, FigureReadsTheTypedReference) {
  // The boxes are σx, σz, τxz, θ, E and ν, here with a leading space in the first, which still
  // parses.
  const Calculation outcome = CalculatePlaneState({" 120.0", "-85", "-75", "45", "2100000", "0.3"});
  EXPECT_EQ(outcome.fault, "");
  // With no yield there are 17 results: the 14 stress and strain keys plus the three equivalent
  // ones.
  EXPECT_EQ(outcome.results.size(), 17u);
  const auto figure = FigureState(Calculator::PlaneState, outcome);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->calculator, Calculator::PlaneState);
  // Exact equality: the figure holds the number parsed from the box, not a stress recomputed from
  // the principal values.
  EXPECT_EQ(figure->sigmaRef, 120);  // the box's number
  EXPECT_EQ(figure->tauRef, -75);
  EXPECT_EQ(Shown(*figure),
            (Texts{"144.509", "-109.509", "120.000", "-75.000", "92.500", "102.500"}));
}

// Keys in result order, so comparing them checks both which results exist and their sequence.
std::vector<std::string> Keys(const resmat::ResultTexts& texts) {
  std::vector<std::string> keys;
  for (const auto& t : texts) keys.push_back(t.key);
  return keys;
}

// The equivalent group needs no E: a fault at the strains leaves the stresses,
// the group and the figure.
TEST(CalculatePlaneState, AFaultAtTheStrainsKeepsTheStressesAndTheEquivalentGroup) {
  // E = 0 faults at the strains; the yield of 250 still adds nvm and ntresca after the equivalent
  // group.
  const Calculation outcome =
      CalculatePlaneState({"120", "-85", "-75", "45", "0", "0.3"}, {.yield = "250"});
  // The message names the box by its caption, the rule broken and the value typed.
  EXPECT_EQ(outcome.fault, "Módulo de elasticidade: deve ser maior que zero (valor: 0).");
  EXPECT_EQ(Keys(outcome.results),
            (Texts{"sigma1", "sigma2", "teta1", "teta2", "sigma", "tau", "taumax", "vonmises",
                   "tresca", "tauabs", "nvm", "ntresca"}));
  const auto figure = FigureState(Calculator::PlaneState, outcome);
  ASSERT_TRUE(figure);
  EXPECT_EQ(ShownStress(*figure, figure->sigma1), "144.509");
}

// Today's keys keep their order; the group follows them.
TEST(CalculatePlaneState, TheEquivalentGroupFollowsTodaysResults) {
  // Defaults with no options, so there is no yield and the list ends at tauabs.
  const Calculation plain = CalculatePlaneState(Defaults(Calculator::PlaneState));
  const Texts today = {"sigma1", "sigma2", "teta1",  "teta2",   "sigma", "tau",  "taumax",
                       "epsx",   "epsz",   "gamaxz", "epsilon", "gama",  "eps1", "eps2"};
  Texts keys = today;
  keys.insert(keys.end(), {"vonmises", "tresca", "tauabs"});
  EXPECT_EQ(Keys(plain.results), keys);
  // σ1 = 144.509, σ2 = −109.509: opposite signs, so Tresca is σ1 − σ2.
  EXPECT_EQ(plain.results[14].text, "220.681");
  EXPECT_EQ(plain.results[15].text, "254.018");
  // tauabs is half of Tresca: 254.018 / 2 = 127.009.
  EXPECT_EQ(plain.results[16].text, "127.009");

  const Calculation withYield =
      CalculatePlaneState(Defaults(Calculator::PlaneState), {.yield = "250"});
  // The factor keys come only when a yield is given, and always after tauabs.
  keys.insert(keys.end(), {"nvm", "ntresca"});
  EXPECT_EQ(Keys(withYield.results), keys);
  EXPECT_EQ(withYield.results[17].text, "1.133");  // 250 / 220.681
  EXPECT_EQ(withYield.results[18].text, "0.984");  // 250 / 254.018
}

// The in-plane maximum shear and the absolute one differ when σ1 and σ2 have
// the same sign: the circle through σ3 = 0 is the largest.
TEST(CalculatePlaneState, SameSignPrincipalStressesShowTheAbsoluteMaximumShear) {
  // σx = 200, σz = 100, τxz = 0, so the principal stresses are 200 and 100 with no rotation.
  const Calculation outcome = CalculatePlaneState({"200", "100", "0", "0", "1000", "0.3"});
  // In-plane (200 − 100)/2 = 50; Tresca is σ1 = 200, and tauabs is 200/2 = 100.
  EXPECT_EQ(outcome.results[6].text, "50.000");    // taumax
  EXPECT_EQ(outcome.results[15].text, "200.000");  // tresca
  EXPECT_EQ(outcome.results[16].text, "100.000");  // tauabs
}

TEST(CalculatePlaneState, NoStressLeavesTheFactorsEmpty) {
  // All stresses are zero, so every equivalent stress is zero and a factor would divide by zero.
  const Calculation outcome =
      CalculatePlaneState({"0", "0", "0", "30", "1000", "0.3"}, {.yield = "250"});
  EXPECT_EQ(outcome.fault, "");
  // The factor keys are still present (19 results), but their texts are empty instead of a fault.
  ASSERT_EQ(outcome.results.size(), 19u);
  EXPECT_EQ(outcome.results[14].text, "0.000");
  EXPECT_EQ(outcome.results[17], (resmat::ResultText{"nvm", ""}));
  EXPECT_EQ(outcome.results[18], (resmat::ResultText{"ntresca", ""}));
}

TEST(Calculate, ABadYieldStressComesBeforeAnyResult) {
  // Each calculator runs with its defaults, so the yield is the only bad text; it is refused
  // before any box result and points at the yield box.
  for (Calculator c : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    for (const auto& [text, message] :
         {std::pair{"abc", "Tensão de escoamento: 'abc' não é um número válido."},
          std::pair{"-10", "Tensão de escoamento: '-10' deve ser uma tensão positiva."}}) {
      const Calculation outcome = Calculate(c, Defaults(c), {.yield = text});
      EXPECT_EQ(outcome.fault, message);
      EXPECT_TRUE(outcome.results.empty());
      EXPECT_FALSE(FigureState(c, outcome));
      EXPECT_EQ(outcome.place, resmat::Place::Box(kYieldKey));
    }
  }
}

TEST(CalculateRosette, FigureReadsFaceC) {
  // Rosette boxes: σA, σB, σC, τA, τB, τC, alfa, beta, teta, E, ν. A value of 1e11, however
  // spelled, leaves the stress not given, so here only the three normals are known.
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "1E11", "60", "60", "45", "2100", "0.3"});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.results.size(), 26u);
  const auto figure = FigureState(Calculator::Rosette, outcome);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->calculator, Calculator::Rosette);
  // The reference face is face c: σC is the typed 300, and τC is computed from the three normals.
  EXPECT_EQ(ShownStress(*figure, figure->sigmaRef), "300.000");
  EXPECT_EQ(ShownStress(*figure, figure->tauRef), "-57.735");
}

TEST(CalculateRosette, AFaultAtTheStrainsKeepsTheStressesAndTheFigure) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "0", "0.3"});
  EXPECT_EQ(outcome.fault, "Módulo de elasticidade: deve ser maior que zero (valor: 0).");
  // 16 results remain: the 13 stress keys, ending at tauC, plus the three equivalent ones.
  EXPECT_EQ(outcome.results.size(), 16u);
  EXPECT_EQ(outcome.results[12].key, "tauC");
  EXPECT_EQ(outcome.results.back().key, "tauabs");
  EXPECT_EQ(outcome.results[13].text, "282.843");  // √(σ1² − σ1σ2 + σ2²)
  const auto figure = FigureState(Calculator::Rosette, outcome);
  ASSERT_TRUE(figure);
  EXPECT_EQ(ShownStress(*figure, figure->sigma1), "315.470");
}

TEST(CalculateRosette, AnglesThatFormNoTriangleComeBeforeAnyResult) {
  // alfa + beta = 200° leaves no third angle, so the refusal comes before any result.
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "10E+10", "100", "100", "45", "2100", "0.3"});
  EXPECT_EQ(outcome.fault, kNotATriangle);
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(FigureState(Calculator::Rosette, outcome));
}

TEST(CalculateGauges, DefaultsGiveEveryResultAndTheStateForTheFigure) {
  // Microstrain reads the gauge readings in με; with a yield the list runs to the two factors, 17
  // keys.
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
  // nvm's divisor 183.447 is the von Mises stress at index 12.
  EXPECT_EQ(outcome.results[15].text, "1.363");  // 250 / 183.447
  const auto figure = FigureState(Calculator::Gauges, outcome);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->calculator, Calculator::Gauges);
  // The plane of gauge b, at 45°: σ = C − τxz, τ = D.
  EXPECT_EQ(Shown(*figure), (Texts{outcome.Text("sigma1"), outcome.Text("sigma2"), "145.055",
                                   "76.923", "37.363", "30.769"}));
}

TEST(CalculateGauges, ReadingsInStrainGiveStressesAMillionTimesLarger) {
  // Without a unit option the readings are taken as strains, so every stress is 1e6 times the
  // microstrain one: 145.055 becomes 145054945.055.
  const Calculation strain = CalculateGauges(Defaults(Calculator::Gauges));
  EXPECT_EQ(strain.results[0].text, "6.000E+02");
  EXPECT_EQ(strain.results[7].text, "145054945.055");
}

TEST(CalculateGauges, DependentAnglesGiveTheirMessageAndNoResult) {
  Texts texts = Defaults(Calculator::Gauges);
  // Gauge c at 180° lies along gauge a at 0°, so the three readings cannot give three independent
  // strains.
  texts[2] = "180";
  const Calculation outcome = CalculateGauges(texts);
  EXPECT_EQ(outcome.fault, SameDirectionMessage('a', 'c'));
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(FigureState(Calculator::Gauges, outcome));
}

TEST(CalculateGauges, AFaultAtTheStressesKeepsTheStrains) {
  Texts texts = Defaults(Calculator::Gauges);
  // Box 7 of the gauges is ν. The strains come from the readings alone and stay, while every
  // stress, and with them the figure, is lost.
  texts[7] = "1";  // ν = 1: no plane-stress stiffness
  const Calculation outcome = CalculateGauges(texts, {.yield = "250"});
  EXPECT_EQ(outcome.fault,
            "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: 1).");
  EXPECT_EQ(outcome.results.size(), 7u);
  EXPECT_EQ(outcome.results.back().key, "gamamax");
  EXPECT_FALSE(FigureState(Calculator::Gauges, outcome));
}

TEST(Calculate, TheDefaultsOfEachCalculatorCalculate) {
  for (Calculator calculator : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    // Each calculator's default texts must calculate cleanly and give a figure marked with that
    // calculator.
    const Calculation outcome = Calculate(calculator, Defaults(calculator));
    EXPECT_EQ(outcome.fault, "");
    const auto figure = FigureState(calculator, outcome);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->calculator, calculator);
  }
}

struct BoxCase {
  // The calculator and the index of one of its boxes. PrintTo prints the box caption so that a
  // failing case names the box.
  Calculator calculator;
  std::size_t input;
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << Inputs(c.calculator)[c.input].caption; }

class BadText : public ::testing::TestWithParam<BoxCase> {};

// The message names the box by its caption and the place its key; nothing is
// computed.
TEST_P(BadText, IsReportedWithItsBox) {
  // Every box is tried with four unreadable texts: empty, letters, two points, and an exponent
  // with no digits.
  const auto [calculator, input] = GetParam();
  for (const std::string bad : {"", "abc", "1.2.3", "1e"}) {
    Texts texts = Defaults(calculator);
    texts[input] = bad;
    const Calculation outcome = Calculate(calculator, texts);
    EXPECT_EQ(outcome.fault, std::string(Inputs(calculator)[input].caption) + ": '" + bad +
                                 "' não é um número válido.");
    // The place is the box key at the same index as the caption, so Inputs and InputKeys must stay
    // aligned.
    EXPECT_EQ(outcome.place, resmat::Place::Box(InputKeys(calculator)[input]));
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_FALSE(FigureState(calculator, outcome));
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
                           // Test names must be plain identifiers, so they are built from the
                           // calculator and the index rather than from the caption.
                           return std::string(c == Calculator::PlaneState ? "Usual"
                                              : c == Calculator::Rosette  ? "Rosette"
                                                                          : "Gauges") +
                                  std::to_string(info.param.input);
                         });

TEST(Calculate, TheFirstBadTextIsTheOneReported) {
  // Boxes 1 and 3 are both bad; only box 1, key "sigmaz", is reported, so parsing stops at the
  // first bad text in box order.
  const Calculation outcome = CalculatePlaneState({"1", "x", "1", "y", "1", "1"});
  EXPECT_EQ(outcome.fault, "SigmaZ: 'x' não é um número válido.");
  EXPECT_EQ(outcome.place, resmat::Place::Box("sigmaz"));
}

// A number as a user might type it: every digit a double holds, so that a
// text's rounding anywhere on the way shows as a changed number.
std::string Typed(double v) {
  char buffer[40];
  // %.17g gives enough digits to round-trip any double, so std::stod of the text returns v
  // exactly; the exact EXPECT_EQ comparisons later depend on this.
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// Random inputs of each calculator, mostly states that calculate, some
// with a material that faults at the strains.
Texts RandomInputs(Calculator calculator, std::mt19937& rng) {
  // Each case shares one magnitude m = 10^e, with e in [−3, 6), and its stresses lie in (−m, m).
  std::uniform_real_distribution<double> unit(-1, 1), exponent(-3, 6), angle(0, 180);
  const double m = std::pow(10.0, exponent(rng));
  const auto stress = [&] { return Typed(m * unit(rng)); };
  // About one case in eight gets ν = 0.7, which is outside the accepted range, so that case
  // faults.
  const std::string nu = rng() % 8 == 0 ? "0.7" : "0.3";
  switch (calculator) {
    case Calculator::PlaneState:
      return {stress(), stress(), stress(), Typed(angle(rng)), "200000", nu};
    case Calculator::Rosette: {
      // The normal stresses of faces a, b and c: the system is square.
      return {stress(), stress(), stress(),          "10E+10", "10E+10", "10E+10",
              "60",     "60",     Typed(angle(rng)), "2100",   nu};
    }
    case Calculator::Gauges:
      break;
  }
  // Gauge b lies 30–70° past a and c lies 100–140° past a. Every pair is therefore at least 30°
  // apart modulo 180°, and the angles are never dependent.
  const double a = angle(rng);
  return {Typed(a),
          Typed(a + 30 + 40 * std::fabs(unit(rng))),
          Typed(a + 100 + 40 * std::fabs(unit(rng))),
          stress(),
          stress(),
          stress(),
          "200000",
          nu};
}

constexpr Calculator kCalculators[] = {Calculator::PlaneState, Calculator::Rosette,
                                       Calculator::Gauges};

// The figure draws the calculation's own numbers: σ1, σ2 and the reference
// face exactly as computed (or typed), and the given plane's point on the
// circle at the angle it names.
TEST(FigureState, HoldsTheResultsNumbersOfEachCalculator) {
  // A fixed seed keeps the 400 cases per calculator the same on every run.
  std::mt19937 rng(77);
  for (const Calculator calculator : kCalculators) {
    int drawn = 0;
    for (int n = 0; n < 400; ++n) {
      const Texts texts = RandomInputs(calculator, rng);
      const Calculation calculation = Calculate(calculator, texts);
      const std::optional<PlaneStateData> figure = FigureState(calculator, calculation);
      // A figure exists exactly when sigma1 is among the results; texts[0] is printed to identify
      // a failing case.
      ASSERT_EQ(figure.has_value(), calculation.Find("sigma1") != nullptr) << texts[0];
      if (!figure) continue;
      ++drawn;
      EXPECT_EQ(figure->calculator, calculator);
      // Exact comparisons: the figure must carry the calculation's doubles unchanged.
      EXPECT_EQ(figure->sigma1, calculation.Value("sigma1"));
      EXPECT_EQ(figure->sigma2, calculation.Value("sigma2"));
      double sigmaX = 0, sigmaZ = 0, tauXZ = 0, teta = 0;
      switch (calculator) {
        case Calculator::PlaneState:
          // The plane state's reference is the typed x face. The parsed texts are exact because of
          // Typed, so they compare equal.
          sigmaX = std::stod(texts[0]), sigmaZ = std::stod(texts[1]), tauXZ = std::stod(texts[2]);
          teta = std::stod(texts[3]);
          EXPECT_EQ(figure->sigmaRef, sigmaX);
          EXPECT_EQ(figure->tauRef, tauXZ);
          EXPECT_EQ(figure->sigmaPlane, calculation.Value("sigma"));
          EXPECT_EQ(figure->tauPlane, calculation.Value("tau"));
          break;
        case Calculator::Rosette:
          EXPECT_EQ(figure->sigmaRef, calculation.Value("sigmaC"));
          EXPECT_EQ(figure->tauRef, calculation.Value("tauC"));
          EXPECT_EQ(figure->sigmaPlane, calculation.Value("sigma"));
          EXPECT_EQ(figure->tauPlane, calculation.Value("tau"));
          continue;  // its plane's angle is measured from face c, not checked here
        case Calculator::Gauges:
          // For the gauges the reference face is the computed σx, σz, τxz, and the plane is the
          // direction of gauge b.
          sigmaX = calculation.Value("sigmax"), sigmaZ = calculation.Value("sigmaz");
          tauXZ = calculation.Value("tauxz");
          teta = std::stod(texts[1]);  // gauge b
          EXPECT_EQ(figure->sigmaRef, sigmaX);
          EXPECT_EQ(figure->tauRef, tauXZ);
          break;
      }
      // The stresses on the plane θ from the x face, by the transformation.
      const double c = (sigmaX + sigmaZ) / 2, d = (sigmaX - sigmaZ) / 2;
      const double twice = 2 * teta * std::acos(-1.0) / 180;
      // The tolerance scales with |C| plus the radius, since the stresses span about twelve orders
      // of magnitude across cases.
      const double size = std::fabs(c) + std::hypot(d, tauXZ);
      EXPECT_NEAR(figure->sigmaPlane, c + d * std::cos(twice) - tauXZ * std::sin(twice),
                  1e-12 * size)
          << texts[0];
      EXPECT_NEAR(figure->tauPlane, d * std::sin(twice) + tauXZ * std::cos(twice), 1e-12 * size)
          << texts[0];
    }
    // At least 300 of 400 cases must draw; the cast is needed because the enum class has no stream
    // output.
    EXPECT_GT(drawn, 300) << static_cast<int>(calculator);
  }
}

// A batch asks for the numbers alone: the same results, fault and place as
// the calculation with its texts, every text empty, and no working.
TEST(Detail, WithoutTextsTheNumbersAreTheSame) {
  std::mt19937 rng(5);
  for (const Calculator calculator : kCalculators) {
    // The cases are the defaults, 300 random sets, and one set with an unreadable third box.
    std::vector<Texts> cases = {Defaults(calculator)};
    for (int n = 0; n < 300; ++n) cases.push_back(RandomInputs(calculator, rng));
    Texts bad = Defaults(calculator);
    bad[2] = "x";
    cases.push_back(bad);
    for (const Texts& texts : cases) {
      // The yields tried are none, a valid one, and "-1", which is refused before any result.
      for (const std::string yield : {"", "250", "-1"}) {
        CalculationOptions shown{.yield = yield, .unit = StrainUnit::Microstrain};
        CalculationOptions numbers = shown;
        // Only the detail differs between the two runs: no result texts and no working.
        numbers.detail = {.texts = false, .working = false};
        const Calculation a = Calculate(calculator, texts, shown);
        const Calculation b = Calculate(calculator, texts, numbers);
        ASSERT_EQ(Keys(a.results), Keys(b.results)) << texts[0];
        for (std::size_t i = 0; i < a.results.size(); ++i) {
          const double x = a.results[i].value, y = b.results[i].value;
          // A value may be NaN, and NaN never equals itself, so two NaNs count as the same number.
          EXPECT_TRUE(x == y || (std::isnan(x) && std::isnan(y))) << a.results[i].key;
          EXPECT_EQ(b.results[i].text, "") << b.results[i].key;
          // With texts, a text stands for its number.
          if (!a.results[i].text.empty()) {
            EXPECT_FALSE(std::isnan(x)) << a.results[i].key;
          }
        }
        EXPECT_EQ(a.fault, b.fault);
        EXPECT_EQ(a.place, b.place);
        EXPECT_FALSE(b.working);
      }
    }
  }
}

}  // namespace
}  // namespace planestate
