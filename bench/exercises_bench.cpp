// A set of exercises as the teacher makes it: `planestate --calc …
// --exercises 100` as a whole process, writing the sheet, the answer key with
// every variant's working and figure, the Moodle quiz and the CSV.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

const std::string kBin = RESMAT_BIN_DIR;

void BM_Exercises(benchmark::State& state) {
  setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
  const std::string folder = kBin + "/../exercises-bench";
  const std::vector<std::string> argv = {
      kBin + "/planestate", "--calc", "80", "-40", "30", "25", "200000", "0.3", "--yield", "250",
      "--exercises", "100", "--seed", "7", "--vary", "sigmax=-200:200:10", "--vary",
      "tauxz=0:80:5", "--ask", "sigma1,sigma2,teta1,taumax,eps1,vonmises", "--tolerance", "1%",
      "--out", folder};
  for (auto _ : state) {
    const double seconds = SecondsToRun(argv, "/dev/null", "/dev/null");
    state.SetIterationTime(seconds);
  }
  state.counters["variants"] = 100;
}
BENCHMARK(BM_Exercises)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Thirty variants of a thinwall template, each with its section's whole report
// in the key.
void BM_ExercisesTemplate(benchmark::State& state) {
  setenv("SOURCE_DATE_EPOCH", "1000000000", 1);
  const std::string folder = kBin + "/../exercises-template-bench";
  const std::vector<std::string> argv = {
      kBin + "/thinwall", "--template", "lipped-channel", "h=200", "b=75", "c=20", "t=2", "r=3",
      "Vy=1000", "coordY=50", "--exercises", "30", "--seed", "7", "--vary", "h=150:250:10",
      "--vary", "b=50:100:5", "--ask", "Iy,Iz,ez,Cw,Mt", "--tolerance", "1%", "--out", folder};
  for (auto _ : state) {
    const double seconds = SecondsToRun(argv, "/dev/null", "/dev/null");
    state.SetIterationTime(seconds);
  }
  state.counters["variants"] = 30;
}
BENCHMARK(BM_ExercisesTemplate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
