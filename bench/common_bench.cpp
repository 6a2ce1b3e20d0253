/*
 * Times FormatFloat with a fixed pattern on one double, and StrToFloat on one fixed text, per
 * call.
 */
#include <benchmark/benchmark.h>

#include "common/core/numbers.h"

static void BM_FormatFloat(benchmark::State& state) {
  double v = 176.80012345;
  for (auto _ : state) benchmark::DoNotOptimize(resmat::FormatFloat("0.000", v));
}
BENCHMARK(BM_FormatFloat);

static void BM_StrToFloat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(resmat::StrToFloat("62.04"));
}
BENCHMARK(BM_StrToFloat);
