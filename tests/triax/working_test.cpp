// The working of triaxstress: every result has its step with the value and
// text the window shows, every step's formula with the numbers evaluates to
// its value, and every equation (a direction's, its unit length, each
// principal stress a root of the characteristic equation) holds.
#include "common/core/working.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "triax/core/command_line.h"

namespace triax {
namespace {

using Texts = std::array<std::string, 12>;

// Prints with %.17g, enough significant digits for a double to read back exactly, so the text the
// calculation parses gives the very number the test drew.
std::string Typed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The largest value any part of the tree takes: what its roundings scale with.
double Size(const resmat::Expr& e) {
  // Starts from the magnitude of the whole expression and keeps the largest over every operand,
  // recursively, so a sum like 1e8 - 1e8 + 3 gets a tolerance scaled by 1e8, not by 3.
  double size = std::fabs(e.Evaluate());
  for (const resmat::Expr& operand : e.operands()) size = std::max(size, Size(operand));
  return size;
}

// What one calculation gives back: the results as shown, the fault message (empty when it
// succeeded) and the steps of its working.
struct Worked {
  resmat::ResultTexts results;
  std::string fault;
  resmat::Working working;
};

// Runs the stress program with the working switched on; it dereferences c.working, so Calculate
// must fill it whenever working is requested. `yield` is passed through unchanged, empty or a
// number.
Worked Work(const Texts& texts, const std::string& yield = {}) {
  resmat::Calculation c = Calculate(Program::Stress, texts, yield, {.working = true});
  return {std::move(c.results), std::move(c.fault), std::move(*c.working)};
}

// Checks both directions: every shown result has a step with exactly its text and value, and every
// step's numbers reproduce that step's own value, or zero for an equation.
void ExpectWorkingAgrees(const Worked& out, const std::string& what) {
  for (const auto& result : out.results) {
    if (result.text.empty()) continue;  // a safety factor with no equivalent stress
    // ASSERT_NE returns from this helper at the first result without a step, so later results of
    // that state go unchecked.
    const resmat::Step* step = out.working.Find(result.key);
    ASSERT_NE(step, nullptr) << what << ": no step for " << result.key;
    // Exact equality: the step must carry the very value and text of the result, not a
    // recomputation of them.
    EXPECT_EQ(step->shown, result.text) << what << " " << result.key;
    EXPECT_EQ(step->value, result.value) << what << " " << result.key;
  }
  for (const resmat::Step& step : out.working.Steps()) {
    if (step.equation) {
      // An equation keeps its symbols; putting every number the working collected into it should
      // make it vanish, as a principal stress does in the characteristic equation.
      const resmat::Expr solved = step.formula.Substitute(out.working.Numbers());
      // The tolerance scales with the tree's largest value: a term near 176.8³ ≈ 5.5e6 allows an
      // error of about 5.5e-3.
      EXPECT_NEAR(solved.Evaluate(), 0, 1e-9 * Size(solved)) << what << " " << step.key;
      continue;
    }
    // The added 1e-300 keeps the tolerance positive when every node of the tree evaluates to zero.
    EXPECT_NEAR(step.substituted.Evaluate(), step.value, 1e-9 * Size(step.substituted) + 1e-300)
        << what << " " << step.key << ": " << resmat::PlainText(step.substituted);
  }
}

TEST(TriaxialStressWorking, EvaluatesToTheResultsOnRandomStates) {
  // Step texts depend on the global language and decimal separator, so both are set before
  // anything is worked.
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  // A fixed seed makes the 1200 states the same on every run, so a failure can be repeated.
  std::mt19937 rng(1712);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), angle(0.0, 180.0);
  std::uniform_int_distribution<int> kind(0, 5), power(-4, 8);
  for (int n = 0; n < 1200; ++n) {
    // Magnitudes run from 1e-4 to 1e8, and each of the six components is uniform in ±size.
    const double size = std::pow(10.0, power(rng));
    std::array<double, 6> c;
    for (double& v : c) v = size * unit(rng);
    // Kinds 0 to 3 force states whose principal values coincide or vanish; kinds 4 and 5 fall to
    // default and keep the general state, a third of the draws.
    switch (kind(rng)) {
      case 0:  // hydrostatic
        // Equal normal stresses and no shear: all three principal stresses are equal.
        c = {c[0], c[0], c[0], 0, 0, 0};
        break;
      case 1:  // axes principal
        c[3] = c[4] = c[5] = 0;
        break;
      case 2:  // two equal principal values
        c = {c[0], c[0], c[2], 0, 0, 0};
        break;
      case 3:  // plane stress
        // Zeroes σz, τyz and τzx, the order fixed by the textbook test below, leaving only τxy
        // among the shears.
        c[2] = c[4] = c[5] = 0;
        break;
      default:
        break;
    }
    Texts texts;
    for (int i = 0; i < 6; ++i) texts[i] = Typed(c[i]);
    // Direction cosines must satisfy cos²a + cos²b + cos²g = 1, so the third angle follows from
    // the first two; a=30°, b=80° gives cg ≈ 0.2198 and g ≈ 62.04°, the textbook case.
    if (n % 2) {  // the plane by its angles with the principal directions
      const double a = angle(rng), b = angle(rng);
      const double cg =
          1 - std::pow(std::cos(a * M_PI / 180), 2) - std::pow(std::cos(b * M_PI / 180), 2);
      // A negative cg means no unit direction has these two angles; the state is skipped rather
      // than typed.
      if (cg < 0) continue;
      texts[6] = Typed(a), texts[7] = Typed(b),
      texts[8] = Typed(std::acos(std::sqrt(cg)) * 180 / M_PI);
      // Only one way of giving the plane is filled in; the other's three fields are "0".
      texts[9] = texts[10] = texts[11] = "0";
    } else {  // the plane by a normal vector of any length
      texts[6] = texts[7] = texts[8] = "0";
      for (int i = 9; i < 12; ++i) texts[i] = Typed(10 * unit(rng));
    }
    // Every third state also passes "250" as the yield text, so results that need it are worked as
    // well.
    const Worked out = Work(texts, n % 3 == 0 ? "250" : "");
    // These random states are all valid input, so any fault fails the test.
    ASSERT_TRUE(out.fault.empty()) << out.fault;
    std::string what;
    // All twelve texts, so a failure message names the state that caused it.
    for (const std::string& t : texts) what += t + " ";
    ExpectWorkingAgrees(out, what);
  }
}

// A fixed state whose lines must appear verbatim; for example I1 = 120 + 55 - 85 = 90 and sx = 120
// - 30 = 90.
TEST(TriaxialStressWorking, ReadsAsATextbook) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  const Worked out =
      Work({"120", "55", "-85", "-55", "33", "-75", "30", "80", "62.04", "0", "0", "0"});
  const std::string text = resmat::PlainText(out.working);
  for (const char* line : {
           "σ1 = 176.800\n",
           "(σx - σ1)·l1 + τxy·m1 + τzx·n1 = 0  ⇒  (120 - 176.800)·(-0.837) + (-55)·0.459 + "
           "(-75)·0.298 = 0\n",
           "σoct = (σ1 + σ2 + σ3)/3 = (176.800 + 24.064 + (-110.864))/3 = 30.000\n",
           "I1 = σ1 + σ2 + σ3 = 176.800 + 24.064 + (-110.864) = 90.000\n",
           "σ1³ - I1·σ1² + I2·σ1 - I3 = 0  ⇒  176.800³ - 90.000·176.800² + (-18014.000)·176.800 - "
           "(-471680.000) = 0\n",
           "J2 = sx·sy + sy·sz + sz·sx - τxy² - τzx² - τyz² = 90.000·25.000 + 25.000·(-115.000) + "
           "(-115.000)·90.000 - (-55)² - (-75)² - 33² = -20714.000\n",
           "sx = σx - σoct = 120 - 30.000 = 90.000\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

// Equal normal stresses with angles 30°, 30°, 30°: 3·cos²30° = 2.25, not 1, so the plane is
// refused while the invariants such as J3 are still worked.
TEST(TriaxialStressWorking, ARefusedPlaneLeavesTheOtherStepsAndEndsWithItsMessage) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  const Worked out = Work({"100", "100", "100", "0", "0", "0", "30", "30", "30", "0", "0", "0"});
  ASSERT_FALSE(out.fault.empty());
  EXPECT_EQ(out.working.Find("sigma"), nullptr);
  EXPECT_NE(out.working.Find("J3"), nullptr);
  EXPECT_EQ(out.working.Fault(), out.fault);
  ExpectWorkingAgrees(out, "refused plane");
}

// Same as Work for the strain program, which takes no yield text.
Worked WorkStrain(const Texts& texts) {
  resmat::Calculation c = Calculate(Program::Strain, texts, "", {.working = true});
  return {std::move(c.results), std::move(c.fault), std::move(*c.working)};
}

// Strains run from 1e-7 to 1e2; kind is drawn twice independently, so hydrostatic and
// principal-axes states each come about a quarter of the time.
TEST(TriaxialStrainWorking, EvaluatesToTheResultsOnRandomStates) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  std::mt19937 rng(1713);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> kind(0, 3), power(-7, 2);
  for (int n = 0; n < 1200; ++n) {
    const double size = std::pow(10.0, power(rng));
    std::array<double, 6> c;
    for (double& v : c) v = size * unit(rng);
    if (kind(rng) == 0) c = {c[0], c[0], c[0], 0, 0, 0};  // hydrostatic
    if (kind(rng) == 1) c[3] = c[4] = c[5] = 0;           // axes principal
    // A normal of any length and a tangent perpendicular to it, typed rounded.
    const std::array<double, 3> normal = {unit(rng), unit(rng), unit(rng)};
    const std::array<double, 3> other = {unit(rng), unit(rng), unit(rng)};
    // The cross product of the normal and a second random vector is perpendicular to the normal;
    // it is typed at three times its length and the normal at ten.
    const std::array<double, 3> tangent = {normal[1] * other[2] - normal[2] * other[1],
                                           normal[2] * other[0] - normal[0] * other[2],
                                           normal[0] * other[1] - normal[1] * other[0]};
    Texts texts;
    for (int i = 0; i < 6; ++i) texts[i] = Typed(c[i]);
    for (int i = 0; i < 3; ++i) texts[6 + i] = Typed(10 * normal[i]);
    for (int i = 0; i < 3; ++i) texts[9 + i] = Typed(3 * tangent[i]);
    const Worked out = WorkStrain(texts);
    // When the second vector is nearly parallel to the normal the tangent nearly vanishes; such
    // states fault and are skipped.
    if (!out.fault.empty()) continue;  // a degenerate pair of vectors, refused
    std::string what;
    for (const std::string& t : texts) what += t + " ";
    ExpectWorkingAgrees(out, what);
  }
}

// The shear inputs are engineering strains γ; the working halves them into tensor components, as
// εxz = -1/2 shows.
TEST(TriaxialStrainWorking, ReadsAsATextbook) {
  resmat::SetLanguage(resmat::Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  const Worked out = WorkStrain(
      {"-2", "3", "4", "1", "2", "-1", "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"});
  ASSERT_TRUE(out.fault.empty()) << out.fault;
  const std::string text = resmat::PlainText(out.working);
  for (const char* line : {
           "εxz = γxz/2 = -1/2 = -0.500\n",
           "εxy·l1 + (εy - ε1)·m1 + εyz·n1 = 0  ⇒  ",
           "γnt = 2·(px·t1 + py·t2 + pz·t3) = ",
           "J1 = ε1 + ε2 + ε3 = ",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

// Every sentence has its English twin: the same states give other words in
// English, step by step.
TEST(TriaxialStressWorking, EverySentenceIsInBothLanguages) {
  resmat::SetDecimalSeparator('.');
  // Sets the language and collects each step's sentence over two stress states, the plane by
  // angles and by a normal, and one strain state.
  const auto sentences = [](resmat::Language language) {
    resmat::SetLanguage(language);
    std::vector<std::string> all;
    const auto take = [&all](const Worked& out) {
      for (const resmat::Step& step : out.working.Steps()) all.push_back(step.sentence);
    };
    for (const Texts& texts :
         {Texts{"120", "55", "-85", "-55", "33", "-75", "30", "80", "62.04", "0", "0", "0"},
          Texts{"120", "55", "-85", "-55", "33", "-75", "0", "0", "0", "1", "2", "3"}})
      take(Work(texts));
    take(WorkStrain({"-2", "3", "4", "1", "2", "-1", "0.6666", "-0.6666", "0.3333", "0.7071",
                     "0.7071", "0.0"}));
    return all;
  };
  const std::vector<std::string> portuguese = sentences(resmat::Language::Portuguese);
  const std::vector<std::string> english = sentences(resmat::Language::English);
  // The language is global and shared with the other tests, so Portuguese is put back.
  resmat::SetLanguage(resmat::Language::Portuguese);
  // Both languages must give the same number of steps, so sentences pair by index; only nonempty
  // Portuguese sentences are compared.
  ASSERT_EQ(portuguese.size(), english.size());
  for (std::size_t i = 0; i < portuguese.size(); ++i)
    if (!portuguese[i].empty()) EXPECT_NE(portuguese[i], english[i]) << portuguese[i];
}

}  // namespace
}  // namespace triax
