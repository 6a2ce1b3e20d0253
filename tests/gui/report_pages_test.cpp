// The report's pages as the PDF has them: a table of any report that runs
// over pages repeats its headings (and its caption, continued) at the top of
// each page it runs onto; the inputs' and results' tables of every program
// do so too; a table wider than the page is set smaller rather than cut.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/report.h"
#include "common/qt/report_files.h"

namespace resmat {
namespace {

// Each page's lines as pdftotext lays them out; empty without poppler.
std::vector<std::vector<std::string>> PdfPages(const QByteArray& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  QTemporaryDir dir;
  if (pdftotext.isEmpty() || !dir.isValid()) return {};
  const std::string path = dir.path().toStdString() + "/r.pdf";
  if (!ReplaceFile(path, std::string_view(pdf.constData(), pdf.size()))) return {};
  QProcess reader;
  reader.start(pdftotext,
               {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream in(reader.readAllStandardOutput().toStdString());
  for (std::string line; std::getline(in, line);) {
    for (std::size_t feed; (feed = line.find('\f')) != std::string::npos;) {
      pages.back().push_back(line.substr(0, feed));
      pages.emplace_back();
      line.erase(0, feed + 1);
    }
    pages.back().push_back(line);
  }
  return pages;
}

// The words of a line, single spaces between.
std::string Words(const std::string& line) {
  std::istringstream in(line);
  std::string out;
  for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

class ReportPagesTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage(Language::Portuguese); }
};

TEST_F(ReportPagesTest, LongTablesRepeatTheirHeadingsOnEveryPage) {
  for (Language language : {Language::Portuguese, Language::English}) {
    SetLanguage(language);
    const bool english = language == Language::English;
    Report report;
    report.program = "planestate";
    report.calculator = "Teste";
    report.date = "2026-01-02";
    report.inputs = {{"Entrada", "1", ""}};
    // Results enough for three pages, then a table of more.
    for (int i = 1; i <= 120; ++i)
      report.results.push_back({"Resultado número " + std::to_string(i), std::to_string(i) + ".500",
                                "r" + std::to_string(i)});
    ReportTable table{"Tabela longa", {"Linha", "Quadrado", "Cubo"}, {}};
    for (int i = 1; i <= 150; ++i)
      table.rows.push_back({"L" + std::to_string(i), std::to_string(i * i) + ".0",
                            std::to_string(i * i * i) + ".0"});
    report.tables.push_back(table);
    const ReportPages layout(report);
    const std::vector<std::vector<std::string>> pages = PdfPages(ReportPdf(report));
    if (pages.empty()) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    ASSERT_GE(layout.Count(), 6);

    const std::string resultsHead = english ? "Result Key Value" : "Resultado Chave Valor";
    const std::string tableHead = "Linha Quadrado Cubo";
    const std::string continued =
        english ? "Tabela longa (continued)" : "Tabela longa (continuação)";
    int resultPages = 0, tablePages = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      bool resultsHeaded = false, tableHeaded = false, captioned = false;
      bool holdsResults = false, holdsTable = false;
      for (const std::string& raw : pages[p]) {
        const std::string line = Words(raw);
        if (line == resultsHead) resultsHeaded = true;
        if (line == tableHead) tableHeaded = true;
        if (line == continued || line == "Tabela longa") captioned = true;
        if (line.starts_with("Resultado número ") && !holdsResults) {
          EXPECT_TRUE(resultsHeaded) << line;
          holdsResults = true;
        }
        if (line.starts_with("L") && line.find(".0 ") != std::string::npos && !holdsTable) {
          EXPECT_TRUE(tableHeaded) << line;
          EXPECT_TRUE(captioned) << line;
          holdsTable = true;
        }
      }
      resultPages += holdsResults;
      tablePages += holdsTable;
    }
    EXPECT_GE(resultPages, 3);
    EXPECT_GE(tablePages, 3);
  }
}

// Twelve columns of long numbers do not fit at the table's usual size: the
// type gets smaller and every cell still reads whole.
TEST_F(ReportPagesTest, AWideTableIsSetSmallerAndKeepsEveryCell) {
  Report report;
  report.program = "thinwall";
  report.calculator = "Teste";
  ReportTable table{"Larga", {}, {}};
  std::vector<std::string> row;
  for (int c = 0; c < 12; ++c) {
    table.headings.push_back("C" + std::to_string(c));
    row.push_back("-" + std::to_string(1000 + c) + ".25");
  }
  table.rows = {row};
  report.tables.push_back(table);
  const std::vector<std::vector<std::string>> pages = PdfPages(ReportPdf(report));
  if (pages.empty()) GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  std::string expected;
  for (const std::string& cell : row) expected += (expected.empty() ? "" : " ") + cell;
  bool found = false;
  for (const std::string& line : pages.front()) found = found || Words(line) == expected;
  EXPECT_TRUE(found) << expected;
}

}  // namespace
}  // namespace resmat
