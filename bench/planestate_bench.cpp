// planestate: the two calculations and the paint of Mohr's circle.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "common/core/recording_canvas.h"
#include "common/qt/figure_box.h"
#include "planestate/core/calculation.h"
#include "planestate/core/mohr_plot.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/rosette.h"

namespace {

using planestate::kNotGiven;

void BM_ComputePlaneState(benchmark::State& state) {
  const planestate::PlaneStateInput input{120, -85, -75, 45, 2100000, 0.3};
  for (auto _ : state) benchmark::DoNotOptimize(planestate::ComputePlaneState(input));
}
BENCHMARK(BM_ComputePlaneState);

// The default rosette (a row of the table) and a set solved from equilibrium.
void BM_SolveRosette(benchmark::State& state) {
  planestate::RosetteInput input;
  input.stresses =
      state.range(0) == 0
          ? planestate::FaceStresses{100, 200, 300, kNotGiven, kNotGiven, kNotGiven}
          : planestate::FaceStresses{100, kNotGiven, kNotGiven, kNotGiven, 115.47, -57.735};
  input.alfa = 60;
  input.beta = 60;
  input.teta = 45;
  input.e = 2100;
  input.nu = 0.3;
  for (auto _ : state) benchmark::DoNotOptimize(planestate::SolveRosette(input));
}
BENCHMARK(BM_SolveRosette)->Arg(0)->Arg(1)->ArgName("linear");

// The usual calculator's working as "Passo a passo" builds it: the default
// inputs with a yield stress, so that every result has its steps.
void BM_PlaneStateWorking(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const planestate::InputBox& box : planestate::Inputs(planestate::Calculator::PlaneState))
    texts.emplace_back(box.defaultText);
  for (auto _ : state) {
    const planestate::Calculation calculation =
        planestate::CalculatePlaneState(texts, {.yield = "250", .detail = {.working = true}});
    benchmark::DoNotOptimize(calculation.working->Steps().data());
  }
}
BENCHMARK(BM_PlaneStateWorking)->Unit(benchmark::kMicrosecond);

const planestate::PlaneStateData kFigure{
    planestate::Calculator::PlaneState, 144.509, -109.509, 120, -75, 92.5, 102.5};

// The figure's operations alone, on a recording canvas.
void BM_DrawMohrCircleRecorded(benchmark::State& state) {
  for (auto _ : state) {
    resmat::RecordingCanvas canvas;
    planestate::DrawMohrCircle(canvas, kFigure);
    planestate::DrawPrincipalStresses(canvas, kFigure);
    benchmark::DoNotOptimize(canvas.Ops().size());
  }
}
BENCHMARK(BM_DrawMohrCircleRecorded);

// A whole paint of the Mohr window's drawing surface, through the painter.
void BM_PaintMohrCircle(benchmark::State& state) {
  EnsureGuiApplication();
  for (auto _ : state)
    benchmark::DoNotOptimize(resmat::RenderFigure(
        planestate::kPlotWidth, planestate::kPlotHeight, resmat::colors::BtnFace,
        [](resmat::Canvas& canvas) { planestate::DrawMohrCircle(canvas, kFigure); }));
}
BENCHMARK(BM_PaintMohrCircle)->Unit(benchmark::kMicrosecond);

}  // namespace
