// thinwall's sets of exercises: from a template whose dimensions and loads
// vary, or a data file whose loads vary, each answer is the calculation's own
// result on its variant's inputs (built as --template … --calc builds them);
// every variant shows its own section; what cannot be made is refused.
#include "thinwall/core/exercises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/core/csv.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"

namespace thinwall {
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

ExerciseRequest Template(const char* name, TemplateTexts texts, std::vector<std::string> vary,
                         std::string ask, std::string count = "12") {
  ExerciseRequest request;
  request.shape = FindTemplate(name);
  request.texts = std::move(texts);
  request.choices.count = std::move(count);
  request.choices.seed = "5";
  request.choices.folder = "out";
  request.choices.vary = std::move(vary);
  request.choices.ask = std::move(ask);
  return request;
}

// The calculation of a template at the variant's inputs, as --template … --calc makes it.
SectionCalculation TemplateCalculation(const ExerciseRequest& request,
                                       const std::vector<std::string>& keys,
                                       const std::vector<double>& inputs) {
  TemplateTexts texts = request.texts;
  for (std::size_t i = 0; i < keys.size(); ++i) texts[keys[i]] = ex::DecimalText(inputs[i]);
  const SectionFile file = BuildTemplate(*request.shape, texts);
  return Calculate(file.loads, file.rows, CountValue(file.countText));
}

TEST_F(Exercises, ATemplatesAnswersAreItsCalculationAtEachVariantsDimensions) {
  const ExerciseRequest request =
      Template("lipped-channel",
               {{"h", "200"},
                {"b", "75"},
                {"c", "20"},
                {"t", "2"},
                {"r", "3"},
                {"Vy", "1000"},
                {"coordY", "40"}},
               {"h=150:250:10", "b=50:100:5", "Vy=500,1000,1500"}, "Iy,Iz,ez,Cw,Mt,alfa,area");
  const ex::SetOutcome made = MakeExerciseSet(request);
  ASSERT_TRUE(made.set) << made.problem;
  const ex::ExerciseSet& set = *made.set;
  EXPECT_EQ(set.inputKeys, (std::vector<std::string>{"h", "b", "c", "t", "r", "Vy", "coordY"}));
  ASSERT_EQ(set.variants.size(), 12u);
  std::set<std::vector<double>> seen;
  for (const ex::Variant& v : set.variants) {
    EXPECT_TRUE(seen.insert(v.inputs).second) << "a variant twice";
    EXPECT_EQ(std::fmod(v.inputs[0] - 150, 10), 0);
    EXPECT_GE(v.inputs[0], 150);
    EXPECT_LE(v.inputs[0], 250);
    EXPECT_EQ(std::fmod(v.inputs[1] - 50, 5), 0);
    EXPECT_TRUE(v.inputs[5] == 500 || v.inputs[5] == 1000 || v.inputs[5] == 1500);
    EXPECT_EQ(v.inputs[2], 20);  // kept as given
    const SectionCalculation calculation = TemplateCalculation(request, set.inputKeys, v.inputs);
    ASSERT_TRUE(calculation.Finished()) << calculation.fault;
    for (std::size_t k = 0; k < set.asked.size(); ++k) {
      EXPECT_EQ(v.results[k], calculation.Value(set.asked[k])) << set.asked[k];
      EXPECT_EQ(v.answers[k].value, v.results[k]) << set.asked[k];
    }
    // Its own section, and its words: the drawn values and the load's line.
    ASSERT_TRUE(v.picture.has_value());
    for (const std::string& value : {ex::StatementNumber(v.inputs[0]),
                                     ex::StatementNumber(v.inputs[1]), std::string("y = 40 mm")})
      EXPECT_NE(v.statement.find(value), std::string::npos) << v.statement;
  }
  // α's tolerance is a share of α, not of the second moments asked beside it.
  for (const ex::Variant& v : set.variants)
    EXPECT_LE(v.answers[5].tolerance, 0.01 * std::max(std::fabs(v.answers[5].value), 1.0))
        << v.answers[5].value;
  // The key's report opens with the template's line, its keys in the template's order.
  const ex::Variant& first = set.variants[0];
  ASSERT_FALSE(first.report.inputs.empty());
  EXPECT_EQ(first.report.inputs[0].text,
            "lipped-channel h=" + ex::DecimalText(first.inputs[0]) +
                " b=" + ex::DecimalText(first.inputs[1]) +
                " c=20 t=2 r=3 Vy=" + ex::DecimalText(first.inputs[5]) + " coordY=40");
  EXPECT_EQ(set.variants[0].answers[0].unit, "mm⁴");
  EXPECT_EQ(set.variants[0].answers[3].unit, "mm⁶");
  EXPECT_EQ(set.variants[0].answers[4].unit, "N·mm");
  EXPECT_EQ(set.variants[0].answers[6].unit, "mm²");
}

TEST_F(Exercises, ADataFilesLoadsVaryAndItsSectionStays) {
  ExerciseRequest request;
  request.dataFile = std::string(THINWALL_TEST_DATA) + "/example.txt";
  request.choices = {"6", "2", "out", "", "", "", "Mt,ez", {"Vy=100:1000:100", "coordX=0,5,10"}};
  const ex::SetOutcome made = MakeExerciseSet(request);
  ASSERT_TRUE(made.set) << made.problem;
  const SectionFile file = ReadSectionFile(request.dataFile);
  for (const ex::Variant& v : made.set->variants) {
    LoadTexts loads;
    loads.vy = ex::DecimalText(v.inputs[0]);
    loads.coordY = ex::DecimalText(v.inputs[1]);
    loads.vx = ex::DecimalText(v.inputs[2]);
    loads.coordX = ex::DecimalText(v.inputs[3]);
    const SectionCalculation calculation = Calculate(loads, file.rows, CountValue(file.countText));
    EXPECT_EQ(v.results[0], calculation.Value("Mt"));
    EXPECT_EQ(v.results[1], calculation.Value("ez"));
    EXPECT_FALSE(v.picture.has_value());  // the set's one section
    EXPECT_NE(v.statement.find("Vy = " + ex::StatementNumber(v.inputs[0])), std::string::npos)
        << v.statement;
  }
}

TEST_F(Exercises, RefusedRequestsNameWhatIsWrong) {
  struct Case {
    ExerciseRequest request;
    bool usage;
    const char* named;
  };
  ExerciseRequest missingFile;
  missingFile.dataFile = "/no/such/section.txt";
  missingFile.choices = {"3", "1", "out", "", "", "", "Iy", {"Vy=1:5:1"}};
  const Case cases[] = {
      {Template("channel", {{"h", "100"}, {"b", "50"}, {"t", "2"}}, {"q=1:3:1"}, "Iy"), true,
       "'q'"},
      {Template("slit-tube", {{"t", "2"}}, {}, "Iy"), true, " d"},
      {Template("channel", {{"h", "100"}, {"b", "50"}, {"t", "2"}}, {"h=100:300:50"}, "Iy,xx"),
       true, "xx"},
      // A circle's every axis is principal: α is never askable.
      {Template("slit-tube", {{"d", "100"}, {"t", "2"}}, {"d=50:100:10"}, "alfa", "3"), false,
       "d=50:100:10"},
      {missingFile, false, "/no/such/section.txt"},
  };
  for (const Case& c : cases) {
    const ex::SetOutcome made = MakeExerciseSet(c.request);
    EXPECT_FALSE(made.set);
    EXPECT_EQ(made.usage, c.usage) << made.problem;
    EXPECT_NE(made.problem.find(c.named), std::string::npos) << made.problem;
  }
}

// A drawn section the template refuses (a lip that reaches the other flange)
// is drawn again, never asked.
TEST_F(Exercises, RefusedDimensionsAreDrawnAgain) {
  const ex::SetOutcome made = MakeExerciseSet(Template(
      "lipped-channel", {{"h", "100"}, {"b", "50"}, {"t", "2"}}, {"c=10:80:10"}, "Iy", "4"));
  ASSERT_TRUE(made.set) << made.problem;
  for (const ex::Variant& v : made.set->variants) EXPECT_LT(v.inputs[2], 50) << v.statement;
}

TEST_F(Exercises, UnaskableResults) {
  resmat::Calculation circle;
  circle.results = {{"I1", "", 100}, {"I2", "", 100 * (1 + 1e-9)}, {"alfa", "", 0}};
  EXPECT_EQ(UnaskableResult({"I1", "alfa"}, circle), "alfa");
  resmat::Calculation channel;
  channel.results = {{"I1", "", 100}, {"I2", "", 40}, {"alfa", "", 0}};
  EXPECT_EQ(UnaskableResult({"I1", "alfa"}, channel), "");
  EXPECT_EQ(UnaskableResult({"I1", "Cw"}, channel), "Cw");  // not reached
}

}  // namespace
}  // namespace thinwall
