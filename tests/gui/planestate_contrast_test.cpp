// Every text of planestate's windows reads on what it stands on: at least
// 4.5:1, in both languages, before and after "Calcular".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/recording_canvas.h"
#include "common/qt/app.h"
#include "planestate/ui/calculator_window.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/opening_window.h"
#include "tests/common/contrast_checks.h"
#include "tests/gui/gui_support.h"

namespace planestate {
namespace {

using resmat::testing::Settle;
using resmat::testing::TextsBelowContrast;

// Runs the check once per language; SetUp switches the language before any window is built, so
// every text is made in it.
class PlaneStateContrast : public ::testing::TestWithParam<resmat::Language> {
 protected:
  void SetUp() override { resmat::UseLanguage(GetParam()); }
  // Portuguese is put back whatever the parameter, so the tests that follow start from it.
  void TearDown() override { resmat::UseLanguage(resmat::Language::Portuguese); }
};

TEST_P(PlaneStateContrast, EveryTextReadsOnItsGround) {
  OpeningWindow opening;
  opening.show();
  Settle();
  EXPECT_EQ(TextsBelowContrast(&opening), std::vector<std::string>{});
  for (const Calculator calculator :
       {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    // Start opens the chosen calculator over the opening window and hands back its window, checked
    // here before any calculation.
    CalculatorWindow* window = opening.Start(calculator);
    Settle();
    EXPECT_EQ(TextsBelowContrast(window), std::vector<std::string>{}) << "before Calcular";
    // The Mohr window's sentence before a calculation, then its figure.
    window->onGraphics();
    Settle();
    // Painting into a recording canvas keeps every drawing operation, so each text can be checked
    // against the figure's background colour.
    resmat::RecordingCanvas empty;
    opening.Mohr()->Paint(empty);
    EXPECT_EQ(resmat::checks::UnreadableOp(empty, mohr_colors::kBackground), "");
    opening.Mohr()->close();
    // The calculation must succeed, so the window and the Mohr figure show results when they are
    // checked again.
    EXPECT_TRUE(window->onCalculate());
    window->onGraphics();
    Settle();
    EXPECT_EQ(TextsBelowContrast(window), std::vector<std::string>{}) << "after Calcular";
    EXPECT_EQ(TextsBelowContrast(opening.Mohr()), std::vector<std::string>{});
    resmat::RecordingCanvas figure;
    opening.Mohr()->Paint(figure);
    EXPECT_EQ(resmat::checks::UnreadableOp(figure, mohr_colors::kBackground), "");
    opening.Mohr()->close();
    // Both windows are closed and events settled before the next calculator, so no window of one
    // calculator is checked with the next.
    window->close();
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlaneStateContrast,
                         ::testing::Values(resmat::Language::Portuguese, resmat::Language::English),
                         [](const auto& info) {
                           return std::string(
                               info.param == resmat::Language::English ? "English" : "Portuguese");
                         });

}  // namespace
}  // namespace planestate
