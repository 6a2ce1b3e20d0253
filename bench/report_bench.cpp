// The calculation report of planestate's usual calculator, as "Salvar
// memorial…" and --memorial make it: the calculation with its working, the
// report, the Mohr figure drawn as SVG and the HTML page; and the same report
// as a PDF. And thinwall's section report of 50 segments: its tables and its
// three figures.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "common/qt/report_files.h"
#include "planestate/core/calculation.h"
#include "planestate/core/calculation_report.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_report.h"

namespace {

resmat::Report UsualReport() {
  const std::vector<std::string> texts = {"80", "-40", "30", "30", "200000", "0.3"};
  planestate::CalculationOptions options;
  options.yield = "250";
  options.detail = {.texts = true, .working = true};
  return planestate::CalculationReport(
      planestate::Calculator::PlaneState, texts, options,
      planestate::Calculate(planestate::Calculator::PlaneState, texts, options));
}

void BM_ReportHtml(benchmark::State& state) {
  EnsureGuiApplication();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = resmat::ReportHtmlPage(UsualReport());
    if (page.find("<svg") == std::string::npos) state.SkipWithError("no figure in the page");
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportHtml)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state) {
  EnsureGuiApplication();
  for (auto _ : state) {
    const QByteArray pdf = resmat::ReportPdf(UsualReport());
    if (!pdf.startsWith("%PDF")) state.SkipWithError("no PDF");
    benchmark::DoNotOptimize(pdf.constData());
  }
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

// A spiral of 25 straight walls and 25 rounded corners, as --memorial reads
// it: the calculation with its working, the report, the section and its two
// diagrams drawn as SVG, the HTML page.
void BM_SectionReportHtml(benchmark::State& state) {
  EnsureGuiApplication();
  const std::string path = RESMAT_SOURCE_DIR "/tests/thinwall/data/spiral_50.txt";
  const thinwall::SectionFile file = thinwall::ReadSectionFile(path);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const thinwall::SectionCalculation calculation =
        thinwall::CalculateFile(path, {.texts = true, .working = true});
    const std::string page =
        resmat::ReportHtmlPage(thinwall::SectionReport(file, path, calculation));
    if (page.find("<figure id=\"fig3\"><svg") == std::string::npos)
      state.SkipWithError("the page lacks a figure");
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SectionReportHtml)->Unit(benchmark::kMillisecond);

}  // namespace
