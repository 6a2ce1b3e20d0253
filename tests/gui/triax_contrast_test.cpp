// Every text of triaxstress's and triaxstrain's windows reads on what it
// stands on: at least 4.5:1, before and after "Calcular".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/common/contrast_checks.h"
#include "tests/gui/gui_support.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/mohr_window.h"
#include "triax/ui/opening_window.h"

namespace triax {
namespace {

using resmat::testing::Settle;
using resmat::testing::TextsBelowContrast;

// Each test runs once for triaxstress and once for triaxstrain.
class TriaxContrast : public ::testing::TestWithParam<Program> {};

TEST_P(TriaxContrast, EveryTextReadsOnItsGround) {
  // The separator is fixed before any window formats a number, so the texts checked do not depend
  // on the system's setting.
  resmat::SetDecimalSeparator('.');
  OpeningWindow opening(GetParam());
  opening.show();
  Settle();
  EXPECT_EQ(TextsBelowContrast(&opening), std::vector<std::string>{});
  // The Mohr window's sentence before any calculation.
  resmat::RecordingCanvas empty;
  // With no results, the figure holds only its sentence; recording it lets each text operation be
  // checked against the Mohr background, and "" means none is unreadable.
  DrawMohrFigure(empty, std::nullopt);
  EXPECT_EQ(resmat::checks::UnreadableOp(empty, mohr_colors::kBackground), "");
  opening.onStart();
  CalculatorWindow* calc = opening.calculator();
  Settle();
  EXPECT_EQ(TextsBelowContrast(calc), std::vector<std::string>{}) << "before Calcular";
  calc->onCalculate();
  // onGraphics opens the Mohr window with the figure just calculated, which is then checked as
  // well.
  calc->onGraphics();
  Settle();
  EXPECT_EQ(TextsBelowContrast(calc), std::vector<std::string>{}) << "after Calcular";
  EXPECT_EQ(TextsBelowContrast(calc->mohrWindow()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Programs, TriaxContrast,
                         ::testing::Values(Program::Stress, Program::Strain), [](const auto& info) {
                           return std::string(info.param == Program::Stress ? "stress" : "strain");
                         });

}  // namespace
}  // namespace triax
