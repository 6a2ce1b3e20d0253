/*
 * Checks the von Mises, Tresca and largest-shear values against closed forms for every ordering of
 * the three principal stresses. It also tests the plane-stress form against random pairs with a
 * zero third stress, and the fault raised on overflow. The remaining tests cover the safety
 * factor, the texts written for a result group, and the reading of a yield stress from text.
 */
#include "common/core/equivalent_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/core/faults.h"

namespace resmat {
namespace {

// One closed-form case: a label, three principal stresses in any order, and the von Mises and
// Tresca values they must give.
struct ClosedForm {
  const char* name;
  double s1, s2, s3;
  double vonMises, tresca;
};
void PrintTo(const ClosedForm& c, std::ostream* out) { *out << c.name; }

class EquivalentClosedForms : public ::testing::TestWithParam<ClosedForm> {};

// All six orderings must give the same results, so the functions cannot depend on sorted
// arguments. tauAbs is checked as half of Tresca, and each tolerance is 1e-12 times (|value| + 1),
// so it grows with the size of the value.
TEST_P(EquivalentClosedForms, MatchInEveryOrder) {
  const auto& p = GetParam();
  const double orders[6][3] = {{p.s1, p.s2, p.s3}, {p.s1, p.s3, p.s2}, {p.s2, p.s1, p.s3},
                               {p.s2, p.s3, p.s1}, {p.s3, p.s1, p.s2}, {p.s3, p.s2, p.s1}};
  for (const auto& o : orders) {
    const EquivalentStress eq = EquivalentFromPrincipal(o[0], o[1], o[2]);
    EXPECT_NEAR(eq.vonMises, p.vonMises, 1e-12 * (std::fabs(p.vonMises) + 1));
    EXPECT_NEAR(eq.tresca, p.tresca, 1e-12 * (std::fabs(p.tresca) + 1));
    EXPECT_NEAR(eq.tauAbs, p.tresca / 2, 1e-12 * (std::fabs(p.tresca) + 1));
  }
}

const double kRoot3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(Cases, EquivalentClosedForms,
                         ::testing::Values(
                             // Uniaxial tension and compression: both criteria give |σ|.
                             ClosedForm{"UniaxialTension", 250, 0, 0, 250, 250},
                             ClosedForm{"UniaxialCompression", 0, 0, -250, 250, 250},
                             // Pure shear τ: σ1 = τ, σ3 = −τ; von Mises √3·τ, Tresca 2τ.
                             ClosedForm{"PureShear", 80, 0, -80, 80 * kRoot3, 160},
                             // Hydrostatic: no distortion, no shear.
                             ClosedForm{"Hydrostatic", -120, -120, -120, 0, 0},
                             // Plane stress with σ1σ2 > 0: the third (zero) stress is the smallest,
                             // so Tresca is σ1, not σ1 − σ2; von Mises √(σ1² − σ1σ2 + σ2²).
                             ClosedForm{"PlaneSameSign", 200, 100, 0,
                                        std::sqrt(200.0 * 200 - 200 * 100 + 100 * 100), 200},
                             ClosedForm{"PlaneBothCompressive", 0, -50, -150,
                                        std::sqrt(50.0 * 50 - 50 * 150 + 150 * 150), 150},
                             // Plane stress with σ1σ2 < 0: Tresca σ1 − σ2.
                             ClosedForm{"PlaneOppositeSigns", 120, 0, -60,
                                        std::sqrt(120.0 * 120 + 120 * 60 + 60 * 60), 180},
                             // A general triaxial state.
                             ClosedForm{"Triaxial", 300, 100, -50,
                                        std::sqrt(0.5 * (200.0 * 200 + 150 * 150 + 350 * 350)),
                                        350}),
                         [](const auto& info) { return std::string(info.param.name); });

// Random pairs in ±1000 must match principal stresses a, b and 0. For example, a=200 and b=100
// give Tresca = max(200,100,0) − min(200,100,0) = 200, not a − b = 100.
TEST(EquivalentStress, PlaneStressAddsTheZeroPrincipalStress) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> stress(-1000, 1000);
  for (int i = 0; i < 1000; ++i) {
    const double a = stress(rng), b = stress(rng);
    const EquivalentStress plane = EquivalentOfPlaneStress(a, b);
    EXPECT_NEAR(plane.vonMises, std::sqrt(a * a - a * b + b * b), 1e-9);
    const double tresca = std::max({a, b, 0.0}) - std::min({a, b, 0.0});
    EXPECT_NEAR(plane.tresca, tresca, 1e-9);
    // Tresca is never below von Mises and at most 2/√3 times it.
    EXPECT_GE(plane.tresca, plane.vonMises * (1 - 1e-12));
    EXPECT_LE(plane.tresca, plane.vonMises * 2 / std::sqrt(3.0) * (1 + 1e-12));
  }
}

// 1.5e308 − (−1.5e308) exceeds the largest double, and this must raise MathFault rather than
// return an infinite value.
TEST(EquivalentStress, OverflowIsTheUsualFault) {
  EXPECT_THROW(EquivalentFromPrincipal(1.5e308, -1.5e308, 0), MathFault);
}

// A yield of 250 over a stress of 100 gives 2.5, and an equivalent stress of zero gives no factor
// at all.
TEST(SafetyFactor, IsYieldOverEquivalentAndNothingWithoutStress) {
  EXPECT_DOUBLE_EQ(*SafetyFactor(250, 100), 2.5);
  EXPECT_FALSE(SafetyFactor(250, 0).has_value());
}

TEST(EquivalentTexts, FactorsOnlyWithAYieldStressAndEmptyWithoutStress) {
  ResultTexts plain;
  PutEquivalentTexts(plain, ComputeEquivalentGroup(EquivalentOfPlaneStress(200, 100), std::nullopt),
                     200);
  const ResultTexts expectedPlain = {
      {"vonmises", "173.205"}, {"tresca", "200.000"}, {"tauabs", "100.000"}};
  EXPECT_EQ(plain, expectedPlain);

  ResultTexts withYield;
  PutEquivalentTexts(withYield, ComputeEquivalentGroup(EquivalentOfPlaneStress(200, 100), 250.0),
                     200);
  ASSERT_EQ(withYield.size(), 5u);
  EXPECT_EQ(withYield[3], (ResultText{"nvm", "1.443"}));
  EXPECT_EQ(withYield[4], (ResultText{"ntresca", "1.250"}));

  ResultTexts noStress;
  PutEquivalentTexts(noStress,
                     ComputeEquivalentGroup(EquivalentFromPrincipal(-30, -30, -30), 250.0), 30);
  ASSERT_EQ(noStress.size(), 5u);
  EXPECT_EQ(noStress[3], (ResultText{"nvm", ""}));
  EXPECT_EQ(noStress[4], (ResultText{"ntresca", ""}));
}

// Beside a state of 1e8, a difference of its last bits is rounding noise and
// shows as zero; a small state's own equivalent stress is not.
TEST(EquivalentTexts, RoundingNoiseOfTheStateShowsAsZero) {
  // next is the double just above 1e8, so the two stresses differ by one unit in the last place,
  // about 1.5e-8. Their von Mises and Tresca values print as 0.000. A lone 4e-3 is a real result
  // and prints in exponent form.
  const double big = 1e8, next = std::nextafter(big, 2 * big);
  ResultTexts noise;
  PutEquivalentTexts(noise, ComputeEquivalentGroup(EquivalentFromPrincipal(next, big, big), {}),
                     next);
  EXPECT_EQ(noise[0].text, "0.000");
  EXPECT_EQ(noise[1].text, "0.000");
  ResultTexts small;
  PutEquivalentTexts(small, ComputeEquivalentGroup(EquivalentOfPlaneStress(4e-3, 0), {}), 4e-3);
  EXPECT_EQ(small[0].text, "4.000E-03");
}

// Blank text means no yield stress. Text that is not a number raises ConversionFault with a
// message naming the field. Zero or a negative value raises InputFault.
TEST(ReadYieldStress, EmptyIsNoneAndOnlyAPositiveStressIsTaken) {
  EXPECT_FALSE(ReadYieldStress("").has_value());
  EXPECT_FALSE(ReadYieldStress("  ").has_value());
  EXPECT_DOUBLE_EQ(*ReadYieldStress("250"), 250);
  try {
    ReadYieldStress("abc");
    FAIL();
  } catch (const ConversionFault& f) {
    EXPECT_EQ(std::string(f.what()), "Tensão de escoamento: 'abc' não é um número válido.");
  }
  EXPECT_THROW(ReadYieldStress("0"), InputFault);
  EXPECT_THROW(ReadYieldStress("-250"), InputFault);
}

}  // namespace
}  // namespace resmat
