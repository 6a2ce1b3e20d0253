#include "planestate/core/calculation.h"

#include <gtest/gtest.h>

#include "common/core/faults.h"
#include "planestate/core/rosette.h"

namespace planestate {
namespace {

using Texts = std::vector<std::string>;

Texts Defaults(Calculator calculator) {
  Texts texts;
  for (const InputBox& box : Inputs(calculator)) texts.push_back(box.defaultText);
  return texts;
}

TEST(CalculatePlaneState, FigureReadsTheTypedReference) {
  const Calculation outcome = CalculatePlaneState({"120.0", "-85", "-75", "45", "2100000", "0.3"});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.results.size(), 14u);
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->calculator, Calculator::PlaneState);
  EXPECT_EQ(outcome.figure->sigmaRef, "120.0");  // as the box holds it
  EXPECT_EQ(outcome.figure->tauRef, "-75");
  EXPECT_EQ(outcome.figure->sigma1, "144.509");
  EXPECT_EQ(outcome.figure->sigma2, "-109.509");
  EXPECT_EQ(outcome.figure->sigmaPlane, "92.500");
  EXPECT_EQ(outcome.figure->tauPlane, "102.500");
}

TEST(CalculatePlaneState, AnArithmeticFaultLeavesNoResultAndNoFigure) {
  const Calculation outcome = CalculatePlaneState({"120", "-85", "-75", "45", "0", "0.3"});
  EXPECT_EQ(outcome.fault, resmat::kDivisionByZero);
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(outcome.figure);
}

TEST(CalculateRosette, FigureReadsFaceC) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "1E11", "60", "60", "45", "2100", "0.3"});
  EXPECT_EQ(outcome.fault, "");
  EXPECT_EQ(outcome.results.size(), 23u);
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->calculator, Calculator::Rosette);
  EXPECT_EQ(outcome.figure->sigmaRef, "300.000");
  EXPECT_EQ(outcome.figure->tauRef, "-57.735");
}

TEST(CalculateRosette, AFaultAtTheStrainsKeepsTheStressesAndTheFigure) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45", "0", "0.3"});
  EXPECT_EQ(outcome.fault, resmat::kDivisionByZero);
  EXPECT_EQ(outcome.results.size(), 13u);
  EXPECT_EQ(outcome.results.back().key, "tauC");
  ASSERT_TRUE(outcome.figure);
  EXPECT_EQ(outcome.figure->sigma1, "315.470");
}

TEST(CalculateRosette, AnglesThatFormNoTriangleComeBeforeAnyResult) {
  const Calculation outcome = CalculateRosette(
      {"100", "200", "300", "10E+10", "10E+10", "10E+10", "100", "100", "45", "2100", "0.3"});
  EXPECT_EQ(outcome.fault, kNotATriangle);
  EXPECT_TRUE(outcome.results.empty());
  EXPECT_FALSE(outcome.figure);
}

TEST(Calculate, TheDefaultsOfEachCalculatorCalculate) {
  for (Calculator calculator : {Calculator::PlaneState, Calculator::Rosette}) {
    const Calculation outcome = Calculate(calculator, Defaults(calculator));
    EXPECT_EQ(outcome.fault, "");
    ASSERT_TRUE(outcome.figure);
    EXPECT_EQ(outcome.figure->calculator, calculator);
  }
}

struct BoxCase {
  Calculator calculator;
  std::size_t input;
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << Inputs(c.calculator)[c.input].caption; }

class BadText : public ::testing::TestWithParam<BoxCase> {};

// The message names the box by its caption; nothing is computed.
TEST_P(BadText, IsReportedWithItsBox) {
  const auto [calculator, input] = GetParam();
  for (const std::string bad : {"", "abc", "1.2.3", "1e"}) {
    Texts texts = Defaults(calculator);
    texts[input] = bad;
    const Calculation outcome = Calculate(calculator, texts);
    EXPECT_EQ(outcome.fault, std::string(Inputs(calculator)[input].caption) + ": '" + bad +
                                 "' não é um número válido.");
    EXPECT_TRUE(outcome.results.empty());
    EXPECT_FALSE(outcome.figure);
  }
}

std::vector<BoxCase> EveryInput() {
  std::vector<BoxCase> cases;
  for (Calculator c : {Calculator::PlaneState, Calculator::Rosette})
    for (std::size_t i = 0; i < Inputs(c).size(); ++i) cases.push_back({c, i});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, BadText, ::testing::ValuesIn(EveryInput()), [](const auto& info) {
      return std::string(info.param.calculator == Calculator::PlaneState ? "Usual" : "Rosette") +
             std::to_string(info.param.input);
    });

TEST(Calculate, TheFirstBadTextIsTheOneReported) {
  const Calculation outcome = CalculatePlaneState({"1", "x", "1", "y", "1", "1"});
  EXPECT_EQ(outcome.fault, "SigmaZ: 'x' não é um número válido.");
}

}  // namespace
}  // namespace planestate
