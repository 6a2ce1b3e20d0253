// What every calculator of the suite does alike, over a table of them: the
// three of planestate, triaxstress, triaxstrain and thinwall. Each declares
// its rows once (common/qt/calculator_rows.h); these tests hold every window
// to what the declaration promises: results marked old at once after an
// edit, a copy of the inputs that produced them, Enter and Alt+C / Alt+A
// calculating, Tab through the inputs then the buttons, read-only results
// out of the Tab chain, and a sentence on every caption in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/qt/app.h"
#include "common/qt/calculator_rows.h"
#include "common/qt/figure_box.h"
#include "common/qt/qt_canvas.h"
#include "planestate/ui/calculator_window.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/opening_window.h"
#include "tests/gui/gui_support.h"
#include "thinwall/ui/main_window.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/mohr_window.h"
#include "triax/ui/opening_window.h"

namespace {

using resmat::CalculatorRows;
using resmat::Language;
using resmat::testing::ClipboardRows;
using resmat::testing::CopiedRow;
using resmat::testing::Find;
using resmat::testing::HasPortugueseLetters;
using resmat::testing::ResetClipboard;
using resmat::testing::Settle;

// One calculator as a user meets it: open, with its defaults.
struct Calculator {
  QWidget* window = nullptr;
  const CalculatorRows* rows = nullptr;
  // The figure of the results (the Mohr window's, opened by "Gráficos", or
  // thinwall's drawing area), and closing it again.
  std::function<resmat::FigureBox*()> openFigure;
  std::function<void()> closeFigure = [] {};
  // Where the table can be edited after "Calcular" (thinwall hides it).
  std::function<void()> showInputs = [] {};
  // Every window the user meets on the way, whose letters must not clash.
  std::vector<QWidget*> windows;
  std::shared_ptr<QObject> owner;
};

struct Case {
  const char* name;
  std::function<Calculator()> open;
  // Tab from the first input: the inputs in reading order, then the buttons.
  std::vector<std::string> tabOrder;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

Calculator Planestate(planestate::Calculator which) {
  auto opening = std::make_shared<planestate::OpeningWindow>();
  opening->show();
  planestate::CalculatorWindow* window = opening->Start(which);
  planestate::MohrWindow* mohr = opening->Mohr();
  Calculator c;
  c.window = window;
  c.rows = window->Rows();
  c.openFigure = [window, mohr] {
    window->onGraphics();
    Settle();
    return mohr->Figure();
  };
  c.closeFigure = [mohr] { mohr->close(); };
  c.windows = {opening.get(), window, mohr, window->WorkingSteps()->Window()};
  c.owner = opening;
  return c;
}

Calculator Triax(triax::Program program) {
  auto opening = std::make_shared<triax::OpeningWindow>(program);
  opening->show();
  opening->onStart();
  triax::CalculatorWindow* calc = opening->calculator();
  Calculator c;
  c.window = calc;
  c.rows = calc->rows();
  c.openFigure = [calc] {
    calc->onGraphics();
    Settle();
    return calc->mohrWindow()->figure();
  };
  c.closeFigure = [calc] { calc->mohrWindow()->close(); };
  c.windows = {opening.get(), calc, calc->mohrWindow(), calc->workingSteps()->Window()};
  c.owner = opening;
  return c;
}

Calculator Thinwall() {
  auto window = std::make_shared<thinwall::MainWindow>();
  window->show();
  Calculator c;
  c.window = window.get();
  c.rows = window->Rows();
  c.openFigure = [w = window.get()] { return Find<resmat::FigureBox>(w, "drawingArea"); };
  c.showInputs = [w = window.get()] { w->onReturn(); };
  c.windows = {window.get()};
  c.owner = window;
  return c;
}

const std::vector<std::string> kPlanestateButtons = {
    "calculateButton",   "graphicsButton", "returnButton",   "closeButton",
    "copyResultsButton", "workingButton",  "exercisesButton"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Case kCases[] = {
    {"usual", [] { return Planestate(planestate::Calculator::PlaneState); },
     Join({"sigmaXBox", "sigmaZBox", "tauXZBox", "planeAngleBox", "elasticModulusBox",
           "poissonRatioBox", "yieldStressBox"},
          kPlanestateButtons)},
    {"rosette",
     [] { return Planestate(planestate::Calculator::Rosette); },
     {"sigmaABox", "sigmaBBox", "sigmaCBox", "tauABox", "tauBBox", "tauCBox", "alfaBox", "betaBox",
      "planeAngleBox", "elasticModulusBox", "poissonRatioBox", "yieldStressBox", "calculateButton",
      "closeButton", "graphicsButton", "returnButton", "copyResultsButton", "workingButton",
      "exercisesButton"}},
    {"gauges",
     [] { return Planestate(planestate::Calculator::Gauges); },
     {"angleABox",         "angleBBox",
      "angleCBox",         "rectangularPresetButton",
      "deltaPresetButton", "readingABox",
      "readingBBox",       "readingCBox",
      "strainUnitButton",  "microstrainUnitButton",
      "elasticModulusBox", "poissonRatioBox",
      "yieldStressBox",    "calculateButton",
      "closeButton",       "graphicsButton",
      "returnButton",      "copyResultsButton",
      "workingButton",     "exercisesButton"}},
    {"triaxstress",
     [] { return Triax(triax::Program::Stress); },
     {"sigmaXBox",    "sigmaYBox",   "sigmaZBox",         "tauXYBox",        "tauYZBox",
      "tauZXBox",     "alfaBox",     "betaBox",           "gamaBox",         "nxBox",
      "nyBox",        "nzBox",       "yieldStressBox",    "calculateButton", "graphicsButton",
      "returnButton", "closeButton", "copyResultsButton", "workingButton",   "exercisesButton"}},
    {"triaxstrain",
     [] { return Triax(triax::Program::Strain); },
     {"epsXBox", "epsYBox", "epsZBox", "gamaXYBox", "gamaYZBox", "gamaXZBox", "nxBox", "nyBox",
      "nzBox", "txBox", "tyBox", "tzBox", "calculateButton", "graphicsButton", "returnButton",
      "closeButton", "copyResultsButton", "workingButton", "exercisesButton"}},
    {"thinwall",
     Thinwall,
     {"segmentCountBox",
      "segmentTable",
      "vyBox",
      "coordYBox",
      "vxBox",
      "coordXBox",
      "fileNameBox",
      "chooseFileButton",
      "openButton",
      "templateButton",
      "saveButton",
      "exercisesButton",
      "calculateButton",
      "animateButton",
      "returnButton",
      "closeButton",
      "viewSelector",
      "saveFigureButton",
      "saveReportButton",
      "copyResultsButton",
      "workingButton"}},
};

class EveryCalculator : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

// The text of every result box, by key.
std::map<std::string, std::string> ResultTexts(const Calculator& c) {
  std::map<std::string, std::string> texts;
  for (const resmat::CalculatorRow& row : c.rows->ResultRows())
    texts[row.key] = qobject_cast<QLineEdit*>(row.box)->text().toStdString();
  return texts;
}

bool AnyResult(const Calculator& c) {
  for (const auto& [key, text] : ResultTexts(c))
    if (!text.empty()) return true;
  return false;
}

void EmptyResultBoxes(const Calculator& c) {
  for (const resmat::CalculatorRow& row : c.rows->ResultRows())
    qobject_cast<QLineEdit*>(row.box)->clear();
}

std::vector<CopiedRow> Copied(const Calculator& c) {
  ResetClipboard();
  Find<QPushButton>(c.window, "copyResultsButton")->click();
  return ClipboardRows();
}

// The first input the user types a number into.
QLineEdit* FirstNumberBox(const Calculator& c) {
  for (const resmat::CalculatorRow& row : c.rows->InputRows())
    if (auto* box = qobject_cast<QLineEdit*>(row.box); box && row.watched) return box;
  return nullptr;
}

resmat::Color ColorOf(const QColor& c) {
  return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
          static_cast<uint8_t>(c.blue())};
}

void Calculate(const Calculator& c) {
  Find<QPushButton>(c.window, "calculateButton")->click();
  Settle();
}

TEST_P(EveryCalculator, AnEditMarksEveryResultOldAndTheCopyKeepsTheInputsOfTheResults) {
  const Calculator c = GetParam().open();
  Calculate(c);
  ASSERT_TRUE(c.rows->HasResults());
  EXPECT_FALSE(c.rows->Old());
  QLabel* notice = Find<QLabel>(c.window, "oldResultsNotice");
  EXPECT_FALSE(notice->isVisibleTo(c.window));
  const auto results = ResultTexts(c);
  std::map<std::string, QColor> colours;
  for (const resmat::CalculatorRow& row : c.rows->ResultRows())
    colours[row.key] = row.box->palette().color(QPalette::Text);
  const std::vector<CopiedRow> before = Copied(c);
  EXPECT_EQ(c.openFigure()->Notice(), "");
  c.closeFigure();

  c.showInputs();
  QLineEdit* edited = FirstNumberBox(c);
  ASSERT_NE(edited, nullptr);
  resmat::testing::Type(c.window, edited->objectName().toLatin1().constData(), "12");

  // At once: every result greyed and kept, the notice, the figure replaced.
  EXPECT_TRUE(c.rows->Old());
  EXPECT_TRUE(notice->isVisibleTo(c.window));
  EXPECT_EQ(notice->text(), CalculatorRows::OldResultsText());
  EXPECT_EQ(notice->text().toStdString(),
            "Os resultados são das entradas anteriores: pressione Calcular.");
  EXPECT_GE(resmat::ContrastRatio(ColorOf(notice->palette().color(QPalette::WindowText)),
                                  ColorOf(notice->palette().color(QPalette::Window))),
            4.5);
  EXPECT_EQ(ResultTexts(c), results);
  for (const resmat::CalculatorRow& row : c.rows->ResultRows()) {
    const QPalette palette = row.box->palette();
    EXPECT_EQ(palette.color(QPalette::Text), resmat::OldResultColor()) << row.key;
    // Grey, and still readable on the box.
    EXPECT_GE(resmat::ContrastRatio(ColorOf(palette.color(QPalette::Text)),
                                    ColorOf(palette.color(QPalette::Base))),
              4.5)
        << row.key;
  }
  EXPECT_EQ(c.openFigure()->Notice(), CalculatorRows::OldResultsText());
  c.closeFigure();
  // The copy is of the inputs that produced the results on view.
  EXPECT_EQ(Copied(c), before);

  // "Calcular": the results of the edited inputs, in their own colour.
  c.showInputs();
  Calculate(c);
  EXPECT_FALSE(c.rows->Old());
  EXPECT_FALSE(notice->isVisibleTo(c.window));
  for (const resmat::CalculatorRow& row : c.rows->ResultRows())
    EXPECT_EQ(row.box->palette().color(QPalette::Text), colours[row.key]) << row.key;
  EXPECT_EQ(c.openFigure()->Notice(), "");
  c.closeFigure();
  const std::vector<CopiedRow> after = Copied(c);
  ASSERT_EQ(after.size(), before.size());
  std::string key;
  for (const resmat::CalculatorRow& row : c.rows->InputRows())
    if (row.box == edited) key = row.key;
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    changed += !(after[i] == before[i]);
    if (after[i].key == key) {
      EXPECT_EQ(after[i].value, "12");
      EXPECT_NE(before[i].value, "12");
    }
  }
  EXPECT_GT(changed, 1);  // the input and what follows from it
}

TEST_P(EveryCalculator, EnterInAnyInputCalculates) {
  const Calculator c = GetParam().open();
  Calculate(c);
  c.showInputs();
  int inputs = 0;
  for (const resmat::CalculatorRow& row : c.rows->InputRows()) {
    if (!row.watched) continue;
    EmptyResultBoxes(c);
    ASSERT_FALSE(AnyResult(c));
    row.box->setFocus();
    QTest::keyClick(row.box, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(AnyResult(c)) << row.key;
    // The keypad's Enter as well.
    EmptyResultBoxes(c);
    QTest::keyClick(row.box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(AnyResult(c)) << row.key << " (keypad)";
    c.showInputs();
    ++inputs;
  }
  EXPECT_GE(inputs, 5);
}

// The letters after '&' of a window's own buttons and labels.
std::vector<QChar> Letters(QWidget* window) {
  std::vector<QChar> letters;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
         i = text.indexOf('&', i + 2))
      if (text[i + 1] != '&') letters.push_back(text[i + 1].toLower());
  }
  return letters;
}

TEST_P(EveryCalculator, AltCOrAltACalculatesAndNoTwoControlsShareALetter) {
  for (const Language language : {Language::Portuguese, Language::English}) {
    resmat::UseLanguage(language);
    const bool portuguese = language == Language::Portuguese;
    const Calculator c = GetParam().open();
    for (QWidget* window : c.windows) {
      const std::vector<QChar> letters = Letters(window);
      EXPECT_EQ(std::set<QChar>(letters.begin(), letters.end()).size(), letters.size())
          << window->objectName().toStdString() << (portuguese ? " (pt)" : " (en)");
    }
    EXPECT_EQ(Find<QPushButton>(c.window, "calculateButton")->text(),
              portuguese ? "&Calcular" : "C&alculate");
    EXPECT_EQ(Find<QPushButton>(c.window, "calculateButton")->shortcut(),
              QKeySequence(Qt::AltModifier | (portuguese ? Qt::Key_C : Qt::Key_A)));
    c.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
    EXPECT_FALSE(AnyResult(c));
    // In the control that has the focus; the button shows itself pressed for
    // a moment before it clicks.
    QTest::keyClick(QApplication::focusWidget(), portuguese ? Qt::Key_C : Qt::Key_A,
                    Qt::AltModifier);
    for (int waited = 0; waited < 2000 && !AnyResult(c); waited += 20) QTest::qWait(20);
    EXPECT_TRUE(AnyResult(c)) << (portuguese ? "Alt+C" : "Alt+A");
  }
}

// The widgets of the window that Tab reaches from `first`, in order: those
// that take the focus by Tab themselves (not through another, as a spin
// box's line edit does).
std::vector<std::string> TabChain(QWidget* window, QWidget* first) {
  std::vector<std::string> names;
  QWidget* w = first;
  do {
    if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
        w->isVisibleTo(window) && w->isEnabled())
      names.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != first);
  return names;
}

TEST_P(EveryCalculator, TabRunsThroughTheInputsInReadingOrderThenTheButtons) {
  const Calculator c = GetParam().open();
  Calculate(c);
  c.showInputs();
  const std::vector<std::string>& expected = GetParam().tabOrder;
  EXPECT_EQ(TabChain(c.window, Find(c.window, expected.front().c_str())), expected);
}

TEST_P(EveryCalculator, ResultsAreReadOnlySelectableOutOfTheTabChainAndLookIt) {
  const Calculator c = GetParam().open();
  Calculate(c);
  const QColor input = FirstNumberBox(c)->palette().color(QPalette::Base);
  for (const resmat::CalculatorRow& row : c.rows->ResultRows()) {
    auto* box = qobject_cast<QLineEdit*>(row.box);
    ASSERT_NE(box, nullptr) << row.key;
    EXPECT_TRUE(box->isReadOnly()) << row.key;
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus) << row.key;
    // The face of the window behind the text, as a box that cannot be typed in.
    EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window))
        << row.key;
    EXPECT_NE(box->palette().color(QPalette::Base), input) << row.key;
    if (box->text().isEmpty()) continue;
    box->selectAll();
    EXPECT_EQ(box->selectedText(), box->text()) << row.key;
  }
  for (const resmat::CalculatorRow& row : c.rows->InputRows()) {
    if (auto* box = qobject_cast<QLineEdit*>(row.box)) {
      EXPECT_FALSE(box->isReadOnly()) << row.key;
    }
  }
}

// Every caption's sentence, by the key of its row (a table's columns as
// "<key>.<column>"): the caption and its box say the same.
std::map<std::string, QString> Tooltips(const Calculator& c) {
  std::map<std::string, QString> tips;
  const auto add = [&](const resmat::CalculatorRow& row) {
    EXPECT_EQ(row.caption->toolTip(), row.tooltip) << row.key;
    EXPECT_EQ(row.box->toolTip(), row.tooltip) << row.key;
    tips[row.key] = row.tooltip;
  };
  for (const resmat::CalculatorRow& row : c.rows->InputRows()) add(row);
  for (const resmat::CalculatorRow& row : c.rows->ResultRows()) add(row);
  for (const resmat::CalculatorTable& table : c.rows->Tables())
    for (int column = 0; column < table.table->columnCount(); ++column) {
      const QTableWidgetItem* header = table.table->horizontalHeaderItem(column);
      tips[table.key + "." + std::to_string(column + 1)] = header ? header->toolTip() : QString();
    }
  return tips;
}

TEST_P(EveryCalculator, EveryCaptionSaysWhatItIsInBothLanguages) {
  std::map<std::string, QString> portuguese;
  {
    const Calculator c = GetParam().open();
    portuguese = Tooltips(c);
  }
  resmat::UseLanguage(Language::English);
  const Calculator c = GetParam().open();
  const std::map<std::string, QString> english = Tooltips(c);
  ASSERT_EQ(english.size(), portuguese.size());
  EXPECT_GE(english.size(), 8u);
  for (const auto& [key, tip] : english) {
    const QString& before = portuguese.at(key);
    EXPECT_FALSE(before.isEmpty()) << key;
    // One sentence, no essay.
    EXPECT_TRUE(before.endsWith('.')) << key << ": " << before.toStdString();
    EXPECT_LE(before.size(), 200) << key;
    EXPECT_NE(tip, before) << key << ": " << tip.toStdString();
    EXPECT_FALSE(HasPortugueseLetters(tip)) << key << ": " << tip.toStdString();
    EXPECT_TRUE(tip.endsWith('.')) << key << ": " << tip.toStdString();
  }
  EXPECT_EQ(CalculatorRows::OldResultsText().toStdString(),
            "The results are of the previous inputs: press Calculate.");
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryCalculator, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
