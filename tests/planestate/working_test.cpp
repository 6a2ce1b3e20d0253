// The working of the plane state: every result has a step, every step's
// formula with the user's numbers evaluates to the value the window shows,
// and a fault ends the working with its message after the steps reached.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "planestate/core/calculation.h"

namespace planestate {
namespace {

using Texts = std::vector<std::string>;

// Seventeen significant digits are enough to round-trip any double, so the calculation reads back
// exactly the number the test drew, and a failure message shows it in full.
std::string Typed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// Every working test goes through here so that the working is requested. The tests pass "250" when
// they want the yield-dependent steps, such as the safety factor, and leave the default empty
// string otherwise.
Calculation WithWorking(const Texts& texts, const std::string& yield = {}) {
  CalculationOptions options;
  options.detail.working = true;
  options.yield = yield;
  return CalculatePlaneState(texts, options);
}

// Strains and stresses differ by many orders of magnitude when E is about 2e5. Each kind therefore
// gets its own tolerance scale. A step counts as a strain when its symbol is ε or γ, or when its
// index is ε.
bool IsStrain(const resmat::Expr& symbol) {
  return symbol.text() == "ε" || symbol.text() == "γ" || symbol.index() == "ε";
}

// Every shown result has its step, with the same value and text; every step's
// formula with the numbers in place evaluates to its value within 1e-9 of it
// (or of a thousandth of the largest result of its kind, strains and the
// rest apart, for values near zero); every equation holds once the solution is
// put in.
void ExpectWorkingAgrees(const Calculation& out, const std::string& what) {
  // Everything below dereferences the working, so a missing one stops the helper here.
  ASSERT_TRUE(out.working.has_value()) << what;
  // Both scales start at zero and end as the largest absolute result of their kind.
  double strainScale = 0, stressScale = 0;
  for (const auto& result : out.results) {
    const resmat::Step* step = out.working->Find(result.key);
    ASSERT_NE(step, nullptr) << what << ": no step for " << result.key;
    EXPECT_EQ(step->shown, result.text) << what << " " << result.key;
    EXPECT_EQ(step->value, result.value) << what << " " << result.key;
    // The reference selects which of the two accumulators this result updates.
    double& scale = IsStrain(step->symbol) ? strainScale : stressScale;
    scale = std::max(scale, std::fabs(result.value));
  }
  for (const resmat::Step& step : out.working->Steps()) {
    const double scale = IsStrain(step.symbol) ? strainScale : stressScale;
    // An equation step has no value of its own. Its formula, with the solved numbers substituted,
    // must leave a residual near zero, measured against the largest result of the step's kind.
    if (step.equation) {
      const double residual = step.formula.Substitute(out.working->Numbers()).Evaluate();
      EXPECT_NEAR(residual, 0, 1e-9 * scale) << what << " " << step.key;
      continue;
    }
    // A purely relative bound would be too tight for values near zero that come from cancellation.
    // The floor prevents that. Example: stress scale 100 and a value of 1e-12 give size = 0.1, so
    // the tolerance is 1e-10.
    const double size = std::max(std::fabs(step.value), 1e-3 * scale);
    // The 1e-300 keeps the bound positive when the value and the scale are both zero.
    EXPECT_NEAR(step.substituted.Evaluate(), step.value, 1e-9 * size + 1e-300)
        << what << " " << step.key << ": " << resmat::PlainText(step.substituted);
  }
}

TEST(PlaneStateWorking, EvaluatesToTheResultsOnRandomStates) {
  // Language and decimal separator are global settings. They are fixed here so that the formatted
  // numbers read back the same way.
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  // The fixed seed makes the 1500 states the same on every run.
  std::mt19937 rng(1217);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // Kinds 4 and 5 fall to the default case, so about a third of the states stay general. The
  // powers give magnitudes from 1e-6 to 1e9.
  std::uniform_int_distribution<int> kind(0, 5), power(-6, 9);
  for (int n = 0; n < 1500; ++n) {
    const double size = std::pow(10.0, power(rng));
    double sx = size * unit(rng), sz = size * unit(rng), txz = size * unit(rng);
    switch (kind(rng)) {
      case 0:  // equal normal stresses
        sz = sx;
        break;
      case 1:  // no shear: the axes are principal
        txz = 0;
        break;
      case 2:  // equal principal values
        sz = sx;
        txz = 0;
        break;
      case 3:  // nearly equal principal values
        // These differences sit near the limit of double precision. They test the branch decisions
        // that separate equal from unequal principal values.
        sz = sx * (1 + 1e-13);
        txz = sx * 1e-14;
        break;
      default:
        break;
    }
    // The texts are σx, σz and τxz, then a fourth value drawn in -360..360, then E and ν.
    const Texts texts = {Typed(sx),    Typed(sz), Typed(txz), Typed(360 * unit(rng)),
                         Typed(2.1e5), Typed(0.3)};
    // Every third state also sets a yield of 250, so the yield steps are checked as well.
    const Calculation out = WithWorking(texts, n % 3 == 0 ? "250" : "");
    // No random state may be refused.
    ASSERT_TRUE(out.fault.empty()) << out.fault;
    // The label carries the first four texts so that a failure names its state.
    ExpectWorkingAgrees(out, texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3]);
  }
}

TEST(PlaneStateWorking, ReadsAsATextbook) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  // Worked numbers: C = (80 - 40)/2 = 20 and R = √(60² + 30²) = 67.082, so σ1 = 87.082. θ0 =
  // arctg(60/(-120))/2 = -26.565/2 = -13.283.
  const Calculation out = WithWorking({"80", "-40", "30", "30", "200000", "0.3"}, "250");
  // The checks below search the rendered text for whole lines, each ending in a newline.
  const std::string text = resmat::PlainText(*out.working);
  // The inputs as typed, the intermediate values as shown.
  for (const char* line : {
           "C = (σx + σz)/2 = (80 + (-40))/2 = 20.000\n",
           "R = √(((σx - σz)/2)² + τxz²) = √(((80 - (-40))/2)² + 30²) = 67.082\n",
           "σ1 = C + R = 20.000 + 67.082 = 87.082\n",
           "θ0 = arctg(2·τxz/(σz - σx))/2 = arctg(2·30/(-40 - 80))/2 = -13.283\n",
           "σθ0 ≥ C: o plano θ0 é o de σ1.\nθ1 = θ0 = -13.283\n",
           "γxz = 2·(1 + ν)·τxz/E = 2·(1 + 0.3)·30/200000 = 3.900E-04\n",
           "σTr = máx(|σ1 - σ2|; |σ2 - σ3|; |σ3 - σ1|) = "
           "máx(|87.082 - (-47.082)|; |-47.082 - 0.000|; |0.000 - 87.082|) = 134.164\n",
           "nvM = σY/σvM = 250.000/117.898 = 2.120\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
  // When the angle found carries σ2, σ1's plane is 90° from it.
  const std::string other =
      resmat::PlainText(*WithWorking({"-40", "80", "30", "0", "200000", "0.3"}).working);
  // With σx and σz swapped, θ0 = arctg(60/120)/2 = +13.283. That is σ2's plane, so 90 is added.
  EXPECT_NE(other.find("θ1 = θ0 + 90 = "), std::string::npos) << other;
  // Equal principal values: the convention, in words.
  const std::string equal =
      resmat::PlainText(*WithWorking({"50", "50", "0", "0", "200000", "0.3"}).working);
  // With 50 and 50 and no shear, R = 0. The working states the θ1 = 0 convention as a sentence
  // before the step.
  EXPECT_NE(equal.find("Com σ1 = σ2 todo plano é principal: por convenção, θ1 = 0.\nθ1 = 0.000\n"),
            std::string::npos)
      << equal;
}

TEST(PlaneStateWorking, AFaultEndsTheStepsReached) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  // E = 0 makes the calculation fault.
  const Calculation out = WithWorking({"80", "-40", "30", "30", "0", "0.3"});
  ASSERT_FALSE(out.fault.empty());
  // Steps that need only the stresses are reached before the fault.
  EXPECT_NE(out.working->Find("sigma1"), nullptr);
  EXPECT_NE(out.working->Find("vonmises"), nullptr);
  // The strain step, which needs E, is never reached.
  EXPECT_EQ(out.working->Find("epsx"), nullptr);
  EXPECT_EQ(out.working->Fault(), out.fault);
  const std::string text = resmat::PlainText(*out.working);
  // The fault message is the last line of the rendered working.
  EXPECT_TRUE(text.ends_with(out.fault + "\n")) << text;
  // Even a partial working must agree with the results that were produced.
  ExpectWorkingAgrees(out, "E = 0");
}

TEST(GaugeWorking, EvaluatesToTheResultsOnRandomRosettes) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  std::mt19937 rng(2026);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), spread(25.0, 80.0);
  std::uniform_int_distribution<int> kind(0, 3), power(-7, 4);
  int checked = 0;
  for (int n = 0; n < 1200; ++n) {
    // Each gauge is 25 to 80 degrees past the previous one, so no two gauges coincide.
    const double a = 180 * unit(rng), b = a + spread(rng), c = b + spread(rng);
    const double size = std::pow(10.0, power(rng));
    double ea = size * unit(rng), eb = size * unit(rng), ec = size * unit(rng);
    // About one draw in four makes all three strains equal.
    if (kind(rng) == 0) eb = ec = ea;  // an equal biaxial state
    CalculationOptions options;
    options.detail.working = true;
    // Odd draws give the strains in microstrain, even draws as plain strain.
    options.unit = n % 2 ? StrainUnit::Microstrain : StrainUnit::Strain;
    if (n % 3 == 0) options.yield = "250";
    // The texts are three angles, three strains, E and ν.
    const Texts texts = {Typed(a),  Typed(b),  Typed(c),   Typed(ea),
                         Typed(eb), Typed(ec), Typed(2e5), Typed(0.3)};
    const Calculation out = CalculateGauges(texts, options);
    ASSERT_TRUE(out.fault.empty()) << out.fault;
    ExpectWorkingAgrees(out, texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " " +
                                 texts[4] + " " + texts[5]);
    // ASSERT failures inside the helper return only from the helper, so the loop still reaches
    // this count.
    ++checked;
  }
  EXPECT_EQ(checked, 1200);
}

// Random rosettes: three given stresses of a set that fixes the state, or a
// fourth the state reproduces, at angles of a triangle.
TEST(RosetteWorking, EvaluatesToTheResultsOnRandomRosettes) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), angle(15.0, 150.0);
  std::uniform_int_distribution<int> pick(0, 5), power(-3, 6);
  int checked = 0;
  for (int n = 0; n < 1500; ++n) {
    // The cap keeps alfa + beta at or below 165. Draws that leave beta under 15 are skipped.
    const double alfa = angle(rng), beta = std::min(angle(rng), 165.0 - alfa);
    if (beta < 15) continue;
    const double size = std::pow(10.0, power(rng));
    // A state, and the face stresses it gives.
    const double sx = size * unit(rng), sz = size * unit(rng), txz = size * unit(rng);
    // Normal or shear stress on the face at phi degrees, from the plane-stress transformation with
    // this sign convention.
    const auto face = [&](double phi, bool normal) {
      const double c2 = std::cos(2 * phi * M_PI / 180), s2 = std::sin(2 * phi * M_PI / 180);
      return normal ? sx * (1 + c2) / 2 + sz * (1 - c2) / 2 - txz * s2
                    : (sx - sz) * s2 / 2 + txz * c2;
    };
    // Indices 0..2 hold the normal stresses at 180 - beta, alfa and 0 (σx). Indices 3..5 hold the
    // shear stresses at the same three faces.
    const double all[6] = {face(180 - beta, true),  face(alfa, true),  sx,
                           face(180 - beta, false), face(alfa, false), txz};
    // "10E+10" marks an input as not given. Each of the eleven texts starts that way.
    Texts texts(11, "10E+10");
    int count = 0;
    // Every fourth draw gives four stresses, one more than needed. They all come from the same
    // state, so the state must reproduce the extra one.
    const int wanted = n % 4 == 0 ? 4 : 3;
    // Indices are picked at random among the six stresses until the wanted number of distinct ones
    // is filled.
    while (count < wanted) {
      const int i = pick(rng);
      if (texts[i] != "10E+10") continue;
      texts[i] = Typed(all[i]);
      ++count;
    }
    // Index 8 gets a value in -360..360. Indices 9 and 10 get E and ν.
    texts[6] = Typed(alfa), texts[7] = Typed(beta), texts[8] = Typed(360 * unit(rng));
    texts[9] = "200000", texts[10] = "0.3";
    CalculationOptions options;
    options.detail.working = true;
    if (n % 3 == 0) options.yield = "250";
    const Calculation out = CalculateRosette(texts, options);
    if (!out.fault.empty()) continue;  // a set that does not fix the state, refused
    std::string what;
    for (const std::string& t : texts) what += t + " ";
    ExpectWorkingAgrees(out, what);
    ++checked;
  }
  // Enough draws must survive both the beta skip and the refusals for this test to mean something.
  EXPECT_GT(checked, 800);
}

TEST(GaugeWorking, ReadsAsATextbook) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  CalculationOptions options;
  options.detail.working = true;
  options.unit = StrainUnit::Microstrain;
  // Worked numbers: εm = (600 + 200)/2 = 400 and εxz = 300 + 100 + 100 = 500. The 1.000E-06 factor
  // turns microstrain into strain, so σx = 0.2/0.91·660 = 145.055.
  const Calculation out =
      CalculateGauges({"0", "45", "90", "600", "-100", "200", "200000", "0.3"}, options);
  const std::string text = resmat::PlainText(*out.working);
  for (const char* line : {
           "εa = εm + εd·cos(2·θa) - εxz·sen(2·θa)  ⇒  "
           "600 = εm + εd·cos(2·0) - εxz·sen(2·0)\n",
           "εm = 0.500·εa + 0.000·εb + 0.500·εc = 0.500·600 + 0.000·(-100) + 0.500·200 = "
           "4.000E+02\n",
           "εxz = 0.500·εa - 1.000·εb + 0.500·εc = 0.500·600 - 1.000·(-100) + 0.500·200 = "
           "5.000E+02\n",
           "γxz = 2·εxz = 2·5.000E+02 = 1.000E+03\n",
           "σx = E·1.000E-06/(1 - ν²)·(εx + ν·εz) = "
           "200000·1.000E-06/(1 - 0.3²)·(6.000E+02 + 0.3·2.000E+02) = 145.055\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

// Every sentence of the working has its English twin: the same inputs give
// other words in English, step by step.
TEST(Working, EverySentenceIsInBothLanguages) {
  resmat::SetDecimalSeparator('.');
  // Runs the same fixed set of calculations under the given language and collects each step's
  // sentence in order.
  const auto sentences = [](resmat::Language language) {
    resmat::SetLanguage(language);
    std::vector<std::string> all;
    const auto take = [&all](const Calculation& out) {
      for (const resmat::Step& step : out.working->Steps()) all.push_back(step.sentence);
    };
    // These states cover θ0 on σ1's plane and on σ2's plane, and equal normal stresses both
    // without and with shear.
    for (const Texts& texts : {Texts{"80", "-40", "30", "30", "200000", "0.3"},
                               Texts{"-40", "80", "30", "0", "200000", "0.3"},
                               Texts{"50", "50", "0", "0", "200000", "0.3"},
                               Texts{"50", "50", "10", "0", "200000", "0.3"}})
      take(WithWorking(texts, "250"));
    CalculationOptions options;
    options.detail.working = true;
    // A rosette with the first three stresses given and the other three marked as not given.
    take(CalculateRosette(
        {"100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "2100", "0.3"},
        options));
    for (const StrainUnit unit : {StrainUnit::Strain, StrainUnit::Microstrain}) {
      options.unit = unit;
      take(CalculateGauges({"0", "45", "90", "600", "-100", "200", "200000", "0.3"}, options));
      take(CalculateGauges({"0", "60", "120", "100", "100", "100", "200000", "0.3"}, options));
    }
    return all;
  };
  const std::vector<std::string> portuguese = sentences(resmat::Language::Portuguese);
  const std::vector<std::string> english = sentences(resmat::Language::English);
  // The language is global, so Portuguese is restored for the tests that follow.
  resmat::SetLanguage(resmat::Language::Portuguese);
  // Both languages must give the same steps. Each non-empty sentence must differ from its English
  // twin.
  ASSERT_EQ(portuguese.size(), english.size());
  for (std::size_t i = 0; i < portuguese.size(); ++i)
    if (!portuguese[i].empty()) EXPECT_NE(portuguese[i], english[i]);
}

// The symbols' word indices are the language's too: τmax, γmax in English.
TEST(Working, WordIndicesFollowTheLanguage) {
  resmat::SetDecimalSeparator('.');
  // English is set before the calculations because the symbols are built when each working is
  // made.
  resmat::SetLanguage(resmat::Language::English);
  CalculationOptions options;
  options.detail.working = true;
  const std::string usual =
      resmat::PlainText(*WithWorking({"80", "-40", "30", "30", "200000", "0.3"}, "250").working);
  const std::string gauges = resmat::PlainText(
      *CalculateGauges({"0", "45", "90", "600", "-100", "200", "200000", "0.3"}, options).working);
  resmat::SetLanguage(resmat::Language::Portuguese);
  EXPECT_NE(usual.find("τmax = (σ1 - σ2)/2 = "), std::string::npos) << usual;
  EXPECT_NE(gauges.find("γmax = "), std::string::npos) << gauges;
  // No Portuguese "máx" or "mín" may remain in either English text.
  for (const std::string* text : {&usual, &gauges}) {
    EXPECT_EQ(text->find("máx"), std::string::npos) << *text;
    EXPECT_EQ(text->find("mín"), std::string::npos) << *text;
  }
}

// A refused set still has its working: the inputs, then the message.
TEST(GaugeWorking, ARefusedRosetteEndsWithItsMessage) {
  CalculationOptions options;
  options.detail.working = true;
  const Calculation out =
      CalculateGauges({"0", "0.001", "90", "1", "2", "3", "200000", "0.3"}, options);
  ASSERT_FALSE(out.fault.empty());
  ASSERT_TRUE(out.working.has_value());
  // The whole rendered working must be exactly the fault message line.
  EXPECT_EQ(resmat::PlainText(*out.working), out.fault + "\n");
}

TEST(PlaneStateWorking, OnlyWhenAskedFor) {
  // Default options leave the working absent.
  EXPECT_FALSE(CalculatePlaneState({"80", "-40", "30", "30", "200000", "0.3"}).working);
}

}  // namespace
}  // namespace planestate
