#pragma once
// The program run without windows: the two calculators from the command line.
#include <optional>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

extern const char* const kUsage;

struct CommandLine {
  enum class Kind { Calc, Rosette };
  Kind kind = Kind::Calc;
  std::vector<std::string> inputs;  // the input texts, in the window's order of reading
  std::string pngPath;              // empty: no picture
  bool principal = false;
  resmat::Size pngSize = kPlotSize;  // the picture's area
};

// Nothing when the arguments are not a valid use.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args);

struct HeadlessOutcome {
  resmat::ResultTexts results;  // the groups finished, in order of writing
  std::string fault;            // "" when the calculation finished
  bool figureReady = false;     // the results the figure reads were written
  PlaneStateData figure;
};

// Converts the texts as the boxes are, computes, and keeps what the window
// would show, and the texts its graphics window would read.
HeadlessOutcome RunCalculation(const CommandLine& command);

}  // namespace planestate
