#pragma once
// The program run without windows: the three calculators from the command line.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/core/calculator.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

// In Portuguese; printed in the user's language.
extern const char* const kUsage;

struct CommandLine {
  Calculator calculator = Calculator::PlaneState;  // --calc, --rosette or --gaugecalc
  std::vector<std::string> inputs;  // the input texts, in the window's order of reading
  CalculationOptions options;       // --yield S; --micro (gauges only)
  std::string pngPath;              // empty: no picture
  bool principal = false;
  resmat::Size pngSize = kPlotSize;  // the picture's area
};

// `--batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown]`, `args`
// starting at `--batch`: one case of the calculator's values a line of `in`,
// a CSV row of its inputs and results a case on `out`.
int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

// Nothing when the arguments are not a valid use.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace planestate
