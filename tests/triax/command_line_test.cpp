// The headless command line: argument parsing, the printed texts and the
// figure's data taken from them.
#include "triax/core/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "triax/core/triaxial_stress.h"

namespace triax {
namespace {

using Kind = ParsedCommandLine::Kind;

struct ParseCase {
  std::string name;
  std::vector<std::string> args;
  Kind kind;
  std::string png;
};

// Failures name the case, not its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ParseArgs : public ::testing::TestWithParam<ParseCase> {};

const std::vector<std::string> kTwelve = {"120", "55", "-85",   "-55", "33", "-75",
                                          "30",  "80", "62.04", "0",   "0",  "0"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_P(ParseArgs, Classifies) {
  const ParsedCommandLine p = ParseCommandLine(GetParam().args);
  EXPECT_EQ(p.kind, GetParam().kind) << p.problem;
  if (p.kind == Kind::Calc) {
    EXPECT_EQ(p.request.pngPath, GetParam().png);
    EXPECT_EQ(p.request.texts[2], "-85");  // negative values are values, not options
  } else if (p.kind == Kind::Usage) {
    EXPECT_FALSE(p.problem.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseArgs,
    ::testing::Values(
        ParseCase{"calc", Join({"--calc"}, kTwelve), Kind::Calc, ""},
        ParseCase{"calc_png", Join(Join({"--calc"}, kTwelve), {"--png", "out.png"}), Kind::Calc,
                  "out.png"},
        ParseCase{"png_first", Join({"--png", "a.png", "--calc"}, kTwelve), Kind::Calc, "a.png"},
        ParseCase{"help", {"--help"}, Kind::Help, ""},
        ParseCase{"no_calc", {"--png", "a.png"}, Kind::Usage, ""},
        ParseCase{"too_few", {"--calc", "1", "2", "3"}, Kind::Usage, ""},
        ParseCase{"too_many", Join(Join({"--calc"}, kTwelve), {"13"}), Kind::Usage, ""},
        ParseCase{"png_without_file", Join(Join({"--calc"}, kTwelve), {"--png"}), Kind::Usage, ""},
        ParseCase{"twice", Join(Join({"--calc"}, kTwelve), Join({"--calc"}, kTwelve)), Kind::Usage,
                  ""},
        ParseCase{"unknown", {"--frobnicate"}, Kind::Usage, ""},
        ParseCase{"size_without_png", Join(Join({"--calc"}, kTwelve), {"--png-size", "800x600"}),
                  Kind::Usage, ""},
        ParseCase{"bad_size",
                  Join(Join({"--calc"}, kTwelve), {"--png", "a.png", "--png-size", "800"}),
                  Kind::Usage, ""},
        ParseCase{"size_twice",
                  Join(Join({"--calc"}, kTwelve),
                       {"--png", "a.png", "--png-size", "8x6", "--png-size", "8x6"}),
                  Kind::Usage, ""},
        ParseCase{"size_last", Join(Join({"--calc"}, kTwelve), {"--png", "a.png", "--png-size"}),
                  Kind::Usage, ""}),
    [](const auto& info) { return info.param.name; });

TEST(ParseCommandLine, ThePictureTakesTheSizeAskedForOrTheWindowsOwn) {
  const auto plain = ParseCommandLine(Join(Join({"--calc"}, kTwelve), {"--png", "a.png"}));
  EXPECT_EQ(plain.request.pngSize, (resmat::Size{kMohrWidth, kMohrHeight}));
  const auto sized =
      ParseCommandLine(Join({"--png-size", "1092x806", "--png", "a.png", "--calc"}, kTwelve));
  ASSERT_EQ(sized.kind, Kind::Calc) << sized.problem;
  EXPECT_EQ(sized.request.pngSize, (resmat::Size{1092, 806}));
}

TEST(Calculate, ARefusedPlaneLeavesOnlyThePlaneEmpty) {
  resmat::SetDecimalSeparator('.');
  std::string fault;
  std::array<std::string, 12> texts;
  std::copy(kTwelve.begin(), kTwelve.end(), texts.begin());
  texts[6] = texts[7] = texts[8] = "90";  // cosines that make no direction
  texts[9] = texts[10] = texts[11] = "0";
  texts[0] = texts[1] = texts[2] = "100";
  texts[3] = texts[4] = texts[5] = "0";
  const resmat::ResultTexts r = Calculate(Program::Stress, texts, fault);
  EXPECT_EQ(fault,
            "Os ângulos alfa (1), beta (2) e gama (3) não são os de uma direção: cos²α + cos²β + "
            "cos²γ = 0.0000, e deveria ser 1.");
  // Every key of a whole calculation but sigma and tau, in the same order.
  std::string wholeFault;
  const resmat::ResultTexts whole = Calculate(Program::Stress, StressDefaults(), wholeFault);
  ASSERT_EQ(wholeFault, "");
  std::vector<std::string> expectedKeys, keys;
  for (const auto& t : whole)
    if (t.key != "sigma" && t.key != "tau") expectedKeys.push_back(t.key);
  for (const auto& t : r) keys.push_back(t.key);
  EXPECT_EQ(keys, expectedKeys);
  // A hydrostatic state: no shear, its invariants.
  for (const auto& t : r) {
    if (t.key == "tauoct" || t.key == "vonmises" || t.key == "J2") EXPECT_EQ(t.text, "0.000");
    if (t.key == "I1") EXPECT_EQ(t.text, "300.000");
  }
  std::ostringstream out;
  resmat::PrintResults(out, r);
  EXPECT_EQ(out.str().substr(0, 15), "sigma1\t100.000\n");

  // The figure sees the principal texts and empty plane texts, as the window would.
  const TriaxialStateData data = StateDataFrom(Program::Stress, r);
  EXPECT_EQ(data.principal1, "100.000");
  EXPECT_EQ(data.principal3, "100.000");
  EXPECT_EQ(data.planeNormal, "");
  EXPECT_EQ(data.planeShear, "");
  EXPECT_FALSE(data.strain);
}

// After every one of today's keys: vonmises, tresca, tauabs, and with a yield
// stress the two safety factors.
TEST(Calculate, TheEquivalentGroupFollowsTodaysKeys) {
  resmat::SetDecimalSeparator('.');
  const std::array<std::string, 12> texts = {"300", "100", "-50",   "0", "0", "0",
                                             "30",  "80",  "62.04", "0", "0", "0"};
  std::string fault;
  const resmat::ResultTexts plain = Calculate(Program::Stress, texts, fault);
  EXPECT_EQ(fault, "");
  ASSERT_EQ(plain.size(), 28u);
  EXPECT_EQ(plain[24].key, "J3");
  // σ = 300, 100, −50: √(½(200² + 150² + 350²)) = 304.138, σ1 − σ3 = 350.
  EXPECT_EQ(plain[25], (resmat::ResultText{"vonmises", "304.138"}));
  EXPECT_EQ(plain[26], (resmat::ResultText{"tresca", "350.000"}));
  EXPECT_EQ(plain[27], (resmat::ResultText{"tauabs", "175.000"}));

  const resmat::ResultTexts withYield = Calculate(Program::Stress, texts, fault, "700");
  ASSERT_EQ(withYield.size(), 30u);
  EXPECT_EQ(withYield[28], (resmat::ResultText{"nvm", "2.302"}));
  EXPECT_EQ(withYield[29], (resmat::ResultText{"ntresca", "2.000"}));

  EXPECT_TRUE(Calculate(Program::Stress, texts, fault, "x").empty());
  EXPECT_EQ(fault, "Tensão de escoamento: 'x' não é um número válido.");
}

TEST(ParseCommandLine, TheYieldStressBelongsToTheStressProgram) {
  const auto stress = ParseCommandLine(Join(Join({"--calc"}, kTwelve), {"--yield", "250"}));
  ASSERT_EQ(stress.kind, Kind::Calc) << stress.problem;
  EXPECT_EQ(stress.request.yield, "250");
  EXPECT_EQ(
      ParseCommandLine(Join(Join({"--calc"}, kTwelve), {"--yield", "250"}), Program::Strain).kind,
      Kind::Usage);
  EXPECT_EQ(ParseCommandLine(Join(Join({"--calc"}, kTwelve), {"--yield"})).kind, Kind::Usage);
  EXPECT_EQ(
      ParseCommandLine(Join(Join({"--calc"}, kTwelve), {"--yield", "1", "--yield", "2"})).kind,
      Kind::Usage);
}

TEST(Calculate, BadTextPrintsNothing) {
  resmat::SetDecimalSeparator('.');
  std::string fault;
  std::array<std::string, 12> texts;
  std::copy(kTwelve.begin(), kTwelve.end(), texts.begin());
  texts[11] = "0x10";
  EXPECT_TRUE(Calculate(Program::Strain, texts, fault).empty());
  EXPECT_EQ(fault, "tz: '0x10' não é um número válido.");
}

TEST(Calculate, StrainDataForTheFigure) {
  resmat::SetDecimalSeparator('.');
  std::string fault;
  const std::array<std::string, 12> texts = {
      "-2", "3", "4", "1", "2", "-1", "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};
  const TriaxialStateData data =
      StateDataFrom(Program::Strain, Calculate(Program::Strain, texts, fault));
  EXPECT_EQ(fault, "");
  EXPECT_EQ(data.principal1, "4.622");
  EXPECT_EQ(data.principal2, "2.487");
  EXPECT_EQ(data.principal3, "-2.109");
  EXPECT_EQ(data.planeNormal, "-0.222");
  EXPECT_EQ(data.planeShear, "-4.478");
  EXPECT_TRUE(data.strain);  // drawn as ε against γ/2
}

}  // namespace
}  // namespace triax

namespace triax {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// A refused plane in --batch: its row has every result but the plane's, whose
// fields are empty; the line is named and the run ends with 1. A good case
// after it is written whole.
TEST(RunBatch, ARefusedPlaneKeepsItsRowWithThePlaneEmpty) {
  for (const Program program : {Program::Stress, Program::Strain}) {
    const bool stress = program == Program::Stress;
    std::istringstream in(stress ? "100,50,-30,20,10,5,30,30,30,0,0,0\n"
                                   "100,50,-30,20,10,5,0,90,90,0,0,0\n"
                                 : "1,2,3,4,5,6,1,0,0,1,1,0\n1,2,3,4,5,6,1,0,0,0,1,0\n");
    std::ostringstream out, err;
    const int status = RunBatch(program, {"--batch", "--as-shown"}, in, out, err);
    EXPECT_EQ(status, resmat::kExitFault);
    std::istringstream lines(out.str());
    std::string header, refused, good;
    std::getline(lines, header);
    std::getline(lines, refused);
    std::getline(lines, good);
    const std::vector<std::string> keys = Fields(header), row = Fields(refused),
                                   whole = Fields(good);
    ASSERT_EQ(row.size(), keys.size());
    ASSERT_EQ(whole.size(), keys.size());
    for (std::size_t i = 12; i < keys.size(); ++i) {
      const bool plane =
          keys[i] == (stress ? "sigma" : "epsilon") || keys[i] == (stress ? "tau" : "gama");
      EXPECT_EQ(row[i].empty(), plane) << keys[i];
      EXPECT_FALSE(whole[i].empty()) << keys[i];
      if (!plane) EXPECT_EQ(row[i], whole[i]) << keys[i];  // the same state
    }
    EXPECT_TRUE(err.str().starts_with("Linha 1: ")) << err.str();
    EXPECT_EQ(err.str().find("Linha 2"), std::string::npos);
  }
}

}  // namespace
}  // namespace triax
