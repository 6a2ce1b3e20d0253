// Any inputs of the three calculators, with or without a yield stress and in
// either unit of the gauges: results or a fault message, and the figure with
// the principal construction draws for each.
#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "fuzz/fuzz_input.h"
#include "planestate/core/calculation.h"
#include "planestate/core/mohr_plot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  resmat::SetDecimalSeparator('.');
  for (auto calculator : {planestate::Calculator::PlaneState, planestate::Calculator::Rosette,
                          planestate::Calculator::Gauges}) {
    std::vector<std::string> texts(planestate::Inputs(calculator).size());
    for (auto& t : texts) t = in.NumberText();
    planestate::CalculationOptions options;
    if (in.Byte() % 2) options.yield = in.NumberText();
    if (in.Byte() % 2) options.unit = planestate::StrainUnit::Microstrain;
    const planestate::Calculation calculation = planestate::Calculate(calculator, texts, options);
    if (const auto figure = planestate::FigureState(calculator, calculation)) {
      resmat::RecordingCanvas canvas;
      resmat::DrawGuarded(canvas, [&](resmat::Canvas& c) {
        planestate::DrawMohrCircle(c, *figure);
        planestate::DrawPrincipalStresses(c, *figure);
      });
    }
  }
  return 0;
}
