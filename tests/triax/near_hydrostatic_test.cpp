// Shears of states at or near a hydrostatic one: they come from differences
// of the principal values (or of the components), so no size of the mean
// stress buries them in rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/core/numbers.h"
#include "triax/core/command_line.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {
namespace {

std::string TextOf(const resmat::ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return "<none>";
}

struct HydrostaticCase {
  std::string name;
  std::string value;
  // The plane: angles, or a normal when the angles are zero.
  std::array<std::string, 6> plane;
};

void PrintTo(const HydrostaticCase& c, std::ostream* out) { *out << c.name; }

class Hydrostatic : public ::testing::TestWithParam<HydrostaticCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

// Every shear of a hydrostatic state is 0.000, as von Mises is.
TEST_P(Hydrostatic, StressShowsNoShearAnywhere) {
  const HydrostaticCase& c = GetParam();
  const std::string& v = c.value;
  std::array<std::string, 12> texts = {v, v, v, "0", "0", "0"};
  std::copy(c.plane.begin(), c.plane.end(), texts.begin() + 6);
  const resmat::Calculation calculation = Calculate(Program::Stress, texts);
  ASSERT_EQ(calculation.fault, "");
  const resmat::ResultTexts& r = calculation.results;
  for (const char* key : {"tauoct", "tau", "vonmises", "tresca", "J2", "J3"})
    EXPECT_EQ(TextOf(r, key), "0.000") << key;
  const std::string shown = resmat::FormatResult(resmat::StrToFloat(v), 0);
  EXPECT_EQ(TextOf(r, "sigma"), shown);
  EXPECT_EQ(TextOf(r, "sigmaoct"), shown);
}

// The same state as strains: no octahedral shear, no shear between the normal
// and the tangent.
TEST_P(Hydrostatic, StrainShowsNoShearAnywhere) {
  const std::string& v = GetParam().value;
  const resmat::Calculation calculation =
      Calculate(Program::Strain,
                {v, v, v, "0", "0", "0", "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0"});
  ASSERT_EQ(calculation.fault, "");
  const resmat::ResultTexts& r = calculation.results;
  EXPECT_EQ(TextOf(r, "gamaoct"), "0.000");
  EXPECT_EQ(TextOf(r, "gama"), "0.000");
  EXPECT_EQ(TextOf(r, "epsilon"), resmat::FormatResult(resmat::StrToFloat(v), 0));
}

const std::array<std::string, 6> kAngles = {"30", "80", "62.04", "0", "0", "0"};
const std::array<std::string, 6> kNormal111 = {"0", "0", "0", "1", "1", "1"};
const std::array<std::string, 6> kNormal = {"0", "0", "0", "0.3", "-0.7", "2"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Hydrostatic,
    ::testing::Values(HydrostaticCase{"digits_angles", "123456789.123", kAngles},
                      HydrostaticCase{"digits_normal", "123456789.123", kNormal111},
                      HydrostaticCase{"tenth_normal", "0.1", kNormal},
                      HydrostaticCase{"negative_normal", "-98765.4321", kNormal},
                      HydrostaticCase{"large_angles", "3.3e15", kAngles},
                      HydrostaticCase{"huge_normal", "-7.1e100", kNormal111},
                      HydrostaticCase{"tiny_angles", "1.7e-300", kAngles}),
    [](const auto& info) { return info.param.name; });

// Random states: a mean stress of any size plus a deviatoric part from 1e-12
// of it up to many times it. The octahedral shear and the shear on a plane
// given by its normal against long double references taken from the
// components: (9/2) tau_oct^2 = ((sx-sy)^2 + (sy-sz)^2 + (sz-sx)^2)/2 +
// 3 (txy^2 + tyz^2 + tzx^2), and tau = |n x ((S - sx 1) n)|. The error allowed
// is that of rounding the typed state, far below the square root of it that
// the mean square loses.
TEST(NearHydrostatic, ShearsAgreeWithTheComponentsReference) {
  resmat::SetDecimalSeparator('.');
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> exponent(-12, 2);
  std::uniform_real_distribution<double> meanExponent(-6, 12);
  for (int i = 0; i < 4000; ++i) {
    const double mean = unit(random) * std::pow(10.0, meanExponent(random));
    const double spread = std::fabs(mean) * std::pow(10.0, exponent(random));
    TriaxialStressInput in;
    in.sigmaX = mean + spread * unit(random);
    in.sigmaY = mean + spread * unit(random);
    in.sigmaZ = mean + spread * unit(random);
    // Some states without shear, some with one zero, most with all three.
    in.tauXY = i % 7 == 0 ? 0 : spread * unit(random);
    in.tauYZ = i % 5 == 0 ? 0 : spread * unit(random);
    in.tauZX = spread * unit(random);
    in.nx = unit(random);
    in.ny = unit(random);
    in.nz = 1 + unit(random) * 0.5;  // never the zero vector
    TriaxialStressResult r;
    ComputeTriaxialStress(in, r);
    ASSERT_EQ(r.groupsDone, kStressGroups);

    using L = long double;
    const L sx = in.sigmaX, sy = in.sigmaY, sz = in.sigmaZ;
    const L txy = in.tauXY, tyz = in.tauYZ, tzx = in.tauZX;
    const L octSquare9 = ((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx) +
                          6 * (txy * txy + tyz * tyz + tzx * tzx)) /
                         9;
    const L tauOct = std::sqrt(octSquare9);
    const L nl = std::sqrt(L(in.nx) * in.nx + L(in.ny) * in.ny + L(in.nz) * in.nz);
    const L n[3] = {in.nx / nl, in.ny / nl, in.nz / nl};
    const L p[3] = {n[1] * txy + n[2] * tzx, n[0] * txy + n[1] * (sy - sx) + n[2] * tyz,
                    n[0] * tzx + n[1] * tyz + n[2] * (sz - sx)};
    const L c[3] = {n[1] * p[2] - n[2] * p[1], n[2] * p[0] - n[0] * p[2],
                    n[0] * p[1] - n[1] * p[0]};
    const L tau = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    const L sigma = sx + n[0] * p[0] + n[1] * p[1] + n[2] * p[2];

    const double scale = std::fabs(mean) + spread;
    const double tolerance = 1e-13 * scale;
    EXPECT_NEAR(r.tauOct, static_cast<double>(tauOct), tolerance) << i;
    EXPECT_NEAR(r.planeTau, static_cast<double>(tau), tolerance) << i;
    EXPECT_NEAR(r.planeSigma, static_cast<double>(sigma), tolerance) << i;
  }
}

// The strain calculator's octahedral shear strain is twice the octahedral
// shear of the tensor (half the engineering shears), near hydrostatic too.
TEST(NearHydrostatic, OctahedralShearStrainAgreesWithTheComponentsReference) {
  std::mt19937_64 random(77);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_real_distribution<double> exponent(-12, 1);
  for (int i = 0; i < 2000; ++i) {
    const double mean = unit(random) * 1e4;
    const double spread = std::fabs(mean) * std::pow(10.0, exponent(random));
    TriaxialStrainInput in;
    in.epsX = mean + spread * unit(random);
    in.epsY = mean + spread * unit(random);
    in.epsZ = mean + spread * unit(random);
    in.gamaXY = spread * unit(random);
    in.gamaYZ = spread * unit(random);
    in.gamaXZ = spread * unit(random);
    in.nx = 1;
    in.ty = 1;
    TriaxialStrainResult r;
    ComputeTriaxialStrain(in, r);
    ASSERT_EQ(r.groupsDone, kStrainGroups);
    using L = long double;
    const L ex = in.epsX, ey = in.epsY, ez = in.epsZ;
    const L gxy = in.gamaXY / 2.0L, gyz = in.gamaYZ / 2.0L, gzx = in.gamaXZ / 2.0L;
    const L gamaOct =
        2 * std::sqrt(((ex - ey) * (ex - ey) + (ey - ez) * (ey - ez) + (ez - ex) * (ez - ex) +
                       6 * (gxy * gxy + gyz * gyz + gzx * gzx)) /
                      9);
    EXPECT_NEAR(r.gamaOct, static_cast<double>(gamaOct), 1e-13 * (std::fabs(mean) + spread)) << i;
    // Along x and y the strains are the typed ones.
    EXPECT_EQ(r.planeEps, in.epsX) << i;
    EXPECT_NEAR(r.planeGama, in.gamaXY, 1e-15 * std::fabs(mean)) << i;
  }
}

}  // namespace
}  // namespace triax
