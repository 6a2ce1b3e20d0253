#include "triax/core/triaxial_strain.h"

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "triax/core/input_faults.h"
#include "triax/core/principal_groups.h"
#include "triax/core/stored.h"
#include "triax/core/unit_vector.h"

namespace triax {

TriaxialStrainInput ReadStrainInput(const StrainTexts& t) {
  TriaxialStrainInput in;
  double* fields[12] = {&in.epsX, &in.epsY, &in.epsZ, &in.gamaXY, &in.gamaYZ, &in.gamaXZ,
                        &in.nx,   &in.ny,   &in.nz,   &in.tx,     &in.ty,     &in.tz};
  constexpr int kReadingOrder[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, kTx, kTz, kTy};
  for (int i : kReadingOrder)
    *fields[i] = resmat::ReadNumber(resmat::Translate(kStrainCaptions[i]), t[i]);
  return in;
}

const StrainTexts& StrainDefaults() {
  static const StrainTexts defaults = {"-2",     "3",       "4",      "1",      "2",   "-1",
                                       "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};
  return defaults;
}

namespace {

// Everything after the principal directions, in the arithmetic F (see the
// stress calculation: double first, extended precision where that fails).
template <typename F>
void DerivedGroups(const TriaxialStrainInput& in, TriaxialStrainResult& r) {
  const F e1 = r.principal[0], e2 = r.principal[1], e3 = r.principal[2];
  r.epsOct = Stored((e1 + e2 + e3) / 3);
  const F meanSquare = (e1 * e1 + e2 * e2 + e3 * e3) / 3;
  const F oct = r.epsOct;
  r.gamaOct = Stored(2 * SquareRootOfRounded(meanSquare - oct * oct, meanSquare));
  r.groupsDone = 5;

  // The boxes ask for unit vectors; typed ones are seldom exactly unit length,
  // so each is taken as a direction. Their angle is left as typed.
  const auto normal = UnitVector<F>(in.nx, in.ny, in.nz);
  if (!normal) ThrowZeroVersor('n');
  const auto tangent = UnitVector<F>(in.tx, in.ty, in.tz);
  if (!tangent) ThrowZeroVersor('t');
  const F ex = in.epsX, ey = in.epsY, ez = in.epsZ;
  const F gxy = in.gamaXY, gyz = in.gamaYZ, gzx = in.gamaXZ;
  const auto [nx, ny, nz] = *normal;
  const auto [tx, ty, tz] = *tangent;
  const F half = 0.5;
  r.planeEps = Stored(ex * nx * nx + ey * ny * ny + ez * nz * nz + gxy * nx * ny +
                      gyz * ny * nz + gzx * nz * nx);
  r.planeGama = Stored(2 * (ex * nx * tx + ey * ny * ty + ez * nz * tz +
                            half * gxy * (nx * ty + ny * tx) + half * gyz * (ny * tz + nz * ty) +
                            half * gzx * (nx * tz + nz * tx)));
  r.groupsDone = 6;

  r.j1 = Stored(e1 + e2 + e3);
  r.j2 = Stored(e1 * e2 + e2 * e3 + e3 * e1);
  r.j3 = Stored(e1 * e2 * e3);
  r.groupsDone = 7;
}

}  // namespace

void ComputeTriaxialStrain(const TriaxialStrainInput& in, TriaxialStrainResult& r) {
  r.groupsDone = 0;
  // The tensor's shear components are half the engineering ones.
  SolvePrincipalGroups({in.epsX, in.epsY, in.epsZ, in.gamaXY / 2, in.gamaYZ / 2, in.gamaXZ / 2}, r);
  try {
    DerivedGroups<double>(in, r);
  } catch (const resmat::MathFault&) {
    r.groupsDone = 4;
    DerivedGroups<long double>(in, r);
  }
}

resmat::ResultTexts StrainResultTexts(const TriaxialStrainResult& r) {
  resmat::ResultTexts out;
  auto put = [&out](const char* key, double v) { PutResultText(out, key, v); };
  const int done = r.groupsDone;
  PutPrincipalTexts(out, done, {"eps1", "eps2", "eps3"}, r.principal, r.cosines);
  if (done >= 5) {
    put("epsoct", r.epsOct);
    put("gamaoct", r.gamaOct);
  }
  if (done >= 6) {
    put("epsilon", r.planeEps);
    put("gama", r.planeGama);
  }
  if (done >= 7) {
    put("J1", r.j1);
    put("J2", r.j2);
    put("J3", r.j3);
  }
  return out;
}

}  // namespace triax
