// Whole exercise sets in one run: each program's `--batch` on a file of cases
// as a whole process, beside the same cases run one `--calc` process each.
// The one-process-each figure times a sample of 200 processes and scales it
// to cases per second (a process a case: the sample's rate is the rate).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "common/core/csv.h"

namespace {

const std::string kBin = RESMAT_BIN_DIR;
const std::string kData = kBin + "/../batch";
constexpr int kSample = 200;

struct Program {
  const char* name;
  std::vector<std::string> batch;    // the arguments after the program
  std::vector<std::string> options;  // after --batch's and after each --calc's
  int cases;
  // The fields of case i.
  std::vector<std::string> (*fields)(std::mt19937& random);
};

std::string Number(double v) {
  std::string text;
  resmat::csv::AppendNumber(text, v);
  return text;
}

// Good cases only: one that faults makes the process exit 1, which ends the
// benchmark. The plane by its angles alone (the normal zero).
std::vector<std::string> TriaxialStress(std::mt19937& random) {
  std::uniform_real_distribution<double> s(-300, 300);
  return {Number(s(random)),
          Number(s(random)),
          Number(s(random)),
          Number(s(random)),
          Number(s(random)),
          Number(s(random)),
          "30",
          "60",
          "90",
          "0",
          "0",
          "0"};
}

// The tangent (3, 0, -1) perpendicular to the normal (1, 2, 3).
std::vector<std::string> TriaxialStrain(std::mt19937& random) {
  std::uniform_real_distribution<double> e(-1e-3, 1e-3);
  return {Number(e(random)),
          Number(e(random)),
          Number(e(random)),
          Number(e(random)),
          Number(e(random)),
          Number(e(random)),
          "1",
          "2",
          "3",
          "3",
          "0",
          "-1"};
}

std::vector<std::string> PlaneState(std::mt19937& random) {
  std::uniform_real_distribution<double> s(-300, 300);
  return {Number(s(random)), Number(s(random)), Number(s(random)), "30", "200000", "0.3"};
}

std::vector<std::string> Section(std::mt19937&) {
  return {std::string(RESMAT_SOURCE_DIR) + "/tests/thinwall/data/zigzag_25.txt"};
}

const Program kPrograms[] = {
    {"triaxstress", {"--batch"}, {"--yield", "250"}, 100000, TriaxialStress},
    {"triaxstrain", {"--batch"}, {}, 100000, TriaxialStrain},
    {"planestate", {"--batch", "calc"}, {"--yield", "250"}, 100000, PlaneState},
    {"thinwall", {"--batch"}, {}, 5000, Section},
};

// The cases of a program, one a line, made once a run; removed at exit.
const std::string& Cases(const Program& p) {
  static std::vector<std::string> made;
  const std::string path = kData + "-" + p.name + ".csv";
  for (const std::string& m : made)
    if (m == path) return m;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) throw std::runtime_error("cannot write " + path);
  std::mt19937 random(13);
  for (int i = 0; i < p.cases; ++i) {
    const std::vector<std::string> fields = p.fields(random);
    for (std::size_t k = 0; k < fields.size(); ++k)
      std::fprintf(file, "%s%s", k ? "," : "", fields[k].c_str());
    std::fputc('\n', file);
  }
  std::fclose(file);
  made.push_back(path);
  return made.back();
}

struct RemoveFilesAtExit {
  ~RemoveFilesAtExit() {
    for (const Program& p : kPrograms) std::remove((kData + "-" + p.name + ".csv").c_str());
    std::remove((kData + "-out.csv").c_str());
  }
} gRemoveFilesAtExit;

void BM_Batch(benchmark::State& state, const Program& p) {
  std::vector<std::string> args = {kBin + "/" + p.name};
  args.insert(args.end(), p.batch.begin(), p.batch.end());
  args.insert(args.end(), p.options.begin(), p.options.end());
  const std::string& cases = Cases(p);
  double total = 0;
  for (auto _ : state) {
    const double seconds = SecondsToRun(args, cases, kData + "-out.csv");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["cases"] = p.cases;
  state.counters["cases_per_s"] = p.cases * static_cast<double>(state.iterations()) / total;
}

// kSample cases, a process each; the rate is the sample's.
void BM_OneProcessEach(benchmark::State& state, const Program& p) {
  std::mt19937 random(13);
  std::vector<std::vector<std::string>> calls;
  for (int i = 0; i < kSample; ++i) {
    std::vector<std::string> args = {kBin + "/" + p.name, "--calc"};
    const std::vector<std::string> fields = p.fields(random);
    args.insert(args.end(), fields.begin(), fields.end());
    args.insert(args.end(), p.options.begin(), p.options.end());
    calls.push_back(std::move(args));
  }
  double total = 0;
  for (auto _ : state) {
    double seconds = 0;
    for (const auto& args : calls) seconds += SecondsToRun(args, "/dev/null", "/dev/null");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["sample"] = kSample;
  state.counters["cases_per_s"] = kSample * static_cast<double>(state.iterations()) / total;
}

[[maybe_unused]] const bool gRegistered = [] {
  for (const Program& p : kPrograms) {
    benchmark::RegisterBenchmark((std::string("BM_Batch/") + p.name).c_str(), BM_Batch, p)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark((std::string("BM_OneProcessEach/") + p.name).c_str(),
                                 BM_OneProcessEach, p)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
