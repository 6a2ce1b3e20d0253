// Start-up of each program to its first painted window, measured as a whole
// process: the program quits right after that paint when asked to.
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

static void BM_StartupToFirstPaint(benchmark::State& state, const char* program) {
  if (access((std::string(RESMAT_BIN_DIR) + "/" + program).c_str(), X_OK) != 0) {
    state.SkipWithError("program not built");
    return;
  }
  for (auto _ : state) state.SetIterationTime(SecondsToFirstPaint(program));
}

BENCHMARK_CAPTURE(BM_StartupToFirstPaint, thinwall, "thinwall")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, planestate, "planestate")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, triaxstress, "triaxstress")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, triaxstrain, "triaxstrain")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
