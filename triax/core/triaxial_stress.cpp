#include "triax/core/triaxial_stress.h"

#include <algorithm>
#include <cmath>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "triax/core/input_faults.h"
#include "triax/core/plane_components.h"
#include "triax/core/principal_groups.h"
#include "triax/core/stored.h"
#include "triax/core/unit_vector.h"

namespace triax {

TriaxialStressInput ReadStressInput(const StressTexts& t, int* failed) {
  TriaxialStressInput in;
  double* fields[12] = {&in.sigmaX, &in.sigmaY, &in.sigmaZ, &in.tauXY, &in.tauYZ, &in.tauZX,
                        &in.alfa,   &in.beta,   &in.gama,   &in.nx,    &in.ny,    &in.nz};
  for (int i = 0; i < 12; ++i) {
    if (failed) *failed = i;
    *fields[i] = resmat::ReadNumber(resmat::Translate(kStressCaptions[i]), t[i]);
  }
  return in;
}

const StressTexts& StressDefaults() {
  static const StressTexts defaults = {"120", "55", "-85",   "-55",  "33",   "-75",
                                       "30",  "80", "62.04", "0.00", "0.00", "0.00"};
  return defaults;
}

namespace {

// The angles are turned in double: extended precision would change nothing that shows.
constexpr double kPi = static_cast<double>(resmat::kPi);

// The plane, read from the inputs alone (before any arithmetic that may fail):
// the unit cosines of the angles with the principal directions, or the normal
// vector, or the refusal's message.
struct PlaneCosines {
  bool fromAngles = false;
  double l = 0, m = 0, n = 0;  // of unit length
  std::string refusal;         // "" when the plane is given once and well
};

// Typed angles rarely give cosines of exactly unit length (30, 80, 62.04 give
// 0.99998); a sum further from 1 than this is a set of angles of no direction.
constexpr double kCosinesTolerance = 0.01;

PlaneCosines CosinesOf(const TriaxialStressInput& in) {
  PlaneCosines c;
  c.fromAngles = std::fabs(in.alfa) > 0 || std::fabs(in.beta) > 0 || std::fabs(in.gama) > 0;
  const bool vector = std::fabs(in.nx) > 0 || std::fabs(in.ny) > 0 || std::fabs(in.nz) > 0;
  if (c.fromAngles && vector) {
    c.refusal = PlaneGivenTwice();
  } else if (!c.fromAngles && !vector) {
    c.refusal = NoPlaneGiven();
  } else if (c.fromAngles) {
    // The angle and its cosine in double: extended precision would change
    // nothing that shows.
    const double l = std::cos(kPi * in.alfa / 180);
    const double m = std::cos(kPi * in.beta / 180);
    const double n = std::cos(kPi * in.gama / 180);
    const double sum = l * l + m * m + n * n;
    if (std::fabs(sum - 1) > kCosinesTolerance) {
      c.refusal = AnglesAreNotADirection(sum);
    } else {
      const double length = std::sqrt(sum);
      c.l = l / length;
      c.m = m / length;
      c.n = n / length;
    }
  }
  return c;
}

// Everything after the principal directions, in the arithmetic F. In double it
// is quick; where it meets a fault, the same steps in extended precision decide
// which fault the user sees and where (see ComputeTriaxialStress).
template <typename F>
void DerivedGroups(const TriaxialStressInput& in, const PlaneCosines& cosines,
                   TriaxialStressResult& r) {
  const F s1 = r.principal[0], s2 = r.principal[1], s3 = r.principal[2];
  // Shears come from the differences of the principal stresses, as von Mises
  // does: a hydrostatic state of any size has none.
  const F d12 = s1 - s2, d23 = s2 - s3, d13 = s1 - s3;
  r.sigmaOct = Stored((s1 + s2 + s3) / 3);
  r.tauOct = Stored(std::sqrt(d12 * d12 + d23 * d23 + d13 * d13) / 3);
  r.groupsDone = 5;

  if (!cosines.refusal.empty()) {
    // Left empty; the other groups do not depend on it.
  } else if (cosines.fromAngles) {
    // The weights of the principal stresses sum to one, so the stresses are
    // written from their differences: free of cancellation, and a hydrostatic
    // state gives its pressure and no shear on every plane.
    const F l = cosines.l, m = cosines.m, n = cosines.n;
    const F w1 = l * l, w2 = m * m, w3 = n * n;
    r.planeSigma = Stored(s2 + w1 * d12 - w3 * d23);
    r.planeTau = Stored(std::sqrt(w1 * w2 * d12 * d12 + w2 * w3 * d23 * d23 + w1 * w3 * d13 * d13));
  } else {
    // The normal vector is a direction of any length (not zero: refused above).
    const auto [nx, ny, nz] = *UnitVector<F>(in.nx, in.ny, in.nz);
    const Vector3<F> normal{nx, ny, nz};
    const F sx = in.sigmaX;
    const Vector3<F> p =
        ShiftedProduct<F>(sx, in.sigmaY, in.sigmaZ, in.tauXY, in.tauYZ, in.tauZX, normal);
    r.planeSigma = Stored(sx + Dot(p, normal));
    r.planeTau = Stored(LengthOfCross(normal, p));
  }
  r.planeRefusal = cosines.refusal;
  r.groupsDone = 6;

  r.i1 = Stored(s1 + s2 + s3);
  r.i2 = Stored(s1 * s2 + s2 * s3 + s3 * s1);
  r.i3 = Stored(s1 * s2 * s3);
  r.groupsDone = 7;

  const F oct = r.sigmaOct;
  const F dx = Stored(in.sigmaX - oct);
  const F dy = Stored(in.sigmaY - oct);
  const F dz = Stored(in.sigmaZ - oct);
  r.deviator = {static_cast<double>(dx), static_cast<double>(dy), static_cast<double>(dz)};
  r.groupsDone = 8;

  const F txy = in.tauXY, tyz = in.tauYZ, tzx = in.tauZX;
  r.j1 = Stored(dx + dy + dz);
  r.j2 = Stored(dx * dy + dy * dz + dz * dx - txy * txy - tzx * tzx - tyz * tyz);
  r.j3 =
      Stored(dx * dy * dz - dz * txy * txy - dy * tzx * tzx - dx * tyz * tyz + 2 * txy * tzx * tyz);
  r.groupsDone = 9;
}

}  // namespace

void ComputeTriaxialStress(const TriaxialStressInput& in, TriaxialStressResult& r) {
  r.groupsDone = 0;
  r.planeRefusal.clear();
  const PlaneCosines cosines = CosinesOf(in);
  SolvePrincipalGroups({in.sigmaX, in.sigmaY, in.sigmaZ, in.tauXY, in.tauYZ, in.tauZX}, r);
  try {
    DerivedGroups<double>(in, cosines, r);
  } catch (const resmat::MathFault&) {
    // Extended precision is the reference: it overflows later than double and
    // rounds less, so it alone says whether and where the calculation fails.
    r.groupsDone = 4;
    try {
      DerivedGroups<long double>(in, cosines, r);
    } catch (const resmat::MathFault&) {
      // A refused plane comes first in writing order: it is what the user
      // mends first.
      if (r.groupsDone < 6 || r.planeRefusal.empty()) throw;
    }
  }
  if (!r.planeRefusal.empty()) throw resmat::InputFault(r.planeRefusal);
}

resmat::ResultTexts StressResultTexts(const TriaxialStressResult& r) {
  resmat::ResultTexts out;
  PutStressResults(out, r, true);
  return out;
}

void PutStressResults(resmat::ResultTexts& out, const TriaxialStressResult& r, bool texts) {
  // Each result against the size of the state's values to its own power:
  // J1 of a deviator, I2 of a uniaxial state are rounding noise beside them.
  const double s1 = StateScale(r.principal), s2 = s1 * s1, s3 = s2 * s1;
  auto put = [&out, texts](const char* key, double v, double scale) {
    PutResultText(out, key, v, scale, texts);
  };
  const int done = r.groupsDone;
  PutPrincipalTexts(out, done, {"sigma1", "sigma2", "sigma3"}, r.principal, r.cosines, texts);
  if (done >= 5) {
    put("sigmaoct", r.sigmaOct, s1);
    put("tauoct", r.tauOct, s1);
  }
  if (done >= 6 && r.planeRefusal.empty()) {
    put("sigma", r.planeSigma, s1);
    put("tau", r.planeTau, s1);
  }
  if (done >= 7) {
    put("I1", r.i1, s1);
    put("I2", r.i2, s2);
    put("I3", r.i3, s3);
  }
  if (done >= 8) {
    put("devx", r.deviator[0], s1);
    put("devy", r.deviator[1], s1);
    put("devz", r.deviator[2], s1);
  }
  if (done >= 9) {
    put("J1", r.j1, s1);
    put("J2", r.j2, s2);
    put("J3", r.j3, s3);
  }
}

}  // namespace triax
