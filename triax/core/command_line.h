#pragma once
// The programs run without a window when they get arguments:
//   triaxstress --calc SX SY SZ TXY TYZ TZX ALFA BETA GAMA NX NY NZ [--yield S]
//               [--steps] [--memorial FILE] [--png FILE [--png-size WxH]]
//   triaxstrain --calc EX EY EZ GXY GYZ GXZ NX NY NZ TX TY TZ [--steps] [--memorial FILE]
//               [--png FILE [--png-size WxH]]
// (`--window-png FILE` is taken out before these arguments are parsed.)
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/arguments.h"
#include "common/core/calculation.h"
#include "common/core/exercise_choices.h"
#include "common/core/headless.h"
#include "triax/core/mohr_three_circles.h"
#include "triax/core/program.h"

namespace triax {

struct CalcRequest {
  // The input texts in the order of the arguments.
  std::array<std::string, 12> texts;
  // The yield stress box as typed (triaxstress only); "" for none.
  std::string yield;
  bool steps = false;  // --steps: the working after the results
  // --memorial: the report written to this file, its format by the suffix;
  // "" for none.
  std::string memorialPath;
  std::string pngPath;  // "" when no figure is asked for
  // The figure's area: the graphics window's drawing unless asked otherwise.
  resmat::Size pngSize{kMohrWidth, kMohrHeight};
  // --exercises N and its choices, as given; none: one calculation.
  std::optional<resmat::exercises::ChoiceTexts> exercises;
};

struct ParsedCommandLine {
  enum class Kind { Calc, Help, Usage } kind = Kind::Usage;
  CalcRequest request;
  std::string problem;  // what was wrong, for Kind::Usage
};

// What the program's command line may ask for: the grammar the common reader
// reads it against, its actions' ids kCalcAction and kBatchAction.
const resmat::arguments::Grammar& CommandLineGrammar(Program program);
inline constexpr int kCalcAction = 0;
inline constexpr int kBatchAction = 1;

// `args` without the program name. `--yield` belongs to triaxstress alone.
// A `--batch` line is not a calculation (Kind::Usage).
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args,
                                   Program program = Program::Stress);
std::string Usage(Program program);

// The keys of the 12 values `--calc` takes, in their order: they head the
// columns of `--batch` and name the inputs wherever they are copied.
const std::array<std::string, 12>& InputKeys(Program program);
// The key of triaxstress's yield stress (`--yield`).
inline constexpr const char* kYieldKey = "yield";

// One calculation from the twelve input texts (and triaxstress's yield stress
// box as typed, "" for none): the results of the finished groups, each with
// its number and, with `detail.texts`, its text; with `detail.working`, how
// each was reached. A fault stops it with its message and, where it comes from
// one text, that box's key as its place (InputKeys, or kYieldKey). triaxstress
// computes the equivalent stresses (with the safety factors when `yield` is
// not blank) right after the principal stresses, so a later fault leaves them;
// their results follow all the others.
resmat::Calculation Calculate(Program program, const std::array<std::string, 12>& texts,
                              const std::string& yield = "", const resmat::Detail& detail = {});
// The same into `out`, given emptied: its storage serves case after case.
void Calculate(Program program, const std::array<std::string, 12>& texts, const std::string& yield,
               const resmat::Detail& detail, resmat::Calculation& out);

// `--batch [--yield S] [--as-shown]`: one case of the 12 values a line of `in`,
// a CSV row of its inputs and results a case on `out`. A bad command line is
// told on `err` with the usage (exit 2); `--help` prints the usage on `out`.
int RunBatch(Program program, std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err);

// The figure's state from the calculation's numbers (NaN where not reached).
TriaxialStateData StateDataFrom(Program program, const resmat::Calculation& calculation);

}  // namespace triax
