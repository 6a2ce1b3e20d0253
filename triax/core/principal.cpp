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

// The eigen-decomposition of [[a, b], [b, c]] by one Jacobi rotation: exact for
// b = 0 and free of cancellation otherwise. (cs, -sn) belongs to first, (sn, cs)
// to second.
struct Rotation2 {
  double first, second, cs, sn;
};

Rotation2 Solve2x2(double a, double b, double c) {
  if (b == 0) return {a, c, 1, 0};
  const double tau = (c - a) / (2 * b);
  double t;
  if (std::fabs(tau) > 1e150)
    t = 0.5 / tau;
  else
    t = (tau >= 0 ? 1.0 : -1.0) / (std::fabs(tau) + std::sqrt(1 + tau * tau));
  const double cs = 1 / std::sqrt(1 + t * t);
  return {a - t * b, c + t * b, cs, t * cs};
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

// General case, on the shifted deviator B (trace zero, entries of order one).
// The root of the characteristic cubic that stands apart from the other two is
// well conditioned in the trigonometric solution even when the other two
// (nearly) coincide; its direction comes from cross products of the rows of
// B - value*1, and the other two from the 2 x 2 problem on the plane normal to it.
void SolveGeneral(double b00, double b11, double b22, double b01, double b12, double b20,
                  Pair out[3]) {
  const double p2 = b00 * b00 + b11 * b11 + b22 * b22 + 2 * (b01 * b01 + b12 * b12 + b20 * b20);
  const double p = std::sqrt(p2 / 6);
  const double c00 = b00 / p, c11 = b11 / p, c22 = b22 / p;
  const double c01 = b01 / p, c12 = b12 / p, c20 = b20 / p;
  const double det = c00 * (c11 * c22 - c12 * c12) - c01 * (c01 * c22 - c12 * c20) +
                     c20 * (c01 * c12 - c11 * c20);
  const double r = std::clamp(det / 2, -1.0, 1.0);
  const double phi = std::acos(r) / 3;
  constexpr double kTwoThirdsPi = 2.0943951023931954923;
  // r >= 0: the largest root stands apart; otherwise the smallest does.
  const double beta = r >= 0 ? 2 * std::cos(phi) : 2 * std::cos(phi + kTwoThirdsPi);
  const double shift = p * beta;

  const Vec3 row0{b00 - shift, b01, b20};
  const Vec3 row1{b01, b11 - shift, b12};
  const Vec3 row2{b20, b12, b22 - shift};
  const Vec3 candidates[3] = {Cross(row0, row1), Cross(row0, row2), Cross(row1, row2)};
  int best = 0;
  double bestNorm2 = Dot(candidates[0], candidates[0]);
  for (int i = 1; i < 3; ++i) {
    const double n2 = Dot(candidates[i], candidates[i]);
    if (n2 > bestNorm2) {
      bestNorm2 = n2;
      best = i;
    }
  }
  Vec3 v{1, 0, 0};
  if (bestNorm2 > 0) {
    const double inv = 1 / std::sqrt(bestNorm2);
    v = {candidates[best][0] * inv, candidates[best][1] * inv, candidates[best][2] * inv};
  }

  // An orthonormal pair (u, w) of the plane normal to v.
  Vec3 u;
  if (std::fabs(v[0]) > std::fabs(v[1])) {
    const double inv = 1 / std::sqrt(v[0] * v[0] + v[2] * v[2]);
    u = {-v[2] * inv, 0, v[0] * inv};
  } else {
    const double inv = 1 / std::sqrt(v[1] * v[1] + v[2] * v[2]);
    u = {0, v[2] * inv, -v[1] * inv};
  }
  const Vec3 w = Cross(v, u);

  auto apply = [&](const Vec3& x) -> Vec3 {
    return {b00 * x[0] + b01 * x[1] + b20 * x[2], b01 * x[0] + b11 * x[1] + b12 * x[2],
            b20 * x[0] + b12 * x[1] + b22 * x[2]};
  };
  const Vec3 bv = apply(v), bu = apply(u), bw = apply(w);
  const double m00 = Dot(u, bu), m11 = Dot(w, bw);
  const double m01 = 0.5 * (Dot(u, bw) + Dot(w, bu));
  const Rotation2 rot = Solve2x2(m00, m01, m11);

  out[0] = {Dot(v, bv), v};
  out[1] = {rot.first,
            {rot.cs * u[0] - rot.sn * w[0], rot.cs * u[1] - rot.sn * w[1],
             rot.cs * u[2] - rot.sn * w[2]}};
  out[2] = {rot.second,
            {rot.sn * u[0] + rot.cs * w[0], rot.sn * u[1] + rot.cs * w[1],
             rot.sn * u[2] + rot.cs * w[2]}};
}

void FixSign(Vec3& v) {
  bool flip;
  if (v[2] != 0)
    flip = v[2] < 0;
  else if (v[1] != 0)
    flip = v[1] < 0;
  else
    flip = v[0] < 0;
  if (flip)
    for (double& c : v) c = -c;
  for (double& c : v)
    if (c == 0) c = 0;  // no negative zeros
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
  // Scaling by a power of two is exact and keeps every product in range.
  int exponent = 0;
  std::frexp(largest, &exponent);
  auto scaled = [exponent](double x) { return std::ldexp(x, -exponent); };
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
    shift = (xx + yy + zz) / 3;
    SolveGeneral(xx - shift, yy - shift, zz - shift, xy, yz, zx, pairs);
  }

  // Descending by value; equal values keep their order, so the choice stays
  // deterministic.
  std::stable_sort(std::begin(pairs), std::end(pairs),
                   [](const Pair& a, const Pair& b) { return a.value > b.value; });
  for (int k = 0; k < 3; ++k) {
    const double value = std::ldexp(pairs[k].value + shift, exponent);
    if (std::isinf(value)) resmat::ThrowOverflow();
    result.values[k] = value;
    result.directions[k] = pairs[k].direction;
    FixSign(result.directions[k]);
  }
  return result;
}

}  // namespace triax
