/*
 * Computes a plane stress state from σx, σz and τxz: the centre c, half-difference d and radius of
 * Mohr's circle, the principal stresses and their angles, and the stresses on the plane at teta,
 * then the strains from E and ν. ComputePlaneState fills its result in two groups and raises
 * groupsDone after each, so a fault in the strain group still leaves the stress group marked done.
 * PutResults writes only the groups done, formatting stresses against the larger principal stress
 * magnitude and strains against the larger principal strain magnitude.
 */
#include "planestate/core/plane_state.h"

#include <algorithm>
#include <cmath>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "planestate/core/limits.h"

namespace planestate {

using resmat::Divide;

long double MohrRadius(long double c, long double d, long double tau) {
  // In extended range: the squares of any two doubles are finite.
  const long double radius = std::sqrt(d * d + tau * tau);
  // A radius within kEqualPrincipal of |c| + radius counts as zero, so nearly equal principal
  // values are treated as equal.
  if (radius <= kEqualPrincipal * (std::fabs(c) + radius)) return 0;
  return radius;
}

std::pair<double, double> SelectPrincipalAngles(double c, double d, double sigmaX, double sigmaZ,
                                                double tauXZ) {
  // A point circle has no principal direction, so the angles are taken as 0 and 90°.
  if (MohrRadius(c, d, tauXZ) == 0) return {0, Stored(kPi / 2)};
  double first, second;
  // Equal normal values with a shear make 45° principal; a d rounded from
  // elsewhere (the gauge rosette's) may be a few ulps off zero while the two
  // values are equal.
  if (d == 0 || sigmaZ == sigmaX) {
    first = Stored(kPi / 4);
    second = Stored(3 * kPi / 4);
  } else {
    // atan returns 2θ in (−90°, 90°), so first lies in (−45°, 45°) and second is 90° past it;
    // which one carries σ1 is decided below.
    const long double quotient = Divide(2.0L * tauXZ, static_cast<long double>(sigmaZ) - sigmaX);
    first = Stored(0.5L * std::atan(quotient));
    second = Stored(kPi / 2 + first);
  }
  const double cos2 = Stored(std::cos(2.0L * first));
  const double sin2 = Stored(std::sin(2.0L * first));
  // The normal stress at the angle first picks the order. For σx = 0, σz = 10, τ = 0: d = −5, c =
  // 5, first = 0, sigmaP = 0 < 5, so the result is {90°, 0}.
  const double sigmaP =
      Stored(static_cast<long double>(d) * cos2 + c - static_cast<long double>(tauXZ) * sin2);
  if (sigmaP >= c) return {first, second};
  return {second, first};
}

void ComputePlaneState(const PlaneStateInput& in, PlaneStateResult& r) {
  using L = long double;
  // Reset before any step that can fail, so a fault in the stress group leaves nothing marked
  // done.
  r.groupsDone = 0;
  const L sx = in.sigmaX, sz = in.sigmaZ, txz = in.tauXZ;
  r.c = Stored((sx + sz) / 2);
  r.r2 = static_cast<double>((sx - sz) * (sx - sz) / 4 + txz * txz);
  r.d = Stored((sx - sz) / 2);
  // From the values the angles are chosen by, so that both see equal
  // principal values alike.
  const L root = MohrRadius(r.c, r.d, txz);
  r.sigma1 = Stored(root + r.c);
  r.sigma2 = Stored(r.c - root);
  const auto [teta1, teta2] = SelectPrincipalAngles(r.c, r.d, in.sigmaX, in.sigmaZ, in.tauXZ);
  // teta is in degrees; the sine and cosine of its double angle are shared by the stress and
  // strain transforms.
  const double c = Stored(std::cos(2.0L * in.teta * kPi / 180));
  const double s = Stored(std::sin(2.0L * in.teta * kPi / 180));
  r.sigmaTheta = Stored(static_cast<L>(r.d) * c + r.c - txz * s);
  r.tauTheta = Stored(static_cast<L>(r.d) * s + txz * c);
  r.tauMax = Stored((static_cast<L>(r.sigma1) - r.sigma2) / 2);
  r.teta1 = Stored(teta1 * 180 / kPi);
  r.teta2 = Stored(teta2 * 180 / kPi);
  r.groupsDone = 1;
  // If the material check stops the computation, groupsDone already marks the stress group as
  // usable.
  CheckMaterial(in.e, in.nu);
  const L e = in.e, nu = in.nu;
  r.epsX = Stored(Divide(sx - nu * sz, e));
  r.epsZ = Stored(Divide(sz - nu * sx, e));
  // γ = τ·2(1 + ν)/E, which is τ divided by the shear modulus E/(2(1 + ν)).
  r.gamaXZ = Stored(Divide(txz * (2 * (1 + nu)), e));
  const double epsM = Stored((static_cast<L>(r.epsX) + r.epsZ) / 2);
  const double epsD = Stored((static_cast<L>(r.epsX) - r.epsZ) / 2);
  // The transform works with the tensor shear strain γ/2, so γxz is halved here and the
  // engineering shear γθ is doubled on the next line.
  r.epsTheta = Stored(static_cast<L>(epsD) * c + epsM - static_cast<L>(r.gamaXZ) * s / 2);
  r.gamaTheta = Stored(2 * static_cast<L>(epsD) * s + static_cast<L>(r.gamaXZ) * c);
  // Hooke's law in plane stress, applied to the principal stresses.
  r.eps1 = Stored(Divide(r.sigma1 - nu * r.sigma2, e));
  r.eps2 = Stored(Divide(r.sigma2 - nu * r.sigma1, e));
  r.groupsDone = 2;
}

PlaneStateResult ComputePlaneState(const PlaneStateInput& in) {
  PlaneStateResult r;
  ComputePlaneState(in, r);
  return r;
}

// stress_ and strain_ are the magnitudes that every value is formatted against, so anything tiny
// next to them reads as rounding noise.
ResultPutter::ResultPutter(resmat::ResultTexts& out, bool texts, double sigma1, double sigma2,
                           double eps1, double eps2)
    : out_(out),
      texts_(texts),
      stress_(std::max(std::fabs(sigma1), std::fabs(sigma2))),
      strain_(std::max(std::fabs(eps1), std::fabs(eps2))) {}

void ResultPutter::Stress(const char* key, double value) {
  std::string& text = PutResult(out_, key, value);
  if (texts_) text = resmat::FormatResult(value, stress_);
}

void ResultPutter::Angle(const char* key, double value) {
  std::string& text = PutResult(out_, key, value);
  // Angles are formatted against 90, the largest angle they are written against.
  if (texts_) text = resmat::FormatResult(value, 90);
}

void ResultPutter::Strain(const char* key, double value) {
  std::string& text = PutResult(out_, key, value);
  if (texts_) text = resmat::FormatResultExponent(value, strain_);
}

void PutResults(const PlaneStateResult& r, bool texts, resmat::ResultTexts& out) {
  // Against the state's size: what is below 1e-12 of it is rounding noise.
  ResultPutter put(out, texts, r.sigma1, r.sigma2, r.eps1, r.eps2);
  const auto f = [&](const char* key, double v) { put.Stress(key, v); };
  const auto a = [&](const char* key, double v) { put.Angle(key, v); };
  const auto g = [&](const char* key, double v) { put.Strain(key, v); };
  if (r.groupsDone >= 1) {
    f("sigma1", r.sigma1);
    f("sigma2", r.sigma2);
    a("teta1", r.teta1);
    a("teta2", r.teta2);
    f("sigma", r.sigmaTheta);
    f("tau", r.tauTheta);
    f("taumax", r.tauMax);
  }
  if (r.groupsDone >= 2) {
    g("epsx", r.epsX);
    g("epsz", r.epsZ);
    g("gamaxz", r.gamaXZ);
    g("epsilon", r.epsTheta);
    g("gama", r.gamaTheta);
    g("eps1", r.eps1);
    g("eps2", r.eps2);
  }
}

// Takes whatever groups are done, with their texts formatted.
resmat::ResultTexts Texts(const PlaneStateResult& r) {
  resmat::ResultTexts out;
  PutResults(r, true, out);
  return out;
}

}  // namespace planestate
