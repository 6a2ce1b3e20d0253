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

}  // namespace
