#pragma once
// The program run without windows: the three calculators from the command line.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/arguments.h"
#include "common/core/canvas.h"
#include "common/core/exercise_choices.h"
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
  // --memorial: the report written to this file, its format by the suffix
  // (checked where it is written); empty: none.
  std::string memorialPath;
  bool steps = false;  // --steps: the working printed after the results
  bool principal = false;
  resmat::Size pngSize = kPlotSize;  // the picture's area
  // --exercises N and its choices, as given (read where the set is made);
  // none: one calculation.
  std::optional<resmat::exercises::ChoiceTexts> exercises;
};

// The keys of the calculator's values, in the order --calc, --rosette and
// --gaugecalc take them: they head the columns of `--batch` and name the inputs
// wherever they are copied.
const std::vector<std::string>& InputKeys(Calculator calculator);
// The keys of what the calculators take besides their values: the yield
// stress (`--yield`) and the unit of the gauge readings (`--micro`).
inline constexpr const char* kYieldKey = "yield";
inline constexpr const char* kUnitKey = "micro";

// `--batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown]`: one
// case of the calculator's values a line of `in`, a CSV row of its inputs and
// results a case on `out`. A bad command line is told on `err` with the usage
// (exit 2); `--help` prints the usage on `out`.
int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

// What planestate's command line may ask for: the grammar the common reader
// reads it against. An action's id is its Calculator for one calculation,
// kBatchAction plus the Calculator for `--batch`, kGaugeLogAction for `--gauges`.
const resmat::arguments::Grammar& CommandLineGrammar();
inline constexpr int kBatchAction = 10;
inline constexpr int kGaugeLogAction = 20;

// One calculation's request; nothing when the arguments are not one, with
// what was wrong in `problem` (in the user's language) when it is given, or
// "" for `--help`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* problem = nullptr);

}  // namespace planestate
