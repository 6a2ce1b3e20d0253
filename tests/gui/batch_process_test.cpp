// `--batch` of every program as a whole process: cases on the standard
// input, CSV on the standard output, bad lines named on the error stream.
// Each run is given a Qt platform that does not exist (a GUI application
// would abort the run).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "common/core/csv.h"
#include "common/core/numbers.h"
#include "planestate/core/calculation.h"
#include "process_run.h"
#include "thinwall/core/headless_calc.h"
#include "triax/core/command_line.h"

namespace {

using resmat::testing::ProcessRun;
using resmat::testing::RunProgramInput;

// Splits on '\n' with getline, so a trailing newline adds no empty line and a last line without
// one still counts. A '\r' stays at the line's end. Empty text gives no lines, which is how an
// empty error stream compares equal to an empty `messages`.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Returns the fields between separators. An inner empty field survives ("a,,b" gives three), and
// an empty line gives no fields at all.
std::vector<std::string> Split(const std::string& line, char sep = ',') {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) fields.push_back(field);
  // getline drops a final empty field, so "a,b," would count two. Adding it back keeps the count
  // right for rows that end in empty fields, such as a refused plane's row.
  if (!line.empty() && line.back() == sep) fields.emplace_back();
  return fields;
}

const std::string kStressHeader =
    "sx,sy,sz,txy,tyz,tzx,alfa,beta,gama,nx,ny,nz,sigma1,sigma2,sigma3,c1x,c1y,c1z,c2x,c2y,c2z,"
    "c3x,c3y,c3z,sigmaoct,tauoct,sigma,tau,I1,I2,I3,devx,devy,devz,J1,J2,J3,vonmises,tresca,"
    "tauabs";
const std::string kCalcHeader =
    "sigmax,sigmaz,tauxz,teta,E,nu,sigma1,sigma2,teta1,teta2,sigma,tau,taumax,epsx,epsz,gamaxz,"
    "epsilon,gama,eps1,eps2,vonmises,tresca,tauabs";

// One whole batch run: the program and its arguments, the text fed to its standard input, the
// expected exit status, and what the standard output and the error stream must hold.
struct Case {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  std::string input;
  int status;
  std::string header;                 // the output's first line
  std::vector<std::string> echoes;    // the inputs each written row starts with, in order
  std::vector<std::string> messages;  // the error stream's lines, in order
};

class BatchProcess : public ::testing::TestWithParam<Case> {};

// The echoes are always written with commas, even when the input used ';' or tabs. So every row is
// checked against the comma form of its input and against the header's column count. The error
// lines must match exactly and in order.
TEST_P(BatchProcess, WritesGoodLinesInOrderAndNamesBadOnes) {
  const Case& c = GetParam();
  const ProcessRun run = RunProgramInput(c.program, c.args, c.input);
  EXPECT_EQ(run.status, c.status) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // An ASSERT, because the loop below indexes lines[i + 1] and would read past the end if rows
  // were missing.
  ASSERT_EQ(lines.size(), c.echoes.size() + 1) << run.out;
  EXPECT_EQ(lines[0], c.header);
  const std::size_t columns = Split(c.header).size();
  for (std::size_t i = 0; i < c.echoes.size(); ++i) {
    // The trailing comma makes the echo match whole fields only. Without it, an echo could match a
    // row whose last input field merely begins with the same characters.
    EXPECT_TRUE(lines[i + 1].starts_with(c.echoes[i] + ",")) << lines[i + 1];
    EXPECT_EQ(Split(lines[i + 1]).size(), columns) << lines[i + 1];
  }
  EXPECT_EQ(Lines(run.err), c.messages);
}

// kP2 holds "10.5" and "3e1". Since the echoes are compared as text, a row must repeat the input
// as typed, not as reformatted numbers.
const std::string kS1 = "100,50,-30,20,10,5,0,0,0,1,0,0";
const std::string kS2 = "10,0,0,0,0,0,30,60,90,0,0,0";
const std::string kP1 = "120,-85,-75,45,2100000,0.3";
const std::string kP2 = "-40,10.5,3e1,0,200000,0.25";

// Every comma becomes `sep`, so one case can be fed with ';' or tabs. The decimal-comma case is
// written by hand because this would also change the comma inside "0,3".
std::string With(std::string text, char sep) {
  for (char& ch : text)
    if (ch == ',') ch = sep;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BatchProcess,
    ::testing::Values(
        Case{"stress_header_commas",
             "triaxstress",
             {"--batch"},
             "sx,sy,sz,txy,tyz,tzx,alfa,beta,gama,nx,ny,nz\n" + kS1 + "\n" + kS2 + "\n",
             0,
             kStressHeader,
             {kS1, kS2},
             {}},
        Case{"stress_no_header_semicolons",
             "triaxstress",
             {"--batch"},
             With(kS1, ';') + "\r\n" + With(kS2, ';') + "\r\n",
             0,
             kStressHeader,
             {kS1, kS2},
             {}},
        Case{"stress_tabs_blank_line",
             "triaxstress",
             {"--batch"},
             With(kS1, '\t') + "\n\n" + With(kS2, '\t'),
             0,
             kStressHeader,
             {kS1, kS2},
             {}},
        Case{"stress_bad_lines_in_the_middle",
             "triaxstress",
             {"--batch"},
             kS1 + "\n1,2,x,4,5,6,7,8,9,10,11,12\n1,2,3\n" + kS2 + "\n1,2,3,4,5,6,0,0,0,1,0,0\n" +
                 "1,2,3,4,5,6,7,8,9,10,11,1e999\n" + kS1 + "\n",
             1,
             kStressHeader,
             {kS1, kS2, "1,2,3,4,5,6,0,0,0,1,0,0", kS1},
             {"Linha 2, coluna sz: 'x' não é um número válido.",
              "Linha 3: esperados 12 campos, há 3.",
              "Linha 6, coluna nz: '1e999' não é um número válido."}},
        Case{"stress_empty_input", "triaxstress", {"--batch"}, "", 0, kStressHeader, {}, {}},
        Case{"stress_yield_on_every_case",
             "triaxstress",
             {"--batch", "--yield", "250"},
             kS1 + "\n",
             0,
             kStressHeader + ",nvm,ntresca",
             {kS1},
             {}},
        // A refused plane: the row keeps every other result, the plane's
        // fields empty, and the line is named.
        Case{
            "strain_refused_plane_row",
            "triaxstrain",
            {"--batch"},
            "1,0,0,0,0,0,0,0,0,0,0,0\n1e-3,2e-4,0,0,0,0,1,0,0,0,1,0\n"
            "1,2,3,0,0,0,1,0,0,1,0,0\n",
            1,
            "ex,ey,ez,gxy,gyz,gxz,nx,ny,nz,tx,ty,tz,eps1,eps2,eps3,c1x,c1y,c1z,c2x,c2y,c2z,c3x,"
            "c3y,c3z,epsoct,gamaoct,epsilon,gama,J1,J2,J3",
            {"1,0,0,0,0,0,0,0,0,0,0,0", "1e-3,2e-4,0,0,0,0,1,0,0,0,1,0", "1,2,3,0,0,0,1,0,0,1,0,0"},
            {"Linha 1: O versor n é nulo.",
             "Linha 3: O versor t (tx, ty, tz) não é perpendicular ao versor n (nx, ny, nz): o "
             "ângulo entre eles é de 0.000 graus."}},
        Case{"planestate_calc_fault_and_header",
             "planestate",
             {"--batch", "calc"},
             "sigmax;sigmaz;tauxz;teta;E;nu\n" + With(kP1, ';') + "\n120;-85;-75;45;0;0.3\n" +
                 With(kP2, ';') + "\n",
             1,
             kCalcHeader,
             {kP1, kP2},
             {"Linha 3: Módulo de elasticidade: deve ser maior que zero (valor: 0)."}},
        Case{"planestate_decimal_comma_is_not_a_number",
             "planestate",
             {"--batch", "calc"},
             "120;-85;-75;45;2100000;0,3\n",
             1,
             kCalcHeader,
             {},
             {"Linha 1, coluna nu: '0,3' não é um número válido."}},
        Case{"planestate_gaugecalc_micro",
             "planestate",
             {"--batch", "gaugecalc", "--micro"},
             "0,45,90,600,-100,200,200000,0.3\n",
             0,
             "tha,thb,thc,ea,eb,ec,E,nu,epsx,epsz,gamaxz,eps1,eps2,tetap,gamamax,sigmax,sigmaz,"
             "tauxz,sigma1,sigma2,vonmises,tresca,tauabs",
             {"0,45,90,600,-100,200,200000,0.3"},
             {}},
        Case{"thinwall_missing_file_among_good_ones",
             "thinwall",
             {"--batch"},
             "file\n" THINWALL_TEST_DATA "/channel.txt\n" THINWALL_TEST_DATA
             "/no-such.txt\n" THINWALL_TEST_DATA "/example.txt\n",
             1,
             "file,area,YG,XG,Iy,Iz,Iyz,It,imin,Mt,ez,ey,I1,I2,alfa,Cw",
             {THINWALL_TEST_DATA "/channel.txt", THINWALL_TEST_DATA "/example.txt"},
             {"Linha 3: Arquivo não encontrado: " THINWALL_TEST_DATA "/no-such.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Usage mistakes are told before any input is read.
TEST(BatchProcess, RefusesUnknownCalculatorsAndOptions) {
  // Each pair is a calculator name or option that the program must refuse.
  for (const auto& [program, args] : std::vector<std::pair<const char*, std::vector<std::string>>>{
           {"planestate", {"--batch"}},
           {"planestate", {"--batch", "mohr"}},
           {"planestate", {"--batch", "calc", "--png", "x.png"}},
           {"triaxstress", {"--batch", "--window-png", "x.png"}},
           {"triaxstrain", {"--batch", "--yield", "250"}},
           {"thinwall", {"--batch", "extra"}}}) {
    // The input is empty, so a status of 2 comes from the arguments alone, and nothing may reach
    // the standard output.
    const ProcessRun run = RunProgramInput(program, args, "");
    EXPECT_EQ(run.status, 2) << program << " " << args.back();
    EXPECT_EQ(run.out, "");
  }
}

// --help, in either language: the usage on the standard output, exit 0.
TEST(CommandLineProcess, HelpPrintsTheUsage) {
  // With no --lang the usage is the Portuguese one. English is asked for with "--lang en",
  // together with the short "-h".
  for (const char* program : {"planestate", "thinwall", "triaxstress", "triaxstrain"}) {
    const ProcessRun portuguese = RunProgramInput(program, {"--help"}, "");
    EXPECT_EQ(portuguese.status, 0) << program;
    // rfind with position 0 only tries a match at index 0, so comparing its result with 0 is a
    // starts-with test.
    EXPECT_EQ(portuguese.out.rfind(std::string("uso: ") + program, 0), 0u) << portuguese.out;
    EXPECT_EQ(portuguese.err, "") << program;
    const ProcessRun english = RunProgramInput(program, {"--lang", "en", "-h"}, "");
    EXPECT_EQ(english.status, 0) << program;
    EXPECT_EQ(english.out.rfind(std::string("usage: ") + program, 0), 0u) << english.out;
  }
}

// A calculation's results, from the --calc output of one process.
std::vector<std::pair<std::string, std::string>> CalcTexts(const char* program,
                                                           std::vector<std::string> args,
                                                           const std::string& locale = "C") {
  // Each --calc line is split at its first tab into key and text. A line without a tab gives npos;
  // npos + 1 wraps to 0, so both halves are then the whole line.
  const ProcessRun run = RunProgramInput(program, args, "", locale);
  std::vector<std::pair<std::string, std::string>> texts;
  for (const std::string& line : Lines(run.out)) {
    const auto tab = line.find('\t');
    texts.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return texts;
}

// Every number written reads back to the core's own double, bit for bit; with
// --as-shown every text is the --calc text, with a point under a comma locale.
TEST(BatchProcess, NumbersAreTheCoresDoublesAndShownTextsTheCalcTexts) {
  // The fixed seed gives the same twelve cases every run. Only the six stresses are random, drawn
  // from [-500, 500) and written by csv::AppendNumber. The angles and the normal are fixed at 30,
  // 60, 90 and 0, 0, 0, as in kS2.
  std::mt19937 random(13);
  std::uniform_real_distribution<double> stress(-500, 500);
  std::ostringstream input;
  std::vector<std::array<std::string, 12>> cases;
  for (int i = 0; i < 12; ++i) {
    std::array<std::string, 12> c;
    for (int k = 0; k < 6; ++k) {
      std::string text;
      resmat::csv::AppendNumber(text, stress(random));
      c[k] = text;
    }
    c[6] = "30", c[7] = "60", c[8] = "90", c[9] = "0", c[10] = "0", c[11] = "0";
    for (int k = 0; k < 12; ++k) input << (k ? "," : "") << c[k];
    input << '\n';
    cases.push_back(c);
  }
  // The same input is run twice. The first run writes full numbers; the second writes the shown
  // texts under a comma locale, and those must still use a point.
  const ProcessRun full =
      RunProgramInput("triaxstress", {"--batch", "--yield", "300"}, input.str());
  const ProcessRun shown = RunProgramInput(
      "triaxstress", {"--batch", "--as-shown", "--yield", "300"}, input.str(), "pt_BR.UTF-8");
  ASSERT_EQ(full.status, 0) << full.err;
  ASSERT_EQ(shown.status, 0) << shown.err;
  const std::vector<std::string> fullLines = Lines(full.out), shownLines = Lines(shown.out);
  ASSERT_EQ(fullLines.size(), cases.size() + 1);
  ASSERT_EQ(shownLines.size(), cases.size() + 1);
  const std::vector<std::string> header = Split(fullLines[0]);
  // Makes the in-process core write its texts with a point, so they can be compared directly with
  // the --as-shown rows.
  resmat::SetDecimalSeparator('.');
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The core computes each case in this process, with the same yield. Its keys, doubles and
    // texts are the reference for both runs' rows.
    const resmat::Calculation calculation =
        triax::Calculate(triax::Program::Stress, cases[i], "300");
    ASSERT_EQ(calculation.fault, "");
    const resmat::ResultTexts& core = calculation.results;
    const std::vector<std::string> numbers = Split(fullLines[i + 1]);
    const std::vector<std::string> texts = Split(shownLines[i + 1]);
    // Each row holds 12 echoed inputs and then one field per core result, so index 12 + k means
    // the k-th result in the header, the numbers and the texts alike.
    ASSERT_EQ(numbers.size(), 12 + core.size());
    std::vector<std::string> calcArgs = {"--calc"};
    calcArgs.insert(calcArgs.end(), cases[i].begin(), cases[i].end());
    calcArgs.insert(calcArgs.end(), {"--yield", "300"});
    // One case in three against its own --calc process, in the comma locale.
    const auto calc =
        i % 3 == 0 ? CalcTexts("triaxstress", calcArgs) : decltype(CalcTexts("", {})){};
    for (std::size_t k = 0; k < core.size(); ++k) {
      EXPECT_EQ(header[12 + k], core[k].key);
      const auto value = resmat::csv::ParseNumber(numbers[12 + k]);
      ASSERT_TRUE(value) << numbers[12 + k];
      // Comparing all 64 bits catches 0.0 against -0.0 and any rounding lost in writing and
      // reading back, which == would not catch.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(core[k].value))
          << core[k].key << " " << numbers[12 + k];
      EXPECT_EQ(texts[12 + k], core[k].text) << core[k].key;
      if (!calc.empty()) {
        // Matched by position, so --calc must list the core's results in the same order.
        EXPECT_EQ(calc[k].first, core[k].key);
        EXPECT_EQ(calc[k].second, core[k].text);
      }
    }
  }
}

// planestate and thinwall: each row's texts with --as-shown, under a comma
// locale, are the --calc texts of the same case with a point.
TEST(BatchProcess, AsShownIsTheCalcTextWithAPoint) {
  // The batch arguments with one input line, and the --calc arguments for the same case.
  // planestate's "0,3" is that line's 0.3 typed under the comma locale.
  struct Check {
    const char* program;
    std::vector<std::string> batch;
    std::string line;
    std::vector<std::string> calc;
  };
  for (const Check& c : std::vector<Check>{{"planestate",
                                            {"--batch", "rosette", "--as-shown"},
                                            "100,200,300,10E+10,10E+10,10E+10,60,60,45,2100,0.3",
                                            {"--rosette", "100", "200", "300", "10E+10", "10E+10",
                                             "10E+10", "60", "60", "45", "2100", "0,3"}},
                                           {"thinwall",
                                            {"--batch", "--as-shown"},
                                            THINWALL_TEST_DATA "/example.txt",
                                            {"--calc", THINWALL_TEST_DATA "/example.txt"}}}) {
    // One input line, so the output must be exactly the header and one row.
    const ProcessRun run = RunProgramInput(c.program, c.batch, c.line + "\n", "pt_BR.UTF-8");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> keys = Split(lines[0]), texts = Split(lines[1]);
    const std::size_t inputs = Split(c.line).size();
    std::size_t compared = 0;
    for (const auto& [key, text] : CalcTexts(c.program, c.calc, "pt_BR.UTF-8")) {
      // The search starts after the input columns, so a result key is never matched to an input
      // column with the same name.
      const auto at = std::find(keys.begin() + static_cast<long>(inputs), keys.end(), key);
      if (at == keys.end()) continue;  // thinwall's node rows
      std::string withPoint = text;
      std::replace(withPoint.begin(), withPoint.end(), ',', '.');
      // Guards that the --calc text really held a comma. Otherwise the comparison below could pass
      // without the point replacement ever being tested.
      EXPECT_NE(text, withPoint) << "the --calc text is expected in the comma locale";
      EXPECT_EQ(texts[static_cast<std::size_t>(at - keys.begin())], withPoint) << key;
      ++compared;
    }
    // Every result column of the batch row must have been matched by some --calc line.
    EXPECT_EQ(compared, keys.size() - inputs) << c.program;
  }
}

// Memory stays flat: a hundred thousand cases, or long bad lines, take about
// what a hundred do.
TEST(BatchProcess, MemoryStaysFlat) {
  // The directory and its files are removed when `dir` goes out of scope.
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  // Odd-numbered lines take `bad` when it is not empty. The long file thus alternates kS1 with bad
  // lines, 1000 of each.
  const auto write = [&](const std::string& name, int lines, const std::string& bad) {
    std::ofstream file(base + "/" + name, std::ios::binary);
    for (int i = 0; i < lines; ++i) file << (i % 2 && !bad.empty() ? bad : kS1) << '\n';
  };
  write("small.csv", 100, "");
  write("large.csv", 100000, "");
  // 100 MB of lines whose last value is not a number, each named with its text.
  write("long.csv", 2000, "1,2,3,4,5,6,7,8,9,10,11," + std::string(100000, 'x'));
  std::vector<long> rss;
  for (const char* name : {"small", "large", "long"}) {
    // The input comes from a file and the output goes to /dev/null, so the test process never
    // holds the output. The error stream goes to a file.
    const ProcessRun run =
        resmat::testing::RunProgramFiles("triaxstress", {"--batch"}, base + "/" + name + ".csv",
                                         "/dev/null", base + "/" + name + ".err", "C", false);
    // Only the long file has bad lines, so only it ends with status 1.
    EXPECT_EQ(run.status, std::string(name) == "long" ? 1 : 0) << name;
    rss.push_back(run.maxRssKb);
  }
  std::cout << "peak RSS: 100 cases " << rss[0] << " kB, 1e5 cases " << rss[1]
            << " kB, 1000 lines of 100 kB named " << rss[2] << " kB\n";
  // Peak RSS may rise at most 8 MB (8 × 1024 kB) for a thousand times more cases. It may rise at
  // most 16 MB for about 100 MB of bad lines. So neither the input nor the named lines can be held
  // whole.
  EXPECT_LT(rss[1] - rss[0], 8 * 1024);
  EXPECT_LT(rss[2] - rss[0], 16 * 1024);
}

}  // namespace
