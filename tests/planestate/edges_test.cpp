// The calculators at the edges of their inputs: material constants outside
// Hooke's range, values near the ends of the doubles, rosettes whose
// equations are nearly dependent, and states with equal principal values.
// Each is either computed right or refused with a message that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/core/gauge_log.h"
#include "planestate/core/gauge_rosette.h"
#include "planestate/core/limits.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/rosette.h"

namespace planestate {
namespace {

using Texts = std::vector<std::string>;

// Default texts in box order, as Inputs lists them.
Texts Defaults(Calculator calculator) {
  Texts texts;
  for (const InputBox& box : Inputs(calculator)) texts.push_back(box.defaultText);
  return texts;
}

// Replaces boxes by index. Changes apply in sequence, so a later change to the same index wins.
Texts With(Calculator calculator, const std::vector<std::pair<std::size_t, std::string>>& changes) {
  Texts texts = Defaults(calculator);
  for (const auto& [index, text] : changes) texts[index] = text;
  return texts;
}

std::vector<std::string> Keys(const resmat::ResultTexts& texts) {
  std::vector<std::string> keys;
  for (const auto& t : texts) keys.push_back(t.key);
  return keys;
}

// A missing key yields "(none)", so the comparison fails showing that the key was absent.
std::string Text(const resmat::ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return "(none)";
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class Edges : public ::testing::Test {
 protected:
  // Fixes the decimal separator at '.' before each test, since the texts compared here are written
  // with points.
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

// ---- Material constants --------------------------------------------------

struct MaterialCase {
  const char* name;
  Calculator calculator;
  // E and ν texts, as typed into their boxes.
  const char* e;
  const char* nu;
  const char* message;
};
void PrintTo(const MaterialCase& c, std::ostream* out) { *out << c.name; }

const char* const kModulusZero = "Módulo de elasticidade: deve ser maior que zero (valor: 0).";
const char* const kModulusNegative =
    "Módulo de elasticidade: deve ser maior que zero (valor: -210000).";
const char* const kPoissonMinusOne =
    "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: -1).";
const char* const kPoissonHigh =
    "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: 0.6).";
const char* const kPoissonFar =
    "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: -2.5).";

class MaterialRefused : public ::testing::TestWithParam<MaterialCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

// The groups that need no E or ν stay, those that do are not shown, and the
// message names the box, the range and the value.
TEST_P(MaterialRefused, WhereTheStrainsNeedThem) {
  const MaterialCase& c = GetParam();
  // The E box sits at 4, 9 or 6 depending on the calculator, and ν always follows at eBox + 1.
  const std::size_t eBox = c.calculator == Calculator::PlaneState ? 4
                           : c.calculator == Calculator::Rosette  ? 9
                                                                  : 6;
  const Calculation outcome =
      Calculate(c.calculator, With(c.calculator, {{eBox, c.e}, {eBox + 1, c.nu}}), {"250"});
  EXPECT_EQ(outcome.fault, c.message);
  const std::vector<std::string> keys = Keys(outcome.results);
  switch (c.calculator) {
    case Calculator::PlaneState:
      EXPECT_EQ(keys, (std::vector<std::string>{"sigma1", "sigma2", "teta1", "teta2", "sigma",
                                                "tau", "taumax", "vonmises", "tresca", "tauabs",
                                                "nvm", "ntresca"}));
      break;
    case Calculator::Rosette:
      // 13 stress keys, then 3 equivalents, then 2 factors.
      ASSERT_EQ(keys.size(), 18u);
      EXPECT_EQ(keys[12], "tauC");
      EXPECT_EQ(keys[13], "vonmises");
      EXPECT_EQ(keys.back(), "ntresca");
      break;
    case Calculator::Gauges:
      // The strains come from the readings alone; the stresses need E, ν.
      ASSERT_EQ(keys.size(), 7u);
      EXPECT_EQ(keys.back(), "gamamax");
      break;
  }
  // Plane state and rosette keep their stresses and so their figure; the gauges lose theirs.
  EXPECT_EQ(c.calculator != Calculator::Gauges, FigureState(c.calculator, outcome).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialRefused,
    ::testing::Values(
        MaterialCase{"PlaneZeroE", Calculator::PlaneState, "0", "0.3", kModulusZero},
        MaterialCase{"PlaneNegativeE", Calculator::PlaneState, "-210000", "0.3", kModulusNegative},
        MaterialCase{"PlaneNuMinusOne", Calculator::PlaneState, "210000", "-1", kPoissonMinusOne},
        MaterialCase{"PlaneNuHigh", Calculator::PlaneState, "210000", "0.6", kPoissonHigh},
        MaterialCase{"RosetteZeroE", Calculator::Rosette, "0", "0.3", kModulusZero},
        MaterialCase{"RosetteNegativeE", Calculator::Rosette, "-210000", "0.3", kModulusNegative},
        MaterialCase{"RosetteNuFar", Calculator::Rosette, "210000", "-2.5", kPoissonFar},
        MaterialCase{"RosetteNuHigh", Calculator::Rosette, "210000", "0.6", kPoissonHigh},
        MaterialCase{"GaugesZeroE", Calculator::Gauges, "0", "0.3", kModulusZero},
        MaterialCase{"GaugesNegativeE", Calculator::Gauges, "-210000", "0.3", kModulusNegative},
        MaterialCase{"GaugesNuMinusOne", Calculator::Gauges, "210000", "-1", kPoissonMinusOne},
        MaterialCase{"GaugesNuHigh", Calculator::Gauges, "210000", "0.6", kPoissonHigh}),
    [](const auto& info) { return std::string(info.param.name); });

// The ends of the range are still Hooke's law.
TEST_F(Edges, TheEndsOfTheMaterialRangeCalculate) {
  for (const Calculator calculator :
       {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    const std::size_t eBox = calculator == Calculator::PlaneState ? 4
                             : calculator == Calculator::Rosette  ? 9
                                                                  : 6;
    // ν = 0.5 is the included upper end, and −0.99 lies just inside the excluded −1.
    for (const char* nu : {"0.5", "-0.99", "0"}) {
      const Calculation outcome = Calculate(calculator, With(calculator, {{eBox + 1, nu}}));
      EXPECT_EQ(outcome.fault, "") << nu;
    }
  }
}

// The log of gauge readings refuses its constants once, before any row.
TEST_F(Edges, TheGaugeLogRefusesItsConstantsOnce) {
  // The cases are a negative E, a zero E, ν above 0.5, and ν at −1.
  const std::pair<const char*, const char*> cases[] = {
      {"-5", "0.3"}, {"0", "0.3"}, {"200000", "0.7"}, {"200000", "-1"}};
  for (const auto& [e, nu] : cases) {
    std::istringstream in("ea,eb,ec\n1,2,3\n4,5,6\n");
    std::ostringstream out, err;
    // The log takes the three angles and E, ν as arguments and reads the readings as CSV rows
    // after a header line.
    const int status = RunGaugeLog({"--gauges", "0", "45", "90", e, nu}, in, out, err);
    EXPECT_EQ(status, resmat::kExitFault) << e << " " << nu;
    EXPECT_EQ(out.str(), "");
    const std::string message = err.str();
    // Exactly one line in err and nothing in out: the constants are refused before any row is
    // read.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    // The E = 200000 cases have a bad ν; the others have a bad E.
    EXPECT_TRUE(Has(message, std::string(e) == "200000" ? "Coeficiente de Poisson: deve ser"
                                                        : "Módulo de elasticidade: deve ser"))
        << message;
  }
}

// ---- Arithmetic near the ends of the doubles ---------------------------

struct ArithmeticCase {
  const char* name;
  Calculator calculator;
  std::vector<std::pair<std::size_t, std::string>> changes;
  const char* yield;
  const char* message;
  // How many results stay in the Calculation after the fault.
  std::size_t resultsKept;
};
void PrintTo(const ArithmeticCase& c, std::ostream* out) { *out << c.name; }

class ArithmeticFaults : public ::testing::TestWithParam<ArithmeticCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

TEST_P(ArithmeticFaults, NameTheResultAndItsInputs) {
  const ArithmeticCase& c = GetParam();
  // {c.yield} fills the yield option only; an empty text means no factors.
  const Calculation outcome = Calculate(c.calculator, With(c.calculator, c.changes), {c.yield});
  EXPECT_EQ(outcome.fault, c.message);
  EXPECT_EQ(outcome.results.size(), c.resultsKept);
}

// Each message lists only the inputs its stage reads, and trims the spaces typed in the texts. The
// equivalent stresses name σx, σz, τxz without θ, while the factors add the yield, shown as
// 1e+300. The kept counts show where each stage stops. Take PlaneStrains: 7 stress results and 3
// equivalents survive an overflow at the strains, leaving 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArithmeticFaults,
    ::testing::Values(
        ArithmeticCase{"PlaneStrains",
                       Calculator::PlaneState,
                       {{0, "1e300"}, {1, "-1e300"}, {2, "0"}, {4, "1e-300"}},
                       "",
                       "Não foi possível calcular as deformações a partir de SigmaX = 1e300, "
                       "SigmaZ = -1e300, TauXZ = 0, teta (z) = 45, Módulo de elasticidade = "
                       "1e-300, Coeficiente de Poisson = 0.3: o resultado excede o maior número "
                       "representável.",
                       10},
        ArithmeticCase{"PlaneEquivalent",
                       Calculator::PlaneState,
                       {{0, " 1.7e308 "}, {1, "-1.7e308"}, {2, "0"}},
                       "",
                       "Não foi possível calcular as tensões equivalentes a partir de SigmaX = "
                       "1.7e308, SigmaZ = -1.7e308, TauXZ = 0: o resultado excede o maior "
                       "número representável.",
                       7},
        ArithmeticCase{"PlaneStresses",
                       Calculator::PlaneState,
                       {{0, "1.7e308"}, {1, "1.7e308"}, {2, "1e308"}},
                       "",
                       "Não foi possível calcular as tensões a partir de SigmaX = 1.7e308, "
                       "SigmaZ = 1.7e308, TauXZ = 1e308, teta (z) = 45: o resultado excede o "
                       "maior número representável.",
                       0},
        ArithmeticCase{"RosetteStrains",
                       Calculator::Rosette,
                       {{0, "1e300"}, {1, "2e300"}, {2, "3e300"}, {9, "1e-300"}},
                       "",
                       "Não foi possível calcular as deformações a partir de SigmaA = 1e300, "
                       "SigmaB = 2e300, SigmaC = 3e300, alfa (graus) = 60, beta (graus) = 60, "
                       "teta = 45, Módulo de elasticidade = 1e-300, Coeficiente de Poisson = "
                       "0.3: o resultado excede o maior número representável.",
                       16},
        ArithmeticCase{"GaugeStresses",
                       Calculator::Gauges,
                       {{3, "1e300"}, {4, "-1e300"}, {5, "1e300"}, {6, "1e10"}},
                       "",
                       "Não foi possível calcular as tensões a partir de teta a = 0, teta b = 45, "
                       "teta c = 90, Epsa = 1e300, Epsb = -1e300, Epsc = 1e300, Módulo de "
                       "elasticidade = 1e10, Coeficiente de Poisson = 0.3: o resultado excede o "
                       "maior número representável.",
                       7},
        ArithmeticCase{"GaugeStrains",
                       Calculator::Gauges,
                       {{3, "1.7e308"}, {4, "-1.7e308"}, {5, "1.7e308"}},
                       "",
                       "Não foi possível calcular as deformações a partir de teta a = 0, teta b "
                       "= 45, teta c = 90, Epsa = 1.7e308, Epsb = -1.7e308, Epsc = 1.7e308: o "
                       "resultado excede o maior número representável.",
                       0},
        ArithmeticCase{"GaugeFactors",
                       Calculator::Gauges,
                       {{3, "1"}, {4, "2"}, {5, "3"}, {6, "1e-300"}},
                       "1e300",
                       "Não foi possível calcular os fatores de segurança a partir de teta a = "
                       "0, teta b = 45, teta c = 90, Epsa = 1, Epsb = 2, Epsc = 3, Módulo de "
                       "elasticidade = 1e-300, Coeficiente de Poisson = 0.3, Tensão de "
                       "escoamento = 1e+300: o resultado excede o maior número representável.",
                       15}),
    [](const auto& info) { return std::string(info.param.name); });

// The gauge log names a row's readings, and the constants where the stresses
// failed.
TEST_F(Edges, TheGaugeLogNamesTheRowThatOverflows) {
  std::istringstream in("ea,eb,ec\n1,2,3\n1e300,-1e300,1e300\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunGaugeLog({"--gauges", "0", "45", "90", "1e10", "0.3"}, in, out, err),
            resmat::kExitFault);
  EXPECT_EQ(err.str(),
            "Linha 3: Não foi possível calcular as tensões a partir de ea = 1e+300, eb = "
            "-1e+300, ec = 1e+300, Módulo de elasticidade = 10000000000, Coeficiente de "
            "Poisson = 0.3: o resultado excede o maior número representável.\n");
  const std::string rows = out.str();
  // The first row is still written.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2);  // the header, one row
}

// Over random inputs from the smallest to the largest doubles, no bare
// platform message reaches the user: every fault says what it is about.
TEST_F(Edges, NoBareArithmeticMessageForAnyMagnitude) {
  std::mt19937 rng(31);
  // Exponents run from −320 to 308 and are capped at 307 when a number is built.
  std::uniform_int_distribution<int> exponent(-320, 308), sign(0, 1), pick(0, 3);
  // Zero in one case of four; otherwise a mantissa of 1, 4, 7 or 10 with a random sign.
  const auto number = [&] {
    char text[40];
    if (pick(rng) == 0) return std::string("0");
    std::snprintf(text, sizeof text, "%s%de%d", sign(rng) ? "-" : "", 1 + pick(rng) * 3,
                  std::min(exponent(rng), 307));
    return std::string(text);
  };
  // The platform's plain arithmetic messages: a fault may neither be one of them nor contain one.
  const std::string bare[] = {resmat::kDivisionByZero, resmat::kOverflow,
                              resmat::kInvalidOperation};
  int faults = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    Texts texts;
    const Calculator calculator = trial % 3 == 0   ? Calculator::PlaneState
                                  : trial % 3 == 1 ? Calculator::Rosette
                                                   : Calculator::Gauges;
    switch (calculator) {
      case Calculator::PlaneState:
        // E is 10 raised to half a random exponent, roughly 1e−160 to 1e154.
        texts = {number(), number(), number(), "30", "1e" + std::to_string(exponent(rng) / 2),
                 "0.3"};
        break;
      case Calculator::Rosette:
        texts = {number(), number(), number(), "10E+10", "10E+10",
                 "10E+10", "50",     "70",     "30",     "1e" + std::to_string(exponent(rng) / 2),
                 "0.25"};
        break;
      case Calculator::Gauges:
        texts = {"0",
                 "60",
                 "120",
                 number(),
                 number(),
                 number(),
                 "1e" + std::to_string(exponent(rng) / 2),
                 "0.25"};
        break;
    }
    const Calculation outcome =
        Calculate(calculator, texts, {"1e" + std::to_string(pick(rng) * 100)});
    if (outcome.fault.empty()) {
      // A factor of a zero stress is shown empty.
      for (const auto& r : outcome.results)
        EXPECT_TRUE(std::isfinite(r.value) || r.text.empty()) << r.key;
      continue;
    }
    ++faults;
    for (const std::string& b : bare) {
      ASSERT_NE(outcome.fault, b);
      if (Has(outcome.fault, b)) ADD_FAILURE() << outcome.fault;
    }
    // A number beyond the doubles' reach is a bad text of its box.
    EXPECT_TRUE(Has(outcome.fault, "Não foi possível calcular ") ||
                Has(outcome.fault, "não é um número válido."))
        << outcome.fault;
  }
  // At least one fault must occur, so the message checks above actually ran.
  EXPECT_GT(faults, 0);
}

// ---- Stress rosette: nearly dependent sets and extra stresses ------------

struct RosetteCase {
  const char* name;
  std::vector<std::pair<std::size_t, std::string>> changes;
  const char* message;  // "" when calculated
};
void PrintTo(const RosetteCase& c, std::ostream* out) { *out << c.name; }

class RosetteEdges : public ::testing::TestWithParam<RosetteCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

const std::vector<std::pair<std::size_t, std::string>> kNotGivenNormals = {{1, "10E+10"},
                                                                           {2, "10E+10"}};

TEST_P(RosetteEdges, AreCalculatedOrRefusedWithTheirMessage) {
  const RosetteCase& c = GetParam();
  // Starts from the rosette defaults and applies the case's changes by box index; 0–5 are the
  // stresses and 6, 7 the angles.
  const Calculation outcome = CalculateRosette(With(Calculator::Rosette, c.changes));
  EXPECT_EQ(outcome.fault, c.message);
  // An empty expected message means the set must calculate in full, giving 26 results.
  if (*c.message) {
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_FALSE(FigureState(Calculator::Rosette, outcome));
  } else {
    EXPECT_EQ(outcome.results.size(), 26u);
  }
}

// The isosceles cases move beta away from 60° in steps of 1e−5, 1e−4 and 1e−3. The condition
// number falls from 1.8e7 to 1.8e6, and only the step of 1e−3 comes under the 1e6 limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosetteEdges,
    ::testing::Values(
        // σA, τA, τB on a sliver: every face in nearly one direction.
        RosetteCase{"Sliver",
                    {{1, "10E+10"}, {2, "10E+10"}, {3, "20"}, {4, "30"}, {6, "1e-6"}, {7, "1e-6"}},
                    "Os ângulos estão próximos demais para determinar o estado plano: com alfa = "
                    "1e-06 e beta = 1e-06 as três faces do elemento têm quase a mesma direção, e "
                    "nenhuma combinação de tensões o determina. Informe ângulos mais afastados."},
        // A hundred thousandth of a degree: condition 5.7e6 for this set, and
        // no better for any other.
        RosetteCase{"NearSliver",
                    {{1, "10E+10"}, {2, "10E+10"}, {3, "20"}, {4, "30"}, {6, "1e-5"}, {7, "1e-5"}},
                    "Os ângulos estão próximos demais para determinar o estado plano: com alfa = "
                    "1e-05 e beta = 1e-05 as três faces do elemento têm quase a mesma direção, e "
                    "nenhuma combinação de tensões o determina. Informe ângulos mais afastados."},
        // A ten thousandth of a degree: condition 5.7e5, taken.
        RosetteCase{"ThinButTaken",
                    {{1, "10E+10"}, {2, "10E+10"}, {3, "20"}, {4, "30"}, {6, "1e-4"}, {7, "1e-4"}},
                    ""},
        // σA, σB and τC on a nearly isosceles triangle: the mirror faces are
        // hardly told apart, though other sets would do at these angles.
        RosetteCase{"NearlyIsosceles",
                    {{2, "10E+10"}, {5, "-57.735"}, {7, "60.00001"}},
                    "Os ângulos estão próximos demais de uma posição em que as tensões dadas não "
                    "determinam o estado plano (número de condição 1.8E+07, acima de 1E+06): o "
                    "resultado seria impreciso. Informe outros ângulos ou outra combinação de "
                    "tensões."},
        RosetteCase{"JustBeyondTheLimit",
                    {{2, "10E+10"}, {5, "-57.735"}, {7, "60.0001"}},
                    "Os ângulos estão próximos demais de uma posição em que as tensões dadas não "
                    "determinam o estado plano (número de condição 1.8E+06, acima de 1E+06): o "
                    "resultado seria impreciso. Informe outros ângulos ou outra combinação de "
                    "tensões."},
        RosetteCase{"JustWithinTheLimit", {{2, "10E+10"}, {5, "-57.735"}, {7, "60.001"}}, ""},
        RosetteCase{"Isosceles",
                    {{2, "10E+10"}, {5, "-57.735"}},
                    "As tensões dadas não determinam o estado plano com estes ângulos: informe "
                    "outra combinação de tensões."},
        // Four given at 60/60 from the state σA, σB, σC = 100, 200, 300:
        // τA is −57.73502692. Typed to the unit, the normals may each be half
        // a unit off, which carries up to some 0.6 into τA.
        RosetteCase{"ExtraRounded", {{3, "-57.735"}}, ""},
        RosetteCase{"ExtraWithinTheNormalsRounding", {{3, "-58.3"}}, ""},
        RosetteCase{"ExtraWithinTheNormalsRoundingAbove", {{3, "-57.2"}}, ""},
        RosetteCase{"ExtraBeyondTheNormalsRounding",
                    {{3, "-58.4"}},
                    "TauA = -58.4 não concorda com SigmaA, SigmaB e SigmaC, que determinam TauA "
                    "= -57.73502692 (a diferença excede o arredondamento dos valores digitados). "
                    "Corrija essas tensões ou deixe TauA sem valor (10E+10)."},
        // Typed with more digits, the normals leave less room.
        RosetteCase{"ExtraBeyondFinerNormals",
                    {{0, "100.000"}, {1, "200.000"}, {2, "300.000"}, {3, "-57.75"}},
                    "TauA = -57.75 não concorda com SigmaA, SigmaB e SigmaC, que determinam TauA "
                    "= -57.73502692 (a diferença excede o arredondamento dos valores digitados). "
                    "Corrija essas tensões ou deixe TauA sem valor (10E+10)."},
        RosetteCase{"AllSixConsistent", {{3, "-57.735"}, {4, "115.470"}, {5, "-57.735"}}, ""},
        RosetteCase{"AllSixOneOff",
                    {{3, "-57.735"}, {4, "125.470"}, {5, "-57.735"}},
                    "TauB = 125.47 não concorda com SigmaA, SigmaB e SigmaC, que determinam TauB "
                    "= 115.4700538 (a diferença excede o arredondamento dos valores digitados). "
                    "Corrija essas tensões ou deixe TauB sem valor (10E+10)."}),
    [](const auto& info) { return std::string(info.param.name); });

// The faces of a state (x, z, t in face c's frame) on a triangle.
FaceStresses FacesOf(double x, double z, double t, double alfa, double beta) {
  // With E = 1 and ν = 0, ComputePlaneState gives the face stresses at each angle: face c at 0, b
  // at alfa, a at 180 − beta. They are returned in box order, σa σb σc τa τb τc.
  const auto at = [&](double phi) { return ComputePlaneState({x, z, t, phi, 1, 0}); };
  const auto c = at(0), b = at(alfa), a = at(180 - beta);
  return {a.sigmaTheta, b.sigmaTheta, c.sigmaTheta, a.tauTheta, b.tauTheta, c.tauTheta};
}

// Random states on random triangles, every set of four or more stresses
// typed to a random number of decimals: the rounding of the typed values
// never refuses a set; one stress moved by far more than the rounding always
// is, and the message names a stress.
TEST_F(Edges, RoundedExtraStressesAgreeAndMovedOnesDoNot) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> stress(-500, 500), corner(25, 80);
  std::uniform_int_distribution<int> decimals(0, 4);
  int refusedAsMeant = 0;
  for (int trial = 0; trial < 150; ++trial) {
    // Whole degrees from 25 to 80, so the angle texts are exact and alfa + beta stays at most 160.
    const double alfa = std::round(corner(rng)), beta = std::round(corner(rng));
    const FaceStresses faces = FacesOf(stress(rng), stress(rng), stress(rng), alfa, beta);
    // Bit i of set marks box i as given; only the sets with four or more given are kept.
    for (unsigned set = 1; set < 64; ++set) {
      int count = 0;
      for (int i = 0; i < 6; ++i) count += (set >> i) & 1u;
      if (count < 4) continue;
      Texts texts = Defaults(Calculator::Rosette);
      texts[6] = std::to_string(static_cast<int>(alfa));
      texts[7] = std::to_string(static_cast<int>(beta));
      int digits[6];
      for (int i = 0; i < 6; ++i) {
        if (!((set >> i) & 1u)) {
          texts[static_cast<std::size_t>(i)] = "10E+10";
          continue;
        }
        digits[i] = decimals(rng);
        char text[40];
        // Rounds each face stress to its random number of decimals, as a user would type it.
        std::snprintf(text, sizeof text, "%.*f", digits[i], faces[static_cast<std::size_t>(i)]);
        texts[static_cast<std::size_t>(i)] = text;
      }
      const Calculation rounded = CalculateRosette(texts);
      ASSERT_EQ(rounded.fault, "") << "set " << set << " at " << alfa << ", " << beta;
      // A stress beyond the three in use moved by 50 units of its last digit
      // and 1 % of the state: beyond what the rounding can carry at these
      // well-shaped angles.
      RosetteInput in;
      // The solver is run directly on the typed numbers and their half units, to learn from inUse
      // which three stresses it solved with.
      for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        in.stresses[k] = resmat::StrToFloat(texts[k]);
        in.halfUnits[k] = HalfUnitOfLastDigit(texts[k]);
      }
      in.alfa = alfa;
      in.beta = beta;
      in.teta = 45;
      in.e = 1;
      in.nu = 0.3;
      const RosetteResult solved = SolveRosette(in);
      for (int i = 0; i < 6; ++i) {
        // Only a given stress outside the three in use can disagree with them.
        if (!((set >> i) & 1u) || ((solved.inUse >> i) & 1u)) continue;
        Texts moved = texts;
        char text[40];
        // The moved value keeps its decimals, so its own typed rounding is unchanged.
        std::snprintf(text, sizeof text, "%.*f", digits[i],
                      faces[static_cast<std::size_t>(i)] + 50 * std::pow(10.0, -digits[i]) + 15);
        moved[static_cast<std::size_t>(i)] = text;
        const Calculation outcome = CalculateRosette(moved);
        ASSERT_TRUE(Has(outcome.fault, "não concorda com"))
            << "set " << set << " stress " << i << " at " << alfa << ", " << beta << ": "
            << outcome.fault;
        ++refusedAsMeant;
        break;  // one moved stress a set is enough
      }
    }
  }
  // Over 150 states, more than 1000 sets must be refused for their moved stress.
  EXPECT_GT(refusedAsMeant, 1000);
}

// ---- Gauge rosette: close gauges, everywhere the angles are read ---------

struct GaugeCase {
  const char* name;
  const char* a;
  const char* b;
  const char* c;
  // The pair named in the message, such as "a e b".
  const char* pair;  // "" when taken
};
void PrintTo(const GaugeCase& c, std::ostream* out) { *out << c.name; }

class CloseGauges : public ::testing::TestWithParam<GaugeCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

TEST_P(CloseGauges, AreRefusedByTheCalculatorTheBatchAndTheLog) {
  const GaugeCase& g = GetParam();
  // The expected start of the fault; when the angles are taken it is empty, and the substr
  // comparisons compare nothing.
  const std::string start = *g.pair ? std::string("Os extensômetros ") + g.pair +
                                          " estão próximos demais (número de condição "
                                    : "";
  const Calculation outcome = CalculateGauges({g.a, g.b, g.c, "1", "2", "3", "200000", "0.3"});
  EXPECT_EQ(outcome.fault.substr(0, start.size()), start) << outcome.fault;
  EXPECT_EQ(outcome.results.empty(), *g.pair != 0);

  // The batch takes all eight inputs on one CSV line and prefixes faults with "Linha 1: ", nine
  // characters, hence the + 9.
  std::istringstream batchIn(std::string(g.a) + "," + g.b + "," + g.c + ",1,2,3,200000,0.3\n");
  std::ostringstream batchOut, batchErr;
  const int batch = RunBatch({"--batch", "gaugecalc"}, batchIn, batchOut, batchErr);
  EXPECT_EQ(batch, *g.pair ? resmat::kExitFault : 0);
  EXPECT_EQ(batchErr.str().substr(0, start.size() + 9),
            *g.pair ? "Linha 1: " + start : std::string())
      << batchErr.str();

  std::istringstream logIn("1,2,3\n");
  std::ostringstream logOut, logErr;
  // The log takes the angles and constants as arguments; when refused it writes nothing to out.
  const int log = RunGaugeLog({"--gauges", g.a, g.b, g.c, "200000", "0.3"}, logIn, logOut, logErr);
  EXPECT_EQ(log, *g.pair ? resmat::kExitFault : 0);
  EXPECT_EQ(logErr.str().substr(0, start.size()), start) << logErr.str();
  EXPECT_EQ(logOut.str().empty(), *g.pair != 0);
}

// 0.1° apart is taken but 0.001° is not. A pair across 180° is close: 0.0005 and 180 differ by
// 0.0005°. Of three close gauges, the message names the closest pair, b and c at 0.001°.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseGauges,
    ::testing::Values(GaugeCase{"Rectangular", "0", "45", "90", ""},
                      GaugeCase{"Delta", "0", "60", "120", ""},
                      GaugeCase{"TenthOfADegree", "0", "0.1", "90", ""},
                      GaugeCase{"ThousandthOfADegree", "0", "0.001", "90", "a e b"},
                      GaugeCase{"TenBillionthOfADegree", "0", "1e-10", "90", "a e b"},
                      GaugeCase{"LastTwo", "0", "90", "90.001", "b e c"},
                      GaugeCase{"AcrossTheHalfTurn", "0.0005", "45", "180", "a e c"},
                      GaugeCase{"ClosestOfThreeClose", "0", "0.003", "0.004", "b e c"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Equal principal values ---------------------------------------------

struct EqualCase {
  const char* name;
  Calculator calculator;
  std::vector<std::pair<std::size_t, std::string>> changes;
  // The angle and shear keys differ by calculator: teta1 and taumax, or tetap and gamamax. The
  // gauges show their shear strain in exponent form.
  const char* angle;  // key of the principal angle
  const char* shear;  // key of the maximum shear
  const char* shearText;
};
void PrintTo(const EqualCase& c, std::ostream* out) { *out << c.name; }

class EqualPrincipal : public ::testing::TestWithParam<EqualCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

// A state with equal principal values: every plane principal, σ1 on the
// reference plane by convention, and no maximum shear, not rounding noise.
TEST_P(EqualPrincipal, HaveAngleZeroAndNoShear) {
  const EqualCase& c = GetParam();
  const Calculation outcome = Calculate(c.calculator, With(c.calculator, c.changes));
  ASSERT_EQ(outcome.fault, "");
  EXPECT_EQ(Text(outcome.results, c.angle), "0.000");
  EXPECT_EQ(Text(outcome.results, c.shear), c.shearText);
  for (const auto& r : outcome.results)
    if (r.key == c.shear) EXPECT_EQ(r.value, 0.0);
}

// PlaneRoundingNoise gives σz one ulp above σx, plus a shear of 1e−17, and still expects the
// equal-state result.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualPrincipal,
    ::testing::Values(
        EqualCase{"Plane",
                  Calculator::PlaneState,
                  {{0, "50"}, {1, "50"}, {2, "0"}},
                  "teta1",
                  "taumax",
                  "0.000"},
        EqualCase{"PlaneZero",
                  Calculator::PlaneState,
                  {{0, "0"}, {1, "0"}, {2, "0"}},
                  "teta1",
                  "taumax",
                  "0.000"},
        EqualCase{"PlaneRoundingNoise",
                  Calculator::PlaneState,
                  {{0, "0.3"}, {1, "0.30000000000000004"}, {2, "1e-17"}},
                  "teta1",
                  "taumax",
                  "0.000"},
        EqualCase{"PlaneHuge",
                  Calculator::PlaneState,
                  {{0, "1e300"}, {1, "1e300"}, {2, "0"}},
                  "teta1",
                  "taumax",
                  "0.000"},
        EqualCase{"Rosette",
                  Calculator::Rosette,
                  {{0, "80"}, {1, "80"}, {2, "80"}},
                  "teta1",
                  "taumax",
                  "0.000"},
        EqualCase{"RosetteObtuse",
                  Calculator::Rosette,
                  {{0, "-12.5"}, {1, "-12.5"}, {2, "-12.5"}, {6, "110"}, {7, "35"}},
                  "teta1",
                  "taumax",
                  "0.000"},
        EqualCase{"GaugesRectangular",
                  Calculator::Gauges,
                  {{3, "1"}, {4, "1"}, {5, "1"}},
                  "tetap",
                  "gamamax",
                  "0.000E+00"},
        EqualCase{"GaugesDelta",
                  Calculator::Gauges,
                  {{1, "60"}, {2, "120"}, {3, "-1462.543"}, {4, "-1462.543"}, {5, "-1462.543"}},
                  "tetap",
                  "gamamax",
                  "0.000E+00"},
        EqualCase{"GaugesOdd",
                  Calculator::Gauges,
                  {{0, "10"}, {1, "55"}, {2, "137"}, {3, "3e-7"}, {4, "3e-7"}, {5, "3e-7"}},
                  "tetap",
                  "gamamax",
                  "0.000E+00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Random equal biaxial states through every calculator: the shear is exactly
// zero and the angle zero; a difference of a millionth keeps both.
TEST_F(Edges, EqualPrincipalValuesOverRandomStates) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> value(-1000, 1000), angle(0, 180);
  for (int trial = 0; trial < 300; ++trial) {
    const double s = value(rng);
    // Gauge b lies 40–85° past a and c lies 50–95° past b.
    const double a = angle(rng), b = a + 40 + angle(rng) / 4, c = b + 50 + angle(rng) / 4;
    const GaugeRosette rosette(a, b, c);
    // Equal readings of s·1e−6 mean the same strain in every direction, so the principal values
    // must come out equal.
    const GaugeResult g = rosette.Solve(s * 1e-6, s * 1e-6, s * 1e-6, 2e5, 0.3);
    EXPECT_EQ(g.gamamax, 0.0);
    EXPECT_EQ(g.tetap, 0.0);
    EXPECT_EQ(g.sigma1, g.sigma2);
    // σx = σz = s with no shear, at a random plane angle, and E = 2e5, ν = 0.3.
    const PlaneStateResult p = ComputePlaneState({s, s, 0, angle(rng), 2e5, 0.3});
    EXPECT_EQ(p.tauMax, 0.0);
    EXPECT_EQ(p.teta1, 0.0);
    // teta2 is exactly 90 when teta1 is 0.
    EXPECT_EQ(p.teta2, 90.0);
    // A relative difference of 1e−6 must still give a positive maximum shear.
    const PlaneStateResult apart = ComputePlaneState({s, s * (1 + 1e-6), 0, 0, 2e5, 0.3});
    EXPECT_GT(apart.tauMax, 0.0);
  }
}

// ---- The condition number and the typed rounding --------------------------

TEST(ConditionNumber, MatchesClosedForms) {
  const long double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // The diagonal's absolute values are 4, 0.5 and 2, so the condition number is 4 / 0.5 = 8.
  EXPECT_NEAR(static_cast<double>(ConditionNumber(identity)), 1, 1e-15);
  const long double diagonal[3][3] = {{4, 0, 0}, {0, -0.5, 0}, {0, 0, 2}};
  EXPECT_NEAR(static_cast<double>(ConditionNumber(diagonal)), 8, 1e-14);
  // The second row is twice the first, so the matrix is singular and its condition number is
  // enormous.
  const long double singular[3][3] = {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}};
  EXPECT_GT(ConditionNumber(singular), 1e15L);
  // A rotation times a diagonal times a rotation: singular values 1e7, 3, 1.
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int trial = 0; trial < 50; ++trial) {
    // Fills q with orthonormal columns: each random column has the earlier columns of q projected
    // out, then is normalised.
    const auto rotation = [&](long double(&q)[3][3]) {
      // Gram–Schmidt on random columns.
      long double v[3][3];
      for (auto& row : v)
        for (auto& x : row) x = unit(rng);
      for (int c = 0; c < 3; ++c) {
        for (int p = 0; p < c; ++p) {
          long double dot = 0;
          for (int r = 0; r < 3; ++r) dot += v[r][c] * q[r][p];
          for (int r = 0; r < 3; ++r) v[r][c] -= dot * q[r][p];
        }
        long double norm = 0;
        for (int r = 0; r < 3; ++r) norm += v[r][c] * v[r][c];
        for (int r = 0; r < 3; ++r) q[r][c] = v[r][c] / std::sqrt(norm);
      }
    };
    long double u[3][3], w[3][3], a[3][3];
    rotation(u);
    rotation(w);
    const long double sigma[3] = {1e7L, 3, 1};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        a[r][c] = 0;
        // a = U·diag(1e7, 3, 1)·Wᵀ, so its condition number is 1e7 to a relative 1e−9.
        for (int k = 0; k < 3; ++k) a[r][c] += u[r][k] * sigma[k] * w[c][k];
      }
    EXPECT_NEAR(static_cast<double>(ConditionNumber(a)), 1e7, 1e7 * 1e-9);
  }
}

TEST(HalfUnitOfLastDigit, OfTypedNumbers) {
  // Half the unit of the last typed digit. "4E+3" has unit 1000, giving 500, and "1.5e-3" has unit
  // 1e−4, giving 5e−5. A comma decimal, surrounding spaces and trailing zeros all count. "+3." has
  // units, giving 0.5. Unreadable texts give 0.
  const std::pair<const char*, double> cases[] = {
      {"100", 0.5},  {"12.3", 0.05},   {"-57.735", 0.0005}, {"1,25", 0.005},
      {"4E+3", 500}, {"1.5e-3", 5e-5}, {" 7 ", 0.5},        {"0.000", 0.0005},
      {"abc", 0},    {"", 0},          {"1e", 0},           {"+3.", 0.5}};
  for (const auto& [text, half] : cases) EXPECT_DOUBLE_EQ(HalfUnitOfLastDigit(text), half) << text;
}

}  // namespace
}  // namespace planestate
