// `--memorial FILE` of planestate, triaxstress and triaxstrain as whole
// processes: the report the suffix asks for, holding every input as typed,
// every result as printed with its caption, the program's figure and the
// same working `--steps` prints, made again byte for byte under
// SOURCE_DATE_EPOCH, in Portuguese and English; the .tex with its figures
// compiled by pdflatex and the PDF's text read by pdftotext when they are
// installed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/formula_markup.h"
#include "process_run.h"
#include "tests/common/xml_check.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace {

using resmat::testing::ProcessRun;
using resmat::testing::ReadFile;
// A report draws its figures and pages: the runs get the offscreen platform.
resmat::testing::ProcessRun RunProgramInput(const std::string& program,
                                            const std::vector<std::string>& args,
                                            const std::string& input) {
  return resmat::testing::RunProgramInput(program, args, input, "C", "offscreen");
}
using resmat::testing::XmlCheck;

// 2001-09-09 in UTC.
constexpr const char* kEpoch = "1000000000";

struct MemorialCase {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  int status;  // 1: a fault stops the calculation part way
};

void PrintTo(const MemorialCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> Calc(const std::array<std::string, 12>& texts,
                              std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--calc"};
  args.insert(args.end(), texts.begin(), texts.end());
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<MemorialCase> Cases() {
  return {
      {"usual",
       "planestate",
       {"--calc", "80", "-40", "30", "30", "200000", "0.3", "--yield", "250"},
       0},
      {"rosette",
       "planestate",
       {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "2100",
        "0.3"},
       0},
      {"gauges",
       "planestate",
       {"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000", "0.3", "--micro"},
       0},
      // E = 0 stops the strains; the stresses and their steps stand.
      {"usual_fault", "planestate", {"--calc", "80", "-40", "30", "30", "0", "0.3"}, 1},
      // A box that is not a number: no step, the message alone.
      {"input_fault",
       "planestate",
       {"--gaugecalc", "0", "45", "90", "600", "abc", "200", "200000", "0.3"},
       1},
      {"stress", "triaxstress", Calc(triax::StressDefaults(), {"--yield", "250"}), 0},
      // Angles that are not a direction: the plane is refused.
      {"stress_fault", "triaxstress",
       Calc({"100", "100", "100", "0", "0", "0", "30", "30", "30", "0", "0", "0"}), 1},
      {"strain", "triaxstrain", Calc(triax::StrainDefaults()), 0},
  };
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Memorial : public ::testing::TestWithParam<MemorialCase> {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", kEpoch, 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // The program with `--lang` and the case's arguments, then `more`.
  ProcessRun Run(const std::string& language, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--lang", language};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    args.insert(args.end(), more.begin(), more.end());
    return RunProgramInput(GetParam().program, args, "");
  }
  std::string Path(const std::string& name) const {
    return (dir_.path() + "/").toStdString() + name;
  }

  QTemporaryDir dir_;
};

TEST_P(Memorial, EachFormatHoldsTheInputsResultsAndWorking) {
  const MemorialCase& c = GetParam();
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const ProcessRun plain = Run(language);
    const ProcessRun steps = Run(language, {"--steps"});
    ASSERT_EQ(plain.status, c.status) << plain.err;
    ASSERT_TRUE(steps.out.starts_with(plain.out + "\n")) << steps.out;
    const std::string working = steps.out.substr(plain.out.size() + 1);

    const std::string txt = Path(language + ".txt");
    const ProcessRun text = Run(language, {"--memorial", txt});
    EXPECT_EQ(text.status, c.status) << text.err;
    EXPECT_EQ(text.out, plain.out);  // the results are printed as without it
    const std::string report = ReadFile(txt);
    EXPECT_NE(report.find("2001-09-09"), std::string::npos) << report;
    // The results as printed, then the working as --steps prints it.
    EXPECT_NE(report.find(plain.out), std::string::npos) << report;
    EXPECT_TRUE(report.ends_with("\n" + working)) << report;
    for (std::size_t i = 1; i < c.args.size() && c.args[i].rfind("--", 0) != 0; ++i)
      EXPECT_NE(report.find("\t" + c.args[i] + "\n"), std::string::npos) << c.args[i];
    const bool micro = std::find(c.args.begin(), c.args.end(), "--micro") != c.args.end();
    EXPECT_EQ(report.find("\tmicrostrain\n") != std::string::npos, micro);

    const std::string html = Path(language + ".html");
    EXPECT_EQ(Run(language, {"--memorial", html}).status, c.status);
    const std::string page = ReadFile(html);
    ASSERT_EQ(XmlCheck::Problem(page), "");
    EXPECT_NE(page.find(language == "en" ? "lang=\"en\"" : "lang=\"pt-BR\""), std::string::npos);
    // Each result named by a caption of words, not its key alone, then its
    // key and its value as printed.
    for (const std::string& line : Lines(plain.out)) {
      const std::string key = line.substr(0, line.find('\t'));
      const std::string shown = line.substr(line.find('\t') + 1);
      const std::string cells = "</td><td class=\"key\">" + key + "</td><td class=\"value\">" +
                                resmat::XmlEscaped(shown) + "</td></tr>";
      const std::size_t at = page.find(cells);
      ASSERT_NE(at, std::string::npos) << line;
      const std::size_t start = page.rfind("<tr><td>", at) + 8;
      const std::string caption = page.substr(start, at - start);
      EXPECT_NE(caption, key);
      EXPECT_GT(caption.size(), key.size() + 4) << caption;
    }
    // The figure, as vectors: only when the calculation reached a state to
    // draw (triax draws none after a fault).
    const std::vector<std::string> elements = XmlCheck::Elements(page);
    const auto figures = std::count(elements.begin(), elements.end(), std::string("svg"));
    const bool drawn = figures > 0;
    const auto expected = c.name == "input_fault"                      ? 0
                          : c.status == 0 || c.program == "planestate" ? 1
                                                                       : 0;
    EXPECT_EQ(figures, expected);
    if (figures > 0) {
      EXPECT_NE(page.find("<figure id=\"fig1\"><svg"), std::string::npos);
      EXPECT_EQ(page.find("<image"), std::string::npos);  // lines and texts, no bitmap
    }
    if (c.status != 0) {
      const std::string fault = Lines(plain.err).front();
      EXPECT_NE(page.find("<p class=\"fault\">" + resmat::XmlEscaped(fault) + "</p>"),
                std::string::npos)
          << fault;
    }
    // Each step one formula.
    const auto formulas = std::count(elements.begin(), elements.end(), std::string("math"));
    std::size_t stepCount = 0;
    for (std::size_t at = 0; (at = page.find("<div class=\"step\"", at)) != std::string::npos; ++at)
      ++stepCount;
    if (c.name != "input_fault") EXPECT_GT(stepCount, 3u);
    EXPECT_EQ(static_cast<std::size_t>(formulas), stepCount);

    // Made again: the same bytes, in every format (the .tex's figures too).
    for (const std::string& path : {txt, html, Path(language + ".tex"),
                                    Path(language + "-fig1.pdf"), Path(language + ".pdf")}) {
      if (path.ends_with("-fig1.pdf")) {
        if (!drawn) continue;
        const std::string again = Path("again-" + language + "-fig1.pdf");
        EXPECT_TRUE(ReadFile(path).starts_with("%PDF")) << path;
        EXPECT_TRUE(ReadFile(path) == ReadFile(again)) << path;
        continue;
      }
      const std::string again = Path("again-" + std::filesystem::path(path).filename().string());
      EXPECT_EQ(Run(language, {"--memorial", path}).status, c.status);
      EXPECT_EQ(Run(language, {"--memorial", again}).status, c.status);
      const std::string first = ReadFile(path);
      EXPECT_FALSE(first.empty());
      std::string second = ReadFile(again);
      // A .tex names its figures after itself.
      const std::string named = "{again-" + language + "-fig";
      for (std::size_t at; (at = second.find(named)) != std::string::npos;)
        second.replace(at, named.size(), "{" + language + "-fig");
      EXPECT_TRUE(first == second) << path;
    }
  }
}

TEST_P(Memorial, LatexCompilesWithPdflatex) {
  const QString pdflatex = QStandardPaths::findExecutable("pdflatex");
  if (pdflatex.isEmpty())
    GTEST_SKIP() << "pdflatex is not installed (Debian's texlive-latex-base; `./resmat test` "
                    "installs it): the .tex reports were not compiled";
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const std::string tex = Path("report-" + language + ".tex");
    ASSERT_EQ(Run(language, {"--memorial", tex}).status, GetParam().status);
    QProcess latex;
    latex.setWorkingDirectory(dir_.path());
    latex.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                           QString::fromStdString(tex)});
    ASSERT_TRUE(latex.waitForFinished(120000));
    EXPECT_EQ(latex.exitCode(), 0) << latex.readAllStandardOutput().toStdString();
    const std::string pdf = Path("report-" + language + ".pdf");
    EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF")) << pdf;
    const std::string log = ReadFile(Path("report-" + language + ".log"));
    // A character the fonts lack is only a warning to pdflatex: none may be missing.
    EXPECT_EQ(log.find("Missing character"), std::string::npos);
    // The figure beside the .tex went into the document.
    if (std::filesystem::exists(Path("report-" + language + "-fig1.pdf")))
      EXPECT_NE(log.find("<report-" + language + "-fig1.pdf"), std::string::npos) << log;
    else
      EXPECT_TRUE(GetParam().status != 0) << "no figure beside the .tex";
  }
}

// The PDF holds its texts as text: what pdftotext reads back has every
// result as printed, each result's caption, the title and the page numbers.
TEST_P(Memorial, PdfTextHoldsEveryResult) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty())
    GTEST_SKIP() << "pdftotext is not installed (Debian's poppler-utils; `./resmat test` "
                    "installs it): the PDF's text was not read";
  const MemorialCase& c = GetParam();
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const ProcessRun plain = Run(language);
    const std::string pdf = Path("report-" + language + ".pdf");
    ASSERT_EQ(Run(language, {"--memorial", pdf}).status, c.status);
    ASSERT_TRUE(ReadFile(pdf).starts_with("%PDF-"));
    QProcess reader;
    reader.start(pdftotext, {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0);
    std::string text = reader.readAllStandardOutput().toStdString();
    std::erase(text, '\f');  // each page starts with a form feed
    // Cells are read one to a line, or a few side by side, apart by spaces.
    const std::vector<std::string> lines = Lines(text);
    const auto hasLine = [&lines](const std::string& wanted) {
      return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    };
    const auto hasWord = [&lines](const std::string& wanted) {
      return std::any_of(lines.begin(), lines.end(), [&wanted](const std::string& line) {
        std::istringstream words(line);
        for (std::string word; words >> word;)
          if (word == wanted) return true;
        return false;
      });
    };
    for (const std::string& line : Lines(plain.out)) {
      const std::string key = line.substr(0, line.find('\t'));
      EXPECT_TRUE(hasWord(key)) << key;
      EXPECT_TRUE(hasWord(line.substr(line.find('\t') + 1))) << line;
    }
    const bool english = language == "en";
    const bool strain = c.program == "triaxstrain";
    if (c.name != "input_fault") {
      EXPECT_TRUE(hasLine(english ? (strain ? "Principal strain ε1" : "Principal stress σ1")
                                  : (strain ? "Deformação principal ε1" : "Tensão principal σ1")))
          << text;
    }
    EXPECT_TRUE(hasLine(english ? "Step by step" : "Passo a passo")) << text;
    EXPECT_NE(text.find(english ? "Page 1 of " : "Página 1 de "), std::string::npos) << text;
    if (c.status != 0) {
      // The fault's first words, wherever the page wrapped it.
      const std::string fault = Lines(plain.err).front();
      EXPECT_NE(text.find(fault.substr(0, std::min<std::size_t>(fault.size(), 24))),
                std::string::npos)
          << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Memorial, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// What cannot be written: a suffix that names no format is a usage error
// naming the suffixes; a file that cannot be written says so, exit 1, with
// the results still printed.
TEST(MemorialCommandLine, RefusesWhatItCannotWrite) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  const std::vector<std::string> usual = {"--calc", "80", "-40", "30", "30", "200000", "0.3"};
  const auto with = [](std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.begin(), {"--lang", "en"});
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const std::vector<std::string> stress = Calc(triax::StressDefaults());
  for (const auto& [program, args] :
       {std::pair{std::string("planestate"), usual}, std::pair{std::string("triaxstress"), stress},
        std::pair{std::string("triaxstrain"), Calc(triax::StrainDefaults())}}) {
    SCOPED_TRACE(program);
    const ProcessRun suffix =
        RunProgramInput(program, with(args, {"--memorial", base + "/m.doc"}), "");
    EXPECT_EQ(suffix.status, 2);
    EXPECT_NE(suffix.err.find("--memorial: the file name must end in .html, .pdf, .tex, .txt."),
              std::string::npos)
        << suffix.err;
    EXPECT_NE(suffix.err.find("usage: "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(base + "/m.doc"));

    const std::string lost = base + "/no-such-folder/m.html";
    const ProcessRun unwritable = RunProgramInput(program, with(args, {"--memorial", lost}), "");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("Could not write the report to '" + lost + "'."),
              std::string::npos)
        << unwritable.err;
    EXPECT_FALSE(unwritable.out.empty());
    const ProcessRun portuguese = RunProgramInput(program, with(args, {"--memorial", lost}), "");
    EXPECT_EQ(portuguese.status, 1);
  }
  const ProcessRun pt = RunProgramInput(
      "planestate",
      [&] {
        std::vector<std::string> args = usual;
        args.insert(args.end(), {"--memorial", base + "/x/m.txt"});
        return args;
      }(),
      "");
  EXPECT_EQ(pt.status, 1);
  EXPECT_NE(pt.err.find("Não foi possível gravar o memorial em '" + base + "/x/m.txt'."),
            std::string::npos)
      << pt.err;
  const ProcessRun rosette =
      RunProgramInput("planestate",
                      {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60",
                       "45", "2100", "0.3", "--memorial", base + "/r.html"},
                      "");
  EXPECT_EQ(rosette.status, 0) << rosette.err;
  const std::string report = ReadFile(base + "/r.html");
  EXPECT_NE(report.find("<math"), std::string::npos);
  EXPECT_NE(report.find("315.470"), std::string::npos) << "σ1 of the default rosette";
}

}  // namespace
