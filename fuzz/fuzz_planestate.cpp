// Any inputs of the usual calculator and of the rosette: results or a fault
// message, and the figure with the principal construction draws in either mode.
#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "fuzz/fuzz_input.h"
#include "planestate/core/command_line.h"
#include "planestate/core/mohr_plot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  resmat::SetDecimalSeparator('.');
  for (auto kind : {planestate::CommandLine::Kind::Calc, planestate::CommandLine::Kind::Rosette}) {
    planestate::CommandLine command;
    command.kind = kind;
    command.inputs.resize(kind == planestate::CommandLine::Kind::Calc ? 6 : 11);
    for (auto& t : command.inputs) t = in.NumberText();
    const planestate::HeadlessOutcome outcome = planestate::RunCalculation(command);
    if (outcome.figureReady) {
      resmat::RecordingCanvas canvas;
      resmat::DrawGuarded(canvas, [&](resmat::Canvas& c) {
        planestate::DrawMohrCircle(c, outcome.figure);
        planestate::DrawPrincipalStresses(c, outcome.figure);
      });
    }
  }
  return 0;
}
