// The stress calculator through its texts, as the window and the command line
// show them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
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

// The plane's cosines (squares summing to 0.99998) are taken as a direction,
// so sigma on it is 108.957, not the 108.955 of the cosines as typed.
TEST(TriaxialStress, DefaultStateGivesTheWorkedResultsInWritingOrder) {
  resmat::SetDecimalSeparator('.');
  const Outcome o = RunStress(StressDefaults());
  EXPECT_EQ(o.fault, "");
  const ResultTexts expected = {
      {"sigma1", "176.800"}, {"sigma2", "24.064"},     {"sigma3", "-110.864"},
      {"c1x", "-0.837"},     {"c1y", "0.459"},         {"c1z", "0.298"},
      {"c2x", "-0.465"},     {"c2y", "-0.884"},        {"c2z", "0.053"},
      {"c3x", "0.287"},      {"c3y", "-0.094"},        {"c3z", "0.953"},
      {"sigmaoct", "30.000"}, {"tauoct", "117.513"},   {"sigma", "108.957"},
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
        // so the direction is (1, 1, 1)/sqrt(3) of the principal axes, the
        // octahedral plane.
        PlaneCase{"one_tiny_angle", WithDefaults({{kAlfa, "1e-9"}, {kBeta, "0"}, {kGama, "0"}}),
                  "30.000", "117.513"},
        PlaneCase{"angles_45_45_45_octahedral",
                  WithDefaults({{kAlfa, "45"}, {kBeta, "45"}, {kGama, "45"}}), "30.000", "117.513"},
        // The squares of the cosines sum to 1.00012: the plane is that of their
        // direction (values of the normalised cosines with the principal stresses).
        PlaneCase{"angles_30_80_62_03", WithDefaults({{kGama, "62.03"}}), "108.925", "119.569"},
        // Nearly 90 degrees, yet a direction: principal direction 1.
        PlaneCase{"angles_near_principal_1",
                  WithDefaults({{kAlfa, "89.9999"}, {kBeta, "90"}, {kGama, "90"}}), "176.800",
                  "0.000"}),
    [](const auto& info) { return info.param.name; });

struct FaultCase {
  std::string name;
  StressTexts texts;
  std::string message;
  int groupsDone;
};

constexpr const char* kNoDirection = "Os ângulos alfa, beta e gama não definem uma direção.";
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
        // Cosines that make no direction are refused at the plane.
        FaultCase{"angles_90_90_90", WithDefaults({{kAlfa, "90"}, {kBeta, "90"}, {kGama, "90"}}),
                  kNoDirection, 5},
        FaultCase{"angles_270_90_minus_90",
                  WithDefaults({{kAlfa, "270"}, {kBeta, "90"}, {kGama, "-90"}}), kNoDirection, 5},
        FaultCase{"angles_within_1e_6_of_90",
                  WithDefaults({{kAlfa, "89.99995"}, {kBeta, "90.00001"}, {kGama, "90"}}),
                  kNoDirection, 5},
        // I2 of 1e400 leaves the double range.
        FaultCase{"overflow_in_invariants",
                  {"1e200", "1e200", "1e200", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                  "Estouro de ponto flutuante.", 6}),
    [](const auto& info) { return info.param.name; });

struct HydrostaticCase {
  const char* pressure;
  const char* alfa;
  const char* beta;
  const char* gama;
};

class HydrostaticState : public ::testing::TestWithParam<HydrostaticCase> {};

// Every plane of a hydrostatic state carries the pressure and no shear, whatever
// the angles' cosines add up to.
TEST_P(HydrostaticState, GivesThePressureAndNoShearOnThePlane) {
  resmat::SetDecimalSeparator('.');
  const HydrostaticCase& c = GetParam();
  const Outcome o = RunStress(
      {c.pressure, c.pressure, c.pressure, "0", "0", "0", c.alfa, c.beta, c.gama, "0", "0", "0"});
  ASSERT_EQ(o.fault, "");
  EXPECT_EQ(TextOf(o.texts, "sigma"), resmat::FormatFloat("0.000", resmat::StrToFloat(c.pressure)));
  EXPECT_EQ(TextOf(o.texts, "tau"), "0.000");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HydrostaticState,
    ::testing::Values(HydrostaticCase{"100", "30", "80", "62.04"},  // squares sum to 0.99998
                      HydrostaticCase{"100", "30", "80", "62.03"},  // and to 1.00012
                      HydrostaticCase{"100", "1e-9", "0", "0"},     // cosines 1, 1, 1
                      HydrostaticCase{"-40", "45", "45", "45"},
                      HydrostaticCase{"123456.789", "10", "20", "30"},
                      HydrostaticCase{"1e6", "30", "80", "62.03"},
                      HydrostaticCase{"-2.5e12", "60", "60", "45"},
                      HydrostaticCase{"1e15", "30", "80", "62.04"},
                      HydrostaticCase{"0.001", "89.9999", "90", "90"}));

// The plane given by angles is the plane whose unit normal has those direction
// cosines with the principal directions: typing that normal (in x, y, z, and
// at any length) gives the same stresses. Random states and angles.
TEST(TriaxialStress, AnglesGiveTheStressesOfTheirNormalisedDirection) {
  resmat::SetDecimalSeparator('.');
  std::mt19937_64 random(4172);
  std::uniform_real_distribution<double> component(-200, 200);
  std::uniform_real_distribution<double> angle(-360, 360);
  std::uniform_real_distribution<double> length(0.01, 100);
  for (int i = 0; i < 500; ++i) {
    TriaxialStressInput in;
    in.sigmaX = component(random);
    in.sigmaY = component(random);
    in.sigmaZ = component(random);
    in.tauXY = component(random);
    in.tauYZ = component(random);
    in.tauZX = component(random);
    in.alfa = angle(random);
    in.beta = angle(random);
    in.gama = angle(random);
    TriaxialStressResult byAngles;
    ComputeTriaxialStress(in, byAngles);
    ASSERT_EQ(byAngles.groupsDone, kStressGroups);

    constexpr double kPi = 3.14159265358979323851;
    const double l = std::cos(kPi * in.alfa / 180), m = std::cos(kPi * in.beta / 180),
                 n = std::cos(kPi * in.gama / 180);
    const double scale = length(random);  // the normal vector needs no unit length
    TriaxialStressInput byNormal = in;
    byNormal.alfa = byNormal.beta = byNormal.gama = 0;
    const auto& v = byAngles.cosines;
    byNormal.nx = scale * (l * v[0][0] + m * v[1][0] + n * v[2][0]);
    byNormal.ny = scale * (l * v[0][1] + m * v[1][1] + n * v[2][1]);
    byNormal.nz = scale * (l * v[0][2] + m * v[1][2] + n * v[2][2]);
    TriaxialStressResult expected;
    ComputeTriaxialStress(byNormal, expected);
    const double tolerance =
        1e-9 * (std::fabs(byAngles.principal[0]) + std::fabs(byAngles.principal[2]));
    EXPECT_NEAR(byAngles.planeSigma, expected.planeSigma, tolerance) << i;
    EXPECT_NEAR(byAngles.planeTau, expected.planeTau, tolerance) << i;
  }
}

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
