// The section's report as a document: every input as typed, every result
// the command line prints with a caption of words, the three tables and the
// three figures in their places; after a fault what was reached and the
// fault. And `--memorial` on the command line: the report handed to the
// writer after a fault too, a suffix that names no format refused.
#include "thinwall/core/section_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/formula_markup.h"
#include "common/core/headless.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/common/xml_check.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/section_file.h"

namespace thinwall {
namespace {

using resmat::Language;
using resmat::testing::XmlCheck;

std::string Data(const std::string& name) { return std::string(THINWALL_TEST_DATA) + "/" + name; }

class SectionReportTest : public ::testing::Test {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

const resmat::ReportTable* TableOf(const resmat::Report& report, const std::string& caption) {
  for (const resmat::ReportTable& table : report.tables)
    if (table.caption == caption) return &table;
  return nullptr;
}

// Each file's report, in both languages: the inputs as the file holds them,
// the scalars as results with their captions and keys, each table's rows as
// --calc prints them (the stresses with the segment each row belongs to),
// the figures drawn where the outline puts them.
TEST_F(SectionReportTest, HoldsEveryInputAndEveryResultAsPrinted) {
  for (const char* name : {"channel.txt", "example.txt", "spiral_50.txt"}) {
    for (Language language : {Language::Portuguese, Language::English}) {
      SCOPED_TRACE(std::string(name) + (language == Language::English ? " en" : " pt"));
      resmat::SetLanguage(language);
      const std::string path = Data(name);
      const SectionFile file = ReadSectionFile(path);
      const SectionCalculation calculation = CalculateFile(path);
      ASSERT_TRUE(calculation.Finished()) << calculation.fault;
      const resmat::Report report = SectionReport(file, path, calculation);

      EXPECT_EQ(report.program, "thinwall");
      EXPECT_EQ(report.calculator, language == Language::English ? "Thin-walled sections"
                                                                 : "Seções de paredes delgadas");
      std::vector<std::string> typed;
      for (const resmat::ReportRow& row : report.inputs) typed.push_back(row.text);
      EXPECT_EQ(typed,
                (std::vector<std::string>{path, file.countText, file.loads.vy, file.loads.coordY,
                                          file.loads.vx, file.loads.coordX}));
      const resmat::ReportTable* segments = TableOf(
          report, language == Language::English ? "Section geometry" : "Geometria da seção");
      ASSERT_NE(segments, nullptr);
      EXPECT_EQ(segments->part, resmat::ReportPart::Inputs);
      ASSERT_EQ(segments->rows.size(), file.rows.size());
      for (std::size_t r = 0; r < file.rows.size(); ++r)
        EXPECT_TRUE(std::equal(segments->rows[r].begin(), segments->rows[r].end(),
                               file.rows[r].cells.begin(), file.rows[r].cells.end()))
            << "row " << r + 1;
      EXPECT_EQ(segments->headings.front(), language == Language::English ? "Segment" : "Trecho");

      // Every line --calc prints is in the report, once.
      std::ostringstream printed;
      resmat::PrintResults(printed, calculation.results);
      std::vector<std::vector<std::string>> stressRows, omegaRows, maximumRows;
      std::size_t scalars = 0;
      std::istringstream lines(printed.str());
      for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells = Split(line);
        const std::string key = cells.front();
        cells.erase(cells.begin());
        if (key == "row") {
          cells.insert(cells.begin(), std::to_string(stressRows.size() / 2 + 1));
          stressRows.push_back(cells);
        } else if (key == "omega") {
          omegaRows.push_back(cells);
        } else if (key == "max") {
          maximumRows.push_back(cells);
        } else {
          ASSERT_EQ(cells.size(), 1u) << line;
          const auto found =
              std::find_if(report.results.begin(), report.results.end(),
                           [&](const resmat::ReportRow& row) { return row.key == key; });
          ASSERT_NE(found, report.results.end()) << key;
          EXPECT_EQ(found->text, cells.front()) << key;
          // A caption of words that names the symbol.
          EXPECT_GT(found->caption.size(), key.size() + 8) << found->caption;
          if (key != "area")
            EXPECT_NE(found->caption.find(key == "alfa" ? "α" : key), std::string::npos)
                << found->caption;
          ++scalars;
        }
      }
      EXPECT_EQ(report.results.size(), scalars);
      EXPECT_EQ(scalars, 15u);
      const bool english = language == Language::English;
      const resmat::ReportTable* stresses =
          TableOf(report, english ? "Stresses at the points" : "Tensões nos pontos");
      const resmat::ReportTable* omega =
          TableOf(report, english ? "ω at the points" : "ω nos pontos");
      ASSERT_NE(stresses, nullptr);
      ASSERT_NE(omega, nullptr);
      ASSERT_EQ(report.tables.size(), 4u);
      const resmat::ReportTable& maxima = report.tables.back();
      EXPECT_EQ(stresses->rows, stressRows);
      EXPECT_EQ(omega->rows, omegaRows);
      EXPECT_EQ(maxima.rows, maximumRows);
      for (const resmat::ReportTable& table : report.tables)
        for (const auto& row : table.rows) ASSERT_EQ(row.size(), table.headings.size());
      EXPECT_EQ(stresses->headings, (std::vector<std::string>{english ? "Segment" : "Trecho",
                                                              english ? "Point" : "Ponto", "Tf(Vy)",
                                                              "Tf(Vz)", "T(tor)"}));

      // The drawing with the inputs, the two diagrams with the results, each
      // the view its caption names (told by the title it writes).
      ASSERT_EQ(report.figures.size(), 3u);
      const std::vector<resmat::ReportPart> parts = {
          resmat::ReportPart::Inputs, resmat::ReportPart::Results, resmat::ReportPart::Results};
      const std::vector<std::string> titles = {"C.G.", resmat::Translate("τ das cargas Vy e Vz"),
                                               resmat::Translate("ω em relação ao C.C.")};
      for (std::size_t i = 0; i < 3; ++i) {
        const resmat::ReportFigure& figure = report.figures[i];
        EXPECT_EQ(figure.part, parts[i]);
        EXPECT_EQ(figure.size.width, kReportFigureSize.width);
        resmat::RecordingCanvas canvas;
        figure.draw(canvas);
        for (std::size_t j = 0; j < 3; ++j)
          EXPECT_EQ(!canvas.Texts(titles[j]).empty(), i == j)
              << figure.caption << ": " << titles[j];
      }
      // The working is what the calculation carries: it has none here.
      EXPECT_TRUE(report.working.Steps().empty());
      EXPECT_EQ(report.working.Fault(), "");

      const std::string html = resmat::ReportHtml(report);
      ASSERT_EQ(XmlCheck::Problem(html), "");
      for (const resmat::ReportRow& row : report.results)
        EXPECT_NE(html.find("<td class=\"key\">" + row.key + "</td><td class=\"value\">" +
                            resmat::XmlEscaped(row.text) + "</td>"),
                  std::string::npos)
            << row.key;
    }
  }
}

// A section whose shear centre is not defined: the properties reached are
// reported, the stresses and figures are not, and the fault ends the report.
TEST_F(SectionReportTest, AFaultLeavesWhatWasReachedAndTheFault) {
  const SectionFile file = ParseSectionFile("1\n1\n1\n2\n0\n0\n10\n0\ns\n0\n0\nr\n1\n1\n0\n1\n0\n");
  const SectionCalculation calculation =
      Calculate(file.loads, file.rows, CountValue(file.countText));
  ASSERT_FALSE(calculation.Finished());
  const resmat::Report report = SectionReport(file, "", calculation);
  std::vector<std::string> keys;
  for (const resmat::ReportRow& row : report.results) keys.push_back(row.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"area", "YG", "XG", "Iy", "Iz", "Iyz", "It", "imin"}));
  ASSERT_EQ(report.tables.size(), 1u);  // the segments as typed
  EXPECT_EQ(report.tables.front().rows.size(), 1u);
  EXPECT_TRUE(report.figures.empty());
  EXPECT_EQ(report.working.Fault(), calculation.fault);
  // No data file: the inputs start with the count.
  EXPECT_EQ(report.inputs.front().text, "1");
  const std::string html = resmat::ReportHtml(report);
  ASSERT_EQ(XmlCheck::Problem(html), "");
  EXPECT_NE(html.find("<p class=\"fault\">" + resmat::XmlEscaped(calculation.fault) + "</p>"),
            std::string::npos);

  // A file that could not be read: its name and the fault alone.
  const SectionCalculation missing = CalculateFile(Data("no-such-file.txt"));
  const resmat::Report unread = SectionReport(std::nullopt, Data("no-such-file.txt"), missing);
  ASSERT_EQ(unread.inputs.size(), 1u);
  EXPECT_TRUE(unread.tables.empty());
  EXPECT_TRUE(unread.results.empty());
  EXPECT_EQ(unread.working.Fault(), missing.fault);
}

struct MemorialRun {
  int status;
  std::string out, err;
  std::vector<resmat::Report> written;
  std::vector<std::string> paths;
};

MemorialRun Memorial(const std::vector<std::string>& args, int writerStatus = 0) {
  MemorialRun run;
  std::ostringstream out, err;
  const ReportWriter writer = [&run, writerStatus](const resmat::Report& report,
                                                   const std::string& path, std::ostream& e) {
    run.written.push_back(report);
    run.paths.push_back(path);
    if (writerStatus != 0) e << "not written\n";
    return writerStatus;
  };
  run.status = RunCalc(args, out, err, nullptr, writer);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST_F(SectionReportTest, MemorialOnTheCommandLine) {
  std::ostringstream plain;
  ASSERT_EQ(RunCalc({"--calc", Data("channel.txt")}, plain, plain), 0);

  // The results printed as without it; the report of the same calculation.
  const MemorialRun run = Memorial({"--calc", Data("channel.txt"), "--memorial", "m.HTML"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, plain.str());
  ASSERT_EQ(run.written.size(), 1u);
  EXPECT_EQ(run.paths.front(), "m.HTML");
  EXPECT_EQ(run.written.front().results.size(), 15u);
  EXPECT_EQ(run.written.front().figures.size(), 3u);

  // After a fault: the results reached, the fault on err, the report still
  // written with the fault, exit 1.
  const MemorialRun fault =
      Memorial({"--calc", Data("thickness_negative.txt"), "--memorial", "m.pdf"});
  EXPECT_EQ(fault.status, resmat::kExitFault);
  ASSERT_EQ(fault.written.size(), 1u);
  EXPECT_FALSE(fault.err.empty());
  EXPECT_EQ(fault.written.front().working.Fault() + "\n", fault.err);

  // A report that could not be written: exit 1, the results printed.
  const MemorialRun failed =
      Memorial({"--calc", Data("channel.txt"), "--memorial", "m.txt"}, resmat::kExitFault);
  EXPECT_EQ(failed.status, resmat::kExitFault);
  EXPECT_EQ(failed.out, plain.str());
  EXPECT_EQ(failed.err, "not written\n");

  // A suffix that names no format, and a run with no writer, are bad usage:
  // nothing calculated, nothing written.
  for (Language language : {Language::Portuguese, Language::English}) {
    resmat::SetLanguage(language);
    const MemorialRun suffix = Memorial({"--calc", Data("channel.txt"), "--memorial", "m.doc"});
    EXPECT_EQ(suffix.status, resmat::kExitUsage);
    EXPECT_TRUE(suffix.written.empty());
    EXPECT_EQ(suffix.out, "");
    EXPECT_EQ(suffix.err.find(resmat::ReportSuffixProblem()), 0u) << suffix.err;
    EXPECT_NE(
        suffix.err.find(language == Language::English ? "\nusage: thinwall" : "\nuso: thinwall"),
        std::string::npos);
    std::ostringstream out, err;
    EXPECT_EQ(RunCalc({"--calc", Data("channel.txt"), "--memorial", "m.pdf"}, out, err),
              resmat::kExitUsage);
    EXPECT_EQ(err.str().find(language == Language::English
                                 ? "This run writes no reports (--memorial)."
                                 : "Esta execução não grava memoriais (--memorial)."),
              0u)
        << err.str();
  }
  // The usage tells it, in both languages.
  for (Language language : {Language::Portuguese, Language::English}) {
    resmat::SetLanguage(language);
    std::ostringstream out, err;
    EXPECT_EQ(RunCalc({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("[--memorial "), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace thinwall
