// planestate in English: every text of every window is English and shows
// whole, in both languages; the windows' messages and the command line's are
// English; keys and numbers stay as they are.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/recording_canvas.h"
#include "common/qt/app.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/ui/calculator_window.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/opening_window.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/process_run.h"

namespace planestate {
namespace {

using resmat::Language;
using resmat::testing::Click;
using resmat::testing::ExpectTranslated;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::IsSymbol;
using resmat::testing::ProgramRun;
using resmat::testing::Settle;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;
using resmat::testing::VisibleTexts;
using Texts = resmat::testing::WidgetTexts;

// The three calculators, in the order each loop below opens them.
constexpr Calculator kCalculators[] = {Calculator::PlaneState, Calculator::Rosette,
                                       Calculator::Gauges};

// Gives a short name for failure messages and for the keys of the Mohr window's texts in AllTexts.
const char* NameOf(Calculator calculator) {
  switch (calculator) {
    case Calculator::PlaneState:
      return "usual";
    case Calculator::Rosette:
      return "rosette";
    case Calculator::Gauges:
      // Gauges leaves the switch so the function ends in a return on every path; any value outside
      // the three also gets "gauges".
      break;
  }
  return "gauges";
}

// Every result group on view: the defaults (the worked examples) and a yield
// stress for the safety factors.
const CalculationOptions kWithYield{"250", StrainUnit::Microstrain};

// The opening window, each calculator after "Calcular", and the Mohr window
// over each, in the language in use; the Mohr window's texts once per
// calculator.
Texts AllTexts() {
  OpeningWindow opening;
  opening.show();
  Settle();
  // Starts with the opening window's texts; each calculator's and each Mohr window's texts are
  // added to the same collection.
  Texts all = VisibleTexts(&opening);
  for (const Calculator calculator : kCalculators) {
    CalculatorWindow* window = opening.Start(calculator);
    // Typing a yield stress puts the safety-factor group on view too, so its texts are collected
    // with the rest.
    window->TypeOptions(kWithYield);
    EXPECT_TRUE(window->onCalculate()) << NameOf(calculator);
    window->onGraphics();
    Settle();
    all.merge(VisibleTexts(window));
    // The Mohr window's names are the same over each calculator, so each is prefixed with the
    // calculator's name and a colon; without it, each calculator's entry would overwrite the one
    // before.
    for (const auto& [name, text] : VisibleTexts(opening.Mohr()))
      all[std::string(NameOf(calculator)) + ":" + name] = text;
    opening.Mohr()->close();
    window->close();
    Settle();
  }
  return all;
}

class PlaneStateEnglish : public ::testing::Test {
 protected:
  // Every test of this fixture starts in English; TearDown puts Portuguese back for the tests that
  // follow.
  void SetUp() override { resmat::UseLanguage(Language::English); }
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

TEST_F(PlaneStateEnglish, NoPortugueseTextIsLeft) {
  // Both collections come from the same windows and inputs, first in Portuguese, then in English,
  // so the two can be compared text by text.
  resmat::UseLanguage(Language::Portuguese);
  const Texts portuguese = AllTexts();
  resmat::UseLanguage(Language::English);
  const Texts english = AllTexts();

  // The check does look at the sentences: most texts change.
  EXPECT_GT(ExpectTranslated(portuguese, english, IsSymbol), 60);
}

TEST_F(PlaneStateEnglish, TitlesCaptionsAndButtons) {
  OpeningWindow opening;
  opening.show();
  // The window title is in sentence case, while the heading label capitalizes each word.
  EXPECT_EQ(opening.windowTitle(), "Plane state of stress and strain");
  EXPECT_EQ(Find<QLabel>(&opening, "titleLabel")->text(), "Plane State of Stress and Strain");
  EXPECT_EQ(Find<QLabel>(&opening, "planeStateCaption")->text(), "Usual Plane State");
  EXPECT_EQ(Find<QLabel>(&opening, "rosetteCaption")->text(), "Stress Rosette");
  EXPECT_EQ(Find<QLabel>(&opening, "gaugesCaption")->text(), "Strain-Gauge Rosette");
  // Each button keeps a letter of its own.
  EXPECT_EQ(Find<QAbstractButton>(&opening, "startPlaneStateButton")->text(), "&Start");
  // The ampersand marks the mnemonic: "&Start" takes Alt+S, "S&tart" Alt+T and "St&art" Alt+A, so
  // the three buttons never share a shortcut.
  EXPECT_EQ(Find<QAbstractButton>(&opening, "startRosetteButton")->text(), "S&tart");
  EXPECT_EQ(Find<QAbstractButton>(&opening, "startGaugesButton")->text(), "St&art");

  // Each calculator's window title; the buttons and labels checked in the loop are the same in all
  // three.
  const std::vector<std::pair<Calculator, const char*>> titles = {
      {Calculator::PlaneState, "Plane state of stress"},
      {Calculator::Rosette, "Stress rosette"},
      {Calculator::Gauges, "Strain-gauge rosette"}};
  for (const auto& [calculator, title] : titles) {
    CalculatorWindow* window = opening.Start(calculator);
    EXPECT_EQ(window->windowTitle(), title);
    // "C&alculate" puts the mnemonic on the a, so it does not take the C of "&Close".
    EXPECT_EQ(Find<QAbstractButton>(window, "calculateButton")->text(), "C&alculate");
    EXPECT_EQ(Find<QAbstractButton>(window, "graphicsButton")->text(), "Graphs");
    EXPECT_EQ(Find<QAbstractButton>(window, "returnButton")->text(), "&Return");
    EXPECT_EQ(Find<QAbstractButton>(window, "closeButton")->text(), "&Close");
    EXPECT_EQ(Find<QLabel>(window, "inputHeading")->text(), "Input data");
    EXPECT_EQ(Find<QLabel>(window, "elasticModulusLabel")->text(), "Modulus of elasticity");
    EXPECT_EQ(Find<QLabel>(window, "poissonRatioLabel")->text(), "Poisson's ratio");
    EXPECT_EQ(Find<QLabel>(window, "yieldStressLabel")->text(), "Yield stress");
    EXPECT_EQ(Find<QLabel>(window, "equivalentHeading")->text(), "Equivalent stresses");
    EXPECT_EQ(Find<QLabel>(window, "safetyFactorHeading")->text(), "Safety factors (yield)");
    EXPECT_EQ(Find<QLabel>(window, "absMaxShearLabel")->text(), "Absolute maximum shear stress");
    window->close();
  }
  // Controls checked on the gauges window alone: the strain unit choice and a gauge angle.
  QWidget* gauges = opening.Start(Calculator::Gauges);
  EXPECT_EQ(Find<QRadioButton>(gauges, "strainUnitButton")->text(), "strain");
  EXPECT_EQ(Find<QRadioButton>(gauges, "microstrainUnitButton")->text(), "microstrain (×10⁻⁶)");
  EXPECT_EQ(Find<QLabel>(gauges, "angleBLabel")->text(), "theta b");
  gauges->close();
  // Labels checked on the usual calculator alone: its angles and its maximum shear stress.
  QWidget* usual = opening.Start(Calculator::PlaneState);
  EXPECT_EQ(Find<QLabel>(usual, "planeAngleLabel")->text(), "theta (z)");
  EXPECT_EQ(Find<QLabel>(usual, "maxShearLabel")->text(), "Maximum shear stress");
  EXPECT_EQ(Find<QLabel>(usual, "teta1Label")->text(), "theta1");

  MohrWindow* mohr = opening.Mohr();
  EXPECT_EQ(mohr->windowTitle(), "Mohr's circle");
  EXPECT_EQ(Find<QAbstractButton>(mohr, "principalStressesButton")->text(), "Principal Stresses");
}

// A fault in a window, in English: a box named by its English caption, a
// refused set of inputs.
struct FaultCase {
  const char* name;
  Calculator calculator;
  // Pairs of a box's object name and the text typed into it; the other boxes keep what the window
  // opened with.
  std::vector<std::pair<const char*, const char*>> typed;
  std::string message;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Each fault case runs in the English fixture, so the language is set before the window is opened.
class PlaneStateEnglishFaults : public PlaneStateEnglish,
                                public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PlaneStateEnglishFaults, AreReportedInEnglish) {
  OpeningWindow opening;
  opening.show();
  CalculatorWindow* window = opening.Start(GetParam().calculator);
  for (const auto& [box, text] : GetParam().typed) Type(window, box, text);
  // The recorder is made before the click, so it holds the messages the calculation reports.
  FaultRecorder recorder;
  Click(window, "calculateButton");
  // Comparing with a one-element vector requires exactly one message, and that one in English.
  EXPECT_EQ(recorder.messages, std::vector<std::string>{GetParam().message});
}

// In the rosette, 10E+10 marks a stress not given, as the usage says; the gauges case puts gauge c
// at 180 degrees, and the message reports it lying in the same direction as a.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneStateEnglishFaults,
    ::testing::Values(
        FaultCase{"modulus",
                  Calculator::PlaneState,
                  {{"elasticModulusBox", "abc"}},
                  "Modulus of elasticity: 'abc' is not a valid number."},
        FaultCase{"yield",
                  Calculator::PlaneState,
                  {{"yieldStressBox", "-5"}},
                  "Yield stress: '-5' must be a positive stress."},
        FaultCase{"alpha",
                  Calculator::Rosette,
                  {{"alfaBox", "x"}},
                  "alpha (degrees): 'x' is not a valid number."},
        FaultCase{"undetermined_rosette",
                  Calculator::Rosette,
                  {{"sigmaCBox", "10E+10"}},
                  "The given stresses do not determine the plane state: give at least three "
                  "stresses, and not only the three shear stresses."},
        FaultCase{"gauges_in_one_direction",
                  Calculator::Gauges,
                  {{"angleCBox", "180"}},
                  "The gauges a and c lie in the same direction (angles equal but for 180 "
                  "degrees): the three readings do not determine the plane state."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneStateEnglish, MohrWindowWithoutACalculationSaysSoInEnglish) {
  OpeningWindow opening;
  opening.show();
  // Opens the Mohr window over a calculator on which nothing was calculated.
  opening.Start(Calculator::PlaneState)->onGraphics();
  Settle();
  resmat::RecordingCanvas canvas;
  opening.Mohr()->Paint(canvas);
  // Only the sentence is drawn, and asserting the count first makes sure Ops()[0] exists below.
  ASSERT_EQ(canvas.Ops().size(), 1u);
  const std::string sentence = "No calculation yet: press \"Calculate\" before \"Graphs\".";
  ASSERT_EQ(canvas.Ops()[0].text, sentence);
  // Centred in the figure as the Portuguese one is.
  const QFontMetrics metrics(resmat::MapFont("arial", canvas.Ops()[0].state.fontSize));
  const int width = metrics.horizontalAdvance(QString::fromStdString(sentence));
  const int left = canvas.Ops()[0].points[0].x;
  // A positive left edge rules out a sentence wider than the figure.
  EXPECT_GT(left, 0);
  // Centred means the left margin equals the right one within a pixel: in a figure 600 wide with a
  // sentence 400 wide, left is 100 and 600 - (100 + 400) is 100.
  EXPECT_NEAR(left, opening.Mohr()->Figure()->width() - (left + width), 1);
}

// Every text shows whole in both languages, with the defaults and with the
// longest results (stresses of millions).
class PlaneStateBothLanguagesWholeText : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { resmat::UseLanguage(GetParam()); }
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

// Inputs in the order the calculator takes them; the usual one's six are sigmax, sigmaz, tauxz,
// teta, E and nu.
std::vector<std::string> Millions(Calculator calculator) {
  switch (calculator) {
    case Calculator::PlaneState:
      return {"-1500000.25", "1250000", "-999999.75", "-33.3", "0.0007", "0.3"};
    case Calculator::Rosette:
      // The rosette's eleven follow the batch header from sa to nu; its three shear stresses are
      // 10E+10, not given.
      return {"-1500000", "1250000", "-999999.5", "10E+10", "10E+10", "10E+10",
              "57.5",     "61.25",   "-33.3",     "0.0007", "0.3"};
    case Calculator::Gauges:
      break;
  }
  // Gauges: three angles, three readings, then E and nu, in the order of the --gaugecalc command
  // below.
  return {"-33.3", "57.5", "161.25", "-1500000.25", "1250000", "-999999.75", "2100000", "0.3"};
}

TEST_P(PlaneStateBothLanguagesWholeText, EveryWindowShowsEveryTextWhole) {
  OpeningWindow opening;
  opening.show();
  // Waiting for the window to be exposed lets its layout settle before the texts are measured.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
  EXPECT_EQ(TextsThatDoNotFit(&opening), std::vector<std::string>{});
  for (const Calculator calculator : kCalculators) {
    SCOPED_TRACE(NameOf(calculator));
    CalculatorWindow* window = opening.Start(calculator);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(TextsThatDoNotFit(window), std::vector<std::string>{}) << "before Calculate";
    window->TypeOptions(kWithYield);
    Click(window, "calculateButton");
    Settle();
    EXPECT_EQ(TextsThatDoNotFit(window), std::vector<std::string>{}) << "defaults";
    window->TypeInputs(Millions(calculator));
    // A yield stress of 2.5e12 is typed together with the millions, for the safety factors.
    window->TypeOptions({"2500000000000", StrainUnit::Microstrain});
    Click(window, "calculateButton");
    Settle();
    EXPECT_EQ(TextsThatDoNotFit(window), std::vector<std::string>{}) << "millions";
    Click(window, "graphicsButton");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opening.Mohr()));
    EXPECT_EQ(TextsThatDoNotFit(opening.Mohr()), std::vector<std::string>{});
    // The Mohr window's return button and the calculator's close button are clicked as a user
    // would, rather than the windows being closed directly.
    Click(opening.Mohr(), "returnButton");
    Click(window, "closeButton");
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlaneStateBothLanguagesWholeText,
                         ::testing::Values(Language::Portuguese, Language::English),
                         [](const auto& info) {
                           return std::string(info.param == Language::English ? "english"
                                                                              : "portuguese");
                         });

// The program itself, beside this test, without a window system.
resmat::testing::ProcessRun Planestate(const std::vector<std::string>& args,
                                       const std::string& input = "") {
  // Runs the built program with the arguments and passes input on to it, as the batch CSV below;
  // the result's status, out and err are compared in the tests.
  return resmat::testing::RunProgramInput("planestate", args, input);
}

std::vector<std::string> English(std::vector<std::string> args) {
  // Prepends the language option: {"--calc", "1"} becomes {"--lang", "en", "--calc", "1"}.
  args.insert(args.begin(), {"--lang", "en"});
  return args;
}

TEST(PlaneStateEnglishCommandLine, ABadValueIsNamedInEnglish) {
  // In the order SIGMAX SIGMAZ TAUXZ TETA E NU, the bad value "abc" stands for E.
  const std::vector<std::string> args = {"--calc", "120", "-85", "-75", "45", "abc", "0.3"};
  const auto english = Planestate(English(args));
  const auto portuguese = Planestate(args);
  EXPECT_EQ(english.status, 1);
  EXPECT_EQ(english.err, "Modulus of elasticity: 'abc' is not a valid number.\n");
  EXPECT_EQ(portuguese.err, "Módulo de elasticidade: 'abc' não é um número válido.\n");
  // The bad value leaves the same standard output in both languages; only the message changes.
  EXPECT_EQ(english.out, portuguese.out);
}

TEST(PlaneStateEnglishCommandLine, UsageIsEnglish) {
  // Three calls the program refuses with its usage, exit status 2 and nothing on standard output.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--calc", "1"}, std::vector<std::string>{"--batch", "x"},
        std::vector<std::string>{"--gauges", "0", "45"}}) {
    const auto english = Planestate(English(args));
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.out, "");
    // The usage follows the line that says what was wrong.
    const std::string usage = english.err.substr(english.err.find('\n') + 1);
    // rfind with position 0 tests for a prefix: it returns 0 only when usage starts with the text.
    EXPECT_EQ(usage.rfind("usage: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU", 0), 0u)
        << english.err;
    EXPECT_NE(usage.find("In the rosette, a stress not given is written 10E+10."),
              std::string::npos);
    const std::string portuguese = Planestate(args).err;
    EXPECT_EQ(portuguese.substr(portuguese.find('\n') + 1).rfind("uso: planestate --calc", 0), 0u);
  }
}

TEST(PlaneStateEnglishCommandLine, BatchBadLinesAreNamedInEnglish) {
  const auto run = Planestate(English({"--batch", "rosette"}),
                              "sa,sb,sc,ta,tb,tc,alfa,beta,teta,E,nu\n"
                              "100,200,300,10E+10,10E+10,10E+10,60,60,45,2100,0.3\n"
                              "100,200\n"
                              "100,200,300,10E+10,10E+10,10E+10,100,100,45,2100,0.3\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "Line 3: expected 11 fields, found 2.\n"
            "Line 4: The angles alpha and beta do not make a triangle: they must be positive and "
            "add up to less than 180 degrees.\n");
}

// Keys and numbers are those of the command line, in any language: the
// output is the same byte for byte.
TEST(PlaneStateEnglishCommandLine, KeysAndNumbersAreTheSameInEnglish) {
  const std::vector<std::vector<std::string>> commands = {
      {"--calc", "120", "-85", "-75", "45", "2100000", "0.3", "--yield", "250"},
      {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "2100",
       "0.3"},
      {"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000", "0.3", "--micro", "--yield",
       "250"}};
  for (const auto& args : commands) {
    const auto portuguese = Planestate(args);
    const auto english = Planestate(English(args));
    EXPECT_EQ(english.status, 0) << args[0];
    EXPECT_EQ(english.err, "");
    EXPECT_FALSE(english.out.empty());
    EXPECT_EQ(english.out, portuguese.out) << args[0];
  }
  // Two cases in semicolon-separated lines; the output's header comes back with commas.
  const std::string cases =
      "sigmax;sigmaz;tauxz;teta;E;nu\n120;-85;-75;45;2100000;0.3\n1;2;3;4;5;0.25\n";
  // With and without --as-shown, the batch output is the same in both languages.
  for (const bool asShown : {false, true}) {
    std::vector<std::string> args = {"--batch", "calc"};
    if (asShown) args.push_back("--as-shown");
    const auto portuguese = Planestate(args, cases);
    const auto english = Planestate(English(args), cases);
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.out.rfind("sigmax,sigmaz,tauxz,teta,E,nu,sigma1,", 0), 0u) << english.out;
    EXPECT_EQ(english.out, portuguese.out);
  }
}

// `--lang en` reaches the windows: the calculator pictured from the command
// line is the English one, whose size differs from the Portuguese one's.
TEST(PlaneStateEnglishCommandLine, WindowPictureIsOfTheEnglishWindow) {
  // The picture is written into a temporary folder, removed when dir goes out of scope.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("gauges.png"));
  const ProgramRun run = resmat::testing::RunBuiltProgram(
      QStringLiteral("planestate"), {"--lang", "en", "--gaugecalc", "0", "45", "90", "600", "-100",
                                     "200", "200000", "0.3", "--micro", "--window-png", path});
  EXPECT_EQ(run.status, 0) << run.err;
  const QImage shot(path);
  ASSERT_FALSE(shot.isNull());

  // Builds a gauges window in the given language, calculates, and takes its size in device pixels:
  // on a screen with ratio 2, a 500 by 400 window gives 1000 by 800, the picture's size.
  const auto sizeIn = [](Language language) {
    resmat::UseLanguage(language);
    QSize size;
    {
      // Built inside a block, so the windows are gone before Portuguese is put back.
      OpeningWindow opening;
      CalculatorWindow* window = opening.Start(Calculator::Gauges);
      EXPECT_TRUE(window->onCalculate());
      Settle();
      size = window->size() * window->devicePixelRatio();
    }
    resmat::UseLanguage(Language::Portuguese);
    return size;
  };
  const QSize english = sizeIn(Language::English), portuguese = sizeIn(Language::Portuguese);
  // If both languages gave one size, the picture's size could not tell which window it shows.
  ASSERT_NE(english, portuguese);
  EXPECT_EQ(shot.size(), english);
}

}  // namespace
}  // namespace planestate
