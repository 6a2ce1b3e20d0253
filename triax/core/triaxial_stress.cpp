#include "triax/core/triaxial_stress.h"

#include <algorithm>
#include <cmath>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "triax/core/principal_groups.h"
#include "triax/core/stored.h"

namespace triax {

TriaxialStressInput ReadStressInput(const StressTexts& t) {
  TriaxialStressInput in;
  double* fields[12] = {&in.sigmaX, &in.sigmaY, &in.sigmaZ, &in.tauXY, &in.tauYZ, &in.tauZX,
                        &in.alfa,   &in.beta,   &in.gama,   &in.nx,    &in.ny,    &in.nz};
  for (int i = 0; i < 12; ++i) *fields[i] = resmat::ReadNumber(kStressCaptions[i], t[i]);
  return in;
}

const StressTexts& StressDefaults() {
  static const StressTexts defaults = {"120", "55", "-85", "-55", "33",   "-75",
                                       "30",  "80", "62.04", "0.00", "0.00", "0.00"};
  return defaults;
}

namespace {

constexpr double kPi = 3.14159265358979323851;

// Everything after the principal directions, in the arithmetic F. In double it
// is quick; where it meets a fault, the same steps in extended precision decide
// which fault the user sees and where (see ComputeTriaxialStress).
struct PlaneCosines {
  bool fromAngles = false;
  double l = 0, m = 0, n = 0;
};

// The cosines of the given angles (they cannot fail). Taken before the
// principal solution, whose long chain of dependent steps leaves the processor
// room to work them out alongside.
PlaneCosines CosinesOf(const TriaxialStressInput& in) {
  PlaneCosines c;
  c.fromAngles = std::fabs(in.alfa) > 0 || std::fabs(in.beta) > 0 || std::fabs(in.gama) > 0;
  if (c.fromAngles) {
    // The angle and its cosine in double: extended precision would change
    // nothing that shows.
    c.l = std::cos(kPi * in.alfa / 180);
    c.m = std::cos(kPi * in.beta / 180);
    c.n = std::cos(kPi * in.gama / 180);
  }
  return c;
}

template <typename F>
void DerivedGroups(const TriaxialStressInput& in, const PlaneCosines& cosines,
                   TriaxialStressResult& r) {
  const F s1 = r.principal[0], s2 = r.principal[1], s3 = r.principal[2];
  r.sigmaOct = Stored((s1 + s2 + s3) / 3);
  const F meanSquare = (s1 * s1 + s2 * s2 + s3 * s3) / 3;
  const F oct = r.sigmaOct;
  r.tauOct = Stored(SquareRootOfRounded(meanSquare - oct * oct, meanSquare));
  r.groupsDone = 5;

  if (cosines.fromAngles) {
    // The cosines are used as typed, so a set that is not unit length may leave
    // a truly negative radicand: that still fails.
    const F l = cosines.l, m = cosines.m, n = cosines.n;
    const F sum2 = s1 * s1 * l * l + s2 * s2 * m * m + s3 * s3 * n * n;
    const double sn = Stored(s1 * l * l + s2 * m * m + s3 * n * n);
    const F sn2 = static_cast<F>(sn) * sn;
    r.planeSigma = sn;
    r.planeTau = Stored(SquareRootOfRounded(sum2 - sn2, sum2 > sn2 ? sum2 : sn2));
  } else {
    // The normal vector is a direction; the zero vector gives zero stresses.
    const F largest = std::max({std::fabs(in.nx), std::fabs(in.ny), std::fabs(in.nz)});
    if (largest == 0) {
      r.planeSigma = 0;
      r.planeTau = 0;
    } else {
      F nx = in.nx / largest, ny = in.ny / largest, nz = in.nz / largest;
      const F length = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= length;
      ny /= length;
      nz /= length;
      const F px = nx * in.sigmaX + ny * in.tauXY + nz * in.tauZX;
      const F py = nx * in.tauXY + ny * in.sigmaY + nz * in.tauYZ;
      const F pz = nx * in.tauZX + ny * in.tauYZ + nz * in.sigmaZ;
      const F sn = px * nx + py * ny + pz * nz;
      const F p2 = px * px + py * py + pz * pz;
      r.planeSigma = Stored(sn);
      r.planeTau = Stored(SquareRootOfRounded(p2 - sn * sn, p2));
    }
  }
  r.groupsDone = 6;

  r.i1 = Stored(s1 + s2 + s3);
  r.i2 = Stored(s1 * s2 + s2 * s3 + s3 * s1);
  r.i3 = Stored(s1 * s2 * s3);
  r.groupsDone = 7;

  const F dx = Stored(in.sigmaX - oct);
  const F dy = Stored(in.sigmaY - oct);
  const F dz = Stored(in.sigmaZ - oct);
  r.deviator = {static_cast<double>(dx), static_cast<double>(dy), static_cast<double>(dz)};
  r.groupsDone = 8;

  const F txy = in.tauXY, tyz = in.tauYZ, tzx = in.tauZX;
  r.j1 = Stored(dx + dy + dz);
  r.j2 = Stored(dx * dy + dy * dz + dz * dx - txy * txy - tzx * tzx - tyz * tyz);
  r.j3 = Stored(dx * dy * dz - dz * txy * txy - dy * tzx * tzx - dx * tyz * tyz +
                2 * txy * tzx * tyz);
  r.groupsDone = 9;
}

}  // namespace

void ComputeTriaxialStress(const TriaxialStressInput& in, TriaxialStressResult& r) {
  r.groupsDone = 0;
  const PlaneCosines cosines = CosinesOf(in);
  SolvePrincipalGroups({in.sigmaX, in.sigmaY, in.sigmaZ, in.tauXY, in.tauYZ, in.tauZX}, r);
  try {
    DerivedGroups<double>(in, cosines, r);
  } catch (const resmat::Fault&) {
    // Extended precision is the reference: it overflows later than double and
    // rounds less, so it alone says whether and where the calculation fails.
    r.groupsDone = 4;
    DerivedGroups<long double>(in, cosines, r);
  }
}

resmat::ResultTexts StressResultTexts(const TriaxialStressResult& r) {
  resmat::ResultTexts out;
  auto put = [&out](const char* key, double v) { PutResultText(out, key, v); };
  const int done = r.groupsDone;
  PutPrincipalTexts(out, done, {"sigma1", "sigma2", "sigma3"}, r.principal, r.cosines);
  if (done >= 5) {
    put("sigmaoct", r.sigmaOct);
    put("tauoct", r.tauOct);
  }
  if (done >= 6) {
    put("sigma", r.planeSigma);
    put("tau", r.planeTau);
  }
  if (done >= 7) {
    put("I1", r.i1);
    put("I2", r.i2);
    put("I3", r.i3);
  }
  if (done >= 8) {
    put("devx", r.deviator[0]);
    put("devy", r.deviator[1]);
    put("devz", r.deviator[2]);
  }
  if (done >= 9) {
    put("J1", r.j1);
    put("J2", r.j2);
    put("J3", r.j3);
  }
  return out;
}

}  // namespace triax
