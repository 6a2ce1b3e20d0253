// Time per call of the triaxial calculations and per paint of the three-circle
// figure. Start-up to the first painted window is measured in startup.cpp.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include <random>
#include <vector>

#include "common/qt/figure_box.h"

#include "common/core/recording_canvas.h"
#include "triax/core/command_line.h"
#include "triax/core/mohr_three_circles.h"
#include "triax/core/principal.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace {

// A few hundred different general states, so that no branch is learnt by heart.
std::vector<triax::TriaxialStressInput> StressStates() {
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> u(-200, 200);
  std::vector<triax::TriaxialStressInput> states(256);
  for (auto& s : states) {
    s = {u(rng), u(rng), u(rng), u(rng), u(rng), u(rng), 30, 80, 62.04, 0, 0, 0};
  }
  return states;
}

void BM_SolvePrincipalValues(benchmark::State& state) {
  const auto states = StressStates();
  size_t i = 0;
  for (auto _ : state) {
    const auto& s = states[i++ & 255];
    benchmark::DoNotOptimize(
        triax::SolvePrincipalValues({s.sigmaX, s.sigmaY, s.sigmaZ, s.tauXY, s.tauYZ, s.tauZX}));
  }
}
BENCHMARK(BM_SolvePrincipalValues);

// One calculation per iteration, the states taken in turn.
template <typename Input, typename Result>
void TimeCalculation(benchmark::State& state, const std::vector<Input>& states,
                     void (*compute)(const Input&, Result&)) {
  Result result;
  size_t i = 0;
  for (auto _ : state) {
    compute(states[i++ & 255], result);
    benchmark::DoNotOptimize(result);
  }
}

void BM_ComputeTriaxialStress(benchmark::State& state) {
  TimeCalculation(state, StressStates(), triax::ComputeTriaxialStress);
}
BENCHMARK(BM_ComputeTriaxialStress);

void BM_ComputeTriaxialStrain(benchmark::State& state) {
  std::vector<triax::TriaxialStrainInput> states;
  for (const auto& s : StressStates())
    states.push_back({s.sigmaX, s.sigmaY, s.sigmaZ, s.tauXY, s.tauYZ, s.tauZX, 0.6666, -0.6666,
                      0.3333, 0.7071, 0.7071, 0});
  TimeCalculation(state, states, triax::ComputeTriaxialStrain);
}
BENCHMARK(BM_ComputeTriaxialStrain);

// The whole click as the window does it: twelve texts in, 25 texts out.
void BM_StressClickTexts(benchmark::State& state) {
  const triax::StressTexts texts = triax::StressDefaults();
  for (auto _ : state) {
    triax::TriaxialStressResult result;
    triax::ComputeTriaxialStress(triax::ReadStressInput(texts), result);
    benchmark::DoNotOptimize(triax::StressResultTexts(result));
  }
}
BENCHMARK(BM_StressClickTexts);

// The working of one state as "Passo a passo" builds it: the default state
// with a yield stress, so that every result has its steps.
void BM_StressWorking(benchmark::State& state) {
  const triax::StressTexts texts = triax::StressDefaults();
  for (auto _ : state) {
    const resmat::Calculation calculation = triax::Calculate(
        triax::Program::Stress, texts, "250", {.texts = false, .working = true});
    benchmark::DoNotOptimize(calculation.working->Steps().data());
  }
}
BENCHMARK(BM_StressWorking)->Unit(benchmark::kMicrosecond);

// One paint of the figure onto a recording canvas (no pixels).
void BM_MohrThreeCirclesPaint(benchmark::State& state) {
  const triax::TriaxialStateData data{176.8, 24.064, -110.864, 108.955, 119.548};
  for (auto _ : state) {
    resmat::RecordingCanvas canvas;
    triax::DrawMohrThreeCircles(canvas, data);
    benchmark::DoNotOptimize(canvas.Ops().data());
  }
}
BENCHMARK(BM_MohrThreeCirclesPaint);

// One paint of the figure with real pixels and text, as the window paints it.
void BM_MohrThreeCirclesRender(benchmark::State& state) {
  EnsureGuiApplication();
  const triax::TriaxialStateData data{176.8, 24.064, -110.864, 108.955, 119.548};
  const resmat::Drawer draw = [&data](resmat::Canvas& c) { triax::DrawMohrThreeCircles(c, data); };
  for (auto _ : state)
    benchmark::DoNotOptimize(resmat::RenderFigure(triax::kMohrWidth, triax::kMohrHeight,
                                                  resmat::colors::BtnFace, draw));
}
BENCHMARK(BM_MohrThreeCirclesRender)->Unit(benchmark::kMicrosecond);

}  // namespace
