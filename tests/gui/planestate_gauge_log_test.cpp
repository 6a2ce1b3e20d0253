// `planestate --gauges` as a whole process: a log on the standard input, CSV
// on the standard output, skipped rows named on the error stream. Every run
// is given a Qt platform that does not exist, so a run that made a GUI
// application would abort instead of passing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

#include "common/core/csv.h"
#include "common/core/faults.h"
#include "planestate/core/gauge_log.h"
#include "planestate/core/gauge_rosette.h"
#include "process_run.h"

extern char** environ;

namespace planestate {
namespace {

using resmat::testing::ProcessRun;
using resmat::testing::ReadFile;

// Runs planestate with its standard input, output and error tied to the given files, under the
// given locale. The locale defaults to "C" so that number formats do not follow the machine
// running the tests. readOut is passed on unchanged; the runs whose output is huge or cannot be
// written pass false.
ProcessRun RunFiles(const std::vector<std::string>& args, const std::string& inputPath,
                    const std::string& outPath, const std::string& errPath,
                    const std::string& locale = "C", bool readOut = true) {
  return resmat::testing::RunProgramFiles("planestate", args, inputPath, outPath, errPath, locale,
                                          readOut);
}

// Writes the log into a fresh temporary directory and runs on it. The directory and its input,
// output and error files are removed when dir is destroyed, after the run has been returned.
ProcessRun RunLog(const std::vector<std::string>& args, const std::string& input,
                  const std::string& locale = "C") {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  // The unnamed stream is flushed and closed at the end of this statement, so the whole input is
  // on disk before the program starts. Binary mode writes the bytes as given, "\r\n" included.
  std::ofstream(base + "/in.csv", std::ios::binary) << input;
  return RunFiles(args, base + "/in.csv", base + "/out.csv", base + "/err.txt", locale);
}

// The fifteen result columns in the order ExpectRowsSolved compares them; each expected header
// puts the input columns before them.
const std::string kResultKeys =
    "epsx,epsz,gamaxz,eps1,eps2,tetap,gamamax,sigmax,sigmaz,tauxz,sigma1,sigma2,vonmises,tresca,"
    "tauabs";

// Splits on '\n' only, so a '\r' would stay on the end of a line; the exact header comparisons
// therefore also check that no '\r' is written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits on commas with no regard to quotes. std::getline drops an empty last field, so a trailing
// comma adds one back: "a,b," gives "a", "b" and "" rather than two fields. An empty line gives no
// fields.
std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// Each written row: the echoed inputs, then the solver's own results, every
// one reading back to the same double.
void ExpectRowsSolved(const std::string& out, const GaugeRosette& rosette, double e, double nu,
                      const std::vector<std::string>& echoes) {
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), echoes.size() + 1) << out;
  for (std::size_t i = 0; i < echoes.size(); ++i) {
    const std::string& line = lines[i + 1];
    ASSERT_TRUE(line.starts_with(echoes[i] + ",")) << line;
    // Removes the echoed inputs and their comma. What is left must be the results alone, exactly
    // fifteen of them.
    const std::vector<std::string> fields = SplitCommas(line.substr(echoes[i].size() + 1));
    ASSERT_EQ(fields.size(), 15u) << line;
    // The readings are the last three inputs, after any time.
    const std::vector<std::string> echoed = SplitCommas(echoes[i]);
    double r[3];
    // A quoted time such as "08:00:00,5" splits into two pieces here. Only the last three fields
    // are read, so the quote marks never reach ParseNumber.
    for (std::size_t k = 0; k < 3; ++k)
      r[k] = *resmat::csv::ParseNumber(echoed[echoed.size() - 3 + k]);
    // The expected values come from the same solver with the same constants. The check is
    // therefore on how the program reads, routes and writes the numbers, not on the formulas.
    const GaugeResult s = rosette.Solve(r[0], r[1], r[2], e, nu);
    const double expected[15] = {s.epsx,   s.epsz,    s.gamaxz,   s.eps1,   s.eps2,
                                 s.tetap,  s.gamamax, s.sigmax,   s.sigmaz, s.tauxz,
                                 s.sigma1, s.sigma2,  s.vonmises, s.tresca, s.tauabs};
    for (std::size_t k = 0; k < 15; ++k) {
      const auto back = resmat::csv::ParseNumber(fields[k]);
      ASSERT_TRUE(back.has_value()) << fields[k];
      // Comparing bit patterns demands an exact round trip. A value printed with too few digits
      // fails, and so does 0 written for -0, which == would accept.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(expected[k]))
          << kGaugeLogKeys[k] << " of " << line;
    }
  }
}

// One whole run: the constants and options after --gauges, the log fed in, and the expected output
// header, echoed rows, error text and exit status.
struct LogCase {
  const char* name;
  std::vector<std::string> args;  // after --gauges
  std::string input;
  std::string header;               // the output's first line
  std::vector<std::string> echoes;  // each written row's inputs, in order
  std::string err;
  int status;
  std::string locale = "C";
};
// Makes gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class GaugeLogProcess : public ::testing::TestWithParam<LogCase> {};

TEST_P(GaugeLogProcess, WritesEveryGoodRowInOrder) {
  const LogCase& c = GetParam();
  std::vector<std::string> args = {"--gauges"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const ProcessRun run = RunLog(args, c.input, c.locale);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, c.err);
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(Lines(run.out)[0], c.header);

  // Reads a constant as the test typed it. Commas become points, so the pt_BR case's "0,3" gives
  // 0.3 here, while the program receives it unchanged.
  const auto number = [](std::string text) {
    for (char& ch : text)
      if (ch == ',') ch = '.';
    return *resmat::csv::ParseNumber(text);
  };
  // Only the microstrain case passes six arguments, the sixth being --micro. The unit decides how
  // the solver scales the readings.
  const bool micro = c.args.size() == 6;
  const GaugeRosette rosette(number(c.args[0]), number(c.args[1]), number(c.args[2]),
                             micro ? StrainUnit::Microstrain : StrainUnit::Strain);
  // args[3] and args[4] are E and ν; they follow the three gauge angles.
  ExpectRowsSolved(run.out, rosette, number(c.args[3]), number(c.args[4]), c.echoes);
}

// A rectangular rosette, with gauges at 0, 45 and 90 degrees, E = 200000 and ν = 0.3.
const std::vector<std::string> kRectangular = {"0", "45", "90", "200000", "0.3"};
const std::string kPlain = "ea,eb,ec," + kResultKeys;
const std::string kTimed = "t,ea,eb,ec," + kResultKeys;

INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeLogProcess,
    ::testing::Values(
        LogCase{"NoHeaderCommas",
                kRectangular,
                "1e-4,2e-4,3e-4\n-5e-4,0,2.5e-4\n",
                kPlain,
                {"1e-4,2e-4,3e-4", "-5e-4,0,2.5e-4"},
                "",
                0},
        LogCase{"HeaderSemicolons",
                kRectangular,
                "ea;eb;ec\n1e-4;2e-4;3e-4\n",
                kPlain,
                {"1e-4,2e-4,3e-4"},
                "",
                0},
        LogCase{"TabsCrlfNoLastLineEnd",
                {"0", "60", "120", "70000", "0.33"},
                "0.001\t-0.0005\t0.0002\r\n\r\n0.0003\t0.0003\t0.0003",
                kPlain,
                {"0.001,-0.0005,0.0002", "0.0003,0.0003,0.0003"},
                "",
                0},
        // Inputs are echoed as typed; a time with a comma is quoted.
        LogCase{"TimeColumn",
                kRectangular,
                "t,ea,eb,ec\n0.000,1.50e-4,+2E-4,3e-4\n0.001,1e-4, 2e-4 ,3e-4\n",
                kTimed,
                {"0.000,1.50e-4,+2E-4,3e-4", "0.001,1e-4,2e-4,3e-4"},
                "",
                0},
        LogCase{"TimeOfDayUnderSemicolons",
                kRectangular,
                "08:00:00,5;1e-4;2e-4;3e-4\n",
                kTimed,
                {"\"08:00:00,5\",1e-4,2e-4,3e-4"},
                "",
                0},
        LogCase{"BadRowsInTheMiddle",
                kRectangular,
                "ea,eb,ec\n1e-4,2e-4,3e-4\n1e-4,x,3e-4\n\n4e-4,5e-4\n\"open,1,2\n"
                "1,5e-4,2e-4,3e-4\n1e308,-1e308,1e308\n7e-4,8e-4,9e-4\n",
                kPlain,
                {"1e-4,2e-4,3e-4", "7e-4,8e-4,9e-4"},
                "Linha 3, coluna eb: 'x' não é um número válido.\n"
                "Linha 5: esperados 3 campos (ea, eb, ec), há 2.\n"
                "Linha 6: aspas sem fechamento.\n"
                "Linha 7: esperados 3 campos (ea, eb, ec), há 4.\n"
                "Linha 8: Não foi possível calcular as deformações a partir de ea = 1e+308, "
                "eb = -1e+308, ec = 1e+308: o resultado excede o maior número representável.\n",
                1},
        // The first row of three or four fields fixes the layout; rows before it
        // are named with both layouts.
        LogCase{"LayoutFromTheFirstUsableRow",
                kRectangular,
                "1,2\n0.5,1e-4,2e-4,3e-4\n",
                kTimed,
                {"0.5,1e-4,2e-4,3e-4"},
                "Linha 1: esperados 3 campos (ea, eb, ec) ou 4 (t, ea, eb, ec), há 2.\n",
                1},
        LogCase{"EmptyInput", kRectangular, "", kPlain, {}, "", 0},
        LogCase{"OnlyATimedHeader", kRectangular, "t;ea;eb;ec\r\n", kTimed, {}, "", 0},
        LogCase{"Microstrain",
                {"0", "45", "90", "200000", "0.3", "--micro"},
                "ea,eb,ec\n100,200,300\n-512.5,0,1024\n",
                kPlain,
                {"100,200,300", "-512.5,0,1024"},
                "",
                0},
        // The constants follow the user's number settings as the boxes do; the
        // log keeps the point.
        LogCase{"CommaSettings",
                {"0", "45", "90", "200000", "0,3"},
                "1.5e-4,2e-4,3e-4\n",
                kPlain,
                {"1.5e-4,2e-4,3e-4"},
                "",
                0,
                "pt_BR.UTF-8"}));

TEST(GaugeLogProcessFaults, ConstantsAndUsage) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string errStart;
  };
  // Every case fails before the log is read. At 180 degrees gauge b lies on gauge a's line; ν = 1
  // and a negative E are out of range; 0.001 degrees apart leaves a and b nearly parallel; "x" is
  // not a number. These exit 1. A wrong count of values or an unknown option is a usage fault,
  // which exits 2 and prints the usage.
  const Case cases[] = {
      {{"--gauges", "0", "180", "90", "200000", "0.3"}, 1, SameDirectionMessage('a', 'b') + "\n"},
      {{"--gauges", "0", "45", "90", "200000", "1"},
       1,
       "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0"},
      {{"--gauges", "0", "45", "90", "-200000", "0.3"},
       1,
       "Módulo de elasticidade: deve ser maior que zero (valor: -200000).\n"},
      {{"--gauges", "0", "0.001", "90", "200000", "0.3"},
       1,
       "Os extensômetros a e b estão próximos demais (número de condição "},
      {{"--gauges", "0", "45", "x", "200000", "0.3"}, 1, "teta c: 'x' não é um número válido.\n"},
      {{"--gauges", "0", "45", "90", "200000"},
       2,
       "--gauges espera 5 valores; recebeu 4.\nuso: planestate"},
      {{"--gauges", "0", "45", "90", "200000", "0.3", "--mikro"},
       2,
       "Opção desconhecida: --mikro.\nuso: planestate"},
  };
  for (const Case& c : cases) {
    // The log itself is valid, so any fault comes from the arguments.
    const ProcessRun run = RunLog(c.args, "1e-4,2e-4,3e-4\n");
    EXPECT_EQ(run.status, c.status) << c.args[3];
    EXPECT_TRUE(run.err.starts_with(c.errStart)) << run.err;
    EXPECT_EQ(run.out, "") << "nothing is reduced with constants that cannot be used";
  }
}

TEST(GaugeLogProcessFaults, AnOutputThatCannotBeWrittenIsAFault) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  std::ofstream(base + "/in.csv") << "1e-4,2e-4,3e-4\n";
  // /dev/full opens but fails every write with ENOSPC on Linux. The run must report the failed
  // write and exit 1; readOut is false, so nothing is read back from it.
  const ProcessRun run = RunFiles({"--gauges", "0", "45", "90", "200000", "0.3"}, base + "/in.csv",
                                  "/dev/full", base + "/err.txt", "C", false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Não foi possível escrever a saída.\n");
}

// A long log streams through: the peak memory of a million rows is that of a
// hundred, give or take the allocator.
TEST(GaugeLogProcessMemory, FlatForAMillionRows) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  const auto writeLog = [&](const std::string& path, int rows) {
    std::ofstream log(path, std::ios::binary);
    // Both logs come from the same seeded generator, so every run sees the same rows. The readings
    // between -2000 and 2000 are in microstrain, since --micro is passed below.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> reading(-2000, 2000);
    log << "t,ea,eb,ec\n";
    char line[128];
    for (int i = 0; i < rows; ++i) {
      std::snprintf(line, sizeof line, "%.4f,%.3f,%.3f,%.3f\n", i * 1e-4, reading(random),
                    reading(random), reading(random));
      log << line;
    }
  };
  writeLog(base + "/small.csv", 100);
  writeLog(base + "/large.csv", 1000000);
  const std::vector<std::string> args = {"--gauges", "0", "45", "90", "200000", "0.3", "--micro"};
  const ProcessRun small =
      RunFiles(args, base + "/small.csv", base + "/small.out", base + "/small.err");
  const ProcessRun large =
      RunFiles(args, base + "/large.csv", base + "/large.out", base + "/large.err", "C", false);
  ASSERT_EQ(small.status, 0) << small.err;
  ASSERT_EQ(large.status, 0) << large.err;
  std::ifstream out(base + "/large.out", std::ios::binary);
  std::size_t lines = 0;
  for (std::string line; std::getline(out, line);) ++lines;
  // One header plus one line per row: no row is dropped.
  EXPECT_EQ(lines, 1000001u);
  std::cout << "peak RSS: 100 rows " << small.maxRssKb << " kB, 1e6 rows " << large.maxRssKb
            << " kB\n";
  RecordProperty("peak_rss_kb_100_rows", static_cast<int>(small.maxRssKb));
  RecordProperty("peak_rss_kb_1e6_rows", static_cast<int>(large.maxRssKb));
  // Peak resident sizes are in kB. The million-row run may use at most 4 MB more than the
  // hundred-row run, which holds only if rows are handled and written as they arrive.
  EXPECT_LT(large.maxRssKb - small.maxRssKb, 4096);

  // Rows with long times, and long bad rows, are held a few at a time too:
  // 100 MB of them (a block of a thousand would hold that twice over).
  {
    std::ofstream log(base + "/long.csv", std::ios::binary);
    const std::string time(50000, '7'), junk(50000, 'x');
    // Each pass writes a good row whose time is 50000 sevens and a bad row whose eb is 50000 'x's.
    // That makes 2000 rows, about 100 MB in all.
    for (int i = 0; i < 1000; ++i) log << time << ",1,2,3\n1," << junk << ",2,3\n";
  }
  const ProcessRun longRows =
      RunFiles(args, base + "/long.csv", base + "/long.out", base + "/long.err", "C", false);
  // The thousand bad rows make the status 1.
  EXPECT_EQ(longRows.status, 1);
  std::cout << "peak RSS: 2000 rows of 50 kB " << longRows.maxRssKb << " kB\n";
  // The 40 MB ceiling is below the 50 MB that a block of a thousand of these rows would take.
  EXPECT_LT(longRows.maxRssKb - small.maxRssKb, 40 * 1024);
}

}  // namespace
}  // namespace planestate
