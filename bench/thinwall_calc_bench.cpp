// A whole "Calcular" of thinwall: the texts of the table and the loads read,
// the section checked, properties, shear centre and the stress table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/core/working.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_table.h"
#include "thinwall/core/section_working.h"

namespace {

// 50 segments: a serpentine of half circles, alternately below and above,
// joined by straight walls.
std::vector<thinwall::SegmentRow> Serpentine() {
  std::vector<thinwall::SegmentRow> rows;
  double x = 0;
  for (int k = 1; k <= 50; ++k) {
    const std::string s = std::to_string(k), n = std::to_string(k + 1);
    if (k % 2 == 1) {
      const bool below = k % 4 == 1;  // counterclockwise from the left end goes below
      const std::string xl = std::to_string(x), xr = std::to_string(x + 10),
                        xc = std::to_string(x + 5);
      rows.push_back(
          below ? thinwall::SegmentRow{{s, s, n, xl, "0", xr, "0", "n", xc, "0", "c", "1"}}
                : thinwall::SegmentRow{{s, n, s, xr, "0", xl, "0", "n", xc, "0", "c", "1"}});
      x += 10;
    } else {
      rows.push_back(thinwall::SegmentRow{{s, s, n, std::to_string(x), "0", std::to_string(x + 4),
                                           "0", "n", "0", "0", "r", "0.5"}});
      x += 4;
    }
  }
  return rows;
}

void Calculate(benchmark::State& state, const std::vector<thinwall::SegmentRow>& rows) {
  const thinwall::LoadTexts loads = thinwall::ExampleLoads();
  const int count = static_cast<int>(rows.size());
  for (auto _ : state) {
    const thinwall::SectionCalculation calculation = thinwall::Calculate(loads, rows, count);
    benchmark::DoNotOptimize(calculation.section.rows.data());
  }
}

void BM_ThinwallCalculateExample(benchmark::State& state) {
  Calculate(state, thinwall::ExampleRows());
}
BENCHMARK(BM_ThinwallCalculateExample);

void BM_ThinwallCalculate50Segments(benchmark::State& state) { Calculate(state, Serpentine()); }
BENCHMARK(BM_ThinwallCalculate50Segments);

// The same section from the model: the mechanics alone, without the texts.
void BM_ThinwallCompute50Segments(benchmark::State& state) {
  const thinwall::SectionModel model = thinwall::ReadSection(Serpentine(), 50);
  const thinwall::LoadCase loads = thinwall::ReadLoads(thinwall::ExampleLoads());
  for (auto _ : state) {
    thinwall::SectionResults results;
    thinwall::ComputeSection(model, loads, results);
    benchmark::DoNotOptimize(results.rows.data());
  }
}
BENCHMARK(BM_ThinwallCompute50Segments);

// The working of the 50-segment section built from what its calculation
// kept: every table and step, their formulas substituted and their numbers'
// texts made.
void BM_SectionWorking(benchmark::State& state) {
  const thinwall::SectionModel model = thinwall::ReadSection(Serpentine(), 50);
  const thinwall::LoadCase loads = thinwall::ReadLoads(thinwall::ExampleLoads());
  thinwall::SectionResults results;
  thinwall::SectionTrace trace;
  thinwall::ComputeSection(model, loads, results, &trace);
  for (auto _ : state) {
    resmat::Working working;
    thinwall::AddSectionSteps(working, model, results, trace);
    benchmark::DoNotOptimize(working.Steps().data());
  }
}
BENCHMARK(BM_SectionWorking);

// "Calcular" with the working window open: the calculation keeping its
// trace, then the working, as the window asks for them.
void BM_SectionWorkingWithCalculation(benchmark::State& state) {
  const std::vector<thinwall::SegmentRow> rows = Serpentine();
  const thinwall::LoadTexts loads = thinwall::ExampleLoads();
  resmat::Detail detail;
  detail.working = true;
  for (auto _ : state) {
    const thinwall::SectionCalculation calculation =
        thinwall::Calculate(loads, rows, static_cast<int>(rows.size()), detail);
    benchmark::DoNotOptimize(calculation.working->Steps().data());
  }
}
BENCHMARK(BM_SectionWorkingWithCalculation);

}  // namespace
