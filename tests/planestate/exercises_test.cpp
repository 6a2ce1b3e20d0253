// planestate's sets of exercises from the usual calculator: each answer is
// the calculator's own result on its variant's inputs, through the same
// entry as --calc; the quiz's answers are those; a refused draw is one whose
// asked result is really undefined; the statements name the drawn values.
#include "planestate/core/exercises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>

#include "common/core/csv.h"
#include "common/core/exercise_draw.h"
#include "common/core/headless.h"
#include "common/core/language.h"
#include "common/core/moodle_xml.h"
#include "common/core/numbers.h"
#include "planestate/core/command_line.h"

namespace planestate {
namespace {

namespace ex = resmat::exercises;

class Exercises : public ::testing::Test {
 protected:
  void SetUp() override {
    resmat::SetLanguage(resmat::Language::Portuguese);
    resmat::SetDecimalSeparator('.');
  }
  void TearDown() override { resmat::SetLanguage(resmat::Language::Portuguese); }
};

ExerciseRequest Request(std::vector<std::string> vary, std::string ask, std::string count = "30",
                        std::vector<std::string> inputs = {"80", "-40", "30", "25", "200000",
                                                           "0.3"}) {
  ExerciseRequest request;
  request.inputs = std::move(inputs);
  request.options.yield = "250";
  request.texts.count = std::move(count);
  request.texts.seed = "7";
  request.texts.folder = "out";
  request.texts.vary = std::move(vary);
  request.texts.ask = std::move(ask);
  request.texts.tolerance = "1%";
  return request;
}

std::vector<std::string> Texts(const std::vector<double>& inputs) {
  std::vector<std::string> texts;
  for (const double v : inputs) texts.push_back(ex::DecimalText(v));
  return texts;
}

TEST_F(Exercises, EachAnswerIsTheCalculatorsResultOnItsVariant) {
  const resmat::exercises::SetOutcome made =
      MakeExerciseSet(Request({"sigmax=-200:200:10", "tauxz=0:80:5", "teta=0:90:15"},
                              "sigma1,sigma2,teta1,taumax,sigma,eps1,vonmises,nvm"));
  ASSERT_TRUE(made.set) << made.problem;
  const ex::ExerciseSet& set = *made.set;
  ASSERT_EQ(set.variants.size(), 30u);
  for (const ex::Variant& variant : set.variants) {
    SCOPED_TRACE(variant.number);
    // What --calc computes with these inputs as its arguments.
    const std::optional<CommandLine> command = ParseCommandLine(
        {"--calc", ex::DecimalText(variant.inputs[0]), ex::DecimalText(variant.inputs[1]),
         ex::DecimalText(variant.inputs[2]), ex::DecimalText(variant.inputs[3]),
         ex::DecimalText(variant.inputs[4]), ex::DecimalText(variant.inputs[5]), "--yield", "250"});
    ASSERT_TRUE(command);
    const Calculation calc = Calculate(command->calculator, command->inputs, command->options);
    ASSERT_TRUE(calc.Finished()) << calc.fault;
    ASSERT_EQ(variant.answers.size(), set.asked.size());
    // The floor of a relative tolerance: the largest answer of the same kind,
    // an angle's a degree at least.
    std::map<ex::Quantity, double> largest;
    for (const ex::Answer& a : variant.answers)
      largest[a.kind] = std::max(
          {largest[a.kind], std::fabs(a.value), a.kind == ex::Quantity::Angle ? 1.0 : 0.0});
    for (std::size_t i = 0; i < variant.answers.size(); ++i) {
      const ex::Answer& answer = variant.answers[i];
      EXPECT_EQ(answer.key, set.asked[i]);
      EXPECT_EQ(answer.value, calc.Value(answer.key)) << answer.key;
      EXPECT_EQ(variant.results[i], calc.Value(answer.key));
      EXPECT_EQ(answer.shown, calc.Text(answer.key));
      EXPECT_DOUBLE_EQ(answer.tolerance,
                       0.01 * std::max(std::fabs(answer.value), 0.01 * largest[answer.kind]));
    }
    // The statement holds every value it depends on, as drawn.
    for (const std::size_t i : {0, 1, 2, 3, 4, 5}) {
      std::string shown = ex::DecimalText(variant.inputs[i]);
      if (shown[0] == '-') shown = "−" + shown.substr(1);
      EXPECT_NE(variant.statement.find("= " + shown), std::string::npos)
          << variant.statement << " lacks " << shown;
    }
    EXPECT_NE(variant.statement.find("250 MPa"), std::string::npos);
    // The working of the key ends at the last result, not at a fault.
    EXPECT_TRUE(variant.report.working.Fault().empty());
    EXPECT_GT(variant.report.working.Steps().size(), 10u);
  }
}

// The rosette and the gauges: every answer is what --rosette or --gaugecalc
// computes on the variant's texts, and each varied input is in the statement.
TEST_F(Exercises, EveryCalculatorsAnswersAreItsOwnResults) {
  struct Case {
    Calculator calculator;
    std::vector<std::string> inputs;
    std::vector<std::string> vary;
    std::string ask;
    bool micro;
    std::vector<std::size_t> named;  // the inputs the statement must write
  };
  for (const Case& c : std::vector<Case>{
           {Calculator::Rosette,
            {"100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "2100", "0.3"},
            {"sa=50:150:10", "sb=100:300:20", "alfa=50:70:5"},
            "sigma1,sigma2,teta1,tauA,epsb",
            false,
            {0, 1, 2, 6, 7, 9, 10}},
           {Calculator::Gauges,
            {"0", "45", "90", "600", "-100", "200", "200000", "0.3"},
            {"ea=400:800:50", "eb=-200:200:50", "thb=30:60:15"},
            "epsx,eps1,tetap,sigma1,vonmises",
            true,
            {0, 1, 2, 3, 4, 5, 6, 7}},
       }) {
    SCOPED_TRACE(static_cast<int>(c.calculator));
    ExerciseRequest request = Request(c.vary, c.ask, "12", c.inputs);
    request.calculator = c.calculator;
    if (c.micro) request.options.unit = StrainUnit::Microstrain;
    const resmat::exercises::SetOutcome made = MakeExerciseSet(request);
    ASSERT_TRUE(made.set) << made.problem;
    ASSERT_EQ(made.set->variants.size(), 12u);
    for (const ex::Variant& variant : made.set->variants) {
      std::vector<std::string> texts = Texts(variant.inputs);
      // The rosette's "not given" as typed.
      for (std::size_t i = 0; i < texts.size(); ++i)
        if (variant.inputs[i] == 1e11) texts[i] = "10E+10";
      const Calculation calc = Calculate(c.calculator, texts, request.options);
      ASSERT_TRUE(calc.Finished()) << calc.fault;
      for (const ex::Answer& answer : variant.answers) {
        EXPECT_EQ(answer.value, calc.Value(answer.key)) << answer.key;
        EXPECT_EQ(answer.shown, calc.Text(answer.key)) << answer.key;
        if (answer.key.starts_with("eps") && c.micro) EXPECT_EQ(answer.unit, "µε");
      }
      for (const std::size_t i : c.named) {
        std::string shown = ex::DecimalText(variant.inputs[i]);
        if (shown[0] == '-') shown = "−" + shown.substr(1);
        EXPECT_NE(variant.statement.find("= " + shown), std::string::npos)
            << variant.statement << " lacks " << InputKeys(c.calculator)[i];
      }
      EXPECT_TRUE(variant.report.working.Fault().empty()) << variant.report.working.Fault();
    }
  }
}

TEST_F(Exercises, TheQuizHoldsEachAnswerAsMoodleReadsIt) {
  const resmat::exercises::SetOutcome made =
      MakeExerciseSet(Request({"sigmax=-200:200:10", "tauxz=-50:50:5"}, "sigma1,teta1,eps2", "12"));
  ASSERT_TRUE(made.set) << made.problem;
  ex::ExerciseSet set = *made.set;
  const std::string xml = ex::MoodleXml(set, {{"PNG", 199, 175}});
  // Moodle's reading of an embedded numerical answer: a weight, the type,
  // "=" before the right answer, a number with a point, ":" and the tolerance.
  const std::regex cloze(R"(\{1:NUMERICAL:=(-?[0-9]+(?:\.[0-9]+)?):([0-9]+(?:\.[0-9]+)?)\})");
  std::vector<std::pair<double, double>> found;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cloze); it != std::sregex_iterator();
       ++it)
    found.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  ASSERT_EQ(found.size(), set.variants.size() * set.asked.size());
  // No other brace-and-colon that Moodle would take for an answer.
  EXPECT_EQ(std::count(xml.begin(), xml.end(), '{') -
                static_cast<long>(std::count(xml.begin(), xml.end(), '}')),
            0);
  std::size_t k = 0;
  for (const ex::Variant& variant : set.variants) {
    const Calculation calc = Calculate(Calculator::PlaneState, Texts(variant.inputs), {});
    for (const std::string& key : set.asked) {
      EXPECT_EQ(found[k].first, calc.Value(key)) << key;
      EXPECT_GT(found[k].second, 0);
      ++k;
    }
  }
  EXPECT_NE(xml.find("<question type=\"category\">"), std::string::npos);
  const auto questions = [&xml] {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = xml.find("<question type=\"cloze\">", at)) != std::string::npos;
         ++at)
      ++n;
    return n;
  }();
  EXPECT_EQ(questions, set.variants.size());
  // The worked solution's formulas as TeX for MathJax, no MathML.
  EXPECT_NE(xml.find("\\(C = \\frac"), std::string::npos);
  EXPECT_EQ(xml.find("&lt;math"), std::string::npos);
}

TEST_F(Exercises, AStrainUnitWordScalesTheStrainAnswersOnly) {
  ExerciseRequest request = Request({"sigmax=-200:200:10"}, "sigma1,eps1", "5");
  request.texts.units = "strain=µε";
  const resmat::exercises::SetOutcome made = MakeExerciseSet(request);
  ASSERT_TRUE(made.set) << made.problem;
  for (const ex::Variant& variant : made.set->variants) {
    const Calculation calc = Calculate(Calculator::PlaneState, Texts(variant.inputs), {});
    EXPECT_EQ(variant.answers[0].value, calc.Value("sigma1"));
    EXPECT_DOUBLE_EQ(variant.answers[1].value, calc.Value("eps1") * 1e6);
    EXPECT_EQ(variant.answers[1].unit, "µε");
    EXPECT_EQ(variant.results[1], calc.Value("eps1"));  // the CSV keeps --batch's numbers
  }
}

TEST_F(Exercises, APrincipalAngleIsRefusedOnlyWhereTheCircleIsAPoint) {
  // Refused draws, checked against the closed form: Mohr's radius is zero.
  const std::vector<std::string> asked = {"sigma1", "teta1"};
  std::vector<ex::Grid> grids(3);
  const std::vector<std::string> keys = {"sigmax", "sigmaz", "tauxz"};
  for (std::size_t g = 0; g < 3; ++g) {
    grids[g].key = keys[g];
    for (int v = -2; v <= 2; ++v) grids[g].values.push_back(v * 50);
  }
  const ex::DrawOutcome outcome = ex::DrawVariants(grids, 120, 5, [&](const ex::Drawn& p) {
    return UnaskableResult(
        Calculator::PlaneState, asked,
        Calculate(Calculator::PlaneState, Texts({p[0], p[1], p[2], 25, 200000, 0.3}), {}));
  });
  ASSERT_FALSE(outcome.impossible);
  EXPECT_FALSE(outcome.refused.empty());
  for (const auto& [p, key] : outcome.refused) {
    EXPECT_EQ(key, "teta1");
    EXPECT_EQ(std::hypot((p[0] - p[1]) / 2, p[2]), 0) << p[0] << " " << p[1] << " " << p[2];
  }
  for (const ex::Drawn& p : outcome.variants) EXPECT_GT(std::hypot((p[0] - p[1]) / 2, p[2]), 0);
  // Nearly a point: a radius of a ten-millionth of the stresses gives an
  // angle of rounding; one of a hundredth, a true angle.
  struct Near {
    double x, z, t;
    bool refused;
  };
  for (const Near& n : {Near{100, 100, 1e-5, true}, Near{100, 100 + 2e-5, 0, true},
                        Near{100, 100, 1, false}, Near{0, 0, 0, true}, Near{0, 0, 1e-9, false}}) {
    const Calculation calc =
        Calculate(Calculator::PlaneState, Texts({n.x, n.z, n.t, 25, 200000, 0.3}), {});
    EXPECT_EQ(UnaskableResult(Calculator::PlaneState, asked, calc), n.refused ? "teta1" : "")
        << n.x << " " << n.z << " " << n.t;
    EXPECT_EQ(UnaskableResult(Calculator::PlaneState, {"sigma1"}, calc), "");
  }
  // Equal readings at every angle: the gauges' circle of strains is a point.
  const Calculation equal =
      Calculate(Calculator::Gauges, {"0", "45", "90", "300", "300", "300", "200000", "0.3"}, {});
  EXPECT_EQ(UnaskableResult(Calculator::Gauges, {"eps1", "tetap"}, equal), "tetap");
  const Calculation unequal =
      Calculate(Calculator::Gauges, {"0", "45", "90", "300", "200", "300", "200000", "0.3"}, {});
  EXPECT_EQ(UnaskableResult(Calculator::Gauges, {"eps1", "tetap"}, unequal), "");
  // A material the strains cannot be computed with: E = 0.
  const Calculation noMaterial =
      Calculate(Calculator::PlaneState, Texts({80, -40, 30, 25, 0, 0.3}), {});
  EXPECT_EQ(UnaskableResult(Calculator::PlaneState, {"sigma1", "eps1"}, noMaterial), "eps1");
}

TEST_F(Exercises, AnImpossibleSetNamesTheInputsThatMakeIt) {
  // A hydrostatic state whose only varied input is E: θp is never defined.
  const resmat::exercises::SetOutcome made = MakeExerciseSet(
      Request({"E=1000:200000:1000"}, "sigma1,teta1", "3", {"50", "50", "0", "25", "1", "0.3"}));
  EXPECT_FALSE(made.set);
  EXPECT_FALSE(made.usage);
  for (const char* named : {"teta1", "sigmax=50", "sigmaz=50", "tauxz=0"})
    EXPECT_NE(made.problem.find(named), std::string::npos) << made.problem;
  EXPECT_EQ(made.problem.find("E="), std::string::npos) << made.problem;  // θp does not use E
}

TEST_F(Exercises, BadChoicesAreUsageProblems) {
  struct Case {
    ExerciseRequest request;
    std::string named;
  };
  ExerciseRequest noYield = Request({"sigmax=1,2,3"}, "sigma1,ntresca", "2");
  noYield.options.yield.clear();
  ExerciseRequest badFixed = Request({"sigmax=1,2,3"}, "sigma1", "2");
  badFixed.inputs[1] = "4,5";
  ExerciseRequest rosette = Request({"sigmax=1,2,3"}, "sigma1", "2");
  rosette.calculator = Calculator::Rosette;  // whose inputs have other keys
  for (const Case& c : std::vector<Case>{
           {noYield, "--yield"},
           {badFixed, "sigmaz"},
           {rosette, "'sigmax'"},
           {Request({"sigmax=1,2,3"}, "sigma1", "4"), "3"},
       }) {
    SCOPED_TRACE(c.named);
    const resmat::exercises::SetOutcome made = MakeExerciseSet(c.request);
    EXPECT_FALSE(made.set);
    EXPECT_TRUE(made.usage);
    EXPECT_NE(made.problem.find(c.named), std::string::npos) << made.problem;
  }
}

TEST_F(Exercises, TheStatementIsInTheUsersLanguage) {
  resmat::SetLanguage(resmat::Language::English);
  const resmat::exercises::SetOutcome made =
      MakeExerciseSet(Request({"sigmax=10,20"}, "sigma1,tau", "2"));
  ASSERT_TRUE(made.set) << made.problem;
  const ex::Variant& variant = made.set->variants[0];
  EXPECT_TRUE(variant.statement.starts_with("At a point of a part")) << variant.statement;
  EXPECT_NE(variant.statement.find("θ = 25°"), std::string::npos);       // asked τ on the plane
  EXPECT_EQ(variant.statement.find("The material"), std::string::npos);  // no strain asked
  EXPECT_EQ(made.set->title, "Exercises");
  EXPECT_EQ(ex::VariantName(2), "Exercise 2");
}

}  // namespace
}  // namespace planestate
