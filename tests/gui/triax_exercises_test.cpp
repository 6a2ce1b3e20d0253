// "Exercícios…" of triaxstress and triaxstrain: the dialog lists the
// program's twelve inputs and its results, and the set it writes holds the
// varied inputs on their grids, the others as the window's boxes hold them,
// and the answers of the program's own calculation.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/csv.h"
#include "common/core/exercise_choices.h"
#include "common/core/numbers.h"
#include "common/qt/exercise_dialog.h"
#include "tests/gui/gui_support.h"
#include "triax/core/command_line.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/opening_window.h"

namespace triax {
namespace {

namespace fs = std::filesystem;
using resmat::testing::Click;
using resmat::testing::Settle;
using resmat::testing::Type;

// One exercise-set case: the input varied over a grid, the values that grid must give, the result
// keys asked, and the yield stress in comma and point form.
struct TriaxSet {
  const char* name;
  Program program;
  // Both the dialog and the CSV header use this key.
  const char* varied;  // an input's key
  const char* grid;
  // The exact set of values the grid must produce. Its size also sets the number of variants
  // requested.
  std::set<double> values;
  // Each asked key adds one answer column after the first thirteen columns of the CSV.
  std::vector<std::string> asked;
  const char* yieldText;   // typed in triaxstress's box
  const char* yieldPoint;  // the same with a point
};

// The calculator is opened with a decimal comma, so the test checks that the dialog reads the
// window's boxes with that separator.
class TriaxExercises : public ::testing::TestWithParam<TriaxSet> {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator(',');
    ASSERT_TRUE(dir.isValid());
    opening = std::make_unique<OpeningWindow>(GetParam().program);
    opening->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opening.get()));
    Click(opening.get(), "startButton");
    Settle();
    calc = opening->calculator();
  }
  // Restores the point that the other suites expect.
  void TearDown() override { resmat::SetDecimalSeparator('.'); }

  QTemporaryDir dir;
  std::unique_ptr<OpeningWindow> opening;
  CalculatorWindow* calc = nullptr;
};

TEST_P(TriaxExercises, WritesTheVariantsWithTheProgramsAnswers) {
  const TriaxSet& p = GetParam();
  // Only the stress calculator has a yield box. For strain, yieldBox() is null and the yield texts
  // are empty.
  if (calc->yieldBox()) Type(calc, "yieldStressBox", p.yieldText);
  Click(calc, "exercisesButton");
  Settle();
  resmat::ExerciseDialog* dialog = calc->exercises();
  ASSERT_TRUE(dialog->isVisible());
  const auto& keys = InputKeys(p.program);
  // The dialog lists the program's twelve input keys in the same order InputKeys gives them.
  EXPECT_EQ(dialog->InputKeys(), std::vector<std::string>(keys.begin(), keys.end()));
  // Only the unit words the program's statements write.
  const bool stress = p.program == Program::Stress;
  EXPECT_EQ(dialog->findChild<QLineEdit*>("stressUnitEdit")->isHidden(), !stress);
  EXPECT_EQ(dialog->findChild<QLineEdit*>("strainUnitEdit")->isHidden(), stress);
  // The safety factors are askable with the yield stress typed, with a
  // decimal comma.
  const std::vector<std::string> askable = dialog->AskableKeys();
  // nvm can be asked only in the stress program, here because a yield stress was typed with a
  // decimal comma.
  EXPECT_EQ(std::count(askable.begin(), askable.end(), "nvm"), stress ? 1 : 0);

  // The stress grid "-100:100:50" runs from -100 to 100 in steps of 50, giving -100, -50, 0, 50
  // and 100: five variants. The strain grid lists its three values.
  dialog->VaryCheck(p.varied)->setChecked(true);
  dialog->GridEdit(p.varied)->setText(p.grid);
  for (const std::string& key : p.asked) ASSERT_TRUE(dialog->Ask(key)) << key;
  dialog->CountBox()->setValue(static_cast<int>(p.values.size()));
  const fs::path folder = fs::path(dir.path().toStdString()) / "set";
  dialog->FolderEdit()->setText(QString::fromStdString(folder.string()));
  // On failure, the dialog's message is printed to explain why.
  ASSERT_TRUE(dialog->Generate()) << dialog->Message().toStdString();

  std::ifstream in(folder / "variants.csv");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const std::vector<std::string> header = resmat::exercises::SplitList(line);
  // One leading column, then the twelve inputs, then one column per asked key.
  ASSERT_EQ(header.size(), 13 + p.asked.size());
  // The position of the varied key among the twelve inputs. One is subtracted for the leading
  // column, so a key second in the header maps to input 0.
  const auto column = std::find(header.begin(), header.end(), p.varied) - header.begin() - 1;
  std::set<double> drawn;
  int rows = 0;
  while (std::getline(in, line)) {
    ++rows;
    const std::vector<std::string> row = resmat::exercises::SplitList(line);
    ASSERT_EQ(row.size(), header.size());
    // texts holds the row's twelve input cells in InputKeys order, which is the order Calculate
    // reads.
    std::array<std::string, 12> texts;
    std::copy_n(row.begin() + 1, 12, texts.begin());
    // The set collapses repeats, so the row count is checked separately after the loop.
    drawn.insert(resmat::csv::ParseNumber(texts[static_cast<std::size_t>(column)]).value());
    // The kept inputs are the window's boxes, read with its decimal comma.
    for (std::size_t i = 0; i < 12; ++i) {
      if (keys[i] == p.varied) continue;
      // Each kept input must equal what the dialog shows as typed. StrToFloat reads that text with
      // the comma set in SetUp, and the CSV cell is read by csv::ParseNumber.
      const QLabel* typed = dialog->findChild<QLabel*>(QString::fromStdString("typed_" + keys[i]));
      ASSERT_NE(typed, nullptr) << keys[i];
      EXPECT_EQ(resmat::csv::ParseNumber(texts[i]).value(),
                resmat::StrToFloat(typed->text().toStdString()))
          << keys[i];
    }
    const resmat::PointNumbers point;
    // The expected answers come from the program's own Calculate over the row's inputs, with the
    // yield stress written with a point ("250.5" for the box's "250,5").
    const resmat::Calculation expected =
        Calculate(p.program, texts, p.yieldPoint, {.texts = false, .working = false});
    for (std::size_t a = 0; a < p.asked.size(); ++a) {
      const double want = expected.Value(p.asked[a]);
      const double got = resmat::csv::ParseNumber(row[13 + a]).value();
      // The tolerance is relative, with a floor of 1: for a wanted 287.664 it is about 2.9e-7, and
      // for 0.0005 it is 1e-9.
      EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << p.asked[a];
    }
  }
  EXPECT_EQ(rows, static_cast<int>(p.values.size()));
  EXPECT_EQ(drawn, p.values);
  // Generating the set leaves the window's decimal comma in place.
  EXPECT_EQ(resmat::DecimalSeparator(), ',');
}

// The stress case varies sx and asks four results, including nvm. The strain case varies gxy and
// asks three.
INSTANTIATE_TEST_SUITE_P(Programs, TriaxExercises,
                         ::testing::Values(TriaxSet{"Stress",
                                                    Program::Stress,
                                                    "sx",
                                                    "-100:100:50",
                                                    {-100, -50, 0, 50, 100},
                                                    {"sigma1", "sigma3", "tauoct", "nvm"},
                                                    "250,5",
                                                    "250.5"},
                                           TriaxSet{"Strain",
                                                    Program::Strain,
                                                    "gxy",
                                                    "0.0001,0.0003,0.0005",
                                                    {0.0001, 0.0003, 0.0005},
                                                    {"eps1", "eps3", "gamaoct"},
                                                    "",
                                                    ""}),
                         [](const ::testing::TestParamInfo<TriaxSet>& info) {
                           // The test suffix is the case's name, "Stress" or "Strain".
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace triax
