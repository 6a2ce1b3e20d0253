// triaxstress's and triaxstrain's sets of exercises: each answer is the
// program's own result through the --calc entry on its variant's values; a
// principal direction is refused exactly where its value meets another.
#include "triax/core/exercises.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/core/exercise_choices.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "triax/core/command_line.h"

namespace triax {
namespace {

namespace ex = resmat::exercises;

// Each test starts from Portuguese and a '.' decimal separator, because the texts that Texts
// builds and that ParseCommandLine and Calculate read back depend on those global settings.
class Exercises : public ::testing::Test {
 protected:
  void SetUp() override {
    resmat::SetLanguage(resmat::Language::Portuguese);
    resmat::SetDecimalSeparator('.');
  }
};

// Builds the choices as a user would type them, with the same seed "4", folder "out" and tolerance
// "2%" each time; only the varied inputs, the asked keys and the variant count change from test to
// test.
ex::ChoiceTexts Choices(std::vector<std::string> vary, std::string ask, std::string count) {
  ex::ChoiceTexts texts;
  texts.count = std::move(count);
  texts.seed = "4";
  texts.folder = "out";
  texts.vary = std::move(vary);
  texts.ask = std::move(ask);
  texts.tolerance = "2%";
  return texts;
}

// Writes a variant's numeric inputs back as the twelve texts of a --calc line. It reads inputs[0]
// to inputs[11] unchecked, so inputs must hold at least twelve values.
std::array<std::string, 12> Texts(const std::vector<double>& inputs) {
  std::array<std::string, 12> texts;
  for (std::size_t i = 0; i < 12; ++i) texts[i] = ex::DecimalText(inputs[i]);
  return texts;
}

// For each program this makes 15 variants and runs each one again through ParseCommandLine and
// Calculate. Every answer must equal the recalculated value, scaled by the case's factor for
// strain. Every stored result must equal that value unscaled. Every report must carry no working
// fault and at least one figure.
TEST_F(Exercises, EachAnswerIsTheProgramsResultOnItsVariant) {
  struct Case {
    Program program;
    std::array<std::string, 12> texts;
    std::string yield;
    std::vector<std::string> vary;
    std::string ask;
    std::string units;
    // 1e6 for the strain case, whose units "strain=µε" turn strain answers into microstrain; 1 for
    // stress, whose answers stay as computed.
    double factor;  // of the strain answers
  };
  for (const Case& c : std::vector<Case>{
           {Program::Stress,
            {"100", "50", "-30", "20", "10", "5", "30", "60", "90", "0", "0", "0"},
            "250",
            {"sx=-100:200:25", "txy=0:60:10", "tyz=-20,0,20"},
            "sigma1,sigma2,sigma3,c1x,c2y,tauoct,sigma,tau,I2,vonmises,nvm",
            "",
            1},
           {Program::Strain,
            {"0.001", "0.0005", "-0.0003", "0.0002", "0.0001", "0.00005", "1", "2", "3", "3", "0",
             "-1"},
            "",
            {"ex=0.0005:0.0015:0.0001", "gxy=0:0.0004:0.0001"},
            "eps1,eps3,c3z,gamaoct,epsilon,gama",
            "strain=µε",
            1e6},
       }) {
    // Labels failures with the program's number so that the two cases can be told apart.
    SCOPED_TRACE(static_cast<int>(c.program));
    ex::ChoiceTexts choices = Choices(c.vary, c.ask, "15");
    choices.units = c.units;
    const ex::SetOutcome made = MakeExerciseSet(c.program, c.texts, c.yield, choices);
    ASSERT_TRUE(made.set) << made.problem;
    ASSERT_EQ(made.set->variants.size(), 15u);
    for (const ex::Variant& variant : made.set->variants) {
      // Adds --yield only when the case has one, since for the strain program ParseCommandLine
      // treats --yield as a usage error.
      const ParsedCommandLine parsed = [&] {
        std::vector<std::string> args = {"--calc"};
        for (const std::string& t : Texts(variant.inputs)) args.push_back(t);
        if (!c.yield.empty()) args.insert(args.end(), {"--yield", c.yield});
        return ParseCommandLine(args, c.program);
      }();
      ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::Calc) << parsed.problem;
      const resmat::Calculation calc =
          Calculate(c.program, parsed.request.texts, parsed.request.yield);
      ASSERT_TRUE(calc.Finished()) << calc.fault;
      for (std::size_t k = 0; k < variant.answers.size(); ++k) {
        const ex::Answer& answer = variant.answers[k];
        // Keys starting with "c", the direction cosines such as c3z, are not scaled. Other strain
        // answers are: an eps1 of 0.0012 is answered as 0.0012 × 1e6 = 1200.
        const bool strain = c.program == Program::Strain && !answer.key.starts_with("c");
        EXPECT_DOUBLE_EQ(answer.value, calc.Value(answer.key) * (strain ? c.factor : 1))
            << answer.key;
        // The stored results hold the program's own unscaled values, so they are compared exactly,
        // not with DOUBLE_EQ.
        EXPECT_EQ(variant.results[k], calc.Value(answer.key));
      }
      EXPECT_TRUE(variant.report.working.Fault().empty()) << variant.report.working.Fault();
      EXPECT_FALSE(variant.report.figures.empty());
    }
  }
}

// UnaskableResult returns the asked direction key whose principal value equals another principal
// value, or an empty text when the asked keys hold none.
TEST_F(Exercises, APrincipalDirectionIsRefusedWhereItsValueMeetsAnother) {
  // σ1 = σ2 = 100 whatever σz below them: the first two directions are any in
  // their plane, the third is z.
  const resmat::Calculation twin = Calculate(
      Program::Stress, {"100", "100", "20", "0", "0", "0", "30", "60", "90", "0", "0", "0"}, "");
  // The principal values here are 100, 100 and 20. c1x and c2z belong to the repeated 100, while
  // c3z and the values themselves stay askable.
  EXPECT_EQ(UnaskableResult(Program::Stress, {"sigma1", "c1x"}, twin), "c1x");
  EXPECT_EQ(UnaskableResult(Program::Stress, {"c2z"}, twin), "c2z");
  EXPECT_EQ(UnaskableResult(Program::Stress, {"sigma1", "c3z", "sigma3"}, twin), "");
  const resmat::Calculation apart = Calculate(
      Program::Stress, {"100", "60", "20", "0", "0", "0", "30", "60", "90", "0", "0", "0"}, "");
  // With 100, 60 and 20 all distinct, every principal direction can be asked.
  EXPECT_EQ(UnaskableResult(Program::Stress, {"c1x", "c2y", "c3z"}, apart), "");
  // A whole set over such states is impossible, and says which inputs.
  const ex::SetOutcome made = MakeExerciseSet(
      Program::Stress, {"100", "100", "20", "0", "0", "0", "30", "60", "90", "0", "0", "0"}, "",
      Choices({"sz=-50:50:10"}, "sigma1,c1x", "3"));
  EXPECT_FALSE(made.set);
  // Not a usage error: the choices are well formed, and it is the states they produce that fail.
  EXPECT_FALSE(made.usage);
  for (const char* named : {"c1x", "sx=100", "sy=100", "sz=-50:50:10"})
    EXPECT_NE(made.problem.find(named), std::string::npos) << made.problem;
}

// nvm is a safety factor and needs a yield stress. Asking for it without one is a usage problem
// whose text points to --yield.
TEST_F(Exercises, TheFactorsNeedAYieldStress) {
  const ex::SetOutcome made = MakeExerciseSet(
      Program::Stress, {"100", "50", "-30", "20", "10", "5", "30", "60", "90", "0", "0", "0"}, "",
      Choices({"sx=1,2"}, "sigma1,nvm", "2"));
  EXPECT_FALSE(made.set);
  EXPECT_TRUE(made.usage);
  EXPECT_NE(made.problem.find("--yield"), std::string::npos);
}

}  // namespace
}  // namespace triax
