// The headless command line: argument parsing, the printed texts and the
// figure's data taken from them.
#include "triax/core/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/core/csv.h"
#include "common/core/numbers.h"
#include "triax/core/triaxial_strain.h"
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
  std::array<std::string, 12> texts;
  std::copy(kTwelve.begin(), kTwelve.end(), texts.begin());
  texts[6] = texts[7] = texts[8] = "90";  // cosines that make no direction
  texts[9] = texts[10] = texts[11] = "0";
  texts[0] = texts[1] = texts[2] = "100";
  texts[3] = texts[4] = texts[5] = "0";
  const resmat::Calculation calculation = Calculate(Program::Stress, texts);
  const resmat::ResultTexts& r = calculation.results;
  EXPECT_EQ(calculation.fault,
            "Os ângulos alfa (1), beta (2) e gama (3) não são os de uma direção: cos²α + cos²β + "
            "cos²γ = 0.0000, e deveria ser 1.");
  // Every key of a whole calculation but sigma and tau, in the same order.
  // A refused plane names several boxes, none of them alone.
  EXPECT_EQ(calculation.place, resmat::Place{});
  const resmat::Calculation whole = Calculate(Program::Stress, StressDefaults());
  ASSERT_EQ(whole.fault, "");
  std::vector<std::string> expectedKeys, keys;
  for (const auto& t : whole.results)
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

  // The figure's state has the principal values and no plane.
  const TriaxialStateData data = StateDataFrom(Program::Stress, calculation);
  EXPECT_EQ(data.principal1, 100);
  EXPECT_EQ(data.principal3, 100);
  EXPECT_TRUE(std::isnan(data.planeNormal));
  EXPECT_TRUE(std::isnan(data.planeShear));
  EXPECT_FALSE(data.strain);
}

// After every one of today's keys: vonmises, tresca, tauabs, and with a yield
// stress the two safety factors.
TEST(Calculate, TheEquivalentGroupFollowsTodaysKeys) {
  resmat::SetDecimalSeparator('.');
  const std::array<std::string, 12> texts = {"300", "100", "-50",   "0", "0", "0",
                                             "30",  "80",  "62.04", "0", "0", "0"};
  const resmat::Calculation plainCalculation = Calculate(Program::Stress, texts);
  const resmat::ResultTexts& plain = plainCalculation.results;
  EXPECT_EQ(plainCalculation.fault, "");
  ASSERT_EQ(plain.size(), 28u);
  EXPECT_EQ(plain[24].key, "J3");
  // σ = 300, 100, −50: √(½(200² + 150² + 350²)) = 304.138, σ1 − σ3 = 350.
  EXPECT_EQ(plain[25], (resmat::ResultText{"vonmises", "304.138"}));
  EXPECT_EQ(plain[26], (resmat::ResultText{"tresca", "350.000"}));
  EXPECT_EQ(plain[27], (resmat::ResultText{"tauabs", "175.000"}));

  const resmat::ResultTexts withYield = Calculate(Program::Stress, texts, "700").results;
  ASSERT_EQ(withYield.size(), 30u);
  EXPECT_EQ(withYield[28], (resmat::ResultText{"nvm", "2.302"}));
  EXPECT_EQ(withYield[29], (resmat::ResultText{"ntresca", "2.000"}));

  const resmat::Calculation badYield = Calculate(Program::Stress, texts, "x");
  EXPECT_TRUE(badYield.results.empty());
  EXPECT_EQ(badYield.fault, "Tensão de escoamento: 'x' não é um número válido.");
  EXPECT_EQ(badYield.place, resmat::Place::Box(kYieldKey));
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
  std::array<std::string, 12> texts;
  std::copy(kTwelve.begin(), kTwelve.end(), texts.begin());
  texts[11] = "0x10";
  const resmat::Calculation calculation = Calculate(Program::Strain, texts);
  EXPECT_TRUE(calculation.results.empty());
  EXPECT_EQ(calculation.fault, "tz: '0x10' não é um número válido.");
}

TEST(Calculate, StrainDataForTheFigure) {
  resmat::SetDecimalSeparator('.');
  const std::array<std::string, 12> texts = {
      "-2", "3", "4", "1", "2", "-1", "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};
  const resmat::Calculation calculation = Calculate(Program::Strain, texts);
  const TriaxialStateData data = StateDataFrom(Program::Strain, calculation);
  EXPECT_EQ(calculation.fault, "");
  EXPECT_NEAR(data.principal1, 4.622, 5e-4);
  EXPECT_NEAR(data.principal2, 2.487, 5e-4);
  EXPECT_NEAR(data.principal3, -2.109, 5e-4);
  EXPECT_NEAR(data.planeNormal, -0.222, 5e-4);
  EXPECT_NEAR(data.planeShear, -4.478, 5e-4);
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

namespace triax {
namespace {

// Random cases of either program, as a user or a batch file would type them:
// components from 1e-6 to 1e6 (with now and then a hydrostatic or a plane
// state), the plane by its angles or its normal, the strain's tangent made
// perpendicular to its normal. About one case in ten has a plane refused
// (the angles and the normal both given), so its results stop short of it.
struct RandomCases {
  std::mt19937 rng;
  explicit RandomCases(unsigned seed) : rng(seed) {}

  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  static std::string Typed(double v) {
    std::string text;
    resmat::csv::AppendNumber(text, v);
    return text;
  }

  std::array<std::string, 12> Next(Program program) {
    const double size = std::pow(10.0, Uniform(-6, 6));
    std::array<double, 6> c;
    for (double& v : c) v = size * Uniform(-1, 1);
    if (Pick(8) == 0) c = {c[0], c[0], c[0], 0, 0, 0};  // hydrostatic
    if (Pick(8) == 0) c[2] = c[4] = c[5] = 0;           // plane
    std::array<std::string, 12> texts;
    for (int i = 0; i < 6; ++i) texts[i] = Typed(c[i]);
    const std::array<double, 3> n = {Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
    if (program == Program::Stress) {
      const bool angles = Pick(2) == 0;
      for (int i = 6; i < 12; ++i) texts[i] = "0";
      if (angles)
        texts[6] = "30", texts[7] = "80", texts[8] = "62.04";
      else
        for (int i = 0; i < 3; ++i) texts[9 + i] = Typed(n[i]);
      if (Pick(10) == 0) texts[angles ? 9 : 6] = "1";  // both given: the plane is refused
      return texts;
    }
    // A tangent perpendicular to n: n × a for some a off n.
    const std::array<double, 3> a = {n[1] + 1, n[2] - 1, n[0] + 0.5};
    const std::array<double, 3> t = {n[1] * a[2] - n[2] * a[1], n[2] * a[0] - n[0] * a[2],
                                     n[0] * a[1] - n[1] * a[0]};
    for (int i = 0; i < 3; ++i) texts[6 + i] = Typed(n[i]);
    for (int i = 0; i < 3; ++i) texts[9 + i] = Typed(t[i]);
    if (Pick(10) == 0) texts[9] = Typed(t[0] + 1);  // off the plane: refused
    return texts;
  }
};

// Bitwise, so that a number taken back from its text would show.
bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The numbers alone are the numbers of the texts: a batch without --as-shown
// asks for no texts and must write what the window's calculation computes.
TEST(Calculate, WithoutTextsTheSameNumbersAndNoTexts) {
  resmat::SetDecimalSeparator('.');
  RandomCases cases(2024);
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    const Program program = i % 2 ? Program::Strain : Program::Stress;
    const std::array<std::string, 12> texts = cases.Next(program);
    const std::string yield = program == Program::Stress && i % 3 == 0 ? "250" : "";
    const resmat::Calculation shown = Calculate(program, texts, yield);
    const resmat::Calculation numbers = Calculate(program, texts, yield, {.texts = false});
    refused += !shown.Finished();
    EXPECT_EQ(numbers.fault, shown.fault);
    EXPECT_FALSE(numbers.working || shown.working);
    ASSERT_EQ(numbers.results.size(), shown.results.size()) << texts[0];
    for (std::size_t k = 0; k < shown.results.size(); ++k) {
      const resmat::ResultText &n = numbers.results[k], &s = shown.results[k];
      EXPECT_EQ(n.key, s.key);
      EXPECT_TRUE(SameDouble(n.value, s.value)) << s.key << " " << n.value << " " << s.value;
      EXPECT_EQ(n.text, "") << s.key;
      // A safety factor with no equivalent stress alone shows no text.
      EXPECT_EQ(s.text.empty(), std::isnan(s.value)) << s.key;
    }
  }
  EXPECT_GT(refused, 50);  // the faulting cases were there too
}

// The figure draws the calculation's own numbers, not its texts read back.
TEST(StateDataFrom, TheFiguresStateIsTheResultsNumbers) {
  resmat::SetDecimalSeparator('.');
  RandomCases cases(7);
  int compared = 0;
  for (int i = 0; i < 1000; ++i) {
    const Program program = i % 2 ? Program::Strain : Program::Stress;
    const resmat::Calculation calculation = Calculate(program, cases.Next(program));
    if (!calculation.Finished()) continue;
    ++compared;
    const TriaxialStateData data = StateDataFrom(program, calculation);
    const bool stress = program == Program::Stress;
    EXPECT_EQ(data.strain, !stress);
    const std::pair<double, const char*> fields[] = {
        {data.principal1, stress ? "sigma1" : "eps1"},
        {data.principal2, stress ? "sigma2" : "eps2"},
        {data.principal3, stress ? "sigma3" : "eps3"},
        {data.planeNormal, stress ? "sigma" : "epsilon"},
        {data.planeShear, stress ? "tau" : "gama"}};
    for (const auto& [value, key] : fields) {
      const resmat::ResultText* result = calculation.Find(key);
      ASSERT_NE(result, nullptr) << key;
      ASSERT_FALSE(result->text.empty()) << key;
      EXPECT_TRUE(SameDouble(value, result->value)) << key << " " << result->text;
    }
  }
  EXPECT_GT(compared, 800);
}

// A text that is not a number stops the calculation with the box's key as its
// place, so that the window can take the user there; each box in turn.
TEST(Calculate, ABadBoxNamesItsKey) {
  resmat::SetDecimalSeparator('.');
  for (const Program program : {Program::Stress, Program::Strain}) {
    const auto& defaults = program == Program::Stress ? StressDefaults() : StrainDefaults();
    const auto& captions = program == Program::Stress ? kStressCaptions : kStrainCaptions;
    // The window's reading order: the strain's tangent boxes run tx, tz, ty.
    const std::array<std::size_t, 12> order =
        program == Program::Stress
            ? std::array<std::size_t, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
            : std::array<std::size_t, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10};
    for (std::size_t j = 0; j < 12; ++j) {
      const std::size_t i = order[j];
      std::array<std::string, 12> texts = defaults;
      texts[i] = "1,5.2";
      // The boxes read after it bad too: the first is the one named.
      for (std::size_t k = j + 1; k < 12; ++k) texts[order[k]] = "x";
      for (const bool working : {false, true}) {
        const resmat::Calculation c = Calculate(program, texts, "", {.working = working});
        EXPECT_EQ(c.place, resmat::Place::Box(InputKeys(program)[i])) << i;
        EXPECT_TRUE(c.fault.starts_with(std::string(captions[i]) + ": ")) << c.fault;
        EXPECT_TRUE(c.results.empty());
        EXPECT_EQ(c.working.has_value(), working);
        if (working) EXPECT_EQ(c.working->Fault(), c.fault);
      }
    }
  }
}

TEST(Calculate, ABadYieldStressNamesItsBox) {
  resmat::SetDecimalSeparator('.');
  for (const std::string yield : {"x", "-250", "0"}) {
    const resmat::Calculation c = Calculate(Program::Stress, StressDefaults(), yield);
    EXPECT_EQ(c.place, resmat::Place::Box(kYieldKey)) << yield;
    EXPECT_TRUE(c.fault.starts_with("Tensão de escoamento")) << c.fault;
  }
  // A bad component comes first and names its own box.
  std::array<std::string, 12> texts = StressDefaults();
  texts[4] = "abc";
  EXPECT_EQ(Calculate(Program::Stress, texts, "x").place, resmat::Place::Box("tyz"));
  // A fault of the arithmetic names inputs in words, no one box.
  texts = StressDefaults();
  texts[0] = "1e200";
  texts[1] = "-1e200";
  const resmat::Calculation overflow = Calculate(Program::Stress, texts, "250");
  EXPECT_FALSE(overflow.Finished());
  EXPECT_EQ(overflow.place, resmat::Place{}) << overflow.fault;
}

// --batch writes, row by row, the inputs as typed and then the numbers of the
// calculation (shortest round trip) or, with --as-shown, its texts; a
// refused plane keeps its row with the plane's fields empty.
TEST(RunBatch, RowsAreTheCalculationsNumbersOrTexts) {
  resmat::SetDecimalSeparator('.');
  for (const Program program : {Program::Stress, Program::Strain}) {
    RandomCases cases(program == Program::Stress ? 31 : 32);
    std::vector<std::array<std::string, 12>> inputs;
    std::string lines;
    // More than a block of cases, so that they are solved on every worker.
    for (int i = 0; i < 5000; ++i) {
      inputs.push_back(cases.Next(program));
      for (std::size_t k = 0; k < 12; ++k) lines += (k ? "," : "") + inputs.back()[k];
      lines += '\n';
    }
    const std::string yield = program == Program::Stress ? "250" : "";
    std::vector<std::string> args = {"--batch"};
    if (!yield.empty()) args.insert(args.end(), {"--yield", yield});
    for (const bool asShown : {false, true}) {
      std::vector<std::string> withShown = args;
      if (asShown) withShown.push_back("--as-shown");
      std::istringstream in(lines);
      std::ostringstream out, err;
      RunBatch(program, withShown, in, out, err);
      std::istringstream rows(out.str());
      std::string header, row;
      std::getline(rows, header);
      const std::vector<std::string> keys = Fields(header);
      for (const auto& texts : inputs) {
        ASSERT_TRUE(std::getline(rows, row));
        const resmat::Calculation c = Calculate(program, texts, yield);
        std::string expected;
        for (const std::string& text : texts) expected += text + ",";
        for (std::size_t k = 12; k < keys.size(); ++k) {
          if (const resmat::ResultText* r = c.Find(keys[k])) {
            if (asShown)
              expected += r->text;
            else if (!std::isnan(r->value))
              resmat::csv::AppendNumber(expected, r->value);
          }
          expected += k + 1 < keys.size() ? "," : "";
        }
        ASSERT_EQ(row, expected) << asShown;
      }
      EXPECT_FALSE(std::getline(rows, row));
    }
  }
}

}  // namespace
}  // namespace triax
