// "Passo a passo" in every calculator that shows its working: the window
// opens beside the calculator without blocking it, holds one row per step of
// the core's own working, opens at a result's step from the result's context
// menu, shows the calculator's notice once an input is edited, and follows
// the next "Calcular".
#include "common/qt/working_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/working.h"
#include "common/qt/app.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/ui/calculator_window.h"
#include "planestate/ui/opening_window.h"
#include "tests/common/xml_check.h"
#include "tests/gui/gui_support.h"
#include "triax/core/command_line.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"
#include "triax/ui/calculator_layout.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/opening_window.h"

namespace {

using resmat::Language;
using resmat::Working;
using resmat::WorkingLink;
using resmat::WorkingWindow;
using resmat::testing::Settle;

// A calculator open with its defaults, and what the core makes of its inputs.
struct Open {
  // The calculator's own top-level window; buttons and boxes are looked up in it by object name.
  QWidget* window = nullptr;
  // The calculator's table of rows. Each result row's key is matched against the keys of the
  // working's steps, and its box holds the value shown.
  const resmat::CalculatorRows* rows = nullptr;
  // The link between the calculator and its working window. The tests use it to ask whether a
  // working is wanted, to reach or open the window, and to build a result's context menu.
  WorkingLink* link = nullptr;
  // Runs the calculator's onCalculate and passes on its result. Most tests require true before
  // they look at any working.
  std::function<bool()> calculate;
  // The inputs in the calculation's order, as the window holds them.
  std::function<std::vector<std::string>()> texts;
  // Puts the given texts into the calculator's input boxes, in the same order that texts returns
  // them.
  std::function<void(const std::vector<std::string>&)> type;
  // The working the core builds for these inputs.
  std::function<Working(const std::vector<std::string>&)> expected;
  // Keeps the opening window alive while this Open is in use, since the calculator pointers above
  // were obtained from it. When the last copy goes, the shared_ptr deletes it.
  std::shared_ptr<QObject> owner;
};

// One calculator to run every WithWorking test against. The name becomes the suffix of the test's
// name.
struct Case {
  const char* name;
  std::function<Open()> open;
};

// Lets gtest print a Case by its name instead of dumping the struct's bytes in a failure report.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Shows the opening window and starts the chosen plane-state calculator from it. It then builds
// closures that capture the calculator and its kind by value.
Open Planestate(planestate::Calculator which) {
  auto opening = std::make_shared<planestate::OpeningWindow>();
  opening->show();
  planestate::CalculatorWindow* window = opening->Start(which);
  Open o;
  o.window = window;
  o.rows = window->Rows();
  o.link = window->WorkingSteps();
  o.calculate = [window] { return window->onCalculate(); };
  // These are the texts the boxes hold on opening: each InputBox's default, localized, in the
  // order given by Inputs. They are not read back from the widgets.
  o.texts = [which] {
    std::vector<std::string> texts;
    for (const planestate::InputBox& box : planestate::Inputs(which))
      texts.push_back(resmat::LocalizeDefault(box.defaultText));
    return texts;
  };
  o.type = [window](const std::vector<std::string>& texts) { window->TypeInputs(texts); };
  // Runs the core directly with working requested and returns that working. Where the gauges have
  // a unit choice, it reads the choice from the window so that both sides compute in the same
  // unit.
  o.expected = [which, window](const std::vector<std::string>& texts) {
    planestate::CalculationOptions options;
    options.detail.working = true;
    // The gauges' unit as the window's choice holds it.
    if (auto* micro = window->findChild<QRadioButton*>("microstrainUnitButton"))
      options.unit =
          micro->isChecked() ? planestate::StrainUnit::Microstrain : planestate::StrainUnit::Strain;
    // Dereferences the working without a check, so a calculation that returns no working cannot be
    // compared here.
    return *planestate::Calculate(which, texts, options).working;
  };
  o.owner = opening;
  return o;
}

// Does the same for the triaxial programs, which start their calculator through onStart and hand
// it back through calculator().
Open Triax(triax::Program program) {
  auto opening = std::make_shared<triax::OpeningWindow>(program);
  opening->show();
  opening->onStart();
  triax::CalculatorWindow* calc = opening->calculator();
  Open o;
  o.window = calc;
  o.rows = calc->rows();
  o.link = calc->workingSteps();
  o.calculate = [calc] { return calc->onCalculate(); };
  // The stress program's defaults are used for Stress, and the strain defaults for every other
  // program.
  o.texts = [program] {
    const auto& defaults =
        program == triax::Program::Stress ? triax::StressDefaults() : triax::StrainDefaults();
    std::vector<std::string> texts;
    for (const auto& text : defaults) texts.push_back(resmat::LocalizeDefault(text));
    return texts;
  };
  // Each InputRow names a line edit and gives, in row.text, the index of its text, so texts must
  // reach the largest index any row uses.
  o.type = [calc, program](const std::vector<std::string>& texts) {
    for (const triax::InputRow& row : triax::InputRows(program))
      resmat::testing::Find<QLineEdit>(calc, row.name)->setText(resmat::ToQ(texts[row.text]));
  };
  o.expected = [program](const std::vector<std::string>& texts) {
    // The triaxial core takes exactly twelve texts. Any slot past the texts given stays an empty
    // string.
    std::array<std::string, 12> all;
    std::copy(texts.begin(), texts.end(), all.begin());
    return *triax::Calculate(program, all, "", {.working = true}).working;
  };
  o.owner = opening;
  return o;
}

// Five calculators, three plane-state and two triaxial. Every TEST_P below runs once for each of
// them.
const Case kCases[] = {
    {"usual", [] { return Planestate(planestate::Calculator::PlaneState); }},
    {"rosette", [] { return Planestate(planestate::Calculator::Rosette); }},
    {"gauges", [] { return Planestate(planestate::Calculator::Gauges); }},
    {"triaxstress", [] { return Triax(triax::Program::Stress); }},
    {"triaxstrain", [] { return Triax(triax::Program::Strain); }},
};

// Texts compared as UTF-8, so that a difference reads in the report.
std::string U(const QString& text) { return text.toStdString(); }

// The steps' rows as the window has them, one after the other.
QString RowsText(const WorkingWindow* window) {
  // Joins the rows' plainText properties with no separator, so each row's text must bring its own
  // line ending.
  QString text;
  for (const QWidget* row : window->StepRows()) text += row->property("plainText").toString();
  return text;
}

// The result whose step comes last among those the boxes show: opening at
// it must scroll the window.
std::string LastResultWithAStep(const Open& o, const Working& working) {
  // Stays empty if no result row has a step, and the caller checks for that.
  std::string key;
  // Index of the latest step found so far. Because the comparison is `i >= last`, step 0 also
  // counts as a match.
  std::size_t last = 0;
  // Scans every step for every result row and keeps the step with the highest index. For example,
  // if result A is at step 2 and result B at step 5, B's key is returned. On a tie, the later row
  // wins.
  for (const resmat::CalculatorRow& row : o.rows->ResultRows())
    for (std::size_t i = 0; i < working.Steps().size(); ++i)
      if (working.Steps()[i].key == row.key && i >= last) {
        last = i;
        key = row.key;
      }
  return key;
}

// Returns the box of the result row with this key. It gives null when no row has the key or when
// the box is not a QLineEdit.
QLineEdit* ResultBox(const Open& o, const std::string& key) {
  for (const resmat::CalculatorRow& row : o.rows->ResultRows())
    if (row.key == key) return qobject_cast<QLineEdit*>(row.box);
  return nullptr;
}

// SetUp fixes the decimal separator to '.', so the text comparisons are stable. TearDown restores
// Portuguese after InEnglish switches the language.
class WithWorking : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

// The working is built only once the window is wanted, so the calculation runs first and the
// button is clicked afterwards.
TEST_P(WithWorking, TheButtonOpensANonModalWindowWithOneRowPerStep) {
  const Open o = GetParam().open();
  ASSERT_TRUE(o.calculate());
  EXPECT_FALSE(o.link->Wanted()) << "no working is asked for while the window is closed";
  resmat::testing::Click(o.window, "workingButton");
  Settle();
  WorkingWindow* window = o.link->Window();
  ASSERT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  // Counts as resizable if the window offers a maximize button or if its minimum and maximum sizes
  // differ.
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint ||
              window->minimumSize() != window->maximumSize())
      << "resizable";

  // No input has been edited, so the default texts are exactly what the calculator used.
  const Working expected = o.expected(o.texts());
  ASSERT_FALSE(expected.Steps().empty());
  EXPECT_EQ(window->StepRows().size(), expected.Steps().size());
  const QString plain = resmat::ToQ(PlainText(expected));
  EXPECT_EQ(U(window->PlainWorking()), U(plain));
  // The rows' text plus the fault line, when there is a fault, must equal PlainText. So the rows
  // carry every step but not the fault.
  EXPECT_EQ(U(RowsText(window)) + (expected.Fault().empty() ? "" : expected.Fault() + "\n"),
            U(plain));
  EXPECT_TRUE(o.link->Wanted());

  // Clearing first means text left on the clipboard by an earlier run cannot satisfy the check.
  QApplication::clipboard()->clear();
  resmat::testing::Click(window, "copyWorkingButton");
  EXPECT_EQ(U(QApplication::clipboard()->text()), U(plain));
}

TEST_P(WithWorking, HowWasThisCalculatedOpensAtTheResultsStep) {
  const Open o = GetParam().open();
  ASSERT_TRUE(o.calculate());
  const Working expected = o.expected(o.texts());
  // The last result with a step is chosen so that opening at it must move the scroll bar off zero.
  const std::string key = LastResultWithAStep(o, expected);
  ASSERT_FALSE(key.empty());
  QLineEdit* box = ResultBox(o, key);
  ASSERT_TRUE(box);
  // MenuFor returns a menu that this test owns and deletes through the unique_ptr.
  std::unique_ptr<QMenu> menu(o.link->MenuFor(key, box));
  auto* how = menu->findChild<QAction*>("howCalculatedAction");
  ASSERT_TRUE(how);
  EXPECT_EQ(how->text(), "Como foi calculado?");
  ASSERT_TRUE(how->isEnabled());
  how->trigger();
  Settle();
  WorkingWindow* window = o.link->Window();
  ASSERT_TRUE(window->isVisible());
  QWidget* row = nullptr;
  for (QWidget* r : window->StepRows())
    if (r->property("stepKey").toString().toStdString() == key) row = r;
  ASSERT_TRUE(row);
  QWidget* viewport = window->Scroll()->viewport();
  // The row's top in viewport coordinates must fall inside the view, with at least 10 pixels of
  // the row showing.
  const int top = row->mapTo(viewport, QPoint(0, 0)).y();
  EXPECT_GT(window->Scroll()->verticalScrollBar()->value(), 0) << key << " is far down";
  EXPECT_GE(top, 0) << key;
  EXPECT_LT(top + 10, viewport->height()) << key;
}

TEST_P(WithWorking, AnEditGreysTheWindowWithTheNoticeAndCalcularBringsItBack) {
  const Open o = GetParam().open();
  ASSERT_TRUE(o.calculate());
  o.link->Open();
  Settle();
  WorkingWindow* window = o.link->Window();
  // The working is kept so the test can show that an edit leaves it untouched.
  const QString before = window->PlainWorking();
  EXPECT_FALSE(window->Notice()->isVisibleTo(window));

  std::vector<std::string> texts = o.texts();
  // Flips the first input between "1" and "2". For example, a default of "1" becomes "2" and
  // anything else becomes "1", so the text always differs from the default.
  texts[0] = texts[0] == "1" ? "2" : "1";
  o.type(texts);
  Settle();
  EXPECT_TRUE(window->Notice()->isVisibleTo(window));
  EXPECT_EQ(window->Notice()->text(), resmat::CalculatorRows::OldResultsText());
  EXPECT_TRUE(window->Old());
  EXPECT_EQ(U(window->PlainWorking()), U(before)) << "the old working stays, greyed";

  // The return value is ignored here. What matters is that the notice goes and the working follows
  // the new texts.
  o.calculate();
  Settle();
  EXPECT_FALSE(window->Notice()->isVisibleTo(window));
  const QString after = resmat::ToQ(PlainText(o.expected(texts)));
  EXPECT_NE(after, before);
  EXPECT_EQ(U(window->PlainWorking()), U(after));
  EXPECT_EQ(RowsText(window).size() > 0, true);

  // Closed, the calculator builds no working; opened again, the window has
  // the working of the results on view.
  window->close();
  Settle();
  EXPECT_FALSE(o.link->Wanted());
  texts = o.texts();
  o.type(texts);
  o.calculate();
  EXPECT_EQ(U(window->PlainWorking()), U(after)) << "nothing built while closed";
  // Reopening builds the working of the results now on view, which come from the default texts.
  o.link->Open();
  EXPECT_EQ(U(window->PlainWorking()), U(resmat::ToQ(PlainText(o.expected(texts)))));
}

TEST_P(WithWorking, InEnglish) {
  // The language is set before the calculator opens so that its widgets are built in English.
  // TearDown switches back.
  resmat::UseLanguage(Language::English);
  const Open o = GetParam().open();
  // The "&" marks the keyboard mnemonic, which is part of the button's text.
  EXPECT_EQ(resmat::testing::Find<QPushButton>(o.window, "workingButton")->text(), "&Step by step");
  ASSERT_TRUE(o.calculate());
  const Working expected = o.expected(o.texts());
  const std::string key = LastResultWithAStep(o, expected);
  std::unique_ptr<QMenu> menu(o.link->MenuFor(key, ResultBox(o, key)));
  auto* how = menu->findChild<QAction*>("howCalculatedAction");
  ASSERT_TRUE(how);
  EXPECT_EQ(how->text(), "How was this calculated?");
  how->trigger();
  Settle();
  WorkingWindow* window = o.link->Window();
  EXPECT_TRUE(window->windowTitle().startsWith("Step by step"))
      << window->windowTitle().toStdString();
  EXPECT_EQ(resmat::testing::Find<QPushButton>(window, "copyWorkingButton")->text(), "C&opy");
  EXPECT_EQ(U(window->PlainWorking()), U(resmat::ToQ(PlainText(expected))));
  // The inputs heading must also be translated. This check finds any Portuguese letter left in it.
  EXPECT_FALSE(resmat::testing::HasPortugueseLetters(
      resmat::testing::Find<QLabel>(window, "inputsHeading")->text()));
}

// A symbol taken from an earlier step is a link: clicking it brings that
// step into view.
TEST_P(WithWorking, ClickingAQuantityOfAnEarlierStepScrollsToIt) {
  const Open o = GetParam().open();
  ASSERT_TRUE(o.calculate());
  o.link->Open();
  Settle();
  WorkingWindow* window = o.link->Window();
  const std::vector<QWidget*> rows = window->StepRows();
  // The last row with a link, so that its target lies above it.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    auto* view = (*row)->findChild<resmat::FormulaView*>();
    ASSERT_TRUE(view);
    // Probes the formula view on a 2-pixel grid for a point where LinkAt returns a step key.
    for (int x = 0; x < view->width(); x += 2)
      for (int y = 0; y < view->height(); y += 2) {
        const std::string key = view->LinkAt({x, y});
        if (key.empty()) continue;
        const QWidget* target = nullptr;
        for (const QWidget* r : rows)
          if (r->property("stepKey").toString().toStdString() == key) target = r;
        ASSERT_TRUE(target) << key;
        // From the top, where that step is out of view.
        window->Scroll()->verticalScrollBar()->setValue(0);
        Settle();
        ASSERT_GT(target->mapTo(window->Scroll()->viewport(), QPoint(0, 0)).y(),
                  window->Scroll()->viewport()->height())
            << key;
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, y));
        Settle();
        const int top = target->mapTo(window->Scroll()->viewport(), QPoint(0, 0)).y();
        EXPECT_GE(top, 0) << key;
        EXPECT_LT(top + 10, window->Scroll()->viewport()->height()) << key;
        // One link checked is enough. The FAIL below is reached only if no row has any link at
        // all.
        return;
      }
  }
  FAIL() << "no step links to another";
}

// With either decimal separator, a result's step ends with the value as its
// box shows it.
TEST_P(WithWorking, EachResultsStepEndsWithTheValueItsBoxShows) {
  // A fresh calculator is opened for each separator because the separator is set before opening.
  for (const char separator : {'.', ','}) {
    resmat::SetDecimalSeparator(separator);
    const Open o = GetParam().open();
    ASSERT_TRUE(o.calculate());
    o.link->Open();
    Settle();
    int checked = 0;
    for (const QWidget* row : o.link->Window()->StepRows()) {
      // Rows whose key names no result row have no box and are skipped.
      const QLineEdit* box = ResultBox(o, row->property("stepKey").toString().toStdString());
      if (!box) continue;
      // A result's step must end with " = ", then the value exactly as its box shows it, then a
      // newline.
      EXPECT_TRUE(row->property("plainText").toString().endsWith(" = " + box->text() + "\n"))
          << U(row->property("plainText").toString()) << " / " << U(box->text());
      if (separator == ',') {
        EXPECT_FALSE(box->text().contains('.')) << U(box->text());
      }
      ++checked;
    }
    // At least five result steps must have been checked for each separator.
    EXPECT_GE(checked, 5) << separator;
  }
}

// Returns an empty string when the file cannot be opened, so a missing file fails the content
// checks below.
std::string ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// "Salvar memorial…": disabled until a working is on view and while it is
// old; the chosen name's suffix picks the format, each written whole; a
// failed save is reported and leaves the old file as it was.
TEST_P(WithWorking, SalvarMemorialWritesTheChosenFormatAndKeepsTheOldFileOnFailure) {
  const Open o = GetParam().open();
  WorkingWindow* window = o.link->Window();
  QPushButton* button = window->SaveReportButton();
  // Before any calculation there is no working on view, so saving is not offered.
  EXPECT_FALSE(button->isEnabled());
  ASSERT_TRUE(o.calculate());
  o.link->Open();
  Settle();
  ASSERT_TRUE(button->isEnabled());

  QTemporaryDir dir;
  const std::string base = dir.path().toStdString() + "/memorial";
  std::string chosen;
  std::vector<std::string> offers;
  // Stands in for the file dialog. It records each name offered and returns chosen, where an empty
  // string means the user cancelled.
  window->SetReportChooser([&](QWidget*, const std::string& offered) {
    offers.push_back(offered);
    return chosen;
  });
  const std::string working = PlainText(o.expected(o.texts()));
  // The order of the suffixes matters: each offer after the first is the previous choice, as
  // checked after the loop.
  for (const char* suffix : {".txt", ".html", ".pdf", ".tex"}) {
    SCOPED_TRACE(suffix);
    chosen = base + suffix;
    ASSERT_TRUE(window->onSaveReport());
    const std::string written = ReadAll(resmat::ToQ(chosen));
    if (std::string_view(suffix) == ".txt") {
      EXPECT_TRUE(written.ends_with(working)) << written;
    } else if (std::string_view(suffix) == ".html") {
      EXPECT_EQ(resmat::testing::XmlCheck::Problem(written), "");
      EXPECT_NE(written.find("<figure id=\"fig1\"><svg"), std::string::npos);
    } else if (std::string_view(suffix) == ".pdf") {
      EXPECT_TRUE(written.starts_with("%PDF-")) << written.substr(0, 16);
    } else {
      EXPECT_NE(written.find("\\includegraphics"), std::string::npos);
      // A .tex report puts its figure beside it, named after the base with "-fig1.pdf" added.
      EXPECT_TRUE(ReadAll(resmat::ToQ(base + "-fig1.pdf")).starts_with("%PDF-"));
    }
  }
  // The first offer is the default name; each next one the last choice.
  EXPECT_EQ(offers, (std::vector<std::string>{"memorial.pdf", base + ".txt", base + ".html",
                                              base + ".pdf"}));

  // The .tex cannot put its figure where a folder stands: nothing is
  // written, the old .tex stays, the user is told.
  {
    // The file is given known contents so the test can show that a failed save leaves it as it
    // was.
    QFile old(dir.path() + "/keep.tex");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  // A folder at the figure's path makes the figure impossible to write.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("keep-fig1.pdf/inside")));
  chosen = dir.path().toStdString() + "/keep.tex";
  // Collects the fault messages the window reports during the failed save.
  resmat::testing::FaultRecorder faults;
  EXPECT_FALSE(window->onSaveReport());
  EXPECT_EQ(ReadAll(dir.path() + "/keep.tex"), "old");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_NE(faults.messages[0].find(chosen), std::string::npos) << faults.messages[0];
  // Any file whose name contains ".keep" would be a temporary file left behind by the failed save.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".keep").size(), 0)
      << "no temporary file left";

  // Cancelled: nothing written, nothing said.
  chosen.clear();
  // Cancelling returns false and adds no fault message.
  EXPECT_FALSE(window->onSaveReport());
  EXPECT_EQ(faults.messages.size(), 1u);

  // Inputs edited since: the report would not be the working's.
  const std::vector<std::string> texts = o.texts();
  std::vector<std::string> edited = texts;
  // Appending "1" always changes the first input, so the results on view become old.
  edited[0] += "1";
  o.type(edited);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(window->ReportOnView());
}

// A suffix that names a report format is kept whatever its case, and ".htm" is kept too. Any other
// name gets the filter's suffix. Only the last path part is judged, so "v1.2" and "dir.pdf/memo"
// both take the filter's suffix.
TEST(ReportFileName, ANameWithoutAReportSuffixTakesTheFilters) {
  const struct {
    const char* typed;
    const char* filter;
    const char* written;
  } cases[] = {
      {"memo", ".pdf", "memo.pdf"},
      {"memo.TEX", ".pdf", "memo.TEX"},
      {"memo.htm", ".txt", "memo.htm"},
      {"v1.2", ".html", "v1.2.html"},
      {"dir.pdf/memo", ".tex", "dir.pdf/memo.tex"},
      {"memo.doc", ".pdf", "memo.doc.pdf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(resmat::ReportFileName(c.typed, c.filter), c.written) << c.typed;
}

// Each test is named with the case's name as its suffix, for example InEnglish/rosette.
INSTANTIATE_TEST_SUITE_P(Calculators, WithWorking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
