#include "planestate/core/command_line.h"

#include <gtest/gtest.h>

#include "common/core/faults.h"
#include "planestate/core/rosette.h"

namespace planestate {
namespace {

using Args = std::vector<std::string>;

TEST(ParseCommandLine, ReadsBothCalculatorsAndThePicture) {
  const auto calc = ParseCommandLine({"--calc", "1", "2", "3", "4", "5", "6"});
  ASSERT_TRUE(calc);
  EXPECT_EQ(calc->kind, CommandLine::Kind::Calc);
  EXPECT_EQ(calc->inputs, (Args{"1", "2", "3", "4", "5", "6"}));
  EXPECT_TRUE(calc->pngPath.empty());
  const auto rosette =
      ParseCommandLine({"--rosette", "1", "2", "3", "10E+10", "10E+10", "10E+10", "60", "60", "45",
                        "2100", "0.3", "--png", "f.png", "--principal"});
  ASSERT_TRUE(rosette);
  EXPECT_EQ(rosette->kind, CommandLine::Kind::Rosette);
  EXPECT_EQ(rosette->inputs.size(), 11u);
  EXPECT_EQ(rosette->pngPath, "f.png");
  EXPECT_TRUE(rosette->principal);
  EXPECT_EQ(rosette->pngSize, kPlotSize);  // the graphics window's drawing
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

class BadUsage : public ::testing::TestWithParam<Args> {};

TEST_P(BadUsage, IsRefused) { EXPECT_FALSE(ParseCommandLine(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BadUsage,
    ::testing::Values(Args{}, Args{"--calc"}, Args{"--calc", "1", "2", "3", "4", "5"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "7"},
                      Args{"--rosette", "1", "2", "3", "4", "5", "6"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--principal"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--x"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png-size", "8x6"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--png-size"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--png-size", "8"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--png-size",
                           "8x6", "--png-size", "8x6"},
                      Args{"--calc", "1", "2", "3", "4", "5", "6", "--png", "f", "--principal",
                           "--principal"},
                      Args{"--mohr", "1"}));

TEST(RunCalculation, UsualFigureReadsTheTypedReference) {
  const auto outcome =
      RunCalculation(*ParseCommandLine({"--calc", "120.0", "-85", "-75", "45", "2100000", "0.3"}));
  EXPECT_EQ(outcome.fault, "");
  ASSERT_TRUE(outcome.figureReady);
  EXPECT_EQ(outcome.figure.mode, "10");
  EXPECT_EQ(outcome.figure.sigmaRef, "120.0");  // as the box holds it
  EXPECT_EQ(outcome.figure.tauRef, "-75");
  EXPECT_EQ(outcome.figure.sigma1, "144.509");
  EXPECT_EQ(outcome.figure.tauPlane, "102.500");
}

TEST(RunCalculation, RosetteFigureReadsFaceC) {
  const auto outcome =
      RunCalculation(*ParseCommandLine({"--rosette", "100", "200", "300", "10E+10", "10E+10",
                                        "1E11", "60", "60", "45", "2100", "0.3"}));
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.results.size(), 23u);
  EXPECT_EQ(outcome.figure.mode, "15");
  EXPECT_EQ(outcome.figure.sigmaRef, "300.000");
  EXPECT_EQ(outcome.figure.tauRef, "-57.735");
}

TEST(RunCalculation, RosetteAnglesThatFormNoTriangleComeBeforeAnyResult) {
  const auto outcome =
      RunCalculation(*ParseCommandLine({"--rosette", "100", "200", "300", "10E+10", "10E+10",
                                        "10E+10", "100", "100", "45", "2100", "0.3"}));
  EXPECT_EQ(outcome.fault, kNotATriangle);
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(outcome.figureReady);
}

TEST(RunCalculation, ConversionFaultComesBeforeAnyResult) {
  const auto outcome =
      RunCalculation(*ParseCommandLine({"--calc", "120", "-85", "", "45", "2100000", "0.3"}));
  EXPECT_EQ(outcome.fault, "'' não é um número válido.");
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(outcome.figureReady);
}

}  // namespace
}  // namespace planestate
