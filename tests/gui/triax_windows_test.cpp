// Both triaxial programs driven through their real windows: the way from the
// opening window to the calculator and the Mohr window and back, the results
// in the boxes, what a fault leaves, and whether every text shows whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "common/qt/qt_canvas.h"
#include "tests/gui/gui_support.h"
#include "triax/core/command_line.h"
#include "triax/ui/calculator_layout.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/mohr_window.h"
#include "triax/ui/opening_window.h"

namespace triax {
namespace {

using resmat::testing::Click;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::Settle;
using resmat::testing::Text;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;
using Texts = std::map<std::string, std::string>;

// One program's default input texts by box name and the exact result texts those defaults give.
struct ProgramCase {
  std::string name;
  Program program;
  Texts defaults;  // input box -> default text
  Texts results;   // result key -> text with the defaults
};

// Sum checks: I1 = 120 + 55 − 85 = 90, sigmaoct = 90 / 3 = 30, devx = 120 − 30 = 90, tresca =
// 176.8 + 110.864 = 287.664, and tauabs is half of that. nvm and ntresca stay empty because no
// yield stress is typed.
const ProgramCase kStress{"stress",
                          Program::Stress,
                          {{"sigmaXBox", "120"},
                           {"sigmaYBox", "55"},
                           {"sigmaZBox", "-85"},
                           {"tauXYBox", "-55"},
                           {"tauYZBox", "33"},
                           {"tauZXBox", "-75"},
                           {"alfaBox", "30"},
                           {"betaBox", "80"},
                           {"gamaBox", "62.04"},
                           {"nxBox", "0.00"},
                           {"nyBox", "0.00"},
                           {"nzBox", "0.00"}},
                          {{"sigma1", "176.800"},
                           {"sigma2", "24.064"},
                           {"sigma3", "-110.864"},
                           {"c1x", "-0.837"},
                           {"c1y", "0.459"},
                           {"c1z", "0.298"},
                           {"c2x", "-0.465"},
                           {"c2y", "-0.884"},
                           {"c2z", "0.053"},
                           {"c3x", "0.287"},
                           {"c3y", "-0.094"},
                           {"c3z", "0.953"},
                           {"sigmaoct", "30.000"},
                           {"tauoct", "117.513"},
                           {"sigma", "108.957"},
                           {"tau", "119.548"},
                           {"I1", "90.000"},
                           {"I2", "-18014.000"},
                           {"I3", "-471680.000"},
                           {"devx", "90.000"},
                           {"devy", "25.000"},
                           {"devz", "-115.000"},
                           {"J1", "0.000"},
                           {"J2", "-20714.000"},
                           {"J3", "122740.000"},
                           {"vonmises", "249.283"},
                           {"tresca", "287.664"},
                           {"tauabs", "143.832"},
                           {"nvm", ""},
                           {"ntresca", ""}}};

const ProgramCase kStrain{"strain",
                          Program::Strain,
                          {{"epsXBox", "-2"},
                           {"epsYBox", "3"},
                           {"epsZBox", "4"},
                           {"gamaXYBox", "1"},
                           {"gamaYZBox", "2"},
                           {"gamaXZBox", "-1"},
                           {"nxBox", "0.6666"},
                           {"nyBox", "-0.6666"},
                           {"nzBox", "0.3333"},
                           {"txBox", "0.7071"},
                           {"tyBox", "0.7071"},
                           {"tzBox", "0.0"}},
                          {{"eps1", "4.622"},
                           {"eps2", "2.487"},
                           {"eps3", "-2.109"},
                           {"c1x", "-0.025"},
                           {"c1y", "0.519"},
                           {"c1z", "0.854"},
                           {"c2x", "-0.151"},
                           {"c2y", "-0.847"},
                           {"c2z", "0.510"},
                           {"c3x", "0.988"},
                           {"c3y", "-0.116"},
                           {"c3z", "0.100"},
                           {"epsoct", "1.667"},
                           {"gamaoct", "5.617"},
                           {"epsilon", "-0.222"},
                           {"gama", "-4.478"},
                           {"J1", "5.000"},
                           {"J2", "-3.500"},
                           {"J3", "-24.250"}}};

// The boxes as the calculation reads them: the inputs by the index of their text.
std::vector<std::string> InputNames(Program program) {
  // Entry i is the box read as the calculation's i-th text, whatever the row's place in the
  // layout.
  std::vector<std::string> names(12);
  for (const InputRow& row : InputRows(program)) names[row.text] = row.name;
  return names;
}

// Reads each result box by its key's box name, so it can be compared with a ProgramCase's results.
Texts ResultTexts(CalculatorWindow* calc) {
  Texts texts;
  for (const ResultRow& row : ResultRows(calc->program()))
    texts[row.key] = Text(calc, ResultBoxName(row.key).c_str());
  return texts;
}

// Each result key mapped to an empty text: the state before any calculation or after a fault.
Texts EmptyResults(Program program) {
  Texts texts;
  for (const ResultRow& row : ResultRows(program)) texts[row.key] = "";
  return texts;
}

// The array is in calculation text order, not layout order, because names come from InputNames.
void TypeInputs(CalculatorWindow* calc, const std::array<std::string, 12>& texts) {
  const std::vector<std::string> names = InputNames(calc->program());
  for (size_t i = 0; i < names.size(); ++i) Type(calc, names[i].c_str(), texts[i]);
}

// gtest prints a parameter with this PrintTo, so failures show only the case name instead of its
// whole maps.
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class TriaxWindows : public ::testing::TestWithParam<ProgramCase> {
 protected:
  // The calculator and Mohr windows already exist before Start, hidden. The first test relies on
  // that to check that calc starts invisible.
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    opening = std::make_unique<OpeningWindow>(GetParam().program);
    opening->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opening.get()));
    calc = opening->calculator();
    mohr = calc->mohrWindow();
  }
  // Restores the point after CommaSeparatorInDefaultsAndResults sets a comma.
  void TearDown() override { resmat::SetDecimalSeparator('.'); }

  // A failed ASSERT in this helper returns only from the helper, so callers keep going after it.
  void Start() {
    Click(opening.get(), "startButton");
    Settle();
    ASSERT_TRUE(calc->isVisible());
  }
  void OpenMohr() {
    Click(calc, "graphicsButton");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mohr));
    Settle();
  }
  // Reads only the boxes listed in the case's defaults, keyed like defaults, so the two maps
  // compare directly.
  Texts InputTexts() {
    Texts texts;
    for (const auto& [box, text] : GetParam().defaults) texts[box] = Text(calc, box.c_str());
    return texts;
  }

  std::unique_ptr<OpeningWindow> opening;
  CalculatorWindow* calc = nullptr;
  MohrWindow* mohr = nullptr;
};

// The whole way through: a modal calculator with defaults and empty results, the results after
// calculating, a round trip through the Mohr window, then back to the opening window by Return and
// again by Close.
TEST_P(TriaxWindows, FromOpeningToMohrAndBackKeepsInputsAndResults) {
  const ProgramCase& p = GetParam();
  EXPECT_FALSE(calc->isVisible());
  Start();
  EXPECT_EQ(calc->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(InputTexts(), p.defaults);
  EXPECT_EQ(ResultTexts(calc), EmptyResults(p.program));

  Click(calc, "calculateButton");
  EXPECT_EQ(ResultTexts(calc), p.results);

  // The user's own input, then the Mohr window and back: the results stay,
  // marked as those of the inputs before.
  const std::string first = InputNames(p.program)[0];
  Type(calc, first.c_str(), "7");
  OpenMohr();
  EXPECT_EQ(mohr->windowModality(), Qt::ApplicationModal);
  EXPECT_GT(mohr->figure()->PaintCount(), 0);
  EXPECT_EQ(mohr->figure()->LastFault(), "");
  Click(mohr, "returnButton");
  Settle();
  EXPECT_FALSE(mohr->isVisible());
  EXPECT_TRUE(calc->isVisible());
  EXPECT_EQ(Text(calc, first.c_str()), "7");  // the user's input stays
  EXPECT_EQ(ResultTexts(calc), p.results);
  // The results are kept but flagged as belonging to the inputs before the edit to "7".
  EXPECT_TRUE(calc->rows()->Old());

  // "&Retornar" of the calculator goes back to the opening window.
  Click(calc, "returnButton");
  Settle();
  EXPECT_FALSE(calc->isVisible());
  EXPECT_TRUE(opening->isVisible());

  // So does "&Fechar".
  Start();
  Click(calc, "closeButton");
  Settle();
  EXPECT_FALSE(calc->isVisible());
  EXPECT_TRUE(opening->isVisible());
}

// Closing and starting again writes the defaults back, empties every result, and leaves the Mohr
// window with no state, even though the previous calculation succeeded.
TEST_P(TriaxWindows, ReopeningWritesTheDefaultsAndEmptiesEveryResult) {
  const ProgramCase& p = GetParam();
  Start();
  Type(calc, InputNames(p.program)[1].c_str(), "12");
  Click(calc, "calculateButton");
  ASSERT_NE(ResultTexts(calc), EmptyResults(p.program));
  // A successful calculation leaves a figure state behind. The check after reopening shows that it
  // is dropped.
  ASSERT_TRUE(calc->figureState().has_value());
  Click(calc, "closeButton");
  Settle();

  Start();
  EXPECT_EQ(InputTexts(), p.defaults);
  EXPECT_EQ(ResultTexts(calc), EmptyResults(p.program));
  OpenMohr();
  EXPECT_FALSE(mohr->state().has_value());
}

// The figure's middle band holds dark text, and the tau axis above the origin
// is not drawn.
void ExpectTheSentenceAndNoAxes(const QImage& image) {
  // The two sampled pixels must be plain background.
  const QColor background = resmat::ToQColor(resmat::colors::BtnFace);
  EXPECT_EQ(image.pixelColor(240, 100), background);
  EXPECT_EQ(image.pixelColor(400, 200), background);
  int dark = 0;
  // A band of 24 rows around the figure's middle must hold more than 100 pixels with lightness
  // below 100: the sentence's text.
  for (int y = kMohrHeight / 2 - 12; y < kMohrHeight / 2 + 12; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) ++dark;
  EXPECT_GT(dark, 100);
}

// Opening the Mohr window before any calculation paints the sentence without a fault, and its
// state stays empty.
TEST_P(TriaxWindows, MohrBeforeAnyCalculationSaysSoInsteadOfDrawing) {
  Start();
  OpenMohr();  // no message box: the fixture fails on any
  EXPECT_FALSE(mohr->state().has_value());
  EXPECT_GT(mohr->figure()->PaintCount(), 0);
  EXPECT_EQ(mohr->figure()->LastFault(), "");
  ExpectTheSentenceAndNoAxes(mohr->figure()->grab().toImage());
}

// An input edited after "Calcular": the Mohr window says that the results
// are those of the inputs before instead of drawing them; "Calcular" draws
// the new state.
TEST_P(TriaxWindows, MohrShowsTheNoticeAfterAnEditUntilCalcular) {
  // After an edit, the Mohr window shows OldResultsText and holds no state until the next
  // calculation. Then the notice is gone and the state is the new one.
  const ProgramCase& p = GetParam();
  const std::string principal1 = p.program == Program::Stress ? "sigma1" : "eps1";
  Start();
  Click(calc, "calculateButton");
  OpenMohr();
  EXPECT_EQ(mohr->figure()->Notice(), "");
  Click(mohr, "returnButton");
  Settle();
  Type(calc, InputNames(p.program)[0].c_str(), "500");
  OpenMohr();
  EXPECT_EQ(mohr->figure()->Notice(), resmat::CalculatorRows::OldResultsText());
  EXPECT_FALSE(mohr->state().has_value());
  Click(mohr, "returnButton");
  Settle();

  Click(calc, "calculateButton");
  OpenMohr();
  EXPECT_EQ(mohr->figure()->Notice(), "");
  ASSERT_TRUE(mohr->state().has_value());
  // The new state's σ1 (or ε1), as its box shows it.
  const TriaxialStateData& state = *mohr->state();
  // The state's first principal value is formatted with the largest of the three magnitudes as the
  // scale argument. It must equal the box's text and differ from the default result, since the
  // first input is now 500.
  const std::string shown = resmat::FormatResult(
      state.principal1, std::max({std::fabs(state.principal1), std::fabs(state.principal2),
                                  std::fabs(state.principal3)}));
  EXPECT_EQ(shown, Text(calc, ResultBoxName(principal1).c_str()));
  EXPECT_NE(shown, p.results.at(principal1));
}

// Each input row with each of six bad texts: empty, letters, a comma under a point separator,
// "1e999" beyond the double range, "nan" and hexadecimal. Each must give one Portuguese message
// naming the caption, empty every result, and drop the figure.
TEST_P(TriaxWindows, BadTextIsNamedByItsCaptionAndEmptiesEveryResult) {
  const Program program = GetParam().program;
  Start();
  for (const InputRow& row : InputRows(program))
    for (const char* text : {"", "abc", "1,5", "1e999", "nan", "0x10"}) {
      // Reset brings back the defaults, so only this row is bad. Calculating first fills every
      // box, so the emptying can be seen.
      calc->Reset();
      Click(calc, "calculateButton");
      ASSERT_EQ(ResultTexts(calc), GetParam().results);
      Type(calc, row.name, text);
      FaultRecorder recorder;
      Click(calc, "calculateButton");
      ASSERT_EQ(recorder.messages.size(), 1u) << row.name << " " << text;
      // The caption beside the box, as the user reads it.
      const std::string caption =
          Find<QLabel>(calc, CaptionName(row.name).c_str())->text().toStdString();
      EXPECT_EQ(caption, InputCaption(program, row));
      EXPECT_EQ(recorder.messages[0], caption + ": '" + text + "' não é um número válido.");
      EXPECT_EQ(ResultTexts(calc), EmptyResults(program)) << row.name << " " << text;
      EXPECT_FALSE(calc->figureState().has_value());
      // The user is taken to the box to mend it, its text selected to type over.
      auto* box = Find<QLineEdit>(calc, row.name);
      EXPECT_EQ(calc->focusWidget(), box) << row.name << " " << text;
      // The whole bad text is selected. For the empty text, the selection is empty too.
      EXPECT_EQ(box->selectedText().toStdString(), text) << row.name;
    }
}

// The yield stress box of triaxstress: the safety factors with it, a message
// naming it for a text that is no stress, and empty again on reopening.
TEST(TriaxYieldStress, GivesTheSafetyFactorsAndIsNamedInItsMessages) {
  // The safety factors are the yield stress over each criterion. A negative yield stress is
  // refused with a message naming its box, and that box gets the focus. Reset empties the box
  // rather than restoring a default.
  resmat::SetDecimalSeparator('.');
  OpeningWindow opening(Program::Stress);
  // onStart works without showing the opening window.
  opening.onStart();
  CalculatorWindow* calc = opening.calculator();
  Type(calc, "yieldStressBox", "250");
  Click(calc, "calculateButton");
  EXPECT_EQ(Text(calc, "nvmBox"), "1.003");      // 250 / 249.283
  EXPECT_EQ(Text(calc, "ntrescaBox"), "0.869");  // 250 / 287.664
  Type(calc, "yieldStressBox", "-1");
  FaultRecorder recorder;
  Click(calc, "calculateButton");
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{"Tensão de escoamento: '-1' deve ser uma tensão positiva."});
  EXPECT_EQ(Text(calc, "vonmisesBox"), "");
  EXPECT_EQ(Text(calc, "sigma1Box"), "");
  EXPECT_EQ(calc->focusWidget(), calc->yieldBox());
  EXPECT_EQ(calc->yieldBox()->selectedText(), "-1");
  calc->Reset();
  EXPECT_EQ(Text(calc, "yieldStressBox"), "");
  OpeningWindow strain(Program::Strain);
  // A strain calculator has no yield box at all.
  EXPECT_EQ(strain.calculator()->yieldBox(), nullptr);
}

// Only the decimal point changes, for example "176.800" becomes "176,800". The result texts hold
// no other points.
TEST_P(TriaxWindows, CommaSeparatorInDefaultsAndResults) {
  resmat::SetDecimalSeparator(',');
  Start();
  Click(calc, "calculateButton");
  Texts comma = GetParam().results;
  for (auto& [key, text] : comma)
    for (char& ch : text)
      if (ch == '.') ch = ',';
  EXPECT_EQ(ResultTexts(calc), comma);
}

// Each input box is editable and each result box is read-only.
TEST_P(TriaxWindows, ResultsAreReadOnlyAndInputsAreNot) {
  Start();
  for (const InputRow& row : InputRows(GetParam().program))
    EXPECT_FALSE(Find<QLineEdit>(calc, row.name)->isReadOnly()) << row.name;
  for (const ResultRow& row : ResultRows(GetParam().program))
    EXPECT_TRUE(Find<QLineEdit>(calc, ResultBoxName(row.key).c_str())->isReadOnly()) << row.key;
}

// The letters after '&' in the captions of one window's own buttons and labels.
std::vector<char> Accelerators(QWidget* window) {
  // Widgets whose top-level window is another window are skipped, so each window's letters are
  // counted alone.
  std::vector<char> letters;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (w->window() != window) continue;
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    // The search resumes two characters after each '&', so the second '&' of an escaped "&&" never
    // starts a match. i + 1 < size ignores a trailing '&'.
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
         i = text.indexOf('&', i + 2))
      if (text[i + 1] != '&') letters.push_back(static_cast<char>(text[i + 1].toLower().unicode()));
  }
  return letters;
}

// The exact Portuguese titles and captions of all three windows. Then each non-empty group heading
// must appear on some label, and each window's accelerator letters must be distinct.
TEST_P(TriaxWindows, TitlesCaptionsAndAcceleratorsOfEveryWindow) {
  const bool stress = GetParam().program == Program::Stress;
  EXPECT_EQ(opening->windowTitle(),
            QString::fromUtf8(stress ? "Estado triplo de tensão: abertura"
                                     : "Estado triplo de deformação: abertura"));
  EXPECT_EQ(calc->windowTitle(),
            QString::fromUtf8(stress ? "Estado triplo de tensão" : "Estado triplo de deformação"));
  EXPECT_EQ(mohr->windowTitle(), QString::fromUtf8("Círculos de Mohr"));
  EXPECT_EQ(Find<QLabel>(opening.get(), "titleLabel")->text(),
            QString::fromUtf8(stress ? "Estado Triplo de Tensão" : "Estado Triplo de Deformação"));
  EXPECT_EQ(Find<QAbstractButton>(opening.get(), "startButton")->text(), "&Iniciar");
  EXPECT_EQ(Find<QAbstractButton>(calc, "calculateButton")->text(), "&Calcular");
  EXPECT_EQ(Find<QAbstractButton>(calc, "graphicsButton")->text(), QString::fromUtf8("Gráficos"));
  EXPECT_EQ(Find<QAbstractButton>(calc, "returnButton")->text(), "&Retornar");
  EXPECT_EQ(Find<QAbstractButton>(calc, "closeButton")->text(), "&Fechar");
  EXPECT_EQ(Find<QAbstractButton>(mohr, "returnButton")->text(), "&Retornar");
  // The trailing space is part of the expected text.
  EXPECT_EQ(Find<QLabel>(calc, "inputsTitle")->text(), "Dados de entrada ");
  EXPECT_EQ(Find<QLabel>(calc, "resultsTitle")->text(), "Resultados");
  for (const GroupRow& g : GroupRows(GetParam().program)) {
    // An empty heading, whose first character is '\0', has no label to look for.
    if (!*g.heading) continue;
    bool found = false;
    for (QLabel* l : calc->findChildren<QLabel*>())
      found = found || l->text() == QString::fromUtf8(g.heading);
    EXPECT_TRUE(found) << g.heading;
  }
  for (QWidget* window : {static_cast<QWidget*>(opening.get()), static_cast<QWidget*>(calc),
                          static_cast<QWidget*>(mohr)}) {
    const std::vector<char> letters = Accelerators(window);
    // Letters are lowercased in Accelerators, so "&C" and "&c" in one window count as a clash.
    EXPECT_EQ(std::set<char>(letters.begin(), letters.end()).size(), letters.size())
        << window->objectName().toStdString();
  }
  // The figure keeps its size.
  EXPECT_EQ(mohr->figure()->size(), QSize(kMohrWidth, kMohrHeight));
}

// What "Copiar resultados" should give: every box in tab order, by the key
// the command line gives it, with its caption and its text.
std::vector<resmat::testing::CopiedRow> ShownRows(CalculatorWindow* calc, Program program) {
  const auto row = [calc](const std::string& key, const std::string& box) {
    return resmat::testing::CopiedRow{
        key, Find<QLabel>(calc, CaptionName(box).c_str())->text().simplified().toStdString(),
        Text(calc, box.c_str())};
  };
  std::vector<resmat::testing::CopiedRow> rows;
  for (const InputRow& input : InputRows(program))
    rows.push_back(row(InputKeys(program)[input.text], input.name));
  if (program == Program::Stress) rows.push_back(row("yield", "yieldStressBox"));
  for (const ResultRow& result : ResultRows(program))
    rows.push_back(row(result.key, ResultBoxName(result.key)));
  return rows;
}

// Copying gives every box, with unique keys, before and after calculating. Ctrl+C on a result box,
// an input box or a button gives the same rows. In a box with a selection, only the selection is
// copied.
TEST_P(TriaxWindows, CopiarResultadosCopiesEveryBoxByItsKey) {
  using resmat::testing::ClipboardRows;
  using resmat::testing::PressCopy;
  using resmat::testing::ResetClipboard;
  const Program program = GetParam().program;
  Start();
  // Nothing calculated yet: every result is there, empty.
  ResetClipboard();
  Click(calc, "copyResultsButton");
  auto rows = ClipboardRows();
  ASSERT_EQ(rows, ShownRows(calc, program));
  // The last row is a result box, which is empty before any calculation.
  EXPECT_EQ(rows.back().value, "");

  if (program == Program::Stress) Type(calc, "yieldStressBox", "250");
  Click(calc, "calculateButton");
  ResetClipboard();
  Click(calc, "copyResultsButton");
  rows = ClipboardRows();
  EXPECT_EQ(rows, ShownRows(calc, program));
  std::set<std::string> keys;
  int cx = 0;
  for (const auto& r : rows) {
    keys.insert(r.key);
    cx += r.caption == "cx";
  }
  EXPECT_EQ(keys.size(), rows.size());
  EXPECT_EQ(cx, 3);  // one caption, three keys
  const auto sigma1 = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
    return r.key == (program == Program::Stress ? "sigma1" : "eps1");
  });
  ASSERT_NE(sigma1, rows.end());
  EXPECT_EQ(sigma1->value, GetParam().results.at(sigma1->key));

  // Ctrl+C in a result box, in an input box and on a button does the same.
  for (const std::string& box :
       {ResultBoxName(ResultRows(program)[0].key), std::string(InputRows(program)[1].name)}) {
    ResetClipboard();
    PressCopy(Find(calc, box.c_str()));
    EXPECT_EQ(ClipboardRows(), rows) << box;
  }
  ResetClipboard();
  PressCopy(Find(calc, "calculateButton"));
  EXPECT_EQ(ClipboardRows(), rows);
  // Text selected in a box is what is copied there.
  auto* input = Find<QLineEdit>(calc, InputRows(program)[0].name);
  input->setText("123.5");
  // A selection of length 3 starting at index 1 of "123.5" is "23.".
  input->setSelection(1, 3);
  PressCopy(input);
  EXPECT_EQ(QApplication::clipboard()->text(), "23.");
}

// "Salvar figura…" of the Mohr window: the circles at twice the figure's
// size as PNG, and as an SVG of lines and texts holding the principal values.
TEST_P(TriaxWindows, SalvarFiguraWritesTheCirclesAsPngAndSvg) {
  using resmat::testing::PngProblem;
  using resmat::testing::SaveFigureAs;
  using resmat::testing::SvgProblem;
  Start();
  // No calculation finished: the window has no figure to save.
  EXPECT_FALSE(calc->mohrWindow()->figureSaver()->Button()->isEnabled());
  Click(calc, "calculateButton");
  OpenMohr();
  EXPECT_TRUE(mohr->figureSaver()->Button()->isEnabled());
  QTemporaryDir dir;
  const std::string png = dir.filePath("mohr.png").toStdString();
  const std::string svg = dir.filePath("mohr.svg").toStdString();
  FaultRecorder faults;
  // The PNG is saved at scale 2, so its size must be twice the figure's.
  ASSERT_TRUE(SaveFigureAs(mohr->figureSaver(), png, 2));
  ASSERT_TRUE(SaveFigureAs(mohr->figureSaver(), svg));
  EXPECT_TRUE(faults.messages.empty());
  EXPECT_EQ(Find<QPushButton>(mohr, "saveFigureButton")->text(),
            QString::fromUtf8("Salvar figura…"));
  EXPECT_EQ(PngProblem(png, mohr->figure()->size() * 2), "");
  EXPECT_EQ(SvgProblem(svg), "");
  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  const std::string first = GetParam().program == Program::Stress ? "sigma1" : "eps1";
  // The SVG must hold a text element beginning with the principal value as the box shows it, for
  // example ">176.800" for stress.
  EXPECT_TRUE(text.contains(QString::fromStdString(">" + GetParam().results.at(first))))
      << GetParam().results.at(first);
}

// Each TriaxWindows test runs for kStress and kStrain, named "stress" and "strain".
INSTANTIATE_TEST_SUITE_P(Programs, TriaxWindows, ::testing::Values(kStress, kStrain),
                         [](const auto& info) { return info.param.name; });

// A calculation that stops at a fault keeps the groups it finished and
// empties the others, and leaves no figure.
struct FaultCase {
  std::string name;
  Program program;
  std::array<std::string, 12> texts;
  std::string message;
  // A result whose key is missing here must be empty after the fault.
  std::set<std::string> keptKeys;  // the results of the groups finished
  Texts kept;                      // some of them, by key
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// The principal values and the cosines of their directions.
std::set<std::string> PrincipalKeys(const char* value, std::set<std::string> more) {
  for (int k = 1; k <= 3; ++k) {
    more.insert(value + std::to_string(k));
    for (const char* axis : {"x", "y", "z"}) more.insert("c" + std::to_string(k) + axis);
  }
  return more;
}

class TriaxFault : public ::testing::TestWithParam<FaultCase> {};

// Calculate the defaults, type the faulting inputs, then calculate again. The one message must
// match, each result box must be filled exactly when its key is kept, and no figure may remain.
TEST_P(TriaxFault, EmptiesTheGroupsNotReached) {
  const FaultCase& f = GetParam();
  resmat::SetDecimalSeparator('.');
  OpeningWindow opening(f.program);
  opening.onStart();
  CalculatorWindow* calc = opening.calculator();
  Click(calc, "calculateButton");  // every box holds a result of the defaults
  // The case's texts are in calculation order.
  TypeInputs(calc, f.texts);
  FaultRecorder recorder;
  Click(calc, "calculateButton");
  ASSERT_EQ(recorder.messages, std::vector<std::string>{f.message});
  for (const ResultRow& row : ResultRows(f.program)) {
    const std::string text = Text(calc, ResultBoxName(row.key).c_str());
    if (f.keptKeys.count(row.key))
      EXPECT_NE(text, "") << row.key;
    else
      EXPECT_EQ(text, "") << row.key;
  }
  for (const auto& [key, text] : f.kept) EXPECT_EQ(Text(calc, ResultBoxName(key).c_str()), text);
  EXPECT_FALSE(calc->figureState().has_value());
}

// Equal stresses of 100 with no shear give sigma1 = 100, I1 = 300 and zero octahedral shear and
// von Mises, but angles of 90 degrees define no plane. Strains of 1e200 have products of 1e400 and
// more, beyond the largest double (about 1.8e308), so the invariants fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriaxFault,
    ::testing::Values(
        // Angles whose cosines make no direction are refused: the plane's
        // boxes are emptied, every other result is shown.
        FaultCase{
            "stress_plane_refused",
            Program::Stress,
            {"100", "100", "100", "0", "0", "0", "90", "90", "90", "0", "0", "0"},
            "Os ângulos alfa (1), beta (2) e gama (3) não são os de uma direção: cos²α + cos²β + "
            "cos²γ = 0.0000, e deveria ser 1.",
            PrincipalKeys("sigma", {"sigmaoct", "tauoct", "I1", "I2", "I3", "devx", "devy", "devz",
                                    "J1", "J2", "J3", "vonmises", "tresca", "tauabs"}),
            {{"sigma1", "100.000"},
             {"c1x", "1.000"},
             {"tauoct", "0.000"},
             {"vonmises", "0.000"},
             {"I1", "300.000"}}},
        // The strains' invariants leave the double range after the plane's strains.
        FaultCase{"strain_invariants_overflow",
                  Program::Strain,
                  {"1e200", "1e200", "1e200", "0", "0", "0", "1", "0", "0", "0", "1", "0"},
                  "Não foi possível calcular os invariantes das deformações (J1, J2, J3) a partir "
                  "de Epsilon X = 1e200, Epsilon Y = 1e200, Epsilon Z = 1e200, Gama XY = 0, "
                  "Gama YZ = 0, Gama XZ = 0: Estouro de ponto flutuante.",
                  PrincipalKeys("eps", {"epsoct", "gamaoct", "epsilon", "gama"}),
                  {{"c1x", "1.000"}, {"gama", "0.000"}}}),
    [](const auto& info) { return info.param.name; });

// Shear alone, 50 in XY, gives principal stresses of +50 and −50. The middle direction lies along
// z.
TEST(TriaxStressWindow, PureShearShowsItsValuesInsteadOfFailing) {
  resmat::SetDecimalSeparator('.');
  OpeningWindow opening(Program::Stress);
  opening.onStart();
  CalculatorWindow* calc = opening.calculator();
  TypeInputs(calc, {"0", "0", "0", "50", "0", "0", "30", "80", "62.04", "0", "0", "0"});
  Click(calc, "calculateButton");
  EXPECT_EQ(Text(calc, "sigma1Box"), "50.000");
  EXPECT_EQ(Text(calc, "sigma3Box"), "-50.000");
  EXPECT_EQ(Text(calc, "c2zBox"), "1.000");
}

// The left margin is the text's x, and the right margin is the width minus that x and the text's
// advance. For instance, a 300-pixel text in a 500-pixel figure must start at 100, within one
// pixel.
TEST(TriaxMohrFigure, WithoutAStateWritesOneCentredSentenceAndNothingElse) {
  resmat::RecordingCanvas canvas;
  DrawMohrFigure(canvas, std::nullopt);
  ASSERT_EQ(canvas.Ops().size(), 1u);
  const resmat::DrawOp& op = canvas.Ops()[0];
  EXPECT_EQ(op.kind, resmat::OpKind::Text);
  EXPECT_EQ(op.text, kNothingToDraw);
  const QFontMetrics metrics(resmat::MapFont(op.state.fontName, op.state.fontSize));
  const int left = op.points[0].x;
  const int right = kMohrWidth - left - metrics.horizontalAdvance(QString::fromUtf8(op.text));
  EXPECT_GT(left, 0);
  EXPECT_LE(std::abs(left - right), 1);

  // With a state it is the three circles, as the core draws them.
  const TriaxialStateData state{150, 50, -100, 20, 60};
  // Given a state, DrawMohrFigure must record the same operations as DrawMohrThreeCircles, in the
  // same order.
  resmat::RecordingCanvas withState, circles;
  DrawMohrFigure(withState, state);
  DrawMohrThreeCircles(circles, state);
  ASSERT_EQ(withState.Ops().size(), circles.Ops().size());
  for (size_t i = 0; i < circles.Ops().size(); ++i)
    EXPECT_EQ(Describe(withState.Ops()[i]), Describe(circles.Ops()[i]));
  // The existing comment lists what the seven ellipses are.
  EXPECT_EQ(withState.OfKind(resmat::OpKind::Ellipse).size(), 7u);  // 3 circles, 3 marks, P
}

// Cases that make the longest texts: stresses of a million give invariants of
// some 1e17 and more, written with all their digits.
struct FitCase {
  // One input set, in calculation order, meant to produce the longest texts.
  std::string name;
  Program program;
  std::array<std::string, 12> texts;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class TriaxWholeText : public ::testing::TestWithParam<FitCase> {};

// Every text must fit in each window, with the longest results and with the defaults again after
// Reset.
TEST_P(TriaxWholeText, EveryWindowShowsEveryTextWhole) {
  const FitCase& c = GetParam();
  resmat::SetDecimalSeparator('.');
  OpeningWindow opening(c.program);
  opening.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
  EXPECT_EQ(TextsThatDoNotFit(&opening), std::vector<std::string>{});

  Click(&opening, "startButton");
  CalculatorWindow* calc = opening.calculator();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
  EXPECT_EQ(TextsThatDoNotFit(calc), std::vector<std::string>{}) << "before Calcular";
  TypeInputs(calc, c.texts);
  // A large yield stress gives long safety factors too.
  if (calc->yieldBox()) Type(calc, "yieldStressBox", "1E+15");
  Click(calc, "calculateButton");
  Settle();
  if (calc->yieldBox()) {
    EXPECT_GE(Text(calc, "nvmBox").size(), 13u);
  }
  // The case does make the longest texts a result shows: twelve digits
  // before the point, the sign and the decimals (larger ones take the
  // exponent form, which is shorter).
  size_t longest = 0;
  for (const ResultRow& row : ResultRows(c.program))
    longest = std::max(longest, Text(calc, ResultBoxName(row.key).c_str()).size());
  // Twelve digits, a sign, the point and three decimals make 17 characters, so 16 shows the case
  // reaches that length.
  EXPECT_GE(longest, 16u);
  EXPECT_EQ(TextsThatDoNotFit(calc), std::vector<std::string>{});

  Click(calc, "graphicsButton");
  MohrWindow* mohr = calc->mohrWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mohr));
  EXPECT_EQ(TextsThatDoNotFit(mohr), std::vector<std::string>{});
  Click(mohr, "returnButton");
  Settle();

  // Back to short texts: the boxes narrow again with them.
  calc->Reset();
  Click(calc, "calculateButton");
  Settle();
  EXPECT_EQ(TextsThatDoNotFit(calc), std::vector<std::string>{});
}

// The second stress case uses a zero set of angles with the normal (0.6, 0.8, 0), a unit vector
// since 0.36 + 0.64 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriaxWholeText,
    ::testing::Values(FitCase{"stress_millions",
                              Program::Stress,
                              {"1000000", "500000", "-800000", "300000", "-200000", "400000", "30",
                               "80", "62.04", "0.00", "0.00", "0.00"}},
                      FitCase{"stress_millions_by_normal",
                              Program::Stress,
                              {"-1000000", "-500000", "800000", "-300000", "200000", "-400000", "0",
                               "0", "0", "0.6", "0.8", "0"}},
                      FitCase{"strain_millions",
                              Program::Strain,
                              {"1000000", "500000", "-800000", "300000", "-200000", "400000",
                               "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace triax

namespace triax {
namespace {

// Rows of the picture that hold a pixel of the outer circle's blue (drawn
// smooth, so near blue).
int BlueRows(const QImage& image) {
  // A row counts once, at its first near-blue pixel. The break stops the scan of that row.
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Near blue means blue above 150 with red and green below 120, which allows for the smoothed
      // edges.
      if (c.blue() > 150 && c.red() < 120 && c.green() < 120) {
        ++rows;
        break;
      }
    }
  return rows;
}

TEST(TriaxMohrWindow, TheFigureGrowsWithTheWindow) {
  // The stress defaults calculated directly, without any window.
  const resmat::Calculation calculation = Calculate(
      Program::Stress,
      {"120", "55", "-85", "-55", "33", "-75", "30", "80", "62.04", "0.00", "0.00", "0.00"});
  ASSERT_EQ(calculation.fault, "");
  // A Mohr window with no parent and a state set directly, so it shows the circles without any
  // calculator.
  MohrWindow mohr(nullptr);
  mohr.SetState(StateDataFrom(Program::Stress, calculation));
  mohr.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mohr));
  const int opening = BlueRows(mohr.figure()->grab().toImage());
  EXPECT_GT(opening, 100);
  mohr.resize(mohr.size() * 2);
  resmat::testing::Settle();
  // Doubling the window must make the circles taller: with 200 blue rows at first, more than 300
  // are needed after the resize.
  EXPECT_GT(BlueRows(mohr.figure()->grab().toImage()), opening * 3 / 2);
}

}  // namespace
}  // namespace triax
