// thinwall's drawing area: the still drawing of a section and one animation
// frame, as recorded operations and as painted pixels.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include "common/core/recording_canvas.h"
#include "common/qt/figure_box.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_table.h"

namespace {

using namespace thinwall;

struct Calculated {
  SectionModel model;
  SectionResults results;
};

Calculated Example() {
  SectionCalculation calculation = Calculate(ExampleLoads(), ExampleRows(), 2);
  return {std::move(calculation.model), std::move(calculation.section)};
}

// Fifty segments: straight runs and half circles in turn along the X axis.
Calculated Fifty() {
  Calculated c;
  for (int k = 0; k < kMaxSegments; ++k) {
    Segment s;
    s.startNode = k + 1;
    s.endNode = k + 2;
    s.Xi = k, s.Yi = 0, s.Xf = k + 1, s.Yf = 0;
    s.e = 0.1;
    // One-letter assigns: GCC 12 warns (-Wrestrict) falsely on a literal's copy here.
    s.pos.assign(1, k == 0 ? 's' : 'n');
    s.arc = k % 2 != 0;
    s.Xo = k + 0.5, s.Yo = 0;
    c.model.segments.push_back(s);
  }
  c.model.segmentCount = kMaxSegments;
  ComputeSection(c.model, LoadCase{1, 0, 1, 0}, c.results);
  return c;
}

void BM_ThinwallSectionRecord(benchmark::State& state, Calculated (*make)()) {
  const Calculated c = make();
  for (auto _ : state) {
    resmat::RecordingCanvas canvas;
    DrawSection(canvas, c.model, c.results);
    benchmark::DoNotOptimize(canvas.Ops().data());
  }
}
BENCHMARK_CAPTURE(BM_ThinwallSectionRecord, example, Example)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThinwallSectionRecord, fifty, Fifty)->Unit(benchmark::kMicrosecond);

// A paint of the drawing area: the kept picture replayed onto pixels.
void BM_ThinwallSectionPaint(benchmark::State& state, Calculated (*make)()) {
  EnsureGuiApplication();
  const Calculated c = make();
  resmat::RecordingCanvas picture;
  DrawSection(picture, c.model, c.results);
  const resmat::Drawer draw = [&picture](resmat::Canvas& canvas) { resmat::Replay(picture.Ops(), canvas); };
  for (auto _ : state)
    benchmark::DoNotOptimize(
        resmat::RenderFigure(kAreaWidth, kAreaHeight, resmat::colors::Aqua, draw));
}
BENCHMARK_CAPTURE(BM_ThinwallSectionPaint, example, Example)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThinwallSectionPaint, fifty, Fifty)->Unit(benchmark::kMicrosecond);

// One timer tick: move the force, draw the twisted frame as the new picture.
void BM_ThinwallAnimationFrame(benchmark::State& state, Calculated (*make)()) {
  const Calculated c = make();
  Animation animation;
  animation.Start(c.model, c.results);
  resmat::RecordingCanvas picture;
  for (auto _ : state) {
    if (animation.Phase() == AnimationPhase::Idle) animation.Start(c.model, c.results);
    animation.Tick();
    picture.Clear();
    animation.Draw(picture);
    benchmark::DoNotOptimize(picture.Ops().data());
  }
}
BENCHMARK_CAPTURE(BM_ThinwallAnimationFrame, example, Example)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ThinwallAnimationFrame, fifty, Fifty)->Unit(benchmark::kMicrosecond);

void BM_ThinwallAnimationFramePaint(benchmark::State& state) {
  EnsureGuiApplication();
  const Calculated c = Example();
  Animation animation;
  animation.Start(c.model, c.results);
  animation.Tick();
  const resmat::Drawer draw = [&animation](resmat::Canvas& canvas) { animation.Draw(canvas); };
  for (auto _ : state)
    benchmark::DoNotOptimize(
        resmat::RenderFigure(kAreaWidth, kAreaHeight, resmat::colors::Aqua, draw));
}
BENCHMARK(BM_ThinwallAnimationFramePaint)->Unit(benchmark::kMicrosecond);

}  // namespace
