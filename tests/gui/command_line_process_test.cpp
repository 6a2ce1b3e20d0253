// Every program's bad command lines as whole processes: exit 2, nothing on
// the standard output, and on the error stream what was wrong, in the chosen
// language, then the usage. One table a program.
#include <gtest/gtest.h>

#include <map>

#include "process_run.h"

namespace {

using resmat::testing::ProcessRun;
using resmat::testing::RunProgramInput;
using Args = std::vector<std::string>;

// Join takes the first list by value, appends the second to that copy and returns it. Nesting it
// builds whole lines: Join(Join({"--calc"}, kSix), {"--micro"}) gives "--calc", the six values,
// then "--micro".
Args Join(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// English puts "--lang en" before the arguments because the triaxstrain table shows --lang is only
// read as the first argument. A line without it is paired with the Portuguese message everywhere
// in this file.
Args English(const Args& args) { return Join({"--lang", "en"}, args); }

// The usage as `--help` prints it, once a program and language.
const std::string& UsageOf(const std::string& program, bool english) {
  // The static map caches each usage by program and language for the whole test binary. An empty
  // string doubles as "not fetched yet", so a program whose --help printed nothing is run again on
  // every call. ExpectRefused then fails on that empty usage.
  static std::map<std::pair<std::string, bool>, std::string> usages;
  auto& usage = usages[{program, english}];
  if (usage.empty()) {
    // Help must exit 0, and the message names the program. Its standard output is stored even when
    // the status check fails.
    const ProcessRun help =
        RunProgramInput(program, english ? English({"--help"}) : Args{"--help"}, "");
    EXPECT_EQ(help.status, 0) << program;
    usage = help.out;
  }
  return usage;
}

// One row of a table. The name becomes the instance's suffix through PrintTo and the naming
// lambdas. The args are written without --lang. The two strings are the expected first line of the
// error stream in each language, without its newline.
struct BadLine {
  const char* name;
  Args args;
  std::string portuguese, english;
};
// gtest calls this PrintTo when it shows a failing parameter, so the report shows the row's name
// and not the bytes of the struct.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.name; }

// Each row runs twice, Portuguese then English, with empty standard input. The error stream must
// be exactly the message, one newline, and then the same text that --help writes to the standard
// output in that language.
void ExpectRefused(const std::string& program, const BadLine& line) {
  for (const bool english : {false, true}) {
    const ProcessRun run = RunProgramInput(program, english ? English(line.args) : line.args, "");
    EXPECT_EQ(run.status, 2) << (english ? "en" : "pt");
    EXPECT_EQ(run.out, "") << (english ? "en" : "pt");
    const std::string& usage = UsageOf(program, english);
    // This stops the row if the usage could not be fetched, instead of comparing against a message
    // followed only by a newline.
    ASSERT_FALSE(usage.empty());
    EXPECT_EQ(run.err, (english ? line.english : line.portuguese) + "\n" + usage);
  }
}

// These hold the value counts the tables' messages give for --calc: six for planestate, twelve for
// triaxstress and triaxstrain. Join(kSix, kSix) gives 12 values, one more than the 11 that
// --rosette expects.
const Args kSix = {"120", "-85", "-75", "45", "2100000", "0.3"};
const Args kTwelve = {"120", "55", "-85", "-55", "33", "-75", "30", "80", "62.04", "0", "0", "0"};

// Each program has its own fixture class, so its rows are reported under that program, and
// GetParam is the row.
class PlanestateBadLine : public ::testing::TestWithParam<BadLine> {};
TEST_P(PlanestateBadLine, SaysWhatWasWrongThenTheUsage) { ExpectRefused("planestate", GetParam()); }

// The lambda names each instance after its row, for example
// Table/PlanestateBadLine.SaysWhatWasWrongThenTheUsage/FewValues. Row names must therefore be
// unique within a table and valid as gtest names.
INSTANTIATE_TEST_SUITE_P(
    Table, PlanestateBadLine,
    ::testing::Values(
        BadLine{"FewValues",
                {"--calc", "1", "2", "3"},
                "--calc espera 6 valores; recebeu 3.",
                "--calc expects 6 values; got 3."},
        BadLine{"ManyValues", Join({"--rosette"}, Join(kSix, kSix)),
                "--rosette espera 11 valores; recebeu 12.", "--rosette expects 11 values; got 12."},
        // What a batch cannot do is refused, not silently left out.
        BadLine{"BatchSteps",
                {"--batch", "calc", "--steps"},
                "--steps não vale com --batch.",
                "--steps cannot be used with --batch."},
        BadLine{"BatchMemorial",
                {"--batch", "calc", "--memorial", "r.html"},
                "--memorial não vale com --batch.",
                "--memorial cannot be used with --batch."},
        BadLine{"BatchPng",
                {"--batch", "rosette", "--png", "x.png"},
                "--png não vale com --batch.",
                "--png cannot be used with --batch."},
        BadLine{"BatchWindowPng",
                {"--batch", "calc", "--window-png", "w.png"},
                "--window-png não vale com --batch.",
                "--window-png cannot be used with --batch."},
        BadLine{"BatchMicroOfStresses",
                {"--batch", "calc", "--micro"},
                "--micro não vale com --batch calc.",
                "--micro cannot be used with --batch calc."},
        BadLine{"BatchOfNoCalculator",
                {"--batch", "mohr"},
                "--batch espera calc, rosette ou gaugecalc; recebeu 'mohr'.",
                "--batch expects calc, rosette or gaugecalc; got 'mohr'."},
        BadLine{"MicroOfStresses", Join(Join({"--calc"}, kSix), {"--micro"}),
                "--micro não vale com --calc.", "--micro cannot be used with --calc."},
        BadLine{"LogWithYield",
                {"--gauges", "0", "45", "90", "200000", "0.3", "--yield", "1"},
                "--yield não vale com --gauges.",
                "--yield cannot be used with --gauges."},
        BadLine{"PrincipalWithoutPng", Join(Join({"--calc"}, kSix), {"--principal"}),
                "--principal precisa de --png.", "--principal needs --png."},
        BadLine{"ZeroSize", Join(Join({"--calc"}, kSix), {"--png", "m.png", "--png-size", "0x10"}),
                "--png-size espera LARGURAxALTURA em pixels, de 1 a 8192; recebeu '0x10'.",
                "--png-size expects WIDTHxHEIGHT in pixels, from 1 to 8192; got '0x10'."},
        BadLine{"YieldTwice", Join(Join({"--calc"}, kSix), {"--yield", "1", "--yield", "2"}),
                "--yield dado duas vezes.", "--yield given twice."},
        BadLine{"MemorialOfAnotherFormat", Join(Join({"--calc"}, kSix), {"--memorial", "r.docx"}),
                "--memorial: o nome do arquivo deve terminar em .html, .pdf, .tex, .txt.",
                "--memorial: the file name must end in .html, .pdf, .tex, .txt."},
        BadLine{"NoAction",
                {"--steps"},
                "Falta uma ação: --calc, --rosette, --gaugecalc, --batch ou --gauges.",
                "An action is missing: --calc, --rosette, --gaugecalc, --batch or --gauges."},
        BadLine{"Unknown", {"--plot"}, "Opção desconhecida: --plot.", "Unknown option: --plot."},
        BadLine{"WindowPngWithoutName",
                {"--window-png"},
                "--window-png espera o nome de um arquivo.",
                "--window-png expects a file name."}),
    [](const auto& info) { return std::string(info.param.name); });

// triaxstress counts values for --calc in both directions (2 and 13 against 12). It also refuses
// flags that --calc alone would accept once --batch is given. Its missing-action message names
// only --calc and --batch.
class TriaxstressBadLine : public ::testing::TestWithParam<BadLine> {};
TEST_P(TriaxstressBadLine, SaysWhatWasWrongThenTheUsage) {
  ExpectRefused("triaxstress", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TriaxstressBadLine,
    ::testing::Values(
        BadLine{"FewValues",
                {"--calc", "1", "2"},
                "--calc espera 12 valores; recebeu 2.",
                "--calc expects 12 values; got 2."},
        BadLine{"ManyValues", Join(Join({"--calc"}, kTwelve), {"13"}),
                "--calc espera 12 valores; recebeu 13.", "--calc expects 12 values; got 13."},
        BadLine{"BatchSteps",
                {"--batch", "--steps"},
                "--steps não vale com --batch.",
                "--steps cannot be used with --batch."},
        BadLine{"BatchWindowPng",
                {"--batch", "--window-png", "w.png"},
                "--window-png não vale com --batch.",
                "--window-png cannot be used with --batch."},
        BadLine{"NoAction",
                {"--yield", "250"},
                "Falta uma ação: --calc ou --batch.",
                "An action is missing: --calc or --batch."},
        BadLine{"SizeWithoutPng", Join(Join({"--calc"}, kTwelve), {"--png-size", "8x6"}),
                "--png-size precisa de --png.", "--png-size needs --png."},
        BadLine{"MemorialWithoutName", Join(Join({"--calc"}, kTwelve), {"--memorial"}),
                "--memorial espera o nome de um arquivo.", "--memorial expects a file name."},
        BadLine{"WindowPngTwice",
                {"--window-png", "a.png", "--window-png", "b.png"},
                "--window-png dado duas vezes.",
                "--window-png given twice."},
        BadLine{"Unknown",
                {"--frobnicate"},
                "Opção desconhecida: --frobnicate.",
                "Unknown option: --frobnicate."}),
    [](const auto& info) { return std::string(info.param.name); });

// In triaxstrain --yield is refused as an option of another program, with --calc and with --batch
// alike. LangNotFirst shows that a --lang after the action is an error, not silently ignored.
class TriaxstrainBadLine : public ::testing::TestWithParam<BadLine> {};
TEST_P(TriaxstrainBadLine, SaysWhatWasWrongThenTheUsage) {
  ExpectRefused("triaxstrain", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TriaxstrainBadLine,
    ::testing::Values(BadLine{"Yield", Join(Join({"--calc"}, kTwelve), {"--yield", "250"}),
                              "--yield não vale para triaxstrain.",
                              "--yield is not an option of triaxstrain."},
                      BadLine{"BatchYield",
                              {"--batch", "--yield", "250"},
                              "--yield não vale para triaxstrain.",
                              "--yield is not an option of triaxstrain."},
                      BadLine{"CalcTwice",
                              Join(Join({"--calc"}, kTwelve), Join({"--calc"}, kTwelve)),
                              "--calc dado duas vezes.", "--calc given twice."},
                      BadLine{"CalcAndBatch", Join(Join({"--calc"}, kTwelve), {"--batch"}),
                              "--calc e --batch não valem juntos.",
                              "--calc and --batch cannot be used together."},
                      BadLine{"LangNotFirst", Join(Join({"--calc"}, kTwelve), {"--lang", "en"}),
                              "--lang só vale como primeiro argumento.",
                              "--lang is only read as the first argument."}),
    [](const auto& info) { return std::string(info.param.name); });

// thinwall's --calc takes one file name, and an empty argument counts as no name. Its --png-size
// lower bound is 64 pixels, where planestate's is 1. The same file name without --calc is an
// unexpected argument.
class ThinwallBadLine : public ::testing::TestWithParam<BadLine> {};
TEST_P(ThinwallBadLine, SaysWhatWasWrongThenTheUsage) { ExpectRefused("thinwall", GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, ThinwallBadLine,
    ::testing::Values(
        BadLine{"NoFile",
                {"--calc"},
                "--calc espera o nome de um arquivo.",
                "--calc expects a file name."},
        BadLine{"EmptyFile",
                {"--calc", ""},
                "--calc espera o nome de um arquivo.",
                "--calc expects a file name."},
        BadLine{"TwoFiles",
                {"--calc", "a.txt", "b.txt"},
                "Argumento inesperado: b.txt.",
                "Unexpected argument: b.txt."},
        BadLine{
            "FileAlone", {"a.txt"}, "Argumento inesperado: a.txt.", "Unexpected argument: a.txt."},
        BadLine{"TemplateUnknown",
                {"--template", "square"},
                "--template espera i, channel, lipped-channel, z, lipped-z, angle, tee, hat, "
                "slit-tube ou semicircle; recebeu 'square'.",
                "--template expects i, channel, lipped-channel, z, lipped-z, angle, tee, hat, "
                "slit-tube or semicircle; got 'square'."},
        BadLine{"TemplateKeyMissing",
                {"--template", "hat", "h=1", "b=1", "c=1", "--calc"},
                "hat: falta a medida t.",
                "hat: the dimension t is missing."},
        BadLine{"TemplateWithBatch",
                {"--template", "z", "--batch"},
                "--template e --batch não valem juntos.",
                "--template and --batch cannot be used together."},
        BadLine{"ViewWithoutPng",
                {"--calc", "a.txt", "--view", "shear"},
                "--view precisa de --png.",
                "--view needs --png."},
        BadLine{"OtherView",
                {"--calc", "a.txt", "--png", "p.png", "--view", "stress"},
                "--view espera section, shear ou omega; recebeu 'stress'.",
                "--view expects section, shear or omega; got 'stress'."},
        BadLine{"SmallSize",
                {"--calc", "a.txt", "--png", "p.png", "--png-size", "10x600"},
                "--png-size espera LARGURAxALTURA em pixels, de 64 a 8192; recebeu '10x600'.",
                "--png-size expects WIDTHxHEIGHT in pixels, from 64 to 8192; got '10x600'."},
        BadLine{"BatchWithAName",
                {"--batch", "extra"},
                "Argumento inesperado: extra.",
                "Unexpected argument: extra."},
        BadLine{"BatchPng",
                {"--batch", "--png", "p.png"},
                "--png não vale com --batch.",
                "--png cannot be used with --batch."},
        BadLine{"Steps",
                {"--calc", "a.txt", "--steps"},
                "Opção desconhecida: --steps.",
                "Unknown option: --steps."},
        BadLine{"LangWithoutLanguage",
                {"--lang"},
                "--lang precisa de um idioma: pt (português) ou en (inglês).",
                // `--lang en --lang` chose English before the second one.
                "--lang is only read as the first argument."}),
    [](const auto& info) { return std::string(info.param.name); });

// `--help` or `-h` anywhere: the usage on the standard output, exit 0, even
// beside a mistake.
TEST(CommandLineProcess, HelpAnywherePrintsTheUsage) {
  // "--frob" and a --calc with one value both come before -h, so help must win over an unknown
  // option and a short value list. The error stream must stay empty, and the standard output must
  // equal the usage cached from --help.
  for (const char* program : {"planestate", "thinwall", "triaxstress", "triaxstrain"}) {
    for (const bool english : {false, true}) {
      const Args args = {"--calc", "1", "--frob", "-h"};
      const ProcessRun run = RunProgramInput(program, english ? English(args) : args, "");
      EXPECT_EQ(run.status, 0) << program;
      EXPECT_EQ(run.err, "") << program;
      EXPECT_EQ(run.out, UsageOf(program, english)) << program;
    }
  }
}

}  // namespace
