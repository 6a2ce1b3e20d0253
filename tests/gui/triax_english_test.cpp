// Both triaxial programs in English: every text of every window is English
// and shows whole, the messages of the calculation and of the command line
// are English, and the choice of the language (environment and --lang).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "common/qt/app.h"
#include "tests/gui/gui_support.h"
#include "triax/ui/calculator_layout.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/mohr_window.h"
#include "triax/ui/opening_window.h"

namespace triax {
namespace {

using resmat::Language;
using resmat::testing::Click;
using resmat::testing::DifferentPixels;
using resmat::testing::ExpectTranslated;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::IsSymbol;
using resmat::testing::ProgramRun;
using resmat::testing::Settle;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;
using resmat::testing::UserLanguage;
using resmat::testing::VisibleTexts;
using Texts = resmat::testing::WidgetTexts;

// The opening window, the calculator after "Calcular" with the defaults, and
// the Mohr window over it, in the language in use.
struct TriaxWindows {
  // The steps run in the order the user would take them: the calculator pointer exists only once
  // onStart has run, and onCalculate runs before onGraphics so the result boxes hold texts when
  // the texts are gathered. Settle lets the windows finish showing and laying out before any text
  // is read.
  explicit TriaxWindows(Program program) : opening(std::make_unique<OpeningWindow>(program)) {
    opening->show();
    opening->onStart();
    calc = opening->calculator();
    calc->onCalculate();
    calc->onGraphics();
    mohr = calc->mohrWindow();
    Settle();
  }
  // Gathers the visible texts of the opening, calculator and Mohr windows into one collection, so
  // a single comparison covers all three windows.
  Texts AllTexts() const {
    Texts all;
    for (QWidget* window : {static_cast<QWidget*>(opening.get()), static_cast<QWidget*>(calc),
                            static_cast<QWidget*>(mohr)})
      all.merge(VisibleTexts(window));
    return all;
  }
  // The struct owns only the opening window; calc and mohr are plain pointers obtained from it and
  // are never deleted here.
  std::unique_ptr<OpeningWindow> opening;
  CalculatorWindow* calc = nullptr;
  MohrWindow* mohr = nullptr;
};

// Each test runs once per program, in English with a decimal point. The point makes numbers inside
// expected messages read "0.0000".
class TriaxEnglish : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    resmat::UseLanguage(Language::English);
  }
  // Puts Portuguese back so later suites in the same process, which expect Portuguese captions,
  // start from it. The decimal separator is left as SetUp set it.
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

// Gives the instantiated tests their "stress" and "strain" suffixes.
std::string NameOf(Program program) { return program == Program::Stress ? "stress" : "strain"; }

// SetUp already chose English, so Portuguese is chosen explicitly for the first set of windows and
// English again for the second.
TEST_P(TriaxEnglish, NoPortugueseTextIsLeft) {
  resmat::UseLanguage(Language::Portuguese);
  // The TriaxWindows temporary lives only until the end of this statement. Its texts are copied
  // into portuguese before its windows go, so the English windows built next do not sit beside
  // them.
  const Texts portuguese = TriaxWindows(GetParam()).AllTexts();
  resmat::UseLanguage(Language::English);
  const Texts english = TriaxWindows(GetParam()).AllTexts();

  // The check does look at the sentences: most texts change.
  EXPECT_GT(ExpectTranslated(portuguese, english, IsSymbol), 10);
}

// Exact English texts for each window. An '&' marks the keyboard accelerator letter and is part of
// the text.
TEST_P(TriaxEnglish, TitlesButtonsAndHeadings) {
  const bool stress = GetParam() == Program::Stress;
  TriaxWindows w(GetParam());
  EXPECT_EQ(w.opening->windowTitle(),
            stress ? "Triaxial state of stress: start" : "Triaxial state of strain: start");
  EXPECT_EQ(Find<QLabel>(w.opening.get(), "titleLabel")->text(),
            stress ? "Triaxial State of Stress" : "Triaxial State of Strain");
  EXPECT_EQ(Find<QAbstractButton>(w.opening.get(), "startButton")->text(), "&Start");
  EXPECT_EQ(Find<QLabel>(w.opening.get(), "creditLabel")->text(), "ResMat Team");
  EXPECT_EQ(w.calc->windowTitle(),
            stress ? "Triaxial state of stress" : "Triaxial state of strain");
  // The accelerator is on 'a' because "&Close" in the same window already takes 'c'. The windows
  // test requires the letters of one window to be distinct.
  EXPECT_EQ(Find<QAbstractButton>(w.calc, "calculateButton")->text(), "C&alculate");
  EXPECT_EQ(Find<QAbstractButton>(w.calc, "graphicsButton")->text(), "Graphs");
  EXPECT_EQ(Find<QAbstractButton>(w.calc, "returnButton")->text(), "&Return");
  EXPECT_EQ(Find<QAbstractButton>(w.calc, "closeButton")->text(), "&Close");
  EXPECT_EQ(Find<QLabel>(w.calc, "inputsTitle")->text(), "Input data");
  EXPECT_EQ(Find<QLabel>(w.calc, "resultsTitle")->text(), "Results");
  EXPECT_EQ(Find<QLabel>(w.calc, "principalHeading")->text(),
            stress ? "Principal stresses and their directions"
                   : "Principal strains and their directions");
  EXPECT_EQ(w.mohr->windowTitle(), "Mohr's circles");
  EXPECT_EQ(Find<QAbstractButton>(w.mohr, "returnButton")->text(), "&Return");
  // The input captions are the catalogue's, as the messages name the boxes.
  for (const InputRow& row : InputRows(GetParam()))
    EXPECT_EQ(Find<QLabel>(w.calc, CaptionName(row.name).c_str())->text().toStdString(),
              InputCaption(GetParam(), row));
}

// A text that is not a number makes exactly one message, and that message names the box by its
// English caption.
TEST_P(TriaxEnglish, BadTextIsNamedByItsEnglishCaption) {
  TriaxWindows w(GetParam());
  // The index is a position in InputRows, not in the calculation's text order. Position 6 of the
  // stress rows is captioned "alpha (1)" and position 4 of the strain rows "Gamma YZ", as the
  // expected messages show.
  const InputRow& row = InputRows(GetParam())[GetParam() == Program::Stress ? 6 : 4];
  Type(w.calc, row.name, "abc");
  // The recorder is created after typing and just before the click, so it collects only the
  // messages raised by this calculation.
  FaultRecorder recorder;
  Click(w.calc, "calculateButton");
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0], GetParam() == Program::Stress
                                      ? "alpha (1): 'abc' is not a valid number."
                                      : "Gamma YZ: 'abc' is not a valid number.");
}

// For stress, three angles of 90 degrees give cosines of 0, so cos²α + cos²β + cos²γ = 0 + 0 + 0 =
// 0.0000 instead of 1. For strain, three zeros make the vector n zero.
TEST_P(TriaxEnglish, RefusedInputSaysWhyInEnglish) {
  TriaxWindows w(GetParam());
  const bool stress = GetParam() == Program::Stress;
  // Angles whose cosines make no direction; a zero normal.
  const std::vector<std::pair<int, const char*>> typed =
      stress ? std::vector<std::pair<int, const char*>>{{6, "90"}, {7, "90"}, {8, "90"}}
             : std::vector<std::pair<int, const char*>>{{6, "0"}, {7, "0"}, {8, "0"}};
  // Positions 6, 7 and 8 of InputRows receive the texts. The other nine boxes keep their defaults.
  for (const auto& [index, text] : typed) Type(w.calc, InputRows(GetParam())[index].name, text);
  FaultRecorder recorder;
  Click(w.calc, "calculateButton");
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{
                stress ? "The angles alpha (1), beta (2) and gamma (3) are not those of one "
                         "direction: cos²α + cos²β + cos²γ = 0.0000, and should be 1."
                       : "The unit vector n is zero."});
}

// This test has no fixture, so it sets English itself. It restores Portuguese before the ASSERT,
// because a failing ASSERT returns at once and would otherwise leave English set.
TEST(TriaxEnglishMohr, TheSentenceWithoutACalculationIsEnglish) {
  resmat::UseLanguage(Language::English);
  resmat::RecordingCanvas canvas;
  DrawMohrFigure(canvas, std::nullopt);
  resmat::UseLanguage(Language::Portuguese);
  ASSERT_EQ(canvas.Ops().size(), 1u);
  EXPECT_EQ(canvas.Ops()[0].text, "No calculation finished yet: click \"Calculate\".");
}

// Each TriaxEnglish test is instantiated for Program::Stress and Program::Strain.
INSTANTIATE_TEST_SUITE_P(Programs, TriaxEnglish,
                         ::testing::Values(Program::Stress, Program::Strain),
                         [](const auto& info) { return NameOf(info.param); });

// Every English text shows whole, with the defaults and with the longest
// results (stresses of a million).
class TriaxEnglishWholeText : public TriaxEnglish {};

// In English, every text must fit at each stage: the opening window, the calculator before
// calculating, after calculating the defaults, after calculating the million-sized inputs, and the
// Mohr window.
TEST_P(TriaxEnglishWholeText, EveryWindowShowsEveryTextWhole) {
  OpeningWindow opening(GetParam());
  opening.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
  EXPECT_EQ(TextsThatDoNotFit(&opening), std::vector<std::string>{});

  Click(&opening, "startButton");
  CalculatorWindow* calc = opening.calculator();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
  EXPECT_EQ(TextsThatDoNotFit(calc), std::vector<std::string>{}) << "before Calculate";
  Click(calc, "calculateButton");
  Settle();
  EXPECT_EQ(TextsThatDoNotFit(calc), std::vector<std::string>{}) << "defaults";
  // Values for the inputs with calculation text indices 0 to 5. The remaining inputs keep their
  // defaults.
  const std::array<const char*, 6> millions = {"1000000", "500000",  "-800000",
                                               "300000",  "-200000", "400000"};
  // For each index i, the value goes into the row whose text index is i, so rows listed in layout
  // order still receive the right value.
  for (size_t i = 0; i < millions.size(); ++i)
    for (const InputRow& row : InputRows(GetParam()))
      if (row.text == static_cast<int>(i)) Type(calc, row.name, millions[i]);
  Click(calc, "calculateButton");
  Settle();
  EXPECT_EQ(TextsThatDoNotFit(calc), std::vector<std::string>{}) << "millions";

  Click(calc, "graphicsButton");
  MohrWindow* mohr = calc->mohrWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mohr));
  EXPECT_EQ(TextsThatDoNotFit(mohr), std::vector<std::string>{});
  // Returning closes the Mohr window before the stack-owned opening window is destroyed.
  Click(mohr, "returnButton");
  Settle();
}

// The whole-text check also runs once per program, with the names "stress" and "strain".
INSTANTIATE_TEST_SUITE_P(Programs, TriaxEnglishWholeText,
                         ::testing::Values(Program::Stress, Program::Strain),
                         [](const auto& info) { return NameOf(info.param); });

// The built programs themselves, next to this test.
ProgramRun RunProgram(Program program, const QStringList& args,
                      const std::map<QString, QString>& environment = {}) {
  // Runs the built executable for the program with the given arguments and environment, and
  // returns its exit status, stdout and stderr.
  return resmat::testing::RunBuiltProgram(
      program == Program::Stress ? "triaxstress" : "triaxstrain", args, environment);
}

// A --calc followed by twelve values whose third is not a number. The programs name that input
// SigmaZ in both languages.
const QStringList kStressBadZ = {"--calc", "1", "2", "abc", "4", "5", "6",
                                 "7",      "8", "9", "1",   "0", "0"};
const QStringList kStrainDefaults = {"--calc", "-2",      "3",      "4",      "1",      "2",  "-1",
                                     "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};

// A bad number exits with status 1, writes nothing to stdout, and writes one English line to
// stderr.
TEST(TriaxEnglishCommandLine, LangEnPrintsTheEnglishMessage) {
  const ProgramRun r = RunProgram(Program::Stress, QStringList{"--lang", "en"} + kStressBadZ);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "SigmaZ: 'abc' is not a valid number.\n");
}

// With no --lang, the user's locale chooses the language: en_US gives English and pt_BR gives
// Portuguese.
TEST(TriaxEnglishCommandLine, EnglishUserEnvironmentPicksEnglish) {
  const ProgramRun r = RunProgram(Program::Stress, kStressBadZ, UserLanguage("en_US.UTF-8"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "SigmaZ: 'abc' is not a valid number.\n");
  const ProgramRun portuguese =
      RunProgram(Program::Stress, kStressBadZ, UserLanguage("pt_BR.UTF-8"));
  EXPECT_EQ(portuguese.err, "SigmaZ: 'abc' não é um número válido.\n");
}

// An explicit --lang pt wins over an English locale.
TEST(TriaxEnglishCommandLine, LangPtBeatsAnEnglishEnvironment) {
  const ProgramRun r = RunProgram(Program::Stress, QStringList{"--lang", "pt"} + kStressBadZ,
                                  UserLanguage("en_US.UTF-8"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "SigmaZ: 'abc' não é um número válido.\n");
}

// Only the messages are translated: the key names and numbers of a successful run are byte for
// byte the same in both languages. Lines are key, tab, value.
TEST(TriaxEnglishCommandLine, KeysAndNumbersAreTheSameInEnglish) {
  const ProgramRun portuguese = RunProgram(Program::Strain, kStrainDefaults);
  const ProgramRun english =
      RunProgram(Program::Strain, QStringList{"--lang", "en"} + kStrainDefaults);
  EXPECT_EQ(english.status, 0);
  EXPECT_EQ(english.err, "");
  EXPECT_NE(english.out.find("eps1\t4.622\n"), std::string::npos) << english.out;
  EXPECT_EQ(english.out, portuguese.out);
}

// rfind(prefix, 0) == 0 checks that the output starts with the prefix. A wrong count of --calc
// values exits with status 2 and prints the error and then the usage text.
TEST(TriaxEnglishCommandLine, UsageIsEnglishAndLangOnlyComesFirst) {
  const ProgramRun usage = RunProgram(Program::Strain, {"--lang", "en", "--calc", "1"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err.rfind("--calc expects 12 values; got 1.\nusage: triaxstrain", 0), 0u)
      << usage.err;
  // Anywhere but first it is refused, in the language it did not choose.
  const ProgramRun late =
      RunProgram(Program::Strain, kStrainDefaults + QStringList{"--lang", "en"});
  // With no --lang in first place and no locale given, the refusal comes in Portuguese.
  EXPECT_EQ(late.status, 2);
  EXPECT_EQ(late.err.rfind("--lang só vale como primeiro argumento.\nuso: triaxstrain", 0), 0u)
      << late.err;
}

// A --window-png without a file name is a usage error with status 2. A picture that cannot be
// written is a run error with status 1.
TEST(TriaxEnglishCommandLine, PictureMessagesAreEnglish) {
  const ProgramRun missing = RunProgram(Program::Stress, {"--lang", "en", "--window-png"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("--window-png expects a file name.\nusage: triaxstress", 0), 0u)
      << missing.err;

  QTemporaryDir dir;
  // The subdirectories are never created, so writing the PNG there has to fail.
  const QString nowhere = dir.filePath("no/such/dir/x.png");
  const ProgramRun unwritable =
      RunProgram(Program::Strain,
                 QStringList{"--lang", "en"} + kStrainDefaults + QStringList{"--png", nowhere});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "Could not write the picture to '" + nowhere.toStdString() + "'.\n");
}

// A missing, unknown or flag-shaped language after --lang is refused with status 2. The refusal is
// in Portuguese when no locale is given.
TEST(TriaxEnglishCommandLine, LangWithoutALanguageIsRefused) {
  for (const QStringList& args :
       {QStringList{"--lang"}, QStringList{"--lang", "fr"}, QStringList{"--lang", "--calc"}}) {
    const ProgramRun r = RunProgram(Program::Stress, args);
    EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("--lang precisa de um idioma: pt (português) ou en (inglês).\n"
                          "uso: triaxstress",
                          0),
              0u)
        << r.err;
  }
  // The same refusal follows an English locale, because --lang named no usable language.
  const ProgramRun english =
      RunProgram(Program::Stress, {"--lang", "de"}, UserLanguage("en_GB.UTF-8"));
  EXPECT_EQ(english.status, 2);
  EXPECT_EQ(english.err.rfind("--lang needs a language: pt (Portuguese) or en (English).\n"
                              "usage: triaxstress",
                              0),
            0u)
      << english.err;
}

// Renders the opening window in the given language and grabs it, then restores Portuguese. It uses
// EXPECT rather than ASSERT because gtest allows ASSERT only in functions returning void.
QImage OpeningPicture(Program program, Language language) {
  resmat::UseLanguage(language);
  OpeningWindow opening(program);
  opening.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&opening));
  const QImage picture = opening.grab().toImage();
  resmat::UseLanguage(Language::Portuguese);
  return picture;
}

// The picture the program writes must be nearly the English window and clearly not the Portuguese
// one. The sizes must match before pixels are compared.
TEST(TriaxEnglishCommandLine, LangEnAloneOpensTheEnglishWindows) {
  QTemporaryDir dir;
  const QString png = dir.filePath("opening.png");
  const ProgramRun r = RunProgram(Program::Strain, {"--lang", "en", "--window-png", png});
  EXPECT_EQ(r.status, 0) << r.err;
  const QImage shot(png);
  const QImage english = OpeningPicture(Program::Strain, Language::English);
  const QImage portuguese = OpeningPicture(Program::Strain, Language::Portuguese);
  ASSERT_EQ(shot.size(), english.size());
  ASSERT_EQ(shot.size(), portuguese.size());
  // The titles differ in a few thousand pixels; the same window, in none or
  // nearly none.
  const int fromPortuguese = DifferentPixels(shot, portuguese);
  // If 3000 pixels differ from the Portuguese picture, fewer than 150 may differ from the English
  // one.
  EXPECT_GT(fromPortuguese, 1000);
  EXPECT_LT(DifferentPixels(shot, english), fromPortuguese / 20);
}

}  // namespace
}  // namespace triax
