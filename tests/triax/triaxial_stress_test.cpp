// The stress calculator through its texts, as the window and the command line
// show them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "triax/core/triaxial_stress.h"

namespace triax {
namespace {

using resmat::ResultText;
using resmat::ResultTexts;

struct Outcome {
  ResultTexts texts;
  std::string fault;
  int groupsDone = 0;
};

Outcome RunStress(const StressTexts& texts) {
  Outcome o;
  TriaxialStressResult r;
  try {
    ComputeTriaxialStress(ReadStressInput(texts), r);
  } catch (const resmat::Fault& f) {
    o.fault = f.what();
  }
  o.texts = StressResultTexts(r);
  o.groupsDone = r.groupsDone;
  return o;
}

std::string TextOf(const ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return "<none>";
}

StressTexts WithDefaults(std::initializer_list<std::pair<int, const char*>> changes) {
  StressTexts t = StressDefaults();
  for (auto [i, text] : changes) t[i] = text;
  return t;
}

enum { kSX, kSY, kSZ, kTXY, kTYZ, kTZX, kAlfa, kBeta, kGama, kNx, kNy, kNz };

TEST(TriaxialStress, DefaultStateGivesTheWorkedResultsInWritingOrder) {
  resmat::SetDecimalSeparator('.');
  const Outcome o = RunStress(StressDefaults());
  EXPECT_EQ(o.fault, "");
  const ResultTexts expected = {
      {"sigma1", "176.800"}, {"sigma2", "24.064"},     {"sigma3", "-110.864"},
      {"c1x", "-0.837"},     {"c1y", "0.459"},         {"c1z", "0.298"},
      {"c2x", "-0.465"},     {"c2y", "-0.884"},        {"c2z", "0.053"},
      {"c3x", "0.287"},      {"c3y", "-0.094"},        {"c3z", "0.953"},
      {"sigmaoct", "30.000"}, {"tauoct", "117.513"},   {"sigma", "108.955"},
      {"tau", "119.548"},    {"I1", "90.000"},         {"I2", "-18014.000"},
      {"I3", "-471680.000"}, {"devx", "90.000"},       {"devy", "25.000"},
      {"devz", "-115.000"},  {"J1", "0.000"},          {"J2", "-20714.000"},
      {"J3", "122740.000"}};
  EXPECT_EQ(o.texts, expected);
}

struct PlaneCase {
  std::string name;
  StressTexts texts;
  std::string sigma, tau;
};

// Failures name the case, not its bytes.
void PrintTo(const PlaneCase& c, std::ostream* out) { *out << c.name; }

class StressPlane : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(StressPlane, GivesTheStressesOnThePlane) {
  resmat::SetDecimalSeparator('.');
  const Outcome o = RunStress(GetParam().texts);
  ASSERT_EQ(o.fault, "");
  EXPECT_EQ(TextOf(o.texts, "sigma"), GetParam().sigma);
  EXPECT_EQ(TextOf(o.texts, "tau"), GetParam().tau);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StressPlane,
    ::testing::Values(
        // The worked example of a plane given by its unit normal.
        PlaneCase{"unit_normal", WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"},
                                               {kNx, "0.6"}, {kNy, "0.8"}}),
                  "25.600", "24.405"},
        // The normal is a direction: a longer vector gives the same plane.
        PlaneCase{"normal_scaled", WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"},
                                                 {kNx, "6"}, {kNy, "8"}}),
                  "25.600", "24.405"},
        PlaneCase{"normal_reversed", WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"},
                                                   {kNx, "-0.3"}, {kNy, "-0.4"}}),
                  "25.600", "24.405"},
        // The zero vector keeps its old result.
        PlaneCase{"zero_normal", WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"}}),
                  "0.000", "0.000"},
        // On a principal plane the shear is zero; rounding must not make it fail.
        PlaneCase{"principal_plane_angles", WithDefaults({{kAlfa, "0"}, {kBeta, "90"}, {kGama, "90"}}),
                  "176.800", "0.000"},
        PlaneCase{"normal_along_z_of_plane_state",
                  {"120", "-85", "0", "45", "0", "0", "0", "0", "0", "0", "0", "1"}, "0.000",
                  "0.000"},
        // One non-zero angle selects the angles: the others enter as cos 0 = 1,
        // so l = m = n = 1 and sigma = I1, tau = sqrt(-2 I2).
        PlaneCase{"one_tiny_angle", WithDefaults({{kAlfa, "1e-9"}, {kBeta, "0"}, {kGama, "0"}}),
                  "90.000", "189.810"}),
    [](const auto& info) { return info.param.name; });

struct FaultCase {
  std::string name;
  StressTexts texts;
  std::string message;
  int groupsDone;
};

// Failures name the case, not its bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class StressFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StressFault, StopsAtTheStepThatFailsKeepingTheGroupsBefore) {
  resmat::SetDecimalSeparator('.');
  const Outcome o = RunStress(GetParam().texts);
  EXPECT_EQ(o.fault, GetParam().message);
  EXPECT_EQ(o.groupsDone, GetParam().groupsDone);
  // Texts of exactly the finished groups: 3 per group, 2 for groups 5 and 6.
  const int counts[10] = {0, 3, 6, 9, 12, 14, 16, 19, 22, 25};
  EXPECT_EQ(static_cast<int>(o.texts.size()), counts[GetParam().groupsDone]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StressFault,
    ::testing::Values(
        FaultCase{"abc_in_TauYZ", WithDefaults({{kTYZ, "abc"}}),
                  "TauYZ: 'abc' não é um número válido.", 0},
        // Cosines longer than unit: sigma = I1, Sigma - sigma^2 = -2 I2 < 0 for a
        // hydrostatic state, truly negative, so it still fails.
        FaultCase{"angles_not_unit",
                  {"100", "100", "100", "0", "0", "0", "1e-9", "0", "0", "0", "0", "0"},
                  "Operação de ponto flutuante inválida.", 5},
        // I2 of 1e400 leaves the double range.
        FaultCase{"overflow_in_invariants",
                  {"1e200", "1e200", "1e200", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                  "Estouro de ponto flutuante.", 6}),
    [](const auto& info) { return info.param.name; });

TEST(TriaxialStress, PureShearNoLongerFails) {
  resmat::SetDecimalSeparator('.');
  const Outcome o = RunStress({"0", "0", "0", "50", "0", "0", "30", "80", "62.04", "0", "0", "0"});
  ASSERT_EQ(o.fault, "");
  EXPECT_EQ(TextOf(o.texts, "sigma1"), "50.000");
  EXPECT_EQ(TextOf(o.texts, "sigma2"), "0.000");
  EXPECT_EQ(TextOf(o.texts, "sigma3"), "-50.000");
  EXPECT_EQ(TextOf(o.texts, "c1x"), "0.707");
  EXPECT_EQ(TextOf(o.texts, "c1y"), "0.707");
  EXPECT_EQ(TextOf(o.texts, "c2z"), "1.000");
  EXPECT_EQ(TextOf(o.texts, "c3x"), "-0.707");
  EXPECT_EQ(TextOf(o.texts, "c3y"), "0.707");
  EXPECT_EQ(TextOf(o.texts, "J2"), "-2500.000");
}

TEST(TriaxialStress, UniaxialAndHydrostaticStatesGiveTheAxes) {
  resmat::SetDecimalSeparator('.');
  for (const char* value : {"100", "-100", "0.001", "123456"}) {
    const Outcome o = RunStress({value, "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0"});
    ASSERT_EQ(o.fault, "") << value;
    const bool tension = value[0] != '-';
    EXPECT_EQ(TextOf(o.texts, tension ? "c1x" : "c3x"), "1.000") << value;
    EXPECT_EQ(TextOf(o.texts, "sigma"), resmat::FormatFloat("0.000", resmat::StrToFloat(value)));
    EXPECT_EQ(TextOf(o.texts, "tau"), "0.000");
  }
  const Outcome h = RunStress({"-40", "-40", "-40", "0", "0", "0", "30", "80", "62.04", "0", "0", "0"});
  ASSERT_EQ(h.fault, "");
  EXPECT_EQ(TextOf(h.texts, "tauoct"), "0.000");
  EXPECT_EQ(TextOf(h.texts, "c1x"), "1.000");
  EXPECT_EQ(TextOf(h.texts, "c2y"), "1.000");
  EXPECT_EQ(TextOf(h.texts, "c3z"), "1.000");
}

TEST(TriaxialStress, ReadsInputsInTheirOrderAndNamesTheFirstBadText) {
  resmat::SetDecimalSeparator('.');
  const char* bad[] = {"", "abc", "1,5", "1e999", "nan", "0x10"};
  for (int box = 0; box < 12; ++box)
    for (const char* text : bad) {
      StressTexts t = StressDefaults();
      t[box] = text;
      if (box < 11) t[box + 1] = "later";  // a later bad text is never reached
      try {
        ReadStressInput(t);
        ADD_FAILURE() << "accepted '" << text << "' in input " << box;
      } catch (const resmat::ConversionFault& f) {
        EXPECT_EQ(std::string(f.what()),
                  std::string(kStressCaptions[box]) + ": '" + text + "' não é um número válido.");
      }
    }
}

}  // namespace
}  // namespace triax
