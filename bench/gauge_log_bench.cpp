// The reduction of a strain-gauge log of a million rows, each a whole process
// writing a file: `planestate --gauges`, then the same reduction scripted
// with numpy (bench/gauge_log_numpy.py) on the same log. The numpy run
// reports the program's share of its time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

#include "bench/bench_support.h"
#include "common/core/csv.h"

namespace {

constexpr int kRows = 1000000;
const std::string kData = std::string(RESMAT_BIN_DIR) + "/../gauge-log";
const std::vector<std::string> kConstants = {"0", "45", "90", "200000", "0.3", "--micro"};
const char* const kPython = "/usr/bin/python3";

// A log as an acquisition system writes it: time in seconds, readings in
// microstrain with three decimals, a header line. Made once a run.
const std::string& Log() {
  static const std::string path = [] {
    const std::string p = kData + "-1e6.csv";
    std::FILE* log = std::fopen(p.c_str(), "w");
    if (!log) throw std::runtime_error("cannot write " + p);
    std::fputs("t,ea,eb,ec\n", log);
    std::mt19937 random(2026);
    std::normal_distribution<double> noise(0, 40);
    for (int i = 0; i < kRows; ++i) {
      const double t = i * 1e-4, load = 1500 * std::sin(2 * 3.14159265358979 * 2 * t);
      std::fprintf(log, "%.4f,%.3f,%.3f,%.3f\n", t, load + noise(random),
                   0.35 * load + noise(random), -0.3 * load + noise(random));
    }
    std::fclose(log);
    return p;
  }();
  return path;
}

double gProgramSeconds = 0;  // the mean of this run's program timings

// The log and the two outputs take some 700 MB; they go with the run.
struct RemoveFilesAtExit {
  ~RemoveFilesAtExit() {
    for (const char* suffix : {"-1e6.csv", "-planestate.csv", "-numpy.csv"})
      std::remove((kData + suffix).c_str());
  }
} gRemoveFilesAtExit;

// The rows of two outputs agree to rounding: the scripts reduce alike.
bool SameFirstRows(const std::string& a, const std::string& b) {
  std::ifstream ia(a), ib(b);
  resmat::csv::Reader ra(ia), rb(ib);
  for (int row = 0; row < 1000; ++row) {
    if (!ra.Next() || !rb.Next() || ra.Fields().size() != rb.Fields().size()) return false;
    for (std::size_t i = 0; i < ra.Fields().size(); ++i) {
      const auto x = resmat::csv::ParseNumber(ra.Fields()[i]);
      const auto y = resmat::csv::ParseNumber(rb.Fields()[i]);
      if (!x || !y || std::fabs(*x - *y) > 1e-9 * std::max(1.0, std::fabs(*x))) return false;
    }
  }
  return true;
}

void BM_GaugeLog1e6(benchmark::State& state) {
  const std::string program = std::string(RESMAT_BIN_DIR) + "/planestate";
  std::vector<std::string> args = {program, "--gauges"};
  args.insert(args.end(), kConstants.begin(), kConstants.end());
  const std::string& log = Log();
  double total = 0;
  for (auto _ : state) {
    const double seconds = SecondsToRun(args, log, kData + "-planestate.csv");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  gProgramSeconds = total / static_cast<double>(state.iterations());
  state.counters["rows_per_s"] = kRows / gProgramSeconds;
}
BENCHMARK(BM_GaugeLog1e6)
    ->Name("BM_GaugeLog1e6/planestate")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_GaugeLog1e6Numpy(benchmark::State& state) {
  if (std::system((std::string(kPython) + " -c 'import numpy' 2>/dev/null").c_str()) != 0) {
    state.SkipWithError("python3-numpy is not installed");
    return;
  }
  std::vector<std::string> args = {kPython,
                                   std::string(RESMAT_SOURCE_DIR) + "/bench/gauge_log_numpy.py"};
  args.insert(args.end(), kConstants.begin(), kConstants.end());
  args.push_back(Log());
  args.push_back(kData + "-numpy.csv");
  double total = 0;
  for (auto _ : state) {
    const double seconds = SecondsToRun(args, "/dev/null", "/dev/null");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["rows_per_s"] = kRows / mean;
  if (gProgramSeconds > 0) state.counters["planestate_share"] = gProgramSeconds / mean;
  if (access((kData + "-planestate.csv").c_str(), R_OK) == 0 &&
      !SameFirstRows(kData + "-planestate.csv", kData + "-numpy.csv"))
    state.SkipWithError("numpy and planestate reduce the log differently");
}
BENCHMARK(BM_GaugeLog1e6Numpy)
    ->Name("BM_GaugeLog1e6/numpy")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
