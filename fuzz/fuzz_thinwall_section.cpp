// Any table of up to eight rows (node numbers from a small range so that
// chains, trees, loops and gaps all occur): the calculation ends in results or
// a fault message, and a calculated section draws, draws its shear flow and ω,
// and animates.
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "fuzz/fuzz_input.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  resmat::SetDecimalSeparator('.');
  const int count = in.Byte() % 9;
  std::vector<thinwall::SegmentRow> rows(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    auto& cells = rows[static_cast<std::size_t>(k)].cells;
    const std::uint8_t shape = in.Byte();
    cells[0] = std::to_string(shape & 0x80 ? in.Byte() % 10 : k + 1);
    cells[1] = std::to_string(in.Byte() % 10);
    cells[2] = std::to_string(in.Byte() % 10);
    for (int c : {3, 4, 5, 6, 8, 9, 11}) cells[static_cast<std::size_t>(c)] = in.NumberText();
    cells[7] = shape & 1 ? "s" : "n";
    cells[10] = shape & 2 ? "c" : "r";
  }
  thinwall::LoadTexts loads;
  for (std::string* t : {&loads.vy, &loads.coordY, &loads.vx, &loads.coordX}) *t = in.NumberText();
  const thinwall::SectionCalculation calculation = thinwall::Calculate(loads, rows, count);
  if (!calculation.Finished()) return 0;
  const thinwall::SectionModel& model = calculation.model;
  const thinwall::SectionResults& results = calculation.section;
  resmat::RecordingCanvas canvas;
  thinwall::DrawSection(canvas, model, results);
  thinwall::DrawShearFlow(canvas, model, results);
  thinwall::DrawSectorial(canvas, model, results);
  thinwall::Animation animation;
  animation.Start(model, results);
  for (int tick = 0; tick < 200 && animation.Phase() != thinwall::AnimationPhase::Idle; ++tick) {
    animation.Tick();
    animation.Draw(canvas);
  }
  if (animation.Phase() != thinwall::AnimationPhase::Idle) std::abort();
  return 0;
}
