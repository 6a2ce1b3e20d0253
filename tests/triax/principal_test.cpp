// Principal values and directions checked by their defining properties on
// families of states: the decomposition rebuilds the tensor, the directions are
// orthonormal eigenvectors, the values descend and reproduce the invariants.
#include "triax/core/principal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/core/faults.h"

namespace triax {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix ToMatrix(const SymmetricTensor& t) {
  return {{{t.xx, t.xy, t.zx}, {t.xy, t.yy, t.yz}, {t.zx, t.yz, t.zz}}};
}

// Frobenius norm, scaled so that tiny and huge tensors do not underflow or overflow.
double Norm(const SymmetricTensor& t) {
  const Matrix m = ToMatrix(t);
  double largest = 0;
  for (auto& row : m)
    for (double v : row) largest = std::max(largest, std::fabs(v));
  if (largest == 0) return 0;
  double s = 0;
  for (auto& row : m)
    for (double v : row) s += (v / largest) * (v / largest);
  return largest * std::sqrt(s);
}

// A rotation from three angles, to turn a diagonal tensor into a general one.
Matrix Rotation(double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b),
               cc = std::cos(c), sc = std::sin(c);
  const Matrix rz{{{ca, -sa, 0}, {sa, ca, 0}, {0, 0, 1}}};
  const Matrix ry{{{cb, 0, sb}, {0, 1, 0}, {-sb, 0, cb}}};
  const Matrix rx{{{1, 0, 0}, {0, cc, -sc}, {0, sc, cc}}};
  auto mul = [](const Matrix& x, const Matrix& y) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) r[i][j] += x[i][k] * y[k][j];
    return r;
  };
  return mul(mul(rz, ry), rx);
}

// R diag(d) R^T, in long double so that the test's own rounding stays far
// below the tolerances it checks.
SymmetricTensor Rotated(const std::array<double, 3>& d, const Matrix& r) {
  long double m[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m[i][j] += static_cast<long double>(r[i][k]) * d[k] * r[j][k];
  return {static_cast<double>(m[0][0]), static_cast<double>(m[1][1]), static_cast<double>(m[2][2]),
          static_cast<double>(m[0][1]), static_cast<double>(m[1][2]), static_cast<double>(m[2][0])};
}

struct Family {
  std::string name;
  std::vector<SymmetricTensor> states;
};

std::vector<Family> Families() {
  std::mt19937_64 rng(20261216);
  std::uniform_real_distribution<double> u(-1, 1), angle(0, 6.283185307179586);
  auto randomRotation = [&] { return Rotation(angle(rng), angle(rng), angle(rng)); };
  std::vector<Family> f;

  Family random{"random", {}};
  for (int i = 0; i < 400; ++i) {
    const double s = std::pow(10.0, 6 * u(rng));
    random.states.push_back(
        {s * u(rng), s * u(rng), s * u(rng), s * u(rng), s * u(rng), s * u(rng)});
  }
  f.push_back(random);

  Family uniaxial{"uniaxial", {}};
  for (int i = 0; i < 100; ++i) {
    uniaxial.states.push_back({100 * u(rng), 0, 0, 0, 0, 0});
    uniaxial.states.push_back(Rotated({100 * u(rng), 0, 0}, randomRotation()));
  }
  f.push_back(uniaxial);

  Family plane{"plane", {}};
  for (int i = 0; i < 100; ++i) {
    plane.states.push_back({100 * u(rng), 100 * u(rng), 0, 100 * u(rng), 0, 0});
    plane.states.push_back({0, 100 * u(rng), 100 * u(rng), 0, 100 * u(rng), 0});
    plane.states.push_back({100 * u(rng), 0, 100 * u(rng), 0, 0, 100 * u(rng)});
    plane.states.push_back({100 * u(rng), 100 * u(rng), 7, 100 * u(rng), 0, 0});
  }
  f.push_back(plane);

  Family repeated{"repeated", {}};
  for (int i = 0; i < 100; ++i) {
    const double a = 100 * u(rng), b = 100 * u(rng);
    repeated.states.push_back(Rotated({a, a, b}, randomRotation()));
    repeated.states.push_back(Rotated({a, b, b}, randomRotation()));
    // Nearly repeated: the classic trigonometric solution loses half its digits.
    repeated.states.push_back(Rotated({a, a * (1 + 1e-9), b}, randomRotation()));
  }
  f.push_back(repeated);

  Family hydrostatic{"hydrostatic", {}};
  for (int i = 0; i < 50; ++i) {
    const double p = 100 * u(rng);
    hydrostatic.states.push_back({p, p, p, 0, 0, 0});
    hydrostatic.states.push_back(Rotated({p, p, p}, randomRotation()));
  }
  hydrostatic.states.push_back({0, 0, 0, 0, 0, 0});
  f.push_back(hydrostatic);

  Family shear{"pure shear", {}};
  for (int i = 0; i < 50; ++i) {
    const double t = 100 * u(rng);
    shear.states.push_back({0, 0, 0, t, 0, 0});
    shear.states.push_back({0, 0, 0, 0, t, 0});
    shear.states.push_back({0, 0, 0, 0, 0, t});
    shear.states.push_back({0, 0, 0, t, t, t});
    shear.states.push_back(Rotated({t, 0, -t}, randomRotation()));
  }
  f.push_back(shear);

  Family extreme{"extreme scales", {}};
  for (double s : {1e-300, 1e-150, 1e150, 1e300}) {
    extreme.states.push_back({s, 2 * s, -s, 0.5 * s, -0.25 * s, 0.125 * s});
    extreme.states.push_back({s, 0, 0, s, 0, 0});
  }
  extreme.states.push_back({1e-300, 1, 0, 0, 1e-300, 0});
  // Nearly hydrostatic with a vanishing shear: the cubic's scale underflows.
  extreme.states.push_back({1, 1, 1, 1e-120, 1e-120, 1e-120});
  extreme.states.push_back({1, 1, 1, 1e-300, -1e-300, 1e-300});
  f.push_back(extreme);
  return f;
}

TEST(SolvePrincipalValues, EveryFamilyRebuildsItsTensorWithOrthonormalDirections) {
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    for (const SymmetricTensor& t : family.states) {
      const PrincipalState p = SolvePrincipalValues(t);
      const double norm = Norm(t);
      const Matrix a = ToMatrix(t);
      ASSERT_GE(p.values[0], p.values[1]);
      ASSERT_GE(p.values[1], p.values[2]);
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          const double dot = p.directions[i][0] * p.directions[j][0] +
                             p.directions[i][1] * p.directions[j][1] +
                             p.directions[i][2] * p.directions[j][2];
          ASSERT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-14);
        }
        // (tensor - value 1) v
        for (int r = 0; r < 3; ++r) {
          double residual = -p.values[i] * p.directions[i][r];
          for (int c = 0; c < 3; ++c) residual += a[r][c] * p.directions[i][c];
          ASSERT_LE(std::fabs(residual), 1e-9 * norm);
        }
      }
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
          long double rebuilt = 0;
          for (int k = 0; k < 3; ++k)
            rebuilt +=
                static_cast<long double>(p.values[k]) * p.directions[k][r] * p.directions[k][c];
          ASSERT_LE(std::fabs(static_cast<double>(rebuilt - a[r][c])), 1e-12 * norm)
              << "entry " << r << c;
        }
      // The invariants of the tensor and of its principal values agree.
      const double i1 = t.xx + t.yy + t.zz;
      const double i1p = p.values[0] + p.values[1] + p.values[2];
      ASSERT_LE(std::fabs(i1 - i1p), 1e-12 * norm);
      const long double i2 =
          static_cast<long double>(t.xx) * t.yy + static_cast<long double>(t.yy) * t.zz +
          static_cast<long double>(t.zz) * t.xx - static_cast<long double>(t.xy) * t.xy -
          static_cast<long double>(t.yz) * t.yz - static_cast<long double>(t.zx) * t.zx;
      const long double i2p = static_cast<long double>(p.values[0]) * p.values[1] +
                              static_cast<long double>(p.values[1]) * p.values[2] +
                              static_cast<long double>(p.values[2]) * p.values[0];
      ASSERT_LE(std::fabs(static_cast<double>(i2 - i2p)), 1e-12 * norm * norm);
    }
  }
}

TEST(SolvePrincipalValues, ValuesOfRotatedDiagonalsAreExactToTheNorm) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(-1, 1), angle(0, 6.283185307179586);
  const std::vector<std::array<double, 3>> diagonals = {{3, 2, 1},         {5, 5, -2},
                                                        {4, -1, -1},       {7, 7, 7},
                                                        {1, 1 + 1e-9, -3}, {1e6, 1e6 + 1, 1e6 - 1},
                                                        {100, 0, -100},    {1, 0, 0}};
  for (const auto& d : diagonals) {
    std::array<double, 3> sorted = d;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (int i = 0; i < 50; ++i) {
      const SymmetricTensor t = Rotated(d, Rotation(angle(rng), angle(rng), angle(rng)));
      const PrincipalState p = SolvePrincipalValues(t);
      const double norm = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      // The rotated tensor itself carries rounding of a few ulps of the norm.
      for (int k = 0; k < 3; ++k) ASSERT_NEAR(p.values[k], sorted[k], 1e-12 * norm) << k;
    }
  }
}

struct AxisCase {
  std::string name;
  SymmetricTensor tensor;
  std::array<double, 3> values;
  std::array<Vec3, 3> directions;
};

// Failures name the case, not its bytes.
void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }

class AxisAligned : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisAligned, GivesTheAxesExactly) {
  const AxisCase& c = GetParam();
  const PrincipalState p = SolvePrincipalValues(c.tensor);
  EXPECT_EQ(p.values, c.values);
  // Zeros and unit components exactly; others (1/sqrt 2) to the last bit or so.
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 3; ++i) {
      const double expected = c.directions[k][i];
      if (expected == 0 || std::fabs(expected) == 1)
        EXPECT_EQ(p.directions[k][i], expected) << k << i;
      else
        EXPECT_NEAR(p.directions[k][i], expected, 1e-15) << k << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisAligned,
    ::testing::Values(
        AxisCase{
            "uniaxial_x", {100, 0, 0, 0, 0, 0}, {100, 0, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        AxisCase{"uniaxial_compression",
                 {-100, 0, 0, 0, 0, 0},
                 {0, 0, -100},
                 {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}},
        AxisCase{"middle_is_mean",
                 {10, 20, 30, 0, 0, 0},
                 {30, 20, 10},
                 {{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}}},
        AxisCase{"hydrostatic", {5, 5, 5, 0, 0, 0}, {5, 5, 5}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        AxisCase{"zero", {0, 0, 0, 0, 0, 0}, {0, 0, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        // Pure shear in the xy plane: the in-plane directions at 45 degrees, z
        // exactly; cz = 0 so the first non-zero of cy, cx is positive.
        AxisCase{"pure_shear_xy",
                 {0, 0, 0, 50, 0, 0},
                 {50, 0, -50},
                 {{{M_SQRT1_2, M_SQRT1_2, 0}, {0, 0, 1}, {-M_SQRT1_2, M_SQRT1_2, 0}}}}),
    [](const auto& info) { return info.param.name; });

TEST(SolvePrincipalValues, SignRuleHoldsOnEveryFamily) {
  for (const Family& family : Families())
    for (const SymmetricTensor& t : family.states) {
      const PrincipalState p = SolvePrincipalValues(t);
      for (const Vec3& v : p.directions) {
        ASSERT_GE(v[2], 0.0);
        if (v[2] == 0) {
          const double first = v[1] != 0 ? v[1] : v[0];
          ASSERT_GT(first, 0.0);
        }
      }
    }
}

TEST(SolvePrincipalValues, PlaneStatesKeepTheOutOfPlaneComponentsExactlyZero) {
  // A state with TauYZ = TauZX = 0: the in-plane directions have cz = 0 exactly
  // and z is a principal direction, whatever the in-plane values.
  const PrincipalState p = SolvePrincipalValues({120, -85, 0, 45, 0, 0});
  int axis = 0;
  for (const Vec3& v : p.directions) {
    if (v == Vec3{0, 0, 1}) {
      ++axis;
      continue;
    }
    EXPECT_EQ(v[2], 0.0);
    EXPECT_GT(v[1], 0.0);
  }
  EXPECT_EQ(axis, 1);
}

TEST(SolvePrincipalValues, ValuesBeyondTheDoubleRangeOverflow) {
  try {
    SolvePrincipalValues({1.7e308, 1.7e308, 1.7e308, 1.7e308, 0, 0});
    FAIL() << "no fault";
  } catch (const resmat::MathFault& f) {
    EXPECT_STREQ(f.what(), "Estouro de ponto flutuante.");
  }
}

}  // namespace
}  // namespace triax

namespace triax {
namespace {

// Two equal principal values: every direction of their plane is principal, so
// the pair shown is a convention, fixed by the third direction alone, not by
// rounding. An ulp more or less in any component must not turn it.
struct RepeatedCase {
  std::string name;
  SymmetricTensor tensor;
};

void PrintTo(const RepeatedCase& c, std::ostream* out) { *out << c.name; }

class RepeatedValues : public ::testing::TestWithParam<RepeatedCase> {};

TEST_P(RepeatedValues, ThePairOfTheirPlaneDoesNotFollowRounding) {
  const SymmetricTensor& t = GetParam().tensor;
  const PrincipalState base = SolvePrincipalValues(t);
  const double norm = Norm(t);
  // The directions are principal: T v = lambda v.
  const Matrix m = ToMatrix(t);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 3; ++i) {
      double tv = 0;
      for (int j = 0; j < 3; ++j) tv += m[i][j] * base.directions[k][j];
      EXPECT_NEAR(tv, base.values[k] * base.directions[k][i], 1e-13 * norm) << k << " " << i;
    }
  double* entries[6] = {nullptr};
  for (int e = 0; e < 6; ++e)
    for (double toward : {-1e300, 1e300}) {
      SymmetricTensor moved = t;
      entries[0] = &moved.xx, entries[1] = &moved.yy, entries[2] = &moved.zz;
      entries[3] = &moved.xy, entries[4] = &moved.yz, entries[5] = &moved.zx;
      *entries[e] = std::nextafter(*entries[e], toward);
      const PrincipalState p = SolvePrincipalValues(moved);
      for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
          EXPECT_NEAR(p.directions[k][i], base.directions[k][i], 1e-9)
              << "component " << e << " toward " << toward << ", direction " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedValues,
    ::testing::Values(
        // 4, 1, 1 along (1, 1, 1)/sqrt(3).
        RepeatedCase{"ones_off_the_diagonal", {2, 2, 2, 1, 1, 1}},
        // 3, 0, 0: the rank-one tensor of (1, 1, 1).
        RepeatedCase{"rank_one", {1, 1, 1, 1, 1, 1}},
        // 1.5, 1.5, 0: the repeated pair the larger.
        RepeatedCase{"larger_pair", {1, 1, 1, -0.5, -0.5, -0.5}},
        // 200, -50, -50 about (1, -2, 2)/3: components in ninths of 250.
        RepeatedCase{"thirds",
                     {250.0 / 9 * 1 - 50, 250.0 / 9 * 4 - 50, 250.0 / 9 * 4 - 50, -250.0 / 9 * 2,
                      -250.0 / 9 * 4, 250.0 / 9 * 2}},
        // The same, scaled far from one.
        RepeatedCase{"ones_scaled_up", {2e150, 2e150, 2e150, 1e150, 1e150, 1e150}},
        RepeatedCase{"ones_scaled_down", {-2e-150, -2e-150, -2e-150, -1e-150, -1e-150, -1e-150}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace triax
