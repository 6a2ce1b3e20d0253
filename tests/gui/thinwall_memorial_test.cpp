// `thinwall --calc FILE --memorial REPORT` as a whole process, in Portuguese
// and English: every format holds every input and every result as --calc
// prints them, the HTML is well-formed XML with the three figures as SVG, the
// .tex compiles with pdflatex, the PDF's text holds every result, and a
// 50-segment section's long tables carry their headings on every page they
// run onto, in the PDF and in the compiled .tex alike.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/formula_markup.h"
#include "process_run.h"
#include "tests/common/xml_check.h"
#include "thinwall/core/section_file.h"

namespace {

using resmat::testing::ProcessRun;
using resmat::testing::ReadFile;
using resmat::testing::XmlCheck;

constexpr const char* kEpoch = "1000000000";  // 2001-09-09

std::string Data(const std::string& name) { return std::string(THINWALL_TEST_DATA) + "/" + name; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, separator);)
    if (separator != ' ' || !cell.empty()) cells.push_back(cell);
  return cells;
}

std::string Joined(const std::vector<std::string>& cells) {
  std::string joined;
  for (const std::string& cell : cells)
    for (char c : cell)
      if (c != ' ') joined += c;
  return joined;
}

// What --calc printed, read back: the scalars by key, and each table's rows
// as the report shows them (a stress row led by its segment).
struct Printed {
  std::vector<std::pair<std::string, std::string>> scalars;
  std::vector<std::vector<std::string>> stresses, omega, maxima;
};

Printed Read(const std::string& out) {
  Printed printed;
  for (const std::string& line : Lines(out)) {
    std::vector<std::string> cells = Split(line, '\t');
    const std::string key = cells.front();
    cells.erase(cells.begin());
    if (key == "row") {
      cells.insert(cells.begin(), std::to_string(printed.stresses.size() / 2 + 1));
      printed.stresses.push_back(cells);
    } else if (key == "omega") {
      printed.omega.push_back(cells);
    } else if (key == "max") {
      printed.maxima.push_back(cells);
    } else {
      printed.scalars.emplace_back(key, cells.at(0));
    }
  }
  return printed;
}

// The text of a PDF as pdftotext lays it out, a page at a time, each line
// as its words; empty when poppler is not installed.
std::vector<std::vector<std::string>> PdfPages(const std::string& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) return {};
  QProcess reader;
  reader.start(pdftotext,
               {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
  std::vector<std::vector<std::string>> pages;
  for (const std::string& page : Split(reader.readAllStandardOutput().toStdString(), '\f'))
    pages.push_back(Lines(page));
  return pages;
}

// Every page that holds a row of the table shows its headings above the
// first of them. Returns how many pages the table spans.
int PagesWithHeadings(const std::vector<std::vector<std::string>>& pages,
                      const std::vector<std::string>& headings,
                      const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> wanted;
  for (const auto& row : rows) wanted.push_back(Joined(row));
  const std::string head = Joined(headings);
  int spanned = 0;
  std::size_t found = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    bool headed = false, holds = false;
    for (const std::string& line : pages[p]) {
      const std::string joined = Joined(Split(line, ' '));
      if (joined == head) headed = true;
      if (std::find(wanted.begin(), wanted.end(), joined) == wanted.end()) continue;
      ++found;
      if (!holds)
        EXPECT_TRUE(headed) << "page " << p + 1 << ": a row before the headings " << head << " at "
                            << line;
      holds = true;
    }
    spanned += holds;
  }
  EXPECT_EQ(found, rows.size()) << head;
  return spanned;
}

struct FileCase {
  std::string file;
  int status;  // 1: the calculation stops at a fault
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.file; }

class ThinwallMemorial : public ::testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", kEpoch, 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  ProcessRun Run(const std::string& language, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--lang", language, "--calc", Data(GetParam().file)};
    args.insert(args.end(), more.begin(), more.end());
    return resmat::testing::RunProgramInput("thinwall", args, "", "C", "offscreen");
  }
  std::string Path(const std::string& name) const {
    return (dir_.path() + "/").toStdString() + name;
  }
  QTemporaryDir dir_;
};

TEST_P(ThinwallMemorial, EachFormatHoldsEveryInputAndResult) {
  const FileCase& c = GetParam();
  const bool finished = c.status == 0;
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const ProcessRun plain = Run(language);
    ASSERT_EQ(plain.status, c.status) << plain.err;
    const Printed printed = Read(plain.out);

    const std::string txt = Path(language + ".txt");
    const ProcessRun text = Run(language, {"--memorial", txt});
    EXPECT_EQ(text.status, c.status) << text.err;
    EXPECT_EQ(text.out, plain.out);
    EXPECT_TRUE(text.err.ends_with(plain.err)) << text.err;
    const std::string report = ReadFile(txt);
    EXPECT_NE(report.find("2001-09-09"), std::string::npos);
    EXPECT_NE(report.find("\t" + Data(c.file) + "\n"), std::string::npos);
    for (const auto& [key, value] : printed.scalars)
      EXPECT_NE(report.find("\n" + key + "\t" + value + "\n"), std::string::npos) << key;
    for (const auto* rows : {&printed.stresses, &printed.omega, &printed.maxima})
      for (const auto& row : *rows) {
        std::string line;
        for (const std::string& cell : row) line += (line.empty() ? "" : "\t") + cell;
        EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << line;
      }
    if (finished) {
      for (const thinwall::SegmentRow& row : thinwall::ReadSectionFile(Data(c.file)).rows) {
        std::string line;
        for (const std::string& cell : row.cells) line += (line.empty() ? "" : "\t") + cell;
        EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << line;
      }
    } else {
      EXPECT_TRUE(report.ends_with(Lines(plain.err).front() + "\n")) << report;
    }

    const std::string html = Path(language + ".html");
    EXPECT_EQ(Run(language, {"--memorial", html}).status, c.status);
    const std::string page = ReadFile(html);
    ASSERT_EQ(XmlCheck::Problem(page), "");
    EXPECT_NE(page.find(language == "en" ? "lang=\"en\"" : "lang=\"pt-BR\""), std::string::npos);
    for (const auto& [key, value] : printed.scalars) {
      const std::string cells = "</td><td class=\"key\">" + key + "</td><td class=\"value\">" +
                                resmat::XmlEscaped(value) + "</td></tr>";
      const std::size_t at = page.find(cells);
      ASSERT_NE(at, std::string::npos) << key;
      const std::size_t start = page.rfind("<tr><td>", at) + 8;
      EXPECT_GT(at - start, key.size() + 8) << "a caption of words for " << key;
    }
    for (const auto* rows : {&printed.stresses, &printed.omega, &printed.maxima})
      for (const auto& row : *rows) {
        std::string cells = "<tr>";
        for (const std::string& cell : row) cells += "<td>" + resmat::XmlEscaped(cell) + "</td>";
        EXPECT_NE(page.find(cells + "</tr>"), std::string::npos) << cells;
      }
    const std::vector<std::string> elements = XmlCheck::Elements(page);
    // The section, the shear flow and ω, as vectors; none after a fault.
    EXPECT_EQ(std::count(elements.begin(), elements.end(), "svg"), finished ? 3 : 0);
    EXPECT_EQ(page.find("<image"), std::string::npos);
    // Each table with its head: inputs, results, segments, and the three
    // tables of results when reached; each of the working's tables too.
    std::size_t workingTables = 0;
    for (std::size_t at = 0; (at = page.find("<table class=\"working\"", at)) != std::string::npos;
         ++at)
      ++workingTables;
    EXPECT_EQ(static_cast<std::size_t>(std::count(elements.begin(), elements.end(), "thead")),
              (finished ? 6u : 3u) + workingTables);
    // Every step of the working in MathML: a formula, or a table of them.
    std::size_t steps = 0;
    for (std::size_t at = 0; (at = page.find("<div class=\"step\"", at)) != std::string::npos; ++at)
      ++steps;
    if (finished) EXPECT_GT(steps, 0u);
    EXPECT_GE(static_cast<std::size_t>(std::count(elements.begin(), elements.end(), "math")),
              steps);

    // Made again: the same bytes, in every format, the .tex's figures too.
    for (const std::string suffix : {".txt", ".html", ".tex", ".pdf"}) {
      const std::string first = Path("a-" + language + suffix);
      const std::string second = Path("b-" + language + suffix);
      EXPECT_EQ(Run(language, {"--memorial", first}).status, c.status);
      EXPECT_EQ(Run(language, {"--memorial", second}).status, c.status);
      std::string again = ReadFile(second);
      for (std::size_t at; (at = again.find("{b-" + language + "-fig")) != std::string::npos;)
        again.replace(at, 3, "{a-");
      EXPECT_FALSE(ReadFile(first).empty()) << suffix;
      EXPECT_TRUE(ReadFile(first) == again) << suffix;
    }
    for (int figure = 1; figure <= 3; ++figure) {
      const std::string name = language + "-fig" + std::to_string(figure) + ".pdf";
      EXPECT_EQ(std::filesystem::exists(Path("a-" + name)), finished) << name;
      if (finished) EXPECT_TRUE(ReadFile(Path("a-" + name)) == ReadFile(Path("b-" + name)));
    }
  }
}

TEST_P(ThinwallMemorial, LatexCompilesWithPdflatex) {
  const QString pdflatex = QStandardPaths::findExecutable("pdflatex");
  if (pdflatex.isEmpty())
    GTEST_SKIP() << "pdflatex is not installed (Debian's texlive-latex-base; `./resmat test` "
                    "installs it): the .tex reports were not compiled";
  const FileCase& c = GetParam();
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const Printed printed = Read(Run(language).out);
    const std::string tex = Path("report-" + language + ".tex");
    ASSERT_EQ(Run(language, {"--memorial", tex}).status, c.status);
    // Twice, as long tables are set: the second run takes the columns' widths
    // the first found over the whole table.
    for (int run = 0; run < 2; ++run) {
      QProcess latex;
      latex.setWorkingDirectory(dir_.path());
      latex.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                             QString::fromStdString(tex)});
      ASSERT_TRUE(latex.waitForFinished(120000));
      ASSERT_EQ(latex.exitCode(), 0) << latex.readAllStandardOutput().toStdString();
    }
    const std::string log = ReadFile(Path("report-" + language + ".log"));
    EXPECT_EQ(log.find("Missing character"), std::string::npos);
    EXPECT_EQ(log.find("Rerun LaTeX"), std::string::npos) << "widths still changing";
    for (int figure = 1; figure <= (c.status == 0 ? 3 : 0); ++figure)
      EXPECT_NE(log.find("<report-" + language + "-fig" + std::to_string(figure) + ".pdf"),
                std::string::npos)
          << log;
    const std::vector<std::vector<std::string>> pages =
        PdfPages(Path("report-" + language + ".pdf"));
    if (pages.empty() || c.status != 0) continue;
    // The long tables keep their headings on every page they run onto.
    const bool english = language == "en";
    const int spanned = PagesWithHeadings(
        pages,
        {english ? "Segment" : "Trecho", english ? "Point" : "Ponto", "Tf(Vy)", "Tf(Vz)", "T(tor)"},
        printed.stresses);
    if (c.file == "spiral_50.txt") EXPECT_GE(spanned, 2);
  }
}

TEST_P(ThinwallMemorial, PdfTextHoldsEveryResultAndEachTableItsHeadingsOnEveryPage) {
  const FileCase& c = GetParam();
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const Printed printed = Read(Run(language).out);
    const std::string pdf = Path("report-" + language + ".pdf");
    ASSERT_EQ(Run(language, {"--memorial", pdf}).status, c.status);
    ASSERT_TRUE(ReadFile(pdf).starts_with("%PDF-"));
    const std::vector<std::vector<std::string>> pages = PdfPages(pdf);
    if (pages.empty())
      GTEST_SKIP() << "pdftotext is not installed (Debian's poppler-utils; `./resmat test` "
                      "installs it): the PDF's text was not read";
    std::vector<std::string> words;
    for (const auto& page : pages)
      for (const std::string& line : page)
        for (const std::string& word : Split(line, ' ')) words.push_back(word);
    for (const auto& [key, value] : printed.scalars) {
      EXPECT_NE(std::find(words.begin(), words.end(), key), words.end()) << key;
      EXPECT_NE(std::find(words.begin(), words.end(), value), words.end()) << key << " " << value;
    }
    const bool english = language == "en";
    const std::string all = [&pages] {
      std::string text;
      for (const auto& page : pages)
        for (const std::string& line : page) text += line + "\n";
      return text;
    }();
    EXPECT_NE(all.find(english ? "Page 1 of " : "Página 1 de "), std::string::npos);
    if (c.status != 0) {
      // The fault's first words, wherever the page wrapped it; no table of
      // results, which were not reached.
      const std::string fault = Lines(Run(language).err).back();
      EXPECT_NE(all.find(fault.substr(0, 24)), std::string::npos) << fault;
      EXPECT_EQ(all.find(english ? "Stresses at the points" : "Tensões nos pontos"),
                std::string::npos);
      continue;
    }
    EXPECT_NE(all.find(english ? "Warping constant Cw" : "Constante de empenamento Cw"),
              std::string::npos);
    // Every table's rows, each page of them under the table's headings; the
    // working after them has tables of its own, with other headings.
    const std::vector<std::vector<std::string>> tablePages = [&pages, english] {
      std::vector<std::vector<std::string>> before;
      for (const auto& page : pages) {
        before.emplace_back();
        for (const std::string& line : page) {
          if (line == (english ? "Step by step" : "Passo a passo")) return before;
          before.back().push_back(line);
        }
      }
      return before;
    }();
    std::vector<std::vector<std::string>> segments;
    for (const thinwall::SegmentRow& row : thinwall::ReadSectionFile(Data(c.file)).rows)
      segments.emplace_back(row.cells.begin(), row.cells.end());
    const int segmentPages = PagesWithHeadings(
        tablePages,
        english ? std::vector<std::string>{"Segment", "start", "end", "Xi", "Yi", "Xf", "Yf",
                                           "pos.", "Xo", "Yo", "type", "e"}
                : std::vector<std::string>{"Trecho", "início", "fim", "Xi", "Yi", "Xf", "Yf",
                                           "pos.", "Xo", "Yo", "tipo", "e"},
        segments);
    const int stressPages = PagesWithHeadings(
        tablePages,
        {english ? "Segment" : "Trecho", english ? "Point" : "Ponto", "Tf(Vy)", "Tf(Vz)", "T(tor)"},
        printed.stresses);
    PagesWithHeadings(tablePages, {english ? "Point" : "Ponto", "ω"}, printed.omega);
    PagesWithHeadings(
        tablePages,
        english ? std::vector<std::string>{"Segment", "τmax (Vy)", "position (Vy)", "τmax (Vz)",
                                           "position (Vz)", "τmax", "position"}
                : std::vector<std::string>{"Trecho", "τmáx (Vy)", "posição (Vy)", "τmáx (Vz)",
                                           "posição (Vz)", "τmáx", "posição"},
        printed.maxima);
    if (c.file == "spiral_50.txt") {
      EXPECT_GE(segmentPages, 2);
      EXPECT_GE(stressPages, 2);
      // A page a table runs onto starts with its caption, continued.
      EXPECT_NE(all.find(english ? "Stresses at the points (continued)"
                                 : "Tensões nos pontos (continuação)"),
                std::string::npos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, ThinwallMemorial,
                         ::testing::Values(FileCase{"channel.txt", 0}, FileCase{"spiral_50.txt", 0},
                                           FileCase{"thickness_negative.txt", 1}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// A report that cannot be written: the results still printed, the reason on
// standard error, exit 1, and what stood at the name left as it was with no
// temporary beside it. A suffix that names no format is bad usage.
TEST(ThinwallMemorialCommandLine, RefusesWhatItCannotWrite) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  std::filesystem::create_directory(base + "/taken.html");
  const std::vector<std::string> calc = {"--lang", "en", "--calc", Data("channel.txt")};
  const auto with = [&calc](std::vector<std::string> more) {
    std::vector<std::string> args = calc;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const ProcessRun taken = resmat::testing::RunProgramInput(
      "thinwall", with({"--memorial", base + "/taken.html"}), "", "C", "offscreen");
  EXPECT_EQ(taken.status, 1);
  EXPECT_NE(taken.out.find("Cw\t"), std::string::npos);
  EXPECT_NE(taken.err.find("Could not write the report to '" + base + "/taken.html'."),
            std::string::npos)
      << taken.err;
  EXPECT_TRUE(std::filesystem::is_directory(base + "/taken.html"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base),
                          std::filesystem::directory_iterator()),
            1);

  const ProcessRun suffix = resmat::testing::RunProgramInput(
      "thinwall", with({"--memorial", base + "/m.doc"}), "", "C", "offscreen");
  EXPECT_EQ(suffix.status, 2);
  EXPECT_EQ(suffix.out, "");
  EXPECT_NE(suffix.err.find("--memorial: the file name must end in .html, .pdf, .tex, .txt."),
            std::string::npos)
      << suffix.err;
  EXPECT_NE(suffix.err.find("usage: thinwall"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(base + "/m.doc"));
}

}  // namespace
