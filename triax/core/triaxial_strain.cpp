#include "triax/core/triaxial_strain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "triax/core/input_faults.h"
#include "triax/core/plane_components.h"
#include "triax/core/principal_groups.h"
#include "triax/core/stored.h"
#include "triax/core/unit_vector.h"

namespace triax {

TriaxialStrainInput ReadStrainInput(const StrainTexts& t, int* failed) {
  TriaxialStrainInput in;
  double* fields[12] = {&in.epsX, &in.epsY, &in.epsZ, &in.gamaXY, &in.gamaYZ, &in.gamaXZ,
                        &in.nx,   &in.ny,   &in.nz,   &in.tx,     &in.ty,     &in.tz};
  constexpr int kReadingOrder[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, kTx, kTz, kTy};
  for (int i : kReadingOrder) {
    if (failed) *failed = i;
    *fields[i] = resmat::ReadNumber(resmat::Translate(kStrainCaptions[i]), t[i]);
  }
  return in;
}

const StrainTexts& StrainDefaults() {
  static const StrainTexts defaults = {"-2",     "3",       "4",      "1",      "2",      "-1",
                                       "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};
  return defaults;
}

namespace {

// The normal and the tangent, read from the inputs alone (before any
// arithmetic that may fail): unit vectors, or the refusal's message.
struct PlaneVectors {
  Vector3<double> normal{}, tangent{};
  std::string refusal;
};

// Typed unit vectors are rounded (0.7071): a tangent whose cosine with the
// normal is within this is taken as perpendicular to it.
constexpr double kPerpendicularTolerance = 0.001;

PlaneVectors VectorsOf(const TriaxialStrainInput& in) {
  PlaneVectors v;
  const auto normal = UnitVector<double>(in.nx, in.ny, in.nz);
  const auto tangent = UnitVector<double>(in.tx, in.ty, in.tz);
  if (!normal) {
    v.refusal = ZeroVersor('n');
    return v;
  }
  if (!tangent) {
    v.refusal = ZeroVersor('t');
    return v;
  }
  const double cosine = std::clamp(Dot(*normal, *tangent), -1.0, 1.0);
  if (std::fabs(cosine) > kPerpendicularTolerance) {
    v.refusal = TangentNotPerpendicular(std::acos(cosine) * 180 / std::numbers::pi);
    return v;
  }
  // The shear strain is that between the normal and a direction of the plane:
  // the tangent loses its small part along the normal, so that a hydrostatic
  // state shows no shear for a tangent typed with four decimals.
  const Vector3<double>& n = *normal;
  const Vector3<double>& t = *tangent;
  v.normal = n;
  v.tangent = *UnitVector<double>(t[0] - cosine * n[0], t[1] - cosine * n[1], t[2] - cosine * n[2]);
  return v;
}

// Everything after the principal directions, in the arithmetic F (see the
// stress calculation: double first, extended precision where that fails).
template <typename F>
void DerivedGroups(const TriaxialStrainInput& in, const PlaneVectors& vectors,
                   TriaxialStrainResult& r) {
  const F e1 = r.principal[0], e2 = r.principal[1], e3 = r.principal[2];
  // From the differences of the principal strains: a hydrostatic state of any
  // size has no octahedral shear.
  const F d12 = e1 - e2, d23 = e2 - e3, d13 = e1 - e3;
  r.epsOct = Stored((e1 + e2 + e3) / 3);
  r.gamaOct = Stored(2 * std::sqrt(d12 * d12 + d23 * d23 + d13 * d13) / 3);
  r.groupsDone = 5;

  if (vectors.refusal.empty()) {
    const Vector3<F> n{vectors.normal[0], vectors.normal[1], vectors.normal[2]};
    const Vector3<F> t{vectors.tangent[0], vectors.tangent[1], vectors.tangent[2]};
    const F ex = in.epsX;
    // The tensor's shear components are half the engineering ones.
    const F half = 0.5;
    const Vector3<F> p = ShiftedProduct<F>(ex, in.epsY, in.epsZ, half * in.gamaXY, half * in.gamaYZ,
                                           half * in.gamaXZ, n);
    r.planeEps = Stored(ex + Dot(p, n));
    r.planeGama = Stored(2 * Dot(p, t));
  }
  r.planeRefusal = vectors.refusal;
  r.groupsDone = 6;

  r.j1 = Stored(e1 + e2 + e3);
  r.j2 = Stored(e1 * e2 + e2 * e3 + e3 * e1);
  r.j3 = Stored(e1 * e2 * e3);
  r.groupsDone = 7;
}

}  // namespace

void ComputeTriaxialStrain(const TriaxialStrainInput& in, TriaxialStrainResult& r) {
  r.groupsDone = 0;
  r.planeRefusal.clear();
  const PlaneVectors vectors = VectorsOf(in);
  // The tensor's shear components are half the engineering ones.
  SolvePrincipalGroups({in.epsX, in.epsY, in.epsZ, in.gamaXY / 2, in.gamaYZ / 2, in.gamaXZ / 2}, r);
  try {
    DerivedGroups<double>(in, vectors, r);
  } catch (const resmat::MathFault&) {
    r.groupsDone = 4;
    try {
      DerivedGroups<long double>(in, vectors, r);
    } catch (const resmat::MathFault&) {
      // A refused plane comes first in writing order.
      if (r.groupsDone < 6 || r.planeRefusal.empty()) throw;
    }
  }
  if (!r.planeRefusal.empty()) throw resmat::InputFault(r.planeRefusal);
}

resmat::ResultTexts StrainResultTexts(const TriaxialStrainResult& r) {
  resmat::ResultTexts out;
  PutStrainResults(out, r, true);
  return out;
}

void PutStrainResults(resmat::ResultTexts& out, const TriaxialStrainResult& r, bool texts) {
  // Each result against the size of the state's values to its own power:
  // J1 of a deviator, I2 of a uniaxial state are rounding noise beside them.
  const double s1 = StateScale(r.principal), s2 = s1 * s1, s3 = s2 * s1;
  auto put = [&out, texts](const char* key, double v, double scale) {
    PutResultText(out, key, v, scale, texts);
  };
  const int done = r.groupsDone;
  PutPrincipalTexts(out, done, {"eps1", "eps2", "eps3"}, r.principal, r.cosines, texts);
  if (done >= 5) {
    put("epsoct", r.epsOct, s1);
    put("gamaoct", r.gamaOct, s1);
  }
  if (done >= 6 && r.planeRefusal.empty()) {
    put("epsilon", r.planeEps, s1);
    put("gama", r.planeGama, s1);
  }
  if (done >= 7) {
    put("J1", r.j1, s1);
    put("J2", r.j2, s2);
    put("J3", r.j3, s3);
  }
}

}  // namespace triax
