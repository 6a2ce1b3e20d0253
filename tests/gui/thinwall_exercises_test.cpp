// "Exercícios…" of thinwall: the section as the table holds it (with the
// user's decimal comma), the loads varying; the set written holds each
// variant's loads on their grid and the section's own results for them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/core/csv.h"
#include "common/core/exercise_choices.h"
#include "common/core/numbers.h"
#include "common/qt/exercise_dialog.h"
#include "tests/gui/gui_support.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_table.h"
#include "thinwall/core/section_templates.h"
#include "thinwall/ui/main_window.h"
#include "thinwall/ui/template_dialog.h"

namespace thinwall {
namespace {

namespace fs = std::filesystem;
using resmat::testing::Click;
using resmat::testing::Settle;
using resmat::testing::Type;

// Drives thinwall's window with the decimal comma: a slit tube comes from the template dialog,
// four loads are typed, and the exercise dialog writes four variants that vary only Vy over the
// grid 100 to 400. The test then reads variants.csv back and, for each row, recalculates the
// table's own section under that row's loads to check the written Iy, Mt and ez. The separator is
// put back to '.' at the end so later code does not inherit the comma.
TEST(ThinwallExercises, TheTableAsItIsWithTheLoadsVarying) {
  resmat::SetDecimalSeparator(',');
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  MainWindow window;
  window.show();
  Settle();
  // A slit tube of diameter 12,5 from the template dialog: decimal commas in the table.
  Click(&window, "templateButton");
  Settle();
  TemplateDialog* templates = window.Templates();
  auto* shapes = resmat::testing::Find<QComboBox>(templates, "templateShape");
  // The template is picked by name, not by a fixed index; if no entry is named "slit-tube", the
  // box keeps whatever shape it already shows.
  for (std::size_t i = 0; i < SectionTemplates().size(); ++i)
    if (std::string(SectionTemplates()[i].name) == "slit-tube")
      shapes->setCurrentIndex(static_cast<int>(i));
  Settle();
  Type(templates, "dimension_d", "12,5");
  Type(templates, "dimension_t", "0,5");
  Click(templates, "fillButton");
  Settle();
  // The fields map in the order typed below: Vy 2,5, coordY 1, Vx 1, coordX 6,25. Only Vy varies,
  // so every row of the CSV must keep coordX at 6.25.
  const LoadTexts loads = {"2,5", "1", "1", "6,25"};
  Type(&window, "vyBox", loads.vy.c_str());
  Type(&window, "coordYBox", loads.coordY.c_str());
  Type(&window, "vxBox", loads.vx.c_str());
  Type(&window, "coordXBox", loads.coordX.c_str());

  Click(&window, "exercisesButton");
  Settle();
  resmat::ExerciseDialog* dialog = window.Exercises();
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->InputKeys(), (std::vector<std::string>{"Vy", "coordY", "Vx", "coordX"}));
  EXPECT_TRUE(dialog->findChild<QLineEdit*>("stressUnitEdit")->isHidden());
  EXPECT_FALSE(dialog->findChild<QLineEdit*>("forceUnitEdit")->isHidden());
  dialog->VaryCheck("Vy")->setChecked(true);
  dialog->GridEdit("Vy")->setText("100,200,300,400");
  for (const char* key : {"Mt", "ez", "Iy"}) ASSERT_TRUE(dialog->Ask(key)) << key;
  dialog->CountBox()->setValue(4);
  const fs::path folder = fs::path(dir.path().toStdString()) / "set";
  dialog->FolderEdit()->setText(QString::fromStdString(folder.string()));
  ASSERT_TRUE(dialog->Generate()) << dialog->Message().toStdString();
  for (const char* name : {"sheet.pdf", "sheet.html", "key.pdf", "key.html", "moodle.xml"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;

  // Each row's answers: the table's section under the row's loads.
  std::vector<SegmentRow> rows;
  // Rows 1 to 4, with 12 columns each, are read as the table shows them, comma texts included, so
  // the expected values come from exactly what the dialog saw.
  for (int r = 1; r <= 4; ++r) {
    SegmentRow row;
    for (int c = 0; c < 12; ++c) row.cells[static_cast<std::size_t>(c)] = window.SegmentCell(c, r);
    rows.push_back(row);
  }
  std::ifstream in(folder / "variants.csv");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "variant,Vy,coordY,Vx,coordX,Iy,Mt,ez");  // in the list's order
  std::set<double> drawn;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = resmat::exercises::SplitList(line);
    ASSERT_EQ(cells.size(), 8u);
    const double vy = resmat::csv::ParseNumber(cells[1]).value();
    drawn.insert(vy);
    EXPECT_EQ(resmat::csv::ParseNumber(cells[4]).value(), 6.25);  // kept, read with its comma
    LoadTexts these = loads;
    // A whole-number text is enough here because every grid value is an integer; for example,
    // 300.0 becomes "300".
    these.vy = resmat::IntToStr(static_cast<long long>(vy));
    const SectionCalculation expected = Calculate(these, rows, 4);
    ASSERT_TRUE(expected.Finished()) << expected.fault;
    EXPECT_EQ(resmat::csv::ParseNumber(cells[5]).value(), expected.Value("Iy"));
    // Mt is allowed a relative error of 1e-9 of its size, while Iy and ez must match exactly.
    EXPECT_NEAR(resmat::csv::ParseNumber(cells[6]).value(), expected.Value("Mt"),
                1e-9 * std::fabs(expected.Value("Mt")));
    EXPECT_EQ(resmat::csv::ParseNumber(cells[7]).value(), expected.Value("ez"));
  }
  EXPECT_EQ(drawn, (std::set<double>{100, 200, 300, 400}));
  // Generating the set must leave the user's separator as the comma.
  EXPECT_EQ(resmat::DecimalSeparator(), ',');
  resmat::SetDecimalSeparator('.');
}

}  // namespace
}  // namespace thinwall
