/*
 * Tests ComputePlaneState, which takes σx, σz, τxz, an angle θ, E and ν. It returns principal
 * stresses and angles, the stress and strain on the θ plane, and Texts for display. Fixed cases
 * pin the formatted output and how the principal angle is chosen. A seeded random sweep checks the
 * results against the stress transformation and Hooke's law. Parameterized fault cases check that
 * a bad E or ν throws only after the stress group is finished.
 */
#include "planestate/core/plane_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace planestate {
namespace {

// A missing key records a failure but still returns an empty string, so the test goes on and the
// caller's comparison fails as well.
std::string TextOf(const resmat::ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  ADD_FAILURE() << "no result " << key;
  return {};
}

// The default state of the usual calculator and what its window shows.
TEST(ComputePlaneState, DefaultStateShowsTheListedResults) {
  // Inputs in order: σx, σz, τxz, θ, E, ν.
  const auto texts = Texts(ComputePlaneState({120, -85, -75, 45, 2100000, 0.3}));
  const resmat::ResultTexts expected = {
      {"sigma1", "144.509"},    {"sigma2", "-109.509"},   {"teta1", "18.097"},
      {"teta2", "108.097"},     {"sigma", "92.500"},      {"tau", "102.500"},
      {"taumax", "127.009"},    {"epsx", "6.929E-05"},    {"epsz", "-5.762E-05"},
      {"gamaxz", "-9.286E-05"}, {"epsilon", "5.226E-05"}, {"gama", "1.269E-04"},
      {"eps1", "8.446E-05"},    {"eps2", "-7.279E-05"}};
  // The whole vector is compared, so the order of keys matters as well as each text: three
  // decimals for stresses and angles, and E notation for strains.
  EXPECT_EQ(texts, expected);
}

struct AngleCase {
  const char* name;
  double sx, sz, txz;
  const char* teta1;
  const char* teta2;
};
void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.name; }

class PrincipalAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(PrincipalAngles, FollowTheSelectionRule) {
  const auto& p = GetParam();
  // θ, E and ν do not enter the principal angles, so fixed values serve every case.
  const auto texts = Texts(ComputePlaneState({p.sx, p.sz, p.txz, 30, 1000, 0.25}));
  EXPECT_EQ(TextOf(texts, "teta1"), p.teta1);
  EXPECT_EQ(TextOf(texts, "teta2"), p.teta2);
}

// Together these cases keep teta1 within [-45, 135]: positive shear with equal normals gives 135,
// and negative shear gives 45.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PrincipalAngles,
    // Equal principal values make every plane principal: σ1 on the reference
    // plane by convention.
    ::testing::Values(AngleCase{"EqualNormalsNoShear", 50, 50, 0, "0.000", "90.000"},
                      AngleCase{"EqualNormalsNegativeShear", 50, 50, -20, "45.000", "135.000"},
                      AngleCase{"EqualNormalsPositiveShear", 50, 50, 20, "135.000", "45.000"},
                      AngleCase{"NoShearXLarger", 80, 10, 0, "0.000", "90.000"},
                      AngleCase{"NoShearZLarger", 10, 80, 0, "90.000", "0.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputePlaneState, EqualNormalsWithoutShearHaveNoMaximumShear) {
  const auto r = ComputePlaneState({50, 50, 0, 10, 1000, 0.3});
  EXPECT_EQ(r.sigma1, 50);
  EXPECT_EQ(r.sigma2, 50);
  // tauMax is compared through its three-decimal text, so any value that rounds to 0.000 passes.
  EXPECT_EQ(resmat::FormatFloat("0.000", r.tauMax), "0.000");
}

// Random states: the given plane at 0, 90 and teta1, and Hooke's law with the
// strain transformation agreeing with each other.
TEST(ComputePlaneState, PlanesAndStrainsAgreeForRandomStates) {
  // The fixed seed keeps the 2000 states repeatable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> stress(-500, 500), angle(-180, 180);
  for (int i = 0; i < 2000; ++i) {
    const double sx = stress(rng), sz = stress(rng), txz = stress(rng), teta = angle(rng);
    const double e = 200000, nu = 0.3;
    // With each component up to 500, σ1 is at most 500 + √(500² + 500²) ≈ 1207, so 1500 bounds
    // every magnitude the tolerances scale.
    const double scale = 1500;
    const auto at0 = ComputePlaneState({sx, sz, txz, 0, e, nu});
    EXPECT_NEAR(at0.sigmaTheta, sx, 1e-9 * scale);
    EXPECT_NEAR(at0.tauTheta, txz, 1e-9 * scale);
    const auto at90 = ComputePlaneState({sx, sz, txz, 90, e, nu});
    EXPECT_NEAR(at90.sigmaTheta, sz, 1e-9 * scale);
    // At 90° the plane's shear is the opposite of τxz.
    EXPECT_NEAR(at90.tauTheta, -txz, 1e-9 * scale);
    // Rotating to teta1 must land on σ1 with zero shear and on strain eps1.
    const auto atP = ComputePlaneState({sx, sz, txz, at0.teta1, e, nu});
    EXPECT_NEAR(atP.sigmaTheta, at0.sigma1, 1e-9 * scale);
    EXPECT_NEAR(atP.tauTheta, 0, 1e-9 * scale);
    // The strain tolerance is divided by E because strains are stresses over E.
    EXPECT_NEAR(atP.epsTheta, at0.eps1, 1e-9 * scale / e);
    EXPECT_GE(at0.teta1, -45 - 1e-9);
    EXPECT_LE(at0.teta1, 135 + 1e-9);
    // teta2 lies 90° from teta1 in either direction.
    EXPECT_NEAR(std::fabs(at0.teta2 - at0.teta1), 90, 1e-9);
    const auto any = ComputePlaneState({sx, sz, txz, teta, e, nu});
    // The normal stress on the perpendicular plane, since σθ + σθ+90 = σx + σz.
    const double across = sx + sz - any.sigmaTheta;
    EXPECT_NEAR(any.epsTheta, (any.sigmaTheta - nu * across) / e, 1e-12 * scale);
    EXPECT_NEAR(any.gamaTheta, 2 * (1 + nu) * any.tauTheta / e, 1e-12 * scale);
  }
}

struct FaultCase {
  const char* name;
  PlaneStateInput input;
  const char* message;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class PlaneStateFaults : public ::testing::TestWithParam<FaultCase> {};

// E and ν out of Hooke's range are refused at the strains, naming the box and
// the range; the stresses, which need neither, stay finished.
TEST_P(PlaneStateFaults, StopAtTheStrainsWithTheStressesFinished) {
  // r is declared outside the try so the results finished before the throw can still be inspected.
  PlaneStateResult r;
  try {
    ComputePlaneState(GetParam().input, r);
    ADD_FAILURE() << "no fault";
  } catch (const resmat::Fault& fault) {
    EXPECT_STREQ(fault.what(), GetParam().message);
  }
  EXPECT_EQ(r.groupsDone, 1);
  // Seven texts are the stress group, sigma1 through taumax, without any strains.
  EXPECT_EQ(Texts(r).size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneStateFaults,
    ::testing::Values(
        FaultCase{"ZeroModulus",
                  {120, -85, -75, 45, 0, 0.3},
                  "Módulo de elasticidade: deve ser maior que zero (valor: 0)."},
        FaultCase{"ZeroModulusZeroState",
                  {0, 0, 0, 45, 0, 0.3},
                  "Módulo de elasticidade: deve ser maior que zero (valor: 0)."},
        FaultCase{"NegativeModulus",
                  {120, -85, -75, 45, -2.1e5, 0.3},
                  "Módulo de elasticidade: deve ser maior que zero (valor: -210000)."},
        FaultCase{"PoissonMinusOne",
                  {120, -85, -75, 45, 2.1e5, -1},
                  "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: -1)."},
        FaultCase{"PoissonBelowMinusOne",
                  {120, -85, -75, 45, 2.1e5, -3.5},
                  "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: -3.5)."},
        FaultCase{"PoissonAboveHalf",
                  {120, -85, -75, 45, 2.1e5, 0.5000001},
                  "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: "
                  "0.5000001)."},
        FaultCase{"PoissonOne",
                  {120, -85, -75, 45, 2.1e5, 1},
                  "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: 1)."},
        // Within range but beyond the doubles: the core's fault is the
        // platform's, which the calculation names with its inputs.
        FaultCase{"StrainsOutOfRange", {1e300, -1e300, 0, 0, 1e-300, 0.3}, resmat::kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

// The ends of the range are Hooke's law still: ν = 0.5 and ν just above −1.
TEST(ComputePlaneState, TheEndsOfThePoissonRangeGiveStrains) {
  // 0.0 is included as an ordinary value between the two ends.
  for (const double nu : {0.5, -0.999999, 0.0}) {
    const PlaneStateResult r = ComputePlaneState({120, -85, -75, 45, 2.1e5, nu});
    EXPECT_EQ(r.groupsDone, 2) << nu;
    // epsX = (σx − ν·σz)/E = (120 + 85ν)/2.1e5.
    EXPECT_NEAR(r.epsX, (120 + nu * 85) / 2.1e5, 1e-15) << nu;
  }
}

// A state whose squared radius leaves the doubles while its values do not is
// computed: only what is shown must fit.
TEST(ComputePlaneState, HugeStatesWhoseResultsFitAreComputed) {
  // (σx − σz)² = 4e400 overflows a double, yet σ1, σ2, τmax and epsX = (1e200 + 0.3·1e200)/1 =
  // 1.3e200 all fit.
  const PlaneStateResult r = ComputePlaneState({1e200, -1e200, 0, 0, 1, 0.3});
  EXPECT_EQ(r.groupsDone, 2);
  EXPECT_DOUBLE_EQ(r.sigma1, 1e200);
  EXPECT_DOUBLE_EQ(r.sigma2, -1e200);
  EXPECT_DOUBLE_EQ(r.tauMax, 1e200);
  EXPECT_DOUBLE_EQ(r.epsX, 1.3e200);
  const PlaneStateResult shear = ComputePlaneState({0, 0, 1e300, 0, 2e5, 0.3});
  EXPECT_DOUBLE_EQ(shear.sigma1, 1e300);
  // Pure positive shear puts σ1 at 135, as in the EqualNormalsPositiveShear case.
  EXPECT_DOUBLE_EQ(shear.teta1, 135);
}

}  // namespace
}  // namespace planestate
