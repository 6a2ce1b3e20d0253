// Any twelve input texts of either triaxial calculator: the calculation ends
// in results or a fault message, principal values descend, and the figure
// draws from whatever the calculation reached.
#include <cstdlib>

#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "fuzz/fuzz_input.h"
#include "triax/core/command_line.h"
#include "triax/core/mohr_three_circles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  resmat::SetDecimalSeparator('.');
  for (triax::Program program : {triax::Program::Stress, triax::Program::Strain}) {
    std::array<std::string, 12> texts;
    for (auto& t : texts) t = in.NumberText();
    const std::string yield = in.Byte() % 2 ? in.NumberText() : std::string();
    const resmat::Calculation calculation = triax::Calculate(program, texts, yield);
    // The values as computed: a text rounded near the largest double
    // ("-1.798E+308") does not read back as a number.
    const resmat::ResultTexts& results = calculation.results;
    if (results.size() >= 3 &&
        (results[0].value < results[1].value || results[1].value < results[2].value))
      std::abort();
    resmat::RecordingCanvas canvas;
    const triax::TriaxialStateData figure = triax::StateDataFrom(program, calculation);
    resmat::DrawGuarded(canvas, [&](resmat::Canvas& c) { triax::DrawMohrThreeCircles(c, figure); });
  }
  return 0;
}
