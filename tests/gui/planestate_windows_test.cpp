// The windows of planestate driven as a user would: the opening window, both
// calculators, the Mohr window and the way back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/core/gauge_rosette.h"
#include "planestate/core/rosette.h"
#include "planestate/ui/gauge_window.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/opening_window.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/program.h"
#include "planestate/ui/rosette_window.h"
#include "tests/gui/gui_support.h"

namespace planestate {
namespace {

using resmat::testing::Click;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::Settle;
using resmat::testing::Text;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;
using Texts = std::map<std::string, std::string>;

// The order is the declared input order: Defaults pairs each name with Inputs(calculator) by
// position, and InputRowsCarryTheCalculationsKeys pairs it with InputKeys the same way, so
// reordering this list breaks both.
const std::vector<const char*> kUsualInputs = {
    "sigmaXBox", "sigmaZBox", "tauXZBox", "planeAngleBox", "elasticModulusBox", "poissonRatioBox"};
// The three gauge angles, then the three readings in the same a, b, c order, then E and ν; the
// gauge tests and the copied rows rely on this order.
const std::vector<const char*> kGaugeInputs = {"angleABox",         "angleBBox",      "angleCBox",
                                               "readingABox",       "readingBBox",    "readingCBox",
                                               "elasticModulusBox", "poissonRatioBox"};
// Each of σ and τ for faces a, b and c, then the two angles, the plane angle, E and ν, in the
// declared order that Defaults and InputKeys index by position.
const std::vector<const char*> kRosetteInputs = {
    "sigmaABox", "sigmaBBox", "sigmaCBox",     "tauABox",           "tauBBox",        "tauCBox",
    "alfaBox",   "betaBox",   "planeAngleBox", "elasticModulusBox", "poissonRatioBox"};

// The usual calculator with its default inputs (the worked example): the
// stresses and their equivalent group need no E.
const Texts kUsualStressResults = {{"sigma1Box", "144.509"},    {"sigma2Box", "-109.509"},
                                   {"teta1Box", "18.097"},      {"teta2Box", "108.097"},
                                   {"planeSigmaBox", "92.500"}, {"planeTauBox", "102.500"},
                                   {"maxShearBox", "127.009"},  {"vonMisesBox", "220.681"},
                                   {"trescaBox", "254.018"},    {"absMaxShearBox", "127.009"}};
// Both groups: the stresses plus the strains that need E. The safety factor boxes are absent
// because no yield stress is typed, so ExpectResults requires them to be empty. Traced: the centre
// is (120 − 85)/2 = 17.5 and the radius is √(102.5² + 75²) = 127.009, which gives σ1 = 144.509 and
// σ2 = −109.509. Because σ2 < 0, Tresca is σ1 − σ2 = 254.018.
const Texts kUsualDefaultResults = {
    {"sigma1Box", "144.509"},    {"sigma2Box", "-109.509"},    {"teta1Box", "18.097"},
    {"teta2Box", "108.097"},     {"planeSigmaBox", "92.500"},  {"planeTauBox", "102.500"},
    {"maxShearBox", "127.009"},  {"epsXBox", "6.929E-05"},     {"epsZBox", "-5.762E-05"},
    {"gamaXZBox", "-9.286E-05"}, {"planeEpsBox", "5.226E-05"}, {"planeGamaBox", "1.269E-04"},
    {"eps1Box", "8.446E-05"},    {"eps2Box", "-7.279E-05"},    {"vonMisesBox", "220.681"},
    {"trescaBox", "254.018"},    {"absMaxShearBox", "127.009"}};

// The rosette with its default inputs (the worked example).
const Texts kRosetteStressResults = {
    {"sigma1Box", "315.470"},     {"sigma2Box", "84.530"},      {"teta1Box", "15.000"},
    {"teta2Box", "105.000"},      {"planeSigmaBox", "257.735"}, {"planeTauBox", "100.000"},
    {"maxShearBox", "115.470"},   {"faceSigmaABox", "100.000"}, {"faceSigmaBBox", "200.000"},
    {"faceSigmaCBox", "300.000"}, {"faceTauABox", "-57.735"},   {"faceTauBBox", "115.470"},
    {"faceTauCBox", "-57.735"},   {"vonMisesBox", "282.843"},   {"trescaBox", "315.470"},
    {"absMaxShearBox", "157.735"}};
// Kept apart from the stresses so a fault at the strains can check these boxes alone. In the
// stresses above, σ2 = 84.530 > 0, so Tresca equals σ1 and the absolute maximum shear is σ1/2 =
// 157.735, while the in-plane value is (σ1 − σ2)/2 = 115.470.
const Texts kRosetteStrainResults = {{"epsABox", "4.762E-03"},     {"epsBBox", "6.667E-02"},
                                     {"epsCBox", "1.286E-01"},     {"gamaABox", "-7.148E-02"},
                                     {"gamaBBox", "1.430E-01"},    {"gamaCBox", "-7.148E-02"},
                                     {"eps1Box", "1.381E-01"},     {"eps2Box", "-4.815E-03"},
                                     {"planeEpsBox", "1.024E-01"}, {"planeGamaBox", "1.238E-01"}};

// Every result box of a window by its name, with its text.
Texts Results(QWidget* window) {
  // Keyed by objectName. Two result boxes with the same name would collapse into one entry.
  Texts texts;
  // Input boxes are QLineEdits too. Only the ResultBox subclass passes the dynamic_cast, so typed
  // values never count as results.
  for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    if (dynamic_cast<resmat::ResultBox*>(edit))
      texts[edit->objectName().toStdString()] = edit->text().toStdString();
  return texts;
}

// The texts of the named boxes, read through Text, in a map that compares equal to Defaults' map
// when every box shows its default.
Texts Inputs(QWidget* window, const std::vector<const char*>& names) {
  Texts texts;
  for (const char* name : names) texts[name] = Text(window, name);
  return texts;
}

// Inputs(calculator) here is the calculator's declared input list, which carries caption and
// defaultText, and not the window reader above. Entry i of names must therefore be the box of
// declared input i.
Texts Defaults(Calculator calculator, const std::vector<const char*>& names) {
  Texts texts;
  for (std::size_t i = 0; i < names.size(); ++i)
    texts[names[i]] = Inputs(calculator)[i].defaultText;
  return texts;
}

// Every box of `expected` holds its text; every other result box is empty.
void ExpectResults(QWidget* window, const Texts& expected) {
  // Walks the window's result boxes, not `expected`. A box missing from `expected` must be empty,
  // and a name in `expected` that no result box has is never looked at.
  for (const auto& [name, text] : Results(window)) {
    const auto wanted = expected.find(name);
    EXPECT_EQ(text, wanted == expected.end() ? "" : wanted->second) << name;
  }
}

// std::map::insert keeps a's text when both maps hold the same key. The maps merged here share no
// keys.
Texts Merge(Texts a, const Texts& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Turns each recorded drawing operation into a string, so two paints compare with EXPECT_EQ and
// show which operation differs.
std::vector<std::string> Describe(const resmat::RecordingCanvas& canvas) {
  std::vector<std::string> ops;
  for (const auto& op : canvas.Ops()) ops.push_back(resmat::Describe(op));
  return ops;
}

// Every test builds and shows a fresh OpeningWindow. The calculators and the Mohr window are
// reached only through its accessors, so a test starts with no state left by another.
class PlaneStateWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    opening.show();
    // ASSERT in SetUp ends the test at once if the window never appears, instead of clicking an
    // unseen window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
  }
  PlaneStateWindow* OpenUsual() {
    Click(&opening, "startPlaneStateButton");
    Settle();
    return opening.PlaneState();
  }
  RosetteWindow* OpenRosette() {
    Click(&opening, "startRosetteButton");
    Settle();
    return opening.Rosette();
  }
  GaugeWindow* OpenGauges() {
    Click(&opening, "startGaugesButton");
    Settle();
    return opening.Gauges();
  }
  // The Gauges case breaks out to the return after the switch. That same return also serves any
  // value outside the three named ones.
  CalculatorWindow* Open(Calculator calculator) {
    switch (calculator) {
      case Calculator::PlaneState:
        return OpenUsual();
      case Calculator::Rosette:
        return OpenRosette();
      case Calculator::Gauges:
        break;
    }
    return OpenGauges();
  }
  // Opens the Mohr window and lets it paint.
  MohrWindow* OpenMohr(QWidget* calculator) {
    // The graphicsButton lives on the calculator, but the figure shown is the opening window's
    // single Mohr window.
    Click(calculator, "graphicsButton");
    // EXPECT rather than ASSERT: this is a helper returning a value, so a failure is recorded and
    // the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(opening.Mohr()));
    // repaint paints at once rather than scheduling a paint. This keeps LastPaintDrewPrincipal and
    // LastFault current when the caller reads them.
    opening.Mohr()->Figure()->repaint();
    return opening.Mohr();
  }
  // What the Mohr window's paint draws now.
  std::vector<std::string> MohrPaint() {
    // Paints into a recording canvas instead of the screen, so what the window would draw can be
    // compared operation by operation.
    resmat::RecordingCanvas canvas;
    opening.Mohr()->Paint(canvas);
    return Describe(canvas);
  }
  static std::vector<std::string> FigureOf(const PlaneStateData& data) {
    resmat::RecordingCanvas canvas;
    // The false argument leaves out the principal stresses' construction, as in the figure's first
    // paint. It serves as the reference the window's paint must match.
    DrawMohrFigure(canvas, data, false);
    return Describe(canvas);
  }
  OpeningWindow opening;
};

TEST_F(PlaneStateWindows, UsualCalculatorShowsDefaultsAndTheirResults) {
  PlaneStateWindow* window = OpenUsual();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isModal());
  // Before any Calcular the boxes hold the declared defaults and every result box is empty.
  EXPECT_EQ(Inputs(window, kUsualInputs), Defaults(Calculator::PlaneState, kUsualInputs));
  ExpectResults(window, {});
  Click(window, "calculateButton");
  ExpectResults(window, kUsualDefaultResults);
}

struct PlaneCase {
  const char* name;
  const char* teta;
  const char* sigma;
  const char* tau;
};
// gtest finds this PrintTo by argument lookup and prints the case name in failure output instead
// of raw bytes.
void PrintTo(const PlaneCase& c, std::ostream* out) { *out << c.name; }

class GivenPlane : public PlaneStateWindows, public ::testing::WithParamInterface<PlaneCase> {};

// θ = 0 is the x face, θ = 90 the z face, θ = teta1 the plane of σ1.
TEST_P(GivenPlane, ShowsTheStressesOfThatPlane) {
  PlaneStateWindow* window = OpenUsual();
  // The remaining inputs keep their defaults, so the x face shows σx = 120 and the z face σz =
  // −85.
  Type(window, "planeAngleBox", GetParam().teta);
  Click(window, "calculateButton");
  EXPECT_EQ(Text(window, "planeSigmaBox"), GetParam().sigma);
  EXPECT_EQ(Text(window, "planeTauBox"), GetParam().tau);
}

// The three names become the suffixes of the test names through the last argument.
INSTANTIATE_TEST_SUITE_P(Planes, GivenPlane,
                         ::testing::Values(PlaneCase{"XFace", "0", "120.000", "-75.000"},
                                           PlaneCase{"ZFace", "90", "-85.000", "75.000"},
                                           // the angle typed to 7 digits: τ is small, not
                                           // zero, and shows so
                                           PlaneCase{"PlaneOfSigma1", "18.0966037", "144.509",
                                                     "2.093E-07"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneStateWindows, AFaultEmptiesTheResultsOfTheUsualCalculatorItDidNotReach) {
  PlaneStateWindow* window = OpenUsual();
  // Records the fault messages raised from here on. The three messages below all come after this
  // line.
  FaultRecorder recorder;
  Click(window, "calculateButton");
  // An empty σx fails before any result is computed, so every result box, stresses included, is
  // emptied.
  Type(window, "sigmaXBox", "");
  Click(window, "calculateButton");
  ExpectResults(window, {});
  Click(window, "graphicsButton");
  // After a fault the Mohr window has no state to draw.
  EXPECT_FALSE(opening.Mohr()->State());
  Click(opening.Mohr(), "returnButton");
  // σx is still empty here, so this click raises the second SigmaX message of the list below.
  Click(window, "calculateButton");  // the results come back with a valid input ...
  Type(window, "sigmaXBox", "120");
  Click(window, "calculateButton");
  ExpectResults(window, kUsualDefaultResults);
  // A fault at the strains empties them; the stresses need no E and stay.
  Type(window, "elasticModulusBox", "0");
  Click(window, "calculateButton");
  ExpectResults(window, kUsualStressResults);
  // The valid click after σx is set to 120 adds no message. That is why exactly these three
  // appear, in click order.
  EXPECT_EQ(recorder.messages,
            (std::vector<std::string>{
                "SigmaX: '' não é um número válido.", "SigmaX: '' não é um número válido.",
                "Módulo de elasticidade: deve ser maior que zero (valor: 0)."}));
}

// `input` indexes the calculator's declared inputs and the name list returned by InputNames alike.
struct BoxCase {
  Calculator calculator;
  std::size_t input;
};
void PrintTo(const BoxCase& c, std::ostream* out) {
  *out << (c.calculator == Calculator::PlaneState ? "usual " : "rosette ")
       << Inputs(c.calculator)[c.input].caption;
}

class MessageNamesTheBox : public PlaneStateWindows,
                           public ::testing::WithParamInterface<BoxCase> {};

// Any calculator other than PlaneState and Rosette gets the gauge names.
const std::vector<const char*>& InputNames(Calculator calculator) {
  return calculator == Calculator::PlaneState ? kUsualInputs
         : calculator == Calculator::Rosette  ? kRosetteInputs
                                              : kGaugeInputs;
}

TEST_P(MessageNamesTheBox, ThatHoldsTheBadText) {
  const auto [calculator, input] = GetParam();
  CalculatorWindow* window = Open(calculator);
  const auto& names = InputNames(calculator);
  // "1,5x" has trailing letters, so it is not a number under either decimal separator.
  Type(window, names[input], "1,5x");
  FaultRecorder recorder;
  // Away from the bad box, as after typing in another one.
  Find<QLineEdit>(window, names[input == 0 ? 1 : 0])->setFocus();
  Click(window, "calculateButton");
  // The message names the box by the caption beside it.
  std::string box = names[input];
  // The label's name comes from the box's name with its last three letters replaced by "Label",
  // e.g. "sigmaXBox" becomes "sigmaXLabel". `box` is a copy, so names[input] is untouched.
  const std::string caption =
      Find<QLabel>(window, (box.replace(box.size() - 3, 3, "Label")).c_str())->text().toStdString();
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{caption + ": '1,5x' não é um número válido."});
  // The user is taken to the box, its text selected for retyping.
  auto* bad = Find<QLineEdit>(window, names[input]);
  EXPECT_EQ(QApplication::focusWidget(), bad);
  EXPECT_EQ(bad->selectedText(), "1,5x");
}

// One case for each declared input of each of the three calculators, as many as Inputs(c) lists.
std::vector<BoxCase> EveryInputBox() {
  std::vector<BoxCase> cases;
  for (Calculator c : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges})
    for (std::size_t i = 0; i < Inputs(c).size(); ++i) cases.push_back({c, i});
  return cases;
}

// Names such as "Usual3" or "Rosette10": the calculator and the index of the input.
INSTANTIATE_TEST_SUITE_P(EveryInput, MessageNamesTheBox, ::testing::ValuesIn(EveryInputBox()),
                         [](const auto& info) {
                           const Calculator c = info.param.calculator;
                           return std::string(c == Calculator::PlaneState ? "Usual"
                                              : c == Calculator::Rosette  ? "Rosette"
                                                                          : "Gauges") +
                                  std::to_string(info.param.input);
                         });

// A yield stress that is not a positive number takes the user to its box.
TEST_F(PlaneStateWindows, ABadYieldStressTakesTheUserToItsBox) {
  // Each calculator is opened, checked and closed with "Fechar" in turn, so the next Open starts
  // from the opening window.
  for (const Calculator calculator :
       {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    CalculatorWindow* window = Open(calculator);
    // −10 is a valid number but not positive, so this fault comes from the yield stress's own
    // rule, not from parsing.
    Type(window, "yieldStressBox", "-10");
    FaultRecorder recorder;
    // Focus starts on the first input box, away from the yield stress, so the focus check proves
    // the move.
    Find<QLineEdit>(window, InputNames(calculator)[0])->setFocus();
    Click(window, "calculateButton");
    EXPECT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(window, "yieldStressBox"));
    Click(window, "closeButton");
    Settle();
  }
}

// The declared input rows carry the keys the calculation places its faults
// by: every input's key of the command line, and the yield stress's.
TEST_F(PlaneStateWindows, InputRowsCarryTheCalculationsKeys) {
  for (const Calculator calculator :
       {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    CalculatorWindow* window = Open(calculator);
    std::map<std::string, std::string> boxes;  // the box of each key
    // Rows without a box are skipped. The map holds the objectName of each keyed box.
    for (const resmat::CalculatorRow& row : window->Rows()->InputRows())
      if (row.box) boxes[row.key] = row.box->objectName().toStdString();
    for (std::size_t i = 0; i < InputKeys(calculator).size(); ++i)
      EXPECT_EQ(boxes[InputKeys(calculator)[i]], InputNames(calculator)[i]);
    EXPECT_EQ(boxes[kYieldKey], "yieldStressBox");
    Click(window, "closeButton");
    Settle();
  }
}

TEST_F(PlaneStateWindows, ReturningFromTheMohrWindowKeepsInputsAndResults) {
  PlaneStateWindow* window = OpenUsual();
  Type(window, "sigmaXBox", "100");
  Type(window, "tauXZBox", "50");
  Click(window, "calculateButton");
  // Snapshot of the results before the Mohr window opens, compared after the return.
  const Texts results = Results(window);
  MohrWindow* mohr = OpenMohr(window);
  EXPECT_TRUE(mohr->isVisible());
  // An empty LastFault means the figure's paint raised no fault.
  EXPECT_EQ(mohr->Figure()->LastFault(), "");
  Click(mohr, "returnButton");
  Settle();
  EXPECT_FALSE(mohr->isVisible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Text(window, "sigmaXBox"), "100");
  EXPECT_EQ(Text(window, "tauXZBox"), "50");
  EXPECT_EQ(Results(window), results);
}

// An input edited after "Calcular": the figure says the results are those
// of the inputs before, and draws nothing of them; "Calcular" draws the
// edited state.
TEST_F(PlaneStateWindows, FigureAfterAnEditShowsTheNoticeUntilCalcular) {
  PlaneStateWindow* window = OpenUsual();
  Type(window, "sigmaXBox", "100");
  Type(window, "tauXZBox", "50");
  Click(window, "calculateButton");
  // Editing after Calcular leaves the old results on view but marks them as belonging to the
  // inputs before.
  Type(window, "sigmaXBox", "7");
  MohrWindow* mohr = OpenMohr(window);
  EXPECT_EQ(mohr->Figure()->Notice(), resmat::CalculatorRows::OldResultsText());
  EXPECT_FALSE(mohr->State());
  // With no state there is nothing for the construction, so its button is disabled.
  EXPECT_FALSE(Find<QPushButton>(mohr, "principalStressesButton")->isEnabled());
  Click(mohr, "returnButton");
  Settle();

  Click(window, "calculateButton");
  // OpenMohr returns the same MohrWindow each time, so `mohr` still points at it.
  OpenMohr(window);
  EXPECT_EQ(mohr->Figure()->Notice(), "");
  ASSERT_TRUE(mohr->State());
  EXPECT_EQ(mohr->State()->sigmaRef, 7);  // the edited state, as typed
  EXPECT_EQ(mohr->State()->tauRef, 50);
  const std::vector<std::string> paint = MohrPaint();
  // The window's paint must match DrawMohrFigure of its own state without the construction, drawn
  // with no window involved.
  EXPECT_EQ(paint, FigureOf(*mohr->State()));
  // Its numbers are written as the result boxes show them.
  resmat::RecordingCanvas canvas;
  mohr->Paint(canvas);
  // Each text must be drawn exactly once and spelt as its result box shows it.
  EXPECT_EQ(canvas.Texts(Text(window, "sigma1Box")).size(), 1u);
  EXPECT_EQ(canvas.Texts(Text(window, "sigma2Box")).size(), 1u);
  EXPECT_EQ(canvas.Texts("\u03c3 = " + Text(window, "planeSigmaBox")).size(), 1u);
  EXPECT_EQ(canvas.Texts("\u03c4 = " + Text(window, "planeTauBox")).size(), 1u);
  EXPECT_EQ(mohr->Figure()->LastFault(), "");
}

TEST_F(PlaneStateWindows, MohrWindowBeforeAnyCalculationSaysSo) {
  PlaneStateWindow* window = OpenUsual();
  MohrWindow* mohr = OpenMohr(window);
  EXPECT_FALSE(mohr->State());
  EXPECT_EQ(mohr->Figure()->LastFault(), "");
  EXPECT_FALSE(Find<QPushButton>(mohr, "principalStressesButton")->isEnabled());
  resmat::RecordingCanvas canvas;
  mohr->Paint(canvas);
  // One operation only: the sentence, with no axes or circle.
  ASSERT_EQ(canvas.Ops().size(), 1u);
  const auto sentence = canvas.Texts(kNoCalculationYet);
  ASSERT_EQ(sentence.size(), 1u);
  // Centred: as far from the left edge as its end is from the right one.
  const QFontMetrics metrics(resmat::MapFont("arial", sentence[0].state.fontSize));
  const int width = metrics.horizontalAdvance(QString::fromUtf8(kNoCalculationYet));
  const int left = sentence[0].points[0].x;
  // Equal margins: left ≈ kPlotWidth − (left + width), which means left ≈ (kPlotWidth − width)/2,
  // within 1 px of rounding.
  EXPECT_NEAR(left, kPlotWidth - (left + width), 1);
  // A positive left margin also shows that the sentence is narrower than the plot.
  EXPECT_GT(left, 0);
}

TEST_F(PlaneStateWindows, RetornarEmptiesTheResultsAndReopeningShowsDefaults) {
  PlaneStateWindow* window = OpenUsual();
  Type(window, "sigmaXBox", "7");
  Click(window, "calculateButton");
  // "Retornar" hides the calculator and clears its results. The inputs are reset only at the next
  // opening.
  Click(window, "returnButton");
  Settle();
  EXPECT_FALSE(window->isVisible());
  ExpectResults(window, {});
  EXPECT_EQ(Text(window, "sigmaXBox"), "7");  // inputs untouched until the next opening
  OpenUsual();
  EXPECT_EQ(Text(window, "sigmaXBox"), "120");
  // The reopened calculator has no calculation, so the Mohr window has nothing to draw.
  EXPECT_FALSE(OpenMohr(window)->State());
}

struct CalculatorCase {
  const char* name;
  Calculator calculator;
};
void PrintTo(const CalculatorCase& c, std::ostream* out) { *out << c.name; }

class Reopening : public PlaneStateWindows, public ::testing::WithParamInterface<CalculatorCase> {};

// Closed with "Fechar" after a calculation, a calculator opens again with its
// defaults and no results, so nothing on view belongs to another calculation.
TEST_P(Reopening, ShowsTheDefaultsAndNoResults) {
  const Calculator calculator = GetParam().calculator;
  const auto& names = calculator == Calculator::PlaneState ? kUsualInputs
                      : calculator == Calculator::Rosette  ? kRosetteInputs
                                                           : kGaugeInputs;
  CalculatorWindow* window = Open(calculator);
  // names[1] is the second input of each calculator, so the typed 17 differs from its default.
  Type(window, names[1], "17");
  Type(window, "yieldStressBox", "250");
  Click(window, "calculateButton");
  Click(window, "closeButton");
  Settle();
  EXPECT_FALSE(window->isVisible());
  // Reopening gives back the same window object, not a new one, so resetting its boxes is that
  // window's own work.
  EXPECT_EQ(Open(calculator), window);
  EXPECT_EQ(Inputs(window, names), Defaults(calculator, names));
  // The yield stress's default is empty, unlike the other inputs.
  EXPECT_EQ(Text(window, "yieldStressBox"), "");
  ExpectResults(window, {});
  EXPECT_FALSE(OpenMohr(window)->State());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, Reopening,
                         ::testing::Values(CalculatorCase{"Usual", Calculator::PlaneState},
                                           CalculatorCase{"Rosette", Calculator::Rosette},
                                           CalculatorCase{"Gauges", Calculator::Gauges}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneStateWindows, EachCalculatorDrawsItsOwnState) {
  PlaneStateWindow* usual = OpenUsual();
  Click(usual, "calculateButton");
  MohrWindow* mohr = OpenMohr(usual);
  ASSERT_TRUE(mohr->State());
  EXPECT_EQ(mohr->State()->calculator, Calculator::PlaneState);
  // sigmaRef is the reference face's σ: σx for the usual calculator.
  EXPECT_EQ(mohr->State()->sigmaRef, 120);  // σx as typed
  Click(mohr, "returnButton");
  // The calculator is closed so the opening window can start the rosette. The Mohr window then
  // receives the rosette's state.
  Click(usual, "closeButton");
  RosetteWindow* rosette = OpenRosette();
  Click(rosette, "calculateButton");
  OpenMohr(rosette);
  ASSERT_TRUE(mohr->State());
  EXPECT_EQ(mohr->State()->calculator, Calculator::Rosette);
  // For the rosette the reference point is face c: σc = 300 and τc = −57.735, formatted by
  // ShownStress as the result boxes show them.
  EXPECT_EQ(ShownStress(*mohr->State(), mohr->State()->sigmaRef), "300.000");  // σc
  EXPECT_EQ(ShownStress(*mohr->State(), mohr->State()->tauRef), "-57.735");    // τc
  EXPECT_EQ(mohr->Figure()->LastFault(), "");
}

// The construction, once asked for, stays on view through repaints and
// resizes, and a figure saved then holds it; the next opening of the window
// shows the circle alone.
TEST_F(PlaneStateWindows, PrincipalStressesStayOnViewThroughRepaintsAndResizes) {
  using resmat::testing::SaveFigureAs;
  PlaneStateWindow* window = OpenUsual();
  Click(window, "calculateButton");
  MohrWindow* mohr = OpenMohr(window);
  // The first paint after opening shows the circle alone.
  EXPECT_FALSE(mohr->LastPaintDrewPrincipal());
  Click(mohr, "principalStressesButton");
  EXPECT_TRUE(mohr->LastPaintDrewPrincipal());
  mohr->Figure()->repaint();
  EXPECT_TRUE(mohr->LastPaintDrewPrincipal());
  // Grows the window by 200 × 150 so the figure is drawn at a new size.
  mohr->resize(mohr->size() + QSize(200, 150));
  Settle();
  mohr->Figure()->repaint();
  EXPECT_TRUE(mohr->LastPaintDrewPrincipal());

  // Saved after the resize: the same figure as with the construction drawn
  // into the box's new size, and more than the circle alone.
  QTemporaryDir dir;
  const std::string saved = dir.filePath("after-resize.png").toStdString();
  ASSERT_TRUE(SaveFigureAs(mohr->FigureSaver(), saved));
  // The figure's size after the resize. Both reference pictures are drawn at this size.
  const QSize size = mohr->Figure()->size();
  // Draws the state straight through DrawMohrFigure onto an image filled with the figure's
  // background, with or without the construction.
  const auto picture = [&](bool principal) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(resmat::ToQColor(mohr_colors::kBackground));
    QPainter painter(&image);
    resmat::QtCanvas canvas(painter);
    DrawMohrFigure(canvas, *mohr->State(), principal, {size.width(), size.height()});
    return image;
  };
  QImage file(QString::fromStdString(saved));
  ASSERT_EQ(file.size(), size);
  // Converted to the same pixel format as the reference images so DifferentPixels compares like
  // with like.
  file = file.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(resmat::testing::DifferentPixels(file, picture(true)), 0);
  // More than 100 differing pixels against the circle alone shows that the construction is really
  // in the file.
  EXPECT_GT(resmat::testing::DifferentPixels(file, picture(false)), 100);

  Click(mohr, "returnButton");
  OpenMohr(window);
  // A new opening of the Mohr window forgets the construction.
  EXPECT_FALSE(mohr->LastPaintDrewPrincipal());
}

// "Salvar figura…" is disabled while the window has no calculation to draw.
TEST_F(PlaneStateWindows, SalvarFiguraWaitsForAFigure) {
  PlaneStateWindow* window = OpenUsual();
  MohrWindow* mohr = OpenMohr(window);
  ASSERT_FALSE(mohr->State());
  // With no state there is nothing to write, so the button waits.
  EXPECT_FALSE(Find<QPushButton>(mohr, "saveFigureButton")->isEnabled());
  Click(mohr, "returnButton");
  Click(window, "calculateButton");
  OpenMohr(window);
  EXPECT_TRUE(Find<QPushButton>(mohr, "saveFigureButton")->isEnabled());
}

TEST_F(PlaneStateWindows, PrincipalStressesOfAPrincipalFaceDrawWithoutAMessage) {
  PlaneStateWindow* window = OpenUsual();
  // τxz = 0 makes the x face principal: σ1 = σx = 120 and the reference point lies on the σ axis.
  Type(window, "tauXZBox", "0");
  Click(window, "calculateButton");  // σ1 = σx = 120 and τxz = 0
  MohrWindow* mohr = OpenMohr(window);
  FaultRecorder recorder;
  Click(mohr, "principalStressesButton");
  // The construction for a face already principal must draw without raising a fault message.
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_TRUE(mohr->LastPaintDrewPrincipal());
}

TEST_F(PlaneStateWindows, RosetteShowsDefaultsAndTheirResults) {
  RosetteWindow* window = OpenRosette();
  EXPECT_TRUE(window->isVisible());
  // The rosette's defaults include "10E+10" in the τ boxes. As the comments below show, that value
  // leaves a face's value out of the given set.
  EXPECT_EQ(Inputs(window, kRosetteInputs), Defaults(Calculator::Rosette, kRosetteInputs));
  ExpectResults(window, {});
  Click(window, "calculateButton");
  ExpectResults(window, Merge(kRosetteStressResults, kRosetteStrainResults));
}

TEST_F(PlaneStateWindows, RosetteRefusesAnUndeterminedSetAndShowsNoResult) {
  RosetteWindow* window = OpenRosette();
  Click(window, "calculateButton");
  // Recording starts after the first, valid Calcular, so only the refused set's message is seen.
  FaultRecorder recorder;
  // With σc left out, only σa and σb remain, too few to determine the state.
  Type(window, "sigmaCBox", "10E+10");  // σa and σb only
  Click(window, "calculateButton");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{kUndeterminedState});
  ExpectResults(window, {});
}

TEST_F(PlaneStateWindows, RosetteSolvesASetOutsideTheTable) {
  RosetteWindow* window = OpenRosette();
  // σa τb τc of the default state, a set the table does not list.
  Type(window, "sigmaBBox", "10E+10");
  Type(window, "sigmaCBox", "10E+10");
  Type(window, "tauBBox", "115.4700538");
  Type(window, "tauCBox", "-57.7350269");
  Click(window, "calculateButton");
  ExpectResults(window, Merge(kRosetteStressResults, kRosetteStrainResults));
  // σa σb τc cannot tell the two mirror faces of this isosceles triangle apart.
  FaultRecorder recorder;
  // σa, σb and τc: the given set that cannot tell the mirror faces apart, refused with no result
  // on view.
  Type(window, "sigmaBBox", "200");
  Type(window, "tauBBox", "10E+10");
  Click(window, "calculateButton");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{kUndeterminedForAngles});
  ExpectResults(window, {});
}

// A fault at the strains keeps the new stresses and shows no strain of the
// calculation before; the figure draws the stresses on view.
TEST_F(PlaneStateWindows, RosetteFaultAtTheStrainsEmptiesTheStrains) {
  RosetteWindow* window = OpenRosette();
  Click(window, "calculateButton");
  FaultRecorder recorder;
  // A new σb with E = 0: the stresses are recomputed with 250 and the strain step fails.
  Type(window, "sigmaBBox", "250");
  Type(window, "elasticModulusBox", "0");
  Click(window, "calculateButton");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{
                                   "Módulo de elasticidade: deve ser maior que zero (valor: 0)."});
  const Texts results = Results(window);
  EXPECT_EQ(results.at("faceSigmaBBox"), "250.000");
  // No strain of the earlier calculation is left next to the new stresses.
  for (const auto& [name, text] : kRosetteStrainResults) EXPECT_EQ(results.at(name), "") << name;
  for (const auto& [name, text] : kRosetteStressResults) EXPECT_NE(results.at(name), "") << name;
  MohrWindow* mohr = OpenMohr(window);
  ASSERT_TRUE(mohr->State());
  // The figure draws the new stresses, not the state of the first Calcular.
  EXPECT_EQ(ShownStress(*mohr->State(), mohr->State()->sigma1), results.at("sigma1Box"));
}

TEST_F(PlaneStateWindows, DefaultsFollowACommaSeparator) {
  // The separator is global. It is set back to '.' right after the texts are read, so later tests
  // see the usual one.
  resmat::SetDecimalSeparator(',');
  PlaneStateWindow* window = OpenUsual();
  EXPECT_EQ(Text(window, "poissonRatioBox"), "0,3");
  Click(window, "calculateButton");
  const std::string eps1 = Text(window, "eps1Box");
  const std::string sigma = Text(window, "planeSigmaBox");
  resmat::SetDecimalSeparator('.');
  // The default ν "0.3" is shown as "0,3", and results use a comma too, also in exponent form.
  EXPECT_EQ(eps1, "8,446E-05");
  EXPECT_EQ(sigma, "92,500");
}

TEST_F(PlaneStateWindows, OpeningPicturesAreDrawn) {
  // Each picture is painted at once so its paint count and last fault are current.
  opening.PlaneStatePicture()->repaint();
  opening.RosettePicture()->repaint();
  opening.GaugesPicture()->repaint();
  EXPECT_GE(opening.PlaneStatePicture()->PaintCount(), 1);
  EXPECT_GE(opening.RosettePicture()->PaintCount(), 1);
  EXPECT_GE(opening.GaugesPicture()->PaintCount(), 1);
  EXPECT_EQ(opening.PlaneStatePicture()->LastFault(), "");
  EXPECT_EQ(opening.RosettePicture()->LastFault(), "");
  EXPECT_EQ(opening.GaugesPicture()->LastFault(), "");
}

TEST_F(PlaneStateWindows, EveryWindowHasItsTitle) {
  EXPECT_EQ(opening.windowTitle().toStdString(), "Estado plano de tensão e deformação");
  // The calculators and the Mohr window exist before any is opened, so their titles can be read
  // straight away.
  EXPECT_EQ(opening.PlaneState()->windowTitle().toStdString(), "Estado plano de tensões");
  EXPECT_EQ(opening.Rosette()->windowTitle().toStdString(), "Roseta de tensões");
  EXPECT_EQ(opening.Gauges()->windowTitle().toStdString(), "Roseta de extensômetros");
  EXPECT_EQ(opening.Mohr()->windowTitle().toStdString(), "Círculo de Mohr");
}

// The letter after '&' of each button; none repeats within a window.
TEST_F(PlaneStateWindows, NoTwoControlsOfAWindowShareAnAccelerator) {
  // Each window is checked on its own: letters may repeat between windows.
  for (QWidget* window : std::vector<QWidget*>{&opening, opening.PlaneState(), opening.Rosette(),
                                               opening.Gauges(), opening.Mohr()}) {
    std::set<QChar> letters;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      // findChildren also returns buttons of windows nested under this one. Those belong to their
      // own window's check.
      if (button->window() != window) continue;
      const QString text = button->text();
      // The letter after the first '&' is the accelerator. Letters are lowercased so "I" and "i"
      // count as the same.
      const qsizetype at = text.indexOf(QLatin1Char('&'));
      // Skips texts with no '&' or with '&' as the last character.
      if (at < 0 || at + 1 >= text.size()) continue;
      EXPECT_TRUE(letters.insert(text[at + 1].toLower()).second)
          << window->objectName().toStdString() << ": " << text.toStdString();
    }
  }
  // The three start buttons share the word "Iniciar", so each marks a different letter: I, n, c.
  EXPECT_EQ(Find<QPushButton>(&opening, "startPlaneStateButton")->text().toStdString(), "&Iniciar");
  EXPECT_EQ(Find<QPushButton>(&opening, "startRosetteButton")->text().toStdString(), "I&niciar");
  EXPECT_EQ(Find<QPushButton>(&opening, "startGaugesButton")->text().toStdString(), "Ini&ciar");
}

// The gauge rosette with its defaults: a rectangular rosette read in
// microstrain.
const Texts kGaugeResults = {
    {"epsXBox", "6.000E+02"},    {"epsZBox", "2.000E+02"},  {"gamaXZBox", "1.000E+03"},
    {"eps1Box", "9.385E+02"},    {"eps2Box", "-1.385E+02"}, {"tetaPBox", "-34.099"},
    {"gamaMaxBox", "1.077E+03"}, {"sigmaXBox", "145.055"},  {"sigmaZBox", "83.516"},
    {"tauXZBox", "76.923"},      {"sigma1Box", "197.134"},  {"sigma2Box", "31.437"},
    {"vonMisesBox", "183.447"},  {"trescaBox", "197.134"},  {"absMaxShearBox", "98.567"}};

// Traced: readings 600, −100, 200 at 0°, 45°, 90° give εx = 600 and εz = 200 µε. σx = E/(1 −
// ν²)·(εx + νεz) = 200000/0.91 × 660E-06 = 145.055. Both principal stresses are positive, so
// Tresca is σ1 = 197.134 and the absolute maximum shear is σ1/2.
TEST_F(PlaneStateWindows, GaugesShowDefaultsAndTheirResults) {
  GaugeWindow* window = OpenGauges();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isModal());
  EXPECT_EQ(Inputs(window, kGaugeInputs), Defaults(Calculator::Gauges, kGaugeInputs));
  EXPECT_TRUE(Find<QRadioButton>(window, "microstrainUnitButton")->isChecked());
  ExpectResults(window, {});
  Click(window, "calculateButton");
  ExpectResults(window, kGaugeResults);
  // With a yield stress, both safety factors.
  Type(window, "yieldStressBox", "250");
  Click(window, "calculateButton");
  ExpectResults(
      window, Merge(kGaugeResults, {{"vonMisesFactorBox", "1.363"}, {"trescaFactorBox", "1.268"}}));
  // Read in strain, the same numbers are a million times the strain.
  Find<QRadioButton>(window, "strainUnitButton")->click();
  Click(window, "calculateButton");
  EXPECT_EQ(Text(window, "epsXBox"), "6.000E+02");
  // The reading 600 is now taken as a strain, so the stresses grow a millionfold: 145.055 becomes
  // 145054945.055. The strain boxes keep showing the reading.
  EXPECT_EQ(Text(window, "sigmaXBox"), "145054945.055");
}

TEST_F(PlaneStateWindows, GaugePresetsFillTheAnglesAndTakeTheResults) {
  GaugeWindow* window = OpenGauges();
  Click(window, "calculateButton");
  // A preset changes the angles, so the results on view no longer belong to them and are emptied.
  Click(window, "deltaPresetButton");
  EXPECT_EQ(Text(window, "angleABox"), "0");
  EXPECT_EQ(Text(window, "angleBBox"), "60");
  EXPECT_EQ(Text(window, "angleCBox"), "120");
  ExpectResults(window, {});  // they belonged to the other angles
  EXPECT_FALSE(window->LastCalculation());
  Click(window, "calculateButton");
  EXPECT_EQ(Text(window, "epsXBox"), "6.000E+02");
  // With the delta angles 0°, 60°, 120°: εz = (2(−100 + 200) − 600)/3 = −133.3, while εx stays εa
  // = 600.
  EXPECT_EQ(Text(window, "epsZBox"), "-1.333E+02");  // (2(εb + εc) − εa)/3
  Type(window, "angleBBox", "30");
  // The preset overwrites the angle typed by hand.
  Click(window, "rectangularPresetButton");
  EXPECT_EQ(Inputs(window, {"angleABox", "angleBBox", "angleCBox"}),
            (Texts{{"angleABox", "0"}, {"angleBBox", "45"}, {"angleCBox", "90"}}));
  ExpectResults(window, {});
  // A change of unit marks the results old: their strains were in the other one.
  Click(window, "calculateButton");
  const Texts results = Results(window);
  Find<QRadioButton>(window, "strainUnitButton")->click();
  // Only marked old: the texts stay as they were.
  EXPECT_TRUE(window->Rows()->Old());
  EXPECT_EQ(Results(window), results);
}

// Two gauges in one direction: the message, the inputs as typed, no result
// and no figure.
TEST_F(PlaneStateWindows, GaugesInOneDirectionAreRefusedLeavingTheInputs) {
  GaugeWindow* window = OpenGauges();
  FaultRecorder recorder;
  Click(window, "calculateButton");
  // 180° is the direction of gauge a at 0°, so gauges a and c measure the same direction.
  Type(window, "angleCBox", "180");
  Type(window, "yieldStressBox", "250");
  // Snapshot of the inputs as typed. The refusal must leave them as they are, yield stress
  // included.
  const Texts typed = Inputs(window, kGaugeInputs);
  Click(window, "calculateButton");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{SameDirectionMessage('a', 'c')});
  EXPECT_EQ(Inputs(window, kGaugeInputs), typed);
  EXPECT_EQ(Text(window, "yieldStressBox"), "250");
  ExpectResults(window, {});
  EXPECT_FALSE(OpenMohr(window)->State());
}

// ν = 1 leaves no plane-stress stiffness: the strains stay, the stresses and
// their equivalents go, and so does the figure of the calculation before.
TEST_F(PlaneStateWindows, AFaultAtTheGaugeStressesKeepsOnlyTheStrains) {
  GaugeWindow* window = OpenGauges();
  FaultRecorder recorder;
  Click(window, "calculateButton");
  // ν = 1 makes 1 − ν² zero, so the plane-stress relation from strains to stresses cannot be
  // formed.
  Type(window, "poissonRatioBox", "1");
  Click(window, "calculateButton");
  ASSERT_EQ(recorder.messages.size(), 1u);
  // Only the message's start is fixed, and what follows it is left open.
  EXPECT_TRUE(recorder.messages[0].starts_with(
      "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0"))
      << recorder.messages[0];
  // The seven strain boxes, which need no stiffness and keep their default texts.
  Texts strains;
  for (const char* box :
       {"epsXBox", "epsZBox", "gamaXZBox", "eps1Box", "eps2Box", "tetaPBox", "gamaMaxBox"})
    strains[box] = kGaugeResults.at(box);
  ExpectResults(window, strains);
  EXPECT_FALSE(OpenMohr(window)->State());
}

TEST_F(PlaneStateWindows, GaugesDrawTheirStateWithThePlaneOfGaugeB) {
  GaugeWindow* window = OpenGauges();
  Click(window, "calculateButton");
  MohrWindow* mohr = OpenMohr(window);
  ASSERT_TRUE(mohr->State());
  EXPECT_EQ(mohr->State()->calculator, Calculator::Gauges);
  const PlaneStateData& state = *mohr->State();
  // Gauge b's 45° plane: σ = (145.055 + 83.516)/2 − 76.923 = 37.363, and τ = (145.055 − 83.516)/2
  // = 30.769.
  EXPECT_EQ(ShownStress(state, state.sigma1), "197.134");
  EXPECT_EQ(ShownStress(state, state.sigmaRef), "145.055");
  EXPECT_EQ(ShownStress(state, state.tauRef), "76.923");
  EXPECT_EQ(ShownStress(state, state.sigmaPlane), "37.363");
  EXPECT_EQ(ShownStress(state, state.tauPlane), "30.769");
  EXPECT_EQ(mohr->Figure()->LastFault(), "");
  Click(mohr, "principalStressesButton");
  EXPECT_EQ(mohr->Figure()->LastFault(), "");
}

// "Copiar resultados": the inputs by the keys of --calc with the captions and
// texts on view, the options, then every result box, each key once.
TEST_F(PlaneStateWindows, CopiarResultadosCopiesEveryBoxOfEachCalculator) {
  using resmat::testing::ClipboardRows;
  using resmat::testing::CopiedRow;
  // Each calculator is paired with its input names, copied in the declared order.
  const std::map<Calculator, const std::vector<const char*>*> inputNames = {
      {Calculator::PlaneState, &kUsualInputs},
      {Calculator::Rosette, &kRosetteInputs},
      {Calculator::Gauges, &kGaugeInputs}};
  for (const auto& [calculator, names] : inputNames) {
    CalculatorWindow* window = Open(calculator);
    // A yield stress fills the factor boxes too, so no result box is empty when copied.
    Type(window, "yieldStressBox", "900");
    Click(window, "calculateButton");
    // The clipboard is cleared first, so the rows read come from this click only.
    resmat::testing::ResetClipboard();
    Click(window, "copyResultsButton");
    const std::vector<CopiedRow> rows = ClipboardRows();
    std::vector<CopiedRow> expected;
    // The inputs are untouched, so each copied value is the declared default under the input's key
    // and caption.
    for (std::size_t i = 0; i < names->size(); ++i)
      expected.push_back({InputKeys(calculator)[i], Inputs(calculator)[i].caption,
                          Inputs(calculator)[i].defaultText});
    expected.push_back({"yield", "Tensão de escoamento", "900"});
    // Only the gauges have a unit option, copied as its own row after the yield stress.
    if (calculator == Calculator::Gauges)
      expected.push_back({"micro", "Leituras em", "microdeformação (×10⁻⁶)"});
    // More rows than the prefix, so there are result lines to check below.
    ASSERT_GT(rows.size(), expected.size());
    EXPECT_EQ(std::vector<CopiedRow>(rows.begin(), rows.begin() + expected.size()), expected);

    // The rest: one line a result box, with its text.
    std::multiset<std::string> shown, copied;
    for (const auto& [name, text] : Results(window)) shown.insert(text);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      keys.insert(rows[i].key);
      EXPECT_NE(rows[i].caption, "") << rows[i].key;
      if (i >= expected.size()) copied.insert(rows[i].value);
    }
    EXPECT_EQ(copied, shown);
    // No key is copied twice: as many distinct keys as rows.
    EXPECT_EQ(keys.size(), rows.size());
    // A spot check of one full result row: key, caption and the text on view.
    const auto sigma1 = std::find(rows.begin(), rows.end(),
                                  CopiedRow{"sigma1", "Sigma 1", Text(window, "sigma1Box")});
    EXPECT_NE(sigma1, rows.end());
    EXPECT_NE(Text(window, "sigma1Box"), "");
    Click(window, "closeButton");
    Settle();
  }
}

// Ctrl+C copies the same lines from any control of a calculator, and a
// selection in a box as it is.
TEST_F(PlaneStateWindows, CtrlCCopiesTheResultsUnlessTextIsSelected) {
  using resmat::testing::ClipboardRows;
  using resmat::testing::PressCopy;
  GaugeWindow* window = OpenGauges();
  Click(window, "calculateButton");
  Click(window, "copyResultsButton");
  const auto rows = ClipboardRows();
  // A result box, an input box, a radio button and a push button. From each, the copy shortcut
  // gives the same rows as the button.
  for (const char* control : {"sigma1Box", "readingABox", "strainUnitButton", "calculateButton"}) {
    resmat::testing::ResetClipboard();
    PressCopy(Find(window, control));
    EXPECT_EQ(ClipboardRows(), rows) << control;
  }
  // With text selected in a box, the shortcut copies just that selection, here its first three
  // characters.
  Find<QLineEdit>(window, "sigma1Box")->setSelection(0, 3);
  PressCopy(Find(window, "sigma1Box"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            Text(window, "sigma1Box").substr(0, 3));
}

// "Salvar figura…" writes the figure on view: the circle, and with the
// principal stresses' construction while that shows; saving changes nothing
// on screen.
TEST_F(PlaneStateWindows, SalvarFiguraWritesTheFigureOnView) {
  using resmat::testing::PngProblem;
  using resmat::testing::SaveFigureAs;
  using resmat::testing::SvgProblem;
  PlaneStateWindow* window = OpenUsual();
  Click(window, "calculateButton");
  MohrWindow* mohr = OpenMohr(window);
  QTemporaryDir dir;
  const auto path = [&dir](const char* name) { return dir.filePath(name).toStdString(); };
  FaultRecorder faults;
  // The SVG first, then a PNG at 4 times the on-screen size, both before the construction is
  // drawn.
  ASSERT_TRUE(SaveFigureAs(mohr->FigureSaver(), path("circle.svg")));
  ASSERT_TRUE(SaveFigureAs(mohr->FigureSaver(), path("circle.png"), 4));
  Click(mohr, "principalStressesButton");
  ASSERT_TRUE(mohr->LastPaintDrewPrincipal());
  ASSERT_TRUE(SaveFigureAs(mohr->FigureSaver(), path("construction.svg")));
  // Saving must not end the construction on screen.
  EXPECT_TRUE(mohr->LastPaintDrewPrincipal());
  EXPECT_TRUE(faults.messages.empty());

  // An empty problem string means the file is a valid PNG of the expected size.
  EXPECT_EQ(PngProblem(path("circle.png"), mohr->Figure()->size() * 4), "");
  EXPECT_EQ(SvgProblem(path("circle.svg")), "");
  EXPECT_EQ(SvgProblem(path("construction.svg")), "");
  const auto size = [&](const char* name) { return QFileInfo(dir.filePath(name)).size(); };
  // The construction adds drawing, so its SVG is the larger file.
  EXPECT_GT(size("construction.svg"), size("circle.svg"));
}

// Inputs that make the longest texts: stresses of millions, strains in
// exponent form, and values beyond the range a fixed text keeps short.
struct LongCase {
  const char* name;
  std::vector<std::string> usual;
  std::vector<std::string> rosette;
  std::vector<std::string> gauges;
  // 2500000000000 and 1E+300 make the safety factors as long as they get.
  std::string yield;  // large, for long safety factors
};
void PrintTo(const LongCase& c, std::ostream* out) { *out << c.name; }

class WholeText : public PlaneStateWindows, public ::testing::WithParamInterface<LongCase> {};

TEST_P(WholeText, EveryTextOfEveryWindowIsShownWhole) {
  // The opening window is checked once, before any calculator opens.
  EXPECT_EQ(TextsThatDoNotFit(&opening), std::vector<std::string>{});
  for (Calculator calculator : {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    CalculatorWindow* window = Open(calculator);
    EXPECT_EQ(TextsThatDoNotFit(window), std::vector<std::string>{}) << "before Calcular";
    window->TypeInputs(calculator == Calculator::PlaneState ? GetParam().usual
                       : calculator == Calculator::Rosette  ? GetParam().rosette
                                                            : GetParam().gauges);
    // Microstrain for every calculator. Only the gauges use the unit.
    window->TypeOptions({.yield = GetParam().yield, .unit = StrainUnit::Microstrain});
    Click(window, "calculateButton");
    Settle();
    // Every result box must be filled, so the fit check below covers real texts, not empty boxes.
    for (const auto& [name, text] : Results(window)) EXPECT_NE(text, "") << name;
    EXPECT_EQ(TextsThatDoNotFit(window), std::vector<std::string>{});
    MohrWindow* mohr = OpenMohr(window);
    Settle();
    EXPECT_EQ(TextsThatDoNotFit(mohr), std::vector<std::string>{});
    Click(mohr, "returnButton");
    // Closed so the next Open starts from the opening window.
    Click(window, "closeButton");
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(
    LongestTexts, WholeText,
    ::testing::Values(LongCase{"Millions",
                               {"-1500000.25", "1250000", "-999999.75", "-33.3", "0.0007", "0.3"},
                               {"-1500000", "1250000", "-999999.5", "10E+10", "10E+10", "10E+10",
                                "57.5", "61.25", "-33.3", "0.0007", "0.3"},
                               {"-33.3", "57.5", "161.25", "-1500000.25", "1250000", "-999999.75",
                                "2100000", "0.3"},
                               "2500000000000"},
                      LongCase{"BeyondFixedRange",
                               {"-1.5E+20", "1.25E+20", "-9.9E+19", "-33.3", "3E-30", "0.3"},
                               {"-1.5E+20", "1.25E+20", "-9.9E+19", "10E+10", "10E+10", "10E+10",
                                "57.5", "61.25", "-33.3", "3E-30", "0.3"},
                               {"-33.3", "57.5", "161.25", "-1.5E+20", "1.25E+20", "-9.9E+19",
                                "2E+11", "0.3"},
                               "1E+300"}),
    [](const auto& info) { return std::string(info.param.name); });

// `--window-png` through the program itself: the calculator after "Calcular",
// at its opening size; after a fault the picture still comes, with status 1.
struct ShotCase {
  // `error` must occur in the program's standard error. An empty string is found in any output.
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string error;
};
void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

class WindowPicture : public ::testing::TestWithParam<ShotCase> {};

TEST_P(WindowPicture, IsWrittenWithTheExitStatus) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("window.png"));
  QStringList args;
  for (const auto& a : GetParam().args) args << QString::fromStdString(a);
  // The picture's path comes last, after the calculator's arguments.
  args << QStringLiteral("--window-png") << path;
  QProcess program;
  // The program binary is expected next to the test executable.
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/planestate"), args);
  // Up to 60 s, in milliseconds. ASSERT stops here if the program hangs.
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), GetParam().status);
  const std::string err = program.readAllStandardError().toStdString();
  EXPECT_NE(err.find(GetParam().error), std::string::npos) << err;
  const QImage image(path);
  ASSERT_FALSE(image.isNull());

  // The same window, filled in here, has the picture's size.
  OpeningWindow opening;
  QWidget* window = &opening;
  // With no arguments the program shows the opening window itself.
  if (!GetParam().args.empty()) {
    const auto command = ParseCommandLine(GetParam().args);
    ASSERT_TRUE(command);
    CalculatorWindow* calculator = opening.Start(command->calculator);
    calculator->TypeInputs(command->inputs);
    calculator->TypeOptions(command->options);
    // Collects the expected fault of the faulty cases, so it is not shown as a dialog.
    FaultRecorder recorder;
    calculator->onCalculate();
    window = calculator;
  } else {
    opening.show();
  }
  Settle();
  // The image is in device pixels, so the window's size is scaled by its pixel ratio before
  // comparing.
  EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
}

// GaugesTooClose puts gauges a and b 0.001° apart, which is refused as a fault with status 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPicture,
    ::testing::Values(
        ShotCase{"OpeningWindow", {}, 0, ""},
        ShotCase{"Usual", {"--calc", "120", "-85", "-75", "45", "2100000", "0.3"}, 0, ""},
        ShotCase{"Rosette",
                 {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45",
                  "2100", "0.3"},
                 0,
                 ""},
        ShotCase{"UsualFault",
                 {"--calc", "120", "-85", "x", "45", "2100000", "0.3"},
                 1,
                 "TauXZ: 'x' não é um número válido.\n"},
        ShotCase{"Gauges",
                 {"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000", "0.3", "--micro",
                  "--yield", "250"},
                 0,
                 ""},
        ShotCase{"GaugesInOneDirection",
                 {"--gaugecalc", "0", "45", "180", "600", "-100", "200", "200000", "0.3"},
                 1,
                 SameDirectionMessage('a', 'c') + "\n"},
        ShotCase{"GaugesTooClose",
                 {"--gaugecalc", "0", "0.001", "90", "600", "-100", "200", "200000", "0.3"},
                 1,
                 CloseGaugesMessage('a', 'b', 1.1e5) + "\n"},
        ShotCase{"RosetteFaultAtTheStrains",
                 {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45",
                  "0", "0.3"},
                 1,
                 "Módulo de elasticidade: deve ser maior que zero (valor: 0).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture's status and window come from the calculation as the window makes it.
TEST(ShootCalculator, HandsOverTheCalculatorAfterCalcular) {
  FaultRecorder recorder;  // the program's own run silences the window's report
  std::string shot, sigma1;
  // E = 0 fails only the rosette's strains. The window passed on still holds the stresses, and the
  // status is 1.
  const int status = ShootCalculator({"--rosette", "100", "200", "300", "10E+10", "10E+10",
                                      "10E+10", "60", "60", "45", "0", "0.3"},
                                     [&](QWidget* window) {
                                       shot = window->objectName().toStdString();
                                       sigma1 = Text(window, "sigma1Box");
                                       return true;
                                     });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(shot, "rosetteWindow");
  EXPECT_EQ(sigma1, "315.470");
  // A callback returning false means no picture was written, which gives status 1 even though the
  // calculation succeeds.
  const int unwritten = ShootCalculator({"--calc", "120", "-85", "-75", "45", "2100000", "0.3"},
                                        [](QWidget*) { return false; });
  EXPECT_EQ(unwritten, 1);
  // The gauges take their unit and the yield stress from the options.
  std::string epsx, factor;
  const int gauges = ShootCalculator(
      {"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000", "0.3", "--yield", "250"},
      [&](QWidget* window) {
        shot = window->objectName().toStdString();
        epsx = Text(window, "epsXBox");
        factor = Text(window, "vonMisesFactorBox");
        return true;
      });
  EXPECT_EQ(gauges, 0);
  EXPECT_EQ(shot, "gaugeWindow");
  EXPECT_EQ(epsx, "6.000E+02");
  // Without --micro the readings are strains, so von Mises is about 1.834E+08 and 250/1.834E+08 =
  // 1.363E-06.
  EXPECT_EQ(factor, "1.363E-06");  // read in strain: stresses of about 1.8E+08
}

}  // namespace
}  // namespace planestate
