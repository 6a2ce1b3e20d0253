// The stress calculator through its texts, as the window and the command line
// show them.
#include "triax/core/triaxial_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/numbers.h"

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
      {"sigma1", "176.800"},  {"sigma2", "24.064"},  {"sigma3", "-110.864"}, {"c1x", "-0.837"},
      {"c1y", "0.459"},       {"c1z", "0.298"},      {"c2x", "-0.465"},      {"c2y", "-0.884"},
      {"c2z", "0.053"},       {"c3x", "0.287"},      {"c3y", "-0.094"},      {"c3z", "0.953"},
      {"sigmaoct", "30.000"}, {"tauoct", "117.513"}, {"sigma", "108.957"},   {"tau", "119.548"},
      {"I1", "90.000"},       {"I2", "-18014.000"},  {"I3", "-471680.000"},  {"devx", "90.000"},
      {"devy", "25.000"},     {"devz", "-115.000"},  {"J1", "0.000"},        {"J2", "-20714.000"},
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
        PlaneCase{
            "unit_normal",
            WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"}, {kNx, "0.6"}, {kNy, "0.8"}}),
            "25.600", "24.405"},
        // The normal is a direction: a longer vector gives the same plane.
        PlaneCase{"normal_scaled",
                  WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"}, {kNx, "6"}, {kNy, "8"}}),
                  "25.600", "24.405"},
        PlaneCase{
            "normal_reversed",
            WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"}, {kNx, "-0.3"}, {kNy, "-0.4"}}),
            "25.600", "24.405"},
        // On a principal plane the shear is zero; rounding must not make it fail.
        PlaneCase{"principal_plane_angles",
                  WithDefaults({{kAlfa, "0"}, {kBeta, "90"}, {kGama, "90"}}), "176.800", "0.000"},
        PlaneCase{"normal_along_z_of_plane_state",
                  {"120", "-85", "0", "45", "0", "0", "0", "0", "0", "0", "0", "1"},
                  "0.000",
                  "0.000"},
        // Equal angles with the three principal directions: the octahedral plane.
        PlaneCase{"angles_octahedral",
                  WithDefaults({{kAlfa, "54.7356103172"},
                                {kBeta, "54.7356103172"},
                                {kGama, "54.7356103172"}}),
                  "30.000", "117.513"},
        // The squares of the cosines sum to 1.0092, within 0.01 of 1: made a
        // unit direction.
        PlaneCase{"angles_sum_just_within",
                  WithDefaults({{kAlfa, "0"}, {kBeta, "90"}, {kGama, "84.5"}}), "174.181",
                  "27.320"},
        // The squares of the cosines sum to 1.00012: the plane is that of their
        // direction (values of the normalised cosines with the principal stresses).
        PlaneCase{"angles_30_80_62_03", WithDefaults({{kGama, "62.03"}}), "108.925", "119.569"},
        // Nearly 0 degrees with direction 1: principal direction 1.
        PlaneCase{"angles_near_principal_1",
                  WithDefaults({{kAlfa, "0.0001"}, {kBeta, "90"}, {kGama, "90"}}), "176.800",
                  "0.000"}),
    [](const auto& info) { return info.param.name; });

struct FaultCase {
  std::string name;
  StressTexts texts;
  std::string message;
  int groupsDone;
  bool planeShown;
};

// Failures name the case, not its bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class StressFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StressFault, KeepsTheGroupsItFinishedAndNamesTheFault) {
  resmat::SetDecimalSeparator('.');
  const FaultCase& c = GetParam();
  const Outcome o = RunStress(c.texts);
  EXPECT_EQ(o.fault, c.message);
  EXPECT_EQ(o.groupsDone, c.groupsDone);
  // Texts of exactly the finished groups: 3 per group, 2 for groups 5 and 6.
  const int counts[10] = {0, 3, 6, 9, 12, 14, 16, 19, 22, 25};
  const int planeTexts = c.groupsDone >= 6 && !c.planeShown ? 2 : 0;
  EXPECT_EQ(static_cast<int>(o.texts.size()), counts[c.groupsDone] - planeTexts);
  EXPECT_EQ(TextOf(o.texts, "sigma") != "<none>", c.planeShown);
  EXPECT_EQ(TextOf(o.texts, "tau") != "<none>", c.planeShown);
}

const std::string kNoPlane =
    "Dê os ângulos ou o vetor normal do plano: alfa (1), beta (2), gama (3) e nx, ny, nz são "
    "todos zero.";
const std::string kPlaneTwice =
    "Dê os ângulos ou o vetor normal do plano, não ambos: alfa (1), beta (2), gama (3) e nx, "
    "ny, nz têm valores diferentes de zero.";
std::string NoDirection(const std::string& sum) {
  return "Os ângulos alfa (1), beta (2) e gama (3) não são os de uma direção: cos²α + cos²β + "
         "cos²γ = " +
         sum + ", e deveria ser 1.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StressFault,
    ::testing::Values(
        FaultCase{"abc_in_TauYZ", WithDefaults({{kTYZ, "abc"}}),
                  "TauYZ: 'abc' não é um número válido.", 0, false},
        // A plane given badly is refused; every other group is calculated.
        FaultCase{"angles_30_30_30", WithDefaults({{kAlfa, "30"}, {kBeta, "30"}, {kGama, "30"}}),
                  NoDirection("2.2500"), 9, false},
        FaultCase{"angles_45_45_45", WithDefaults({{kAlfa, "45"}, {kBeta, "45"}, {kGama, "45"}}),
                  NoDirection("1.5000"), 9, false},
        FaultCase{"angles_90_90_90", WithDefaults({{kAlfa, "90"}, {kBeta, "90"}, {kGama, "90"}}),
                  NoDirection("0.0000"), 9, false},
        FaultCase{"angles_270_90_minus_90",
                  WithDefaults({{kAlfa, "270"}, {kBeta, "90"}, {kGama, "-90"}}),
                  NoDirection("0.0000"), 9, false},
        // One non-zero angle selects the angles; the others have cosine 1.
        FaultCase{"one_tiny_angle", WithDefaults({{kAlfa, "1e-9"}, {kBeta, "0"}, {kGama, "0"}}),
                  NoDirection("3.0000"), 9, false},
        // 1.0109: just beyond the rounding of typed angles.
        FaultCase{"angles_sum_just_beyond",
                  WithDefaults({{kAlfa, "0"}, {kBeta, "90"}, {kGama, "84"}}), NoDirection("1.0109"),
                  9, false},
        FaultCase{"no_angles_no_normal", WithDefaults({{kAlfa, "0"}, {kBeta, "0"}, {kGama, "0"}}),
                  kNoPlane, 9, false},
        FaultCase{"negative_zeros",
                  WithDefaults({{kAlfa, "-0"}, {kBeta, "0"}, {kGama, "-0.0"}, {kNx, "-0"}}),
                  kNoPlane, 9, false},
        FaultCase{"angles_and_normal", WithDefaults({{kNz, "1"}}), kPlaneTwice, 9, false},
        FaultCase{"one_angle_and_tiny_normal",
                  WithDefaults({{kBeta, "0"}, {kGama, "0"}, {kNx, "1e-300"}}), kPlaneTwice, 9,
                  false},
        // I2 of 1e400 leaves the double range.
        FaultCase{"overflow_in_invariants",
                  {"1e200", "1e200", "1e200", "0", "0", "0", "0", "0", "0", "1", "0", "0"},
                  "Estouro de ponto flutuante.",
                  6,
                  true},
        // Both: the refused plane comes first in writing order.
        FaultCase{"overflow_after_refused_plane",
                  {"1e200", "1e200", "1e200", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                  kNoPlane,
                  6,
                  false}),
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
  EXPECT_EQ(TextOf(o.texts, "sigma"), resmat::FormatResult(resmat::StrToFloat(c.pressure), 0));
  EXPECT_EQ(TextOf(o.texts, "tau"), "0.000");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HydrostaticState,
    ::testing::Values(HydrostaticCase{"100", "30", "80", "62.04"},  // squares sum to 0.99998
                      HydrostaticCase{"100", "30", "80", "62.03"},  // and to 1.00012
                      HydrostaticCase{"100", "1e-9", "90", "90"},
                      HydrostaticCase{"-40", "54.7356103172", "54.7356103172", "54.7356103172"},
                      HydrostaticCase{"123456.789", "60", "45", "60"},
                      HydrostaticCase{"1e6", "30", "80", "62.03"},
                      HydrostaticCase{"-2.5e12", "60", "60", "45"},
                      HydrostaticCase{"1e15", "30", "80", "62.04"},
                      HydrostaticCase{"0.001", "0.0001", "90", "90"}));

// The plane given by angles is the plane whose unit normal has those direction
// cosines with the principal directions: typing that normal (in x, y, z, and
// at any length) gives the same stresses. Random states and angles.
TEST(TriaxialStress, AnglesGiveTheStressesOfTheirNormalisedDirection) {
  resmat::SetDecimalSeparator('.');
  std::mt19937_64 random(4172);
  std::uniform_real_distribution<double> component(-200, 200);
  std::normal_distribution<double> gaussian;
  std::uniform_real_distribution<double> length(0.01, 100);
  for (int i = 0; i < 500; ++i) {
    TriaxialStressInput in;
    in.sigmaX = component(random);
    in.sigmaY = component(random);
    in.sigmaZ = component(random);
    in.tauXY = component(random);
    in.tauYZ = component(random);
    in.tauZX = component(random);
    // The angles of a random direction, each possibly turned a full circle.
    double d[3] = {gaussian(random), gaussian(random), gaussian(random)};
    const double dl = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    constexpr double kDegrees = 180 / 3.14159265358979323851;
    in.alfa = std::acos(d[0] / dl) * kDegrees * (i % 2 ? 1 : -1);
    in.beta = std::acos(d[1] / dl) * kDegrees + (i % 3 ? 0 : 360);
    in.gama = std::acos(d[2] / dl) * kDegrees;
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
    EXPECT_EQ(TextOf(o.texts, "sigma"), resmat::FormatResult(resmat::StrToFloat(value), 0));
    EXPECT_EQ(TextOf(o.texts, "tau"), "0.000");
  }
  const Outcome h =
      RunStress({"-40", "-40", "-40", "0", "0", "0", "30", "80", "62.04", "0", "0", "0"});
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
