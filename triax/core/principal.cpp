#include "triax/core/principal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/core/faults.h"

namespace triax {
namespace {

struct Pair {
  double value;
  Vec3 direction;
};

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The eigen-decomposition of [[a, b], [b, c]], larger value first: exact for
// b = 0, and free of cancellation in the direction otherwise. (cs, -sn) belongs
// to first, (sn, cs) to second.
struct Rotation2 {
  double first, second, cs, sn;
};

Rotation2 Solve2x2(double a, double b, double c) {
  if (b == 0) return {a, c, 1, 0};
  const double half = (a - c) / 2, mean = (a + c) / 2;
  double radius = std::sqrt(half * half + b * b);
  if (radius < 0x1p-400) [[unlikely]]
    radius = std::hypot(half, b);
  const double x = half >= 0 ? half + radius : b;
  const double y = half >= 0 ? b : radius - half;
  const double n2 = x * x + y * y;
  double inv;
  if (n2 < 0x1p-800) [[unlikely]]
    inv = 1 / std::hypot(x, y);
  else
    inv = 1 / std::sqrt(n2);
  return {mean + radius, mean - radius, x * inv, -y * inv};
}

// A state with one axis free of shear splits into that axis and a plane; solving
// it so keeps the zero components exactly zero.
void SolveWithFreeAxis(int axis, double axisValue, double a, double b, double c, Pair out[3]) {
  const int u = (axis + 1) % 3, w = (axis + 2) % 3;
  const Rotation2 r = Solve2x2(a, b, c);
  out[0] = {axisValue, {0, 0, 0}};
  out[0].direction[axis] = 1;
  out[1] = {r.first, {0, 0, 0}};
  out[1].direction[u] = r.cs;
  out[1].direction[w] = -r.sn;
  out[2] = {r.second, {0, 0, 0}};
  out[2].direction[u] = r.sn;
  out[2].direction[w] = r.cs;
}

// Below this the difference of two values of C (whose eigenvalues have a root
// mean square of sqrt(2)) is rounding of the tensor, not a property of it.
constexpr double kEqualValues = 0x1p-40;

// The pair of two equal values `value` in the plane normal to v, by the
// convention that extends the coordinate axes: the first is the axis most
// nearly perpendicular to v (the first such axis where v's components tie to
// within rounding) brought into the plane, the second completes the frame.
// It follows v alone, so an ulp in the tensor does not turn it.
void EqualPair(const Vec3& v, double value, Pair out[3]) {
  const double smallest = std::min({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  int axis = 0;
  while (std::fabs(v[axis]) > smallest + kEqualValues) ++axis;
  Vec3 first{-v[axis] * v[0], -v[axis] * v[1], -v[axis] * v[2]};
  first[axis] += 1;
  const double inv = 1 / std::sqrt(Dot(first, first));
  for (double& c : first) c *= inv;
  out[1] = {value, first};
  out[2] = {value, Cross(v, first)};
}

// General case, on the shifted deviator B (trace zero). Scaled to C = B/p, with
// p the root mean square of its eigenvalues, the characteristic cubic is
// b^3 - 3b - det C = 0. The root that stands apart from the other two is well
// conditioned in the trigonometric solution even when the other two (nearly)
// coincide; its direction comes from cross products of the rows of C - b*1, and
// the other two from the 2 x 2 problem on the plane normal to it.
void SolveGeneral(double b00, double b11, double b22, double b01, double b12, double b20,
                  Pair out[3]) {
  const double p2 = b00 * b00 + b11 * b11 + b22 * b22 + 2 * (b01 * b01 + b12 * b12 + b20 * b20);
  if (p2 < 0x1p-600) [[unlikely]] {
    // Hydrostatic to within far less than rounding of the tensor: the axes.
    out[0] = {b00, {1, 0, 0}};
    out[1] = {b11, {0, 1, 0}};
    out[2] = {b22, {0, 0, 1}};
    return;
  }
  const double p = std::sqrt(p2 * (1.0 / 6));
  const double inv = 1 / p;
  const double c00 = b00 * inv, c11 = b11 * inv, c22 = b22 * inv;
  const double c01 = b01 * inv, c12 = b12 * inv, c20 = b20 * inv;
  const double det = c00 * (c11 * c22 - c12 * c12) - c01 * (c01 * c22 - c12 * c20) +
                     c20 * (c01 * c12 - c11 * c20);
  const double r = std::clamp(det * 0.5, -1.0, 1.0);
  const double phi = std::acos(r) * (1.0 / 3);
  constexpr double kTwoThirdsPi = 2.0943951023931954923;
  // r >= 0: the largest root stands apart; otherwise the smallest does. Either
  // way it is at least sqrt(3) from the other two.
  const double beta = 2 * std::cos(phi + (r >= 0 ? 0.0 : kTwoThirdsPi));

  const Vec3 row0{c00 - beta, c01, c20};
  const Vec3 row1{c01, c11 - beta, c12};
  const Vec3 row2{c20, c12, c22 - beta};
  const Vec3 candidates[3] = {Cross(row0, row1), Cross(row0, row2), Cross(row1, row2)};
  // The longest of the three (selected without branches: which one wins is
  // as good as random). With the root apart, it is of order one.
  const double n0 = Dot(candidates[0], candidates[0]);
  const double n1 = Dot(candidates[1], candidates[1]);
  const double n2 = Dot(candidates[2], candidates[2]);
  int best = n1 > n0;
  double bestNorm2 = std::max(n0, n1);
  best = n2 > bestNorm2 ? 2 : best;
  bestNorm2 = std::max(bestNorm2, n2);
  const Vec3& c = candidates[best];
  const double vInv = 1 / std::sqrt(bestNorm2);
  const Vec3 v{c[0] * vInv, c[1] * vInv, c[2] * vInv};

  // An orthonormal pair (u, w) of the plane normal to v; u is worked out from
  // the unnormalised c, alongside v.
  Vec3 u;
  if (std::fabs(c[0]) > std::fabs(c[1])) {
    const double uInv = 1 / std::sqrt(c[0] * c[0] + c[2] * c[2]);
    u = {-c[2] * uInv, 0, c[0] * uInv};
  } else {
    const double uInv = 1 / std::sqrt(c[1] * c[1] + c[2] * c[2]);
    u = {0, c[2] * uInv, -c[1] * uInv};
  }
  const Vec3 w = Cross(v, u);

  auto apply = [&](const Vec3& x) -> Vec3 {
    return {c00 * x[0] + c01 * x[1] + c20 * x[2], c01 * x[0] + c11 * x[1] + c12 * x[2],
            c20 * x[0] + c12 * x[1] + c22 * x[2]};
  };
  const Vec3 cv = apply(v), cu = apply(u), cw = apply(w);
  const double m00 = Dot(u, cu), m11 = Dot(w, cw);
  const double m01 = 0.5 * (Dot(u, cw) + Dot(w, cu));
  // Two values equal to within rounding: every direction of their plane is
  // principal, and the one the rotation would pick is rounding noise (an ulp
  // in an input turns it anywhere).
  if (std::fabs(m00 - m11) <= kEqualValues && std::fabs(m01) <= kEqualValues) [[unlikely]] {
    out[0] = {p * Dot(v, cv), v};
    EqualPair(v, p * 0.5 * (m00 + m11), out);
    return;
  }
  const Rotation2 rot = Solve2x2(m00, m01, m11);

  out[0] = {p * Dot(v, cv), v};
  out[1] = {p * rot.first,
            {rot.cs * u[0] - rot.sn * w[0], rot.cs * u[1] - rot.sn * w[1],
             rot.cs * u[2] - rot.sn * w[2]}};
  out[2] = {p * rot.second,
            {rot.sn * u[0] + rot.cs * w[0], rot.sn * u[1] + rot.cs * w[1],
             rot.sn * u[2] + rot.cs * w[2]}};
}

void FixSign(Vec3& v) {
  const double lead = v[2] != 0 ? v[2] : v[1] != 0 ? v[1] : v[0];
  const double sign = lead < 0 ? -1.0 : 1.0;
  for (double& c : v) c = c * sign + 0.0;  // + 0.0: no negative zeros
}

}  // namespace

PrincipalState SolvePrincipalValues(const SymmetricTensor& t) {
  const double entries[6] = {t.xx, t.yy, t.zz, t.xy, t.yz, t.zx};
  double largest = 0;
  for (double e : entries) {
    if (std::isnan(e)) resmat::ThrowInvalidOperation();
    largest = std::max(largest, std::fabs(e));
  }
  if (std::isinf(largest)) resmat::ThrowOverflow();

  PrincipalState result;
  if (largest == 0) {
    result.directions = {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
    return result;
  }
  // Far from one, scale by a power of two (exact) so that no product
  // underflows or overflows (the cross products below reach the fourth power
  // of the entries); near one the scaling would only cost time.
  int exponent = 0;
  if (largest > 0x1p+120 || largest < 0x1p-120) std::frexp(largest, &exponent);
  auto scaled = [exponent](double x) { return exponent == 0 ? x : std::ldexp(x, -exponent); };
  const double xx = scaled(t.xx), yy = scaled(t.yy), zz = scaled(t.zz);
  const double xy = scaled(t.xy), yz = scaled(t.yz), zx = scaled(t.zx);

  Pair pairs[3];
  double shift = 0;
  if (xy == 0 && yz == 0 && zx == 0) {
    pairs[0] = {xx, {1, 0, 0}};
    pairs[1] = {yy, {0, 1, 0}};
    pairs[2] = {zz, {0, 0, 1}};
  } else if (yz == 0 && zx == 0) {
    SolveWithFreeAxis(2, zz, xx, xy, yy, pairs);
  } else if (xy == 0 && zx == 0) {
    SolveWithFreeAxis(0, xx, yy, yz, zz, pairs);
  } else if (xy == 0 && yz == 0) {
    SolveWithFreeAxis(1, yy, zz, zx, xx, pairs);
  } else {
    shift = (xx + yy + zz) * (1.0 / 3);
    SolveGeneral(xx - shift, yy - shift, zz - shift, xy, yz, zx, pairs);
  }

  // Descending by value; equal values keep their order, so the choice stays
  // deterministic.
  if (pairs[1].value > pairs[0].value) std::swap(pairs[0], pairs[1]);
  if (pairs[2].value > pairs[1].value) {
    std::swap(pairs[1], pairs[2]);
    if (pairs[1].value > pairs[0].value) std::swap(pairs[0], pairs[1]);
  }
  for (int k = 0; k < 3; ++k) {
    const double value =
        exponent == 0 ? pairs[k].value + shift : std::ldexp(pairs[k].value + shift, exponent);
    if (std::isinf(value)) resmat::ThrowOverflow();
    result.values[k] = value;
    result.directions[k] = pairs[k].direction;
    FixSign(result.directions[k]);
  }
  return result;
}

}  // namespace triax
