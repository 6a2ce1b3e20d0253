/*
 * Tests ParseCommandLine, which returns an optional parsed command or nothing, with a reason
 * written through the optional out-pointer. The first argument picks the calculator: --calc,
 * --rosette or --gaugecalc. A fixed number of input texts follows: six, eleven and eight
 * respectively. After them come flags in any order: the picture's --png path, --png-size WxH and
 * --principal, and the options --yield and --micro. Bad counts, missing values, repeats, unknown
 * flags and flags out of place are each refused.
 */
#include "planestate/core/command_line.h"

#include <gtest/gtest.h>

namespace planestate {
namespace {

using Args = std::vector<std::string>;

TEST(ParseCommandLine, ReadsBothCalculatorsAndThePicture) {
  // --calc takes exactly six inputs; without --png the picture path stays empty.
  const auto calc = ParseCommandLine({"--calc", "1", "2", "3", "4", "5", "6"});
  ASSERT_TRUE(calc);
  EXPECT_EQ(calc->calculator, Calculator::PlaneState);
  EXPECT_EQ(calc->inputs, (Args{"1", "2", "3", "4", "5", "6"}));
  EXPECT_TRUE(calc->pngPath.empty());
  const auto rosette =
      ParseCommandLine({"--rosette", "1", "2", "3", "10E+10", "10E+10", "10E+10", "60", "60", "45",
                        "2100", "0.3", "--png", "f.png", "--principal"});
  ASSERT_TRUE(rosette);
  EXPECT_EQ(rosette->calculator, Calculator::Rosette);
  EXPECT_EQ(rosette->inputs.size(), 11u);
  EXPECT_EQ(rosette->pngPath, "f.png");
  EXPECT_TRUE(rosette->principal);
  // With no --png-size the picture gets the default kPlotSize.
  EXPECT_EQ(rosette->pngSize, kPlotSize);  // the graphics window's drawing
  // --png-size and --principal give the same result in either order after --png.
  for (const Args& tail : {Args{"--png", "f.png", "--png-size", "1092x806", "--principal"},
                           Args{"--png", "f.png", "--principal", "--png-size", "1092x806"}}) {
    Args args{"--calc", "1", "2", "3", "4", "5", "6"};
    args.insert(args.end(), tail.begin(), tail.end());
    const auto sized = ParseCommandLine(args);
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->pngSize, (resmat::Size{1092, 806}));
    EXPECT_TRUE(sized->principal);
  }
}

TEST(ParseCommandLine, ReadsTheGaugeCalculatorAndTheOptions) {
  const auto gauges = ParseCommandLine(
      {"--gaugecalc", "0", "45", "90", "500", "200", "-150", "200000", "0.3", "--micro"});
  ASSERT_TRUE(gauges);
  EXPECT_EQ(gauges->calculator, Calculator::Gauges);
  EXPECT_EQ(gauges->inputs, (Args{"0", "45", "90", "500", "200", "-150", "200000", "0.3"}));
  EXPECT_EQ(gauges->options.unit, StrainUnit::Microstrain);
  EXPECT_EQ(gauges->options.yield, "");

  // The options in any order, before or after the picture's.
  for (const Args& tail : {Args{"--yield", "250", "--micro", "--png", "f.png", "--principal"},
                           Args{"--png", "f.png", "--micro", "--principal", "--yield", "250"}}) {
    Args args{"--gaugecalc", "0", "60", "120", "1", "2", "3", "200000", "0.3"};
    args.insert(args.end(), tail.begin(), tail.end());
    const auto parsed = ParseCommandLine(args);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->options.yield, "250");
    EXPECT_EQ(parsed->options.unit, StrainUnit::Microstrain);
    EXPECT_EQ(parsed->pngPath, "f.png");
    EXPECT_TRUE(parsed->principal);
  }
  // --yield works for the usual calculator too, and the unit there stays Strain.
  const auto usual = ParseCommandLine({"--calc", "1", "2", "3", "4", "5", "6", "--yield", "7"});
  ASSERT_TRUE(usual);
  EXPECT_EQ(usual->options.yield, "7");
  EXPECT_EQ(usual->options.unit, StrainUnit::Strain);
}

struct UsageCase {
  // The name labels the generated test and is what PrintTo shows.
  const char* name;
  Args args;
};
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class BadUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(BadUsage, IsRefusedWithItsReason) {
  std::string problem;
  // Only the presence of a reason is checked, not its wording.
  EXPECT_FALSE(ParseCommandLine(GetParam().args, &problem));
  EXPECT_NE(problem, "");
}

// Beyond the counts, the cases cover --principal or --png-size without --png, a repeated flag, a
// flag lacking its value, an empty yield, and --micro outside --gaugecalc.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadUsage,
    ::testing::Values(
        UsageCase{"Nothing", {}}, UsageCase{"NoInputs", {"--calc"}},
        UsageCase{"TooFewInputs", {"--calc", "1", "2", "3", "4", "5"}},
        UsageCase{"TooManyInputs", {"--calc", "1", "2", "3", "4", "5", "6", "7"}},
        UsageCase{"RosetteTooFewInputs", {"--rosette", "1", "2", "3", "4", "5", "6"}},
        UsageCase{"PngWithoutFile", {"--calc", "1", "2", "3", "4", "5", "6", "--png"}},
        UsageCase{"PrincipalWithoutPng", {"--calc", "1", "2", "3", "4", "5", "6", "--principal"}},
        UsageCase{"UnknownAfterPng", {"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--x"}},
        UsageCase{"SizeWithoutPng", {"--calc", "1", "2", "3", "4", "5", "6", "--png-size", "8x6"}},
        UsageCase{"SizeWithoutValue",
                  {"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--png-size"}},
        UsageCase{"SizeWithOneSide",
                  {"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--png-size", "8"}},
        UsageCase{"SizeTwice",
                  {"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--png-size", "8x6",
                   "--png-size", "8x6"}},
        UsageCase{
            "PrincipalTwice",
            {"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--principal", "--principal"}},
        UsageCase{"UnknownCalculator", {"--mohr", "1"}},
        UsageCase{"GaugesTooFewInputs", {"--gaugecalc", "0", "45", "90", "1", "2", "3", "4"}},
        UsageCase{"GaugesUnknownOption",
                  {"--gaugecalc", "0", "45", "90", "1", "2", "3", "4", "5", "--micro", "--x"}},
        UsageCase{"MicroTwice",
                  {"--gaugecalc", "0", "45", "90", "1", "2", "3", "4", "5", "--micro", "--micro"}},
        UsageCase{"MicroOutsideTheGauges", {"--calc", "1", "2", "3", "4", "5", "6", "--micro"}},
        UsageCase{"YieldWithoutValue", {"--calc", "1", "2", "3", "4", "5", "6", "--yield"}},
        UsageCase{"YieldEmpty", {"--calc", "1", "2", "3", "4", "5", "6", "--yield", ""}},
        UsageCase{"YieldTwice",
                  {"--calc", "1", "2", "3", "4", "5", "6", "--yield", "1", "--yield", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planestate
