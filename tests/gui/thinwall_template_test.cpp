// "Modelo…" driven as a user would: a shape picked and its dimensions typed
// fill the segment table (then calculated and saved as any table), a refused
// dimension leaves the table alone and takes the user to its box, results on
// view are marked old, and the dialog speaks English with every text whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "common/qt/app.h"
#include "tests/gui/gui_support.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_templates.h"
#include "thinwall/ui/main_window.h"
#include "thinwall/ui/template_dialog.h"

namespace thinwall {
namespace {

using resmat::Language;
using resmat::testing::Click;
using resmat::testing::ExpectTranslated;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::Settle;
using resmat::testing::Text;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;
using resmat::testing::VisibleTexts;

// Each test gets its own shown main window, with '.' as the decimal separator both before the
// window is built and after the test ends.
class TemplateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The separator is set before show() so the window's boxes start out reading and writing
    // numbers with '.'.
    resmat::SetDecimalSeparator('.');
    window.show();
    Settle();
  }
  // Setting '.' again after each test stops the ',' used by
  // BoxesUseTheUsersDecimalSeparatorAndKeepWhatWasTyped from reaching later tests.
  void TearDown() override { resmat::SetDecimalSeparator('.'); }

  // "Modelo…" pressed: the dialog on view.
  TemplateDialog* OpenTemplates() {
    Click(&window, "templateButton");
    Settle();
    TemplateDialog* dialog = window.Templates();
    // These checks are EXPECT rather than ASSERT because ASSERT cannot be used in a function that
    // returns a value, so the test goes on with whatever pointer came back.
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog && dialog->isVisible());
    return dialog;
  }
  // The shape picked in the dialog's list, as a user picks it.
  static void Pick(TemplateDialog* dialog, const std::string& name) {
    // The combo's index i is taken to be template i of SectionTemplates(); a name that matches no
    // template leaves the current shape as it was.
    auto* shapes = Find<QComboBox>(dialog, "templateShape");
    for (std::size_t i = 0; i < SectionTemplates().size(); ++i)
      if (SectionTemplates()[i].name == name) shapes->setCurrentIndex(static_cast<int>(i));
    // Settling lets the index change bring in that shape's dimension boxes before the test types
    // into them.
    Settle();
  }
  // Every cell of rows 1..count as the window's table shows them.
  std::vector<SegmentRow> TableRows(int count) const {
    // The window's rows are numbered from 1 and the vector from 0, so row r goes to element r - 1;
    // a count of 0 gives an empty vector.
    std::vector<SegmentRow> rows(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r)
      for (int c = 0; c < 12; ++c)
        rows[static_cast<std::size_t>(r - 1)].cells[static_cast<std::size_t>(c)] =
            window.SegmentCell(c, r);
    return rows;
  }
  int Count() { return Find<QSpinBox>(&window, "segmentCountBox")->value(); }

  MainWindow window;
};

TEST_F(TemplateWindow, TheDialogFillsTheTableAndTheLoads) {
  TemplateDialog* dialog = OpenTemplates();
  Pick(dialog, "lipped-channel");
  for (const auto& [key, text] : {std::pair{"dimension_h", "200"},
                                  {"dimension_b", "75"},
                                  {"dimension_c", "20"},
                                  {"dimension_t", "2"},
                                  {"dimension_r", "3"}})
    Type(dialog, key, text);
  Click(dialog, "fillButton");
  Settle();
  EXPECT_FALSE(dialog->isVisible());

  // The same template built directly takes the bare keys; in the dialog each box is named
  // "dimension_" plus its key.
  const SectionFile expected =
      BuildTemplate(*FindTemplate("lipped-channel"),
                    {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}, {"r", "3"}});
  // The loop below indexes expected.rows by the table's rows, so it runs only if the table holds
  // the nine rows this shape makes.
  ASSERT_EQ(Count(), 9);
  const std::vector<SegmentRow> rows = TableRows(9);
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r].cells, expected.rows[r].cells) << "row " << r + 1;
  // The template fills the load boxes as well as the table.
  EXPECT_EQ(Text(&window, "vyBox"), expected.loads.vy);
  EXPECT_EQ(Text(&window, "coordXBox"), expected.loads.coordX);

  // The table calculates as the command line's template does.
  ASSERT_TRUE(window.onCalculate());
  EXPECT_EQ(Text(&window, "areaBox"), "769.699");

  // ... and stays editable and saves as any table.
  window.SetSegmentCell(11, 1, "4");
  QTemporaryDir folder;
  Type(&window, "fileNameBox", folder.filePath("lipped.txt").toStdString());
  ASSERT_TRUE(window.onSaveFile());
  const SectionFile saved = ReadSectionFile(folder.filePath("lipped.txt").toStdString());
  EXPECT_EQ(saved.countText, "9");
  EXPECT_EQ(saved.rows[0].cells[11], "4");
  EXPECT_EQ(saved.rows[1].cells, expected.rows[1].cells);
}

TEST_F(TemplateWindow, ABadDimensionIsNamedAndTakesTheFocusAndTheTableStays) {
  // The table is captured before the dialog opens, so the check below compares it with the table
  // as it was before the refused fill.
  const std::vector<SegmentRow> before = TableRows(Count());
  const int countBefore = Count();
  TemplateDialog* dialog = OpenTemplates();
  Pick(dialog, "hat");
  Type(dialog, "dimension_r", "40");
  // The recorder is made just before the click, so it collects only the message of the refused
  // fill.
  FaultRecorder recorder;
  Click(dialog, "fillButton");
  Settle();
  EXPECT_EQ(recorder.messages, std::vector<std::string>{
                                   "r: o raio 40 não cabe nos cantos: deve ser menor que c = 25."});
  EXPECT_TRUE(dialog->isVisible());
  auto* box = Find<QLineEdit>(dialog, "dimension_r");
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectedText(), "40");
  EXPECT_EQ(Count(), countBefore);
  for (std::size_t r = 0; r < before.size(); ++r)
    EXPECT_EQ(TableRows(countBefore)[r].cells, before[r].cells);
  // The preview says the same, inside the figure.
  resmat::RecordingCanvas preview;
  dialog->Preview()->GetDrawer()(preview);
  std::string written;
  // A space is added after every text op, which is why the expected string ends with a space after
  // the period.
  for (const resmat::DrawOp& op : preview.OfKind(resmat::OpKind::Text)) written += op.text + " ";
  EXPECT_EQ(written, "r: o raio 40 não cabe nos cantos: deve ser menor que c = 25. ");
  Type(dialog, "dimension_r", "3");
  Click(dialog, "fillButton");
  // The count stays at one, so the corrected fill raised no new message, and the table now holds
  // the shape's nine rows.
  EXPECT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(Count(), 9);
}

TEST_F(TemplateWindow, FillingAfterACalculationMarksTheResultsOld) {
  ASSERT_TRUE(window.onCalculate());
  EXPECT_FALSE(window.Rows()->Old());
  TemplateDialog* dialog = OpenTemplates();
  // No dimension is typed, so the angle is filled from the dialog's own values.
  Pick(dialog, "angle");
  Click(dialog, "fillButton");
  Settle();
  EXPECT_TRUE(window.Rows()->Old());
  // The results stay on view, greyed, and the table is in view again.
  EXPECT_FALSE(Text(&window, "areaBox").empty());
  EXPECT_TRUE(Find<QWidget>(&window, "segmentTable")->isVisible());
  EXPECT_EQ(Count(), 2);
}

TEST_F(TemplateWindow, BoxesUseTheUsersDecimalSeparatorAndKeepWhatWasTyped) {
  resmat::SetDecimalSeparator(',');
  TemplateDialog* dialog = OpenTemplates();
  Pick(dialog, "slit-tube");
  // With ',' in use, "0,5" is typed as the user would type it.
  Type(dialog, "dimension_t", "0,5");
  Pick(dialog, "channel");
  // Showing another shape and then coming back must keep the text typed for this one.
  Pick(dialog, "slit-tube");
  EXPECT_EQ(Text(dialog, "dimension_t"), "0,5");
  Type(dialog, "dimension_d", "12,5");
  Click(dialog, "fillButton");
  Settle();
  ASSERT_EQ(Count(), 4);
  // The centre (6,25; 6,25): the slit's node on +X.
  EXPECT_EQ(window.SegmentCell(3, 1), "12,5");
  EXPECT_EQ(window.SegmentCell(4, 1), "6,25");
  EXPECT_EQ(window.SegmentCell(11, 1), "0,5");
  // The table, written with ',', must still calculate.
  ASSERT_TRUE(window.onCalculate());
}

// Texts that read the same in both languages: the dimensions' keys.
bool IsKey(const QString& text) {
  static const QStringList keys = {"h", "b", "b1", "b2", "c", "t", "r", "d"};
  return keys.contains(text) || text.toDouble() != 0 || text == "0";
}

class TemplateDialogWholeText : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    resmat::UseLanguage(GetParam());
  }
  // Portuguese is restored because the other tests expect Portuguese messages.
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

TEST_P(TemplateDialogWholeText, EveryShapeShowsItsTextsWhole) {
  MainWindow window;
  window.show();
  window.onTemplate();
  TemplateDialog* dialog = window.Templates();
  for (const SectionTemplate& shape : SectionTemplates()) {
    // Settling after each shape lets the layout finish before the texts are measured.
    dialog->ShowShape(shape.name);
    Settle();
    EXPECT_EQ(TextsThatDoNotFit(dialog), std::vector<std::string>{}) << shape.name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TemplateDialogWholeText,
                         ::testing::Values(Language::Portuguese, Language::English));

// The dialog's texts of every shape, under the shape's name.
resmat::testing::WidgetTexts DialogTexts() {
  // A fresh window is built on each call so that its texts come out in the language set just
  // before.
  MainWindow window;
  window.show();
  window.onTemplate();
  TemplateDialog* dialog = window.Templates();
  resmat::testing::WidgetTexts all;
  for (const SectionTemplate& shape : SectionTemplates()) {
    dialog->ShowShape(shape.name);
    Settle();
    // The shape's name is put in front of every key, so texts of the same widget under different
    // shapes stay as separate entries.
    for (const auto& [where, text] : VisibleTexts(dialog)) all[shape.name + (" " + where)] = text;
  }
  // The button lives in the main window, not in the dialog, so it is added by hand.
  all["templateButton"] = Find<QPushButton>(&window, "templateButton")->text();
  all["templateButton (tooltip)"] = Find<QPushButton>(&window, "templateButton")->toolTip();
  return all;
}

TEST(TemplateDialogEnglish, NoPortugueseTextIsLeft) {
  resmat::SetDecimalSeparator('.');
  resmat::UseLanguage(Language::Portuguese);
  const resmat::testing::WidgetTexts portuguese = DialogTexts();
  resmat::UseLanguage(Language::English);
  const resmat::testing::WidgetTexts english = DialogTexts();
  resmat::UseLanguage(Language::Portuguese);
  // IsKey marks the texts that may read the same in both languages; the count that
  // ExpectTranslated returns must be above 40, so a nearly empty map cannot pass.
  EXPECT_GT(ExpectTranslated(portuguese, english, IsKey), 40);
  EXPECT_EQ(english.at("templateButton"), "Template…");
}

}  // namespace
}  // namespace thinwall
