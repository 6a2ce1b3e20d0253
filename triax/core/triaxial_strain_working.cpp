/*
 * Writes the step-by-step working of a triaxial strain calculation into a resmat::Working, using
 * the numbers a finished TriaxialStrainResult kept instead of calculating its results again.
 * AddTriaxialStrainSteps first records the twelve given values with their typed texts. It then
 * adds steps group by group and returns at the first group that groupsDone says was not finished,
 * so the working never shows a step the calculation did not reach. The principal strains and the
 * characteristic-equation checks come from shared helpers fed with strain symbols. The plane's
 * unit vectors are rebuilt here from the inputs by the same steps VectorsOf uses, and a refused
 * plane adds no steps but still lets the invariants follow.
 */
#include "triax/core/triaxial_strain_working.h"

#include <algorithm>
#include <cmath>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "triax/core/principal_groups.h"
#include "triax/core/principal_working.h"
#include "triax/core/unit_vector.h"

namespace triax {

using resmat::Expr;

namespace {

// The index defaults to empty, giving a plain symbol such as |n| or l.
Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

}  // namespace

// `r` must come from ComputeTriaxialStrain on the same `in`: the plane steps below take the unit
// vectors as given, relying on an empty planeRefusal to mean both vectors were nonzero.
void AddTriaxialStrainSteps(resmat::Working& w, const TriaxialStrainInput& in,
                            const std::array<std::string, 12>& typed,
                            const TriaxialStrainResult& r) {
  const Expr ex = Sym("ε", "x"), ey = Sym("ε", "y"), ez = Sym("ε", "z");
  const Expr gxy = Sym("γ", "xy"), gyz = Sym("γ", "yz"), gxz = Sym("γ", "xz");
  const Expr nxs = Sym("n", "x"), nys = Sym("n", "y"), nzs = Sym("n", "z");
  const Expr txs = Sym("t", "x"), tys = Sym("t", "y"), tzs = Sym("t", "z");
  const double inputs[12] = {in.epsX, in.epsY, in.epsZ, in.gamaXY, in.gamaYZ, in.gamaXZ,
                             in.nx,   in.ny,   in.nz,   in.tx,     in.ty,     in.tz};
  const Expr symbols[12] = {ex, ey, ez, gxy, gyz, gxz, nxs, nys, nzs, txs, tys, tzs};
  // The givens are written before any group check, so even a working that stops at groupsDone 0
  // shows what was typed.
  for (int i = 0; i < 12; ++i) w.Given(symbols[i], inputs[i], typed[i]);
  const int done = r.groupsDone;
  if (done < 1) return;

  // Results are formatted against the size of the principal strains, as PutStrainResults does. The
  // squared and cubed scales serve J2 and J3, and cosines and lengths use 1.
  const double scale = StateScale(r.principal);
  const auto f = [scale](double v) { return resmat::FormatResult(v, scale); };
  const auto f2 = [scale](double v) { return resmat::FormatResult(v, scale * scale); };
  const auto f3 = [scale](double v) { return resmat::FormatResult(v, scale * scale * scale); };
  const auto unit = [](double v) { return resmat::FormatResult(v, 1); };
  const Expr two = Expr::Integer(2), three = Expr::Integer(3);
  const Expr exy = Sym("ε", "xy"), eyz = Sym("ε", "yz"), exz = Sym("ε", "xz");
  // The principal formulas are written in the tensor's εxy, not γxy, so the halving gets steps of
  // its own; γxy = 1 shows εxy = 0.5.
  w.Add("epsxy", exy, gxy / two, in.gamaXY / 2, f(in.gamaXY / 2),
        resmat::Translate("O tensor das deformações tem por cisalhamentos a metade das "
                          "distorções:"));
  w.Add("epsyz", eyz, gyz / two, in.gamaYZ / 2, f(in.gamaYZ / 2));
  w.Add("epsxz", exz, gxz / two, in.gamaXZ / 2, f(in.gamaXZ / 2));
  const std::array<Expr, 3> e = {Sym("ε", "1"), Sym("ε", "2"), Sym("ε", "3")};
  // Static: it holds symbols only, so it is built on the first call and shared by every later
  // working.
  static const PrincipalFormulas principal(
      {{ex, ey, ez, exy, eyz, exz}, e, {"eps1", "eps2", "eps3"}});
  AddPrincipalSteps(
      w, principal, r.principal, r.cosines, done, f,
      resmat::Translate("As deformações principais são as raízes da equação característica "
                        "ε³ − J1·ε² + J2·ε − J3 = 0, em ordem decrescente; o programa a resolve "
                        "sobre o desviador, pela solução trigonométrica da cúbica (a verificação "
                        "vem com os invariantes):"));
  // Groups 2 to 4, the principal directions, are handled inside AddPrincipalSteps by the same
  // `done`.
  if (done < 5) return;

  w.Add("epsoct", Sym("ε", "oct"), (e[0] + e[1] + e[2]) / three, r.epsOct, f(r.epsOct),
        resmat::Translate("As deformações octaédricas:"));
  // γoct is twice the stress program's τoct form, written from the principal strains as
  // DerivedGroups computes it.
  w.Add("gamaoct", Sym("γ", "oct"),
        two * Sqrt(Pow(e[0] - e[1], two) + Pow(e[1] - e[2], two) + Pow(e[0] - e[2], two)) / three,
        r.gamaOct, f(r.gamaOct));
  if (done < 6) return;

  // An empty refusal means VectorsOf accepted both vectors as nonzero and the tangent as
  // perpendicular within 0.001, which the dereferences below rely on.
  if (r.planeRefusal.empty()) {
    const auto normal = *UnitVector<double>(in.nx, in.ny, in.nz);
    const auto typedTangent = *UnitVector<double>(in.tx, in.ty, in.tz);
    // Clamped exactly as in VectorsOf, so the corrected tangent shown is the one the calculation
    // used.
    const double cosine = std::clamp(
        normal[0] * typedTangent[0] + normal[1] * typedTangent[1] + normal[2] * typedTangent[2],
        -1.0, 1.0);
    // For n = (0, 0, 1) and t = (1, 0, 0.001): t0 ≈ (0.9999995, 0, 0.0009999995), the cosine ≈
    // 0.0009999995 is accepted, and the rest (0.9999995, 0, 0) becomes t = (1, 0, 0).
    const auto tangent = *UnitVector<double>(typedTangent[0] - cosine * normal[0],
                                             typedTangent[1] - cosine * normal[1],
                                             typedTangent[2] - cosine * normal[2]);
    const Expr nSize = Sym("|n|"), tSize = Sym("|t|");
    const Expr n[3] = {Sym("l"), Sym("m"), Sym("n")};
    const Expr t0[3] = {Sym("t", "x0"), Sym("t", "y0"), Sym("t", "z0")};
    const Expr t[3] = {Sym("t", "1"), Sym("t", "2"), Sym("t", "3")};
    const Expr given[3] = {nxs, nys, nzs}, givenT[3] = {txs, tys, tzs};
    // Shown as the divisors of the unit vectors; neither is zero here, since a zero vector is
    // refused.
    const double nLength = std::sqrt(in.nx * in.nx + in.ny * in.ny + in.nz * in.nz);
    const double tLength = std::sqrt(in.tx * in.tx + in.ty * in.ty + in.tz * in.tz);
    w.Add("length.n", nSize, Sqrt(Pow(nxs, two) + Pow(nys, two) + Pow(nzs, two)), nLength,
          unit(nLength), resmat::Translate("Os versores n e t, feitos unitários:"));
    const char* nKeys[3] = {"l", "m", "n"};
    for (int j = 0; j < 3; ++j) w.Add(nKeys[j], n[j], given[j] / nSize, normal[j], unit(normal[j]));
    w.Add("length.t", tSize, Sqrt(Pow(txs, two) + Pow(tys, two) + Pow(tzs, two)), tLength,
          unit(tLength));
    const char* t0Keys[3] = {"tx0", "ty0", "tz0"};
    for (int j = 0; j < 3; ++j)
      w.Add(t0Keys[j], t0[j], givenT[j] / tSize, typedTangent[j], unit(typedTangent[j]));
    const Expr c = Sym("n·t");
    // Shown even when it is 0, so the user sees that the typed tangent needed no correction.
    w.Add("cos.nt", c, n[0] * t0[0] + n[1] * t0[1] + n[2] * t0[2], cosine, unit(cosine),
          resmat::Translate("t perde a pequena parte ao longo de n que o arredondamento dos "
                            "valores digitados deixa, e é feito unitário de novo:"));
    const Expr rest[3] = {Sym("t", "x1"), Sym("t", "y1"), Sym("t", "z1")};
    const char* restKeys[3] = {"tx1", "ty1", "tz1"};
    // Kept so that |t1| below is computed from exactly the components shown.
    double restValues[3];
    for (int j = 0; j < 3; ++j) {
      restValues[j] = typedTangent[j] - cosine * normal[j];
      w.Add(restKeys[j], rest[j], t0[j] - c * n[j], restValues[j], unit(restValues[j]));
    }
    const Expr restSize = Sym("|t1|");
    const double restLength =
        std::sqrt(restValues[0] * restValues[0] + restValues[1] * restValues[1] +
                  restValues[2] * restValues[2]);
    w.Add("length.t1", restSize, Sqrt(Pow(rest[0], two) + Pow(rest[1], two) + Pow(rest[2], two)),
          restLength, unit(restLength));
    const char* tKeys[3] = {"t1", "t2", "t3"};
    for (int j = 0; j < 3; ++j)
      w.Add(tKeys[j], t[j], rest[j] / restSize, tangent[j], unit(tangent[j]));
    // The strain vector on the plane less εx·n, free of cancellation.
    const Expr p[3] = {Sym("p", "x"), Sym("p", "y"), Sym("p", "z")};
    // The same halves the calculation passes to ShiftedProduct.
    const double hxy = in.gamaXY / 2, hyz = in.gamaYZ / 2, hxz = in.gamaXZ / 2;
    // pv[j] is row j of the strain tensor times n, with εx taken off the diagonal. For εx = εy =
    // εz = 2 with no shears, p = 0 and εn = 2 with no rounding.
    const double pv[3] = {normal[1] * hxy + normal[2] * hxz,
                          normal[0] * hxy + normal[1] * (in.epsY - in.epsX) + normal[2] * hyz,
                          normal[0] * hxz + normal[1] * hyz + normal[2] * (in.epsZ - in.epsX)};
    w.Add("px", p[0], exy * n[1] + exz * n[2], pv[0], f(pv[0]),
          resmat::Translate("O vetor deformação no plano menos εx·n:"));
    w.Add("py", p[1], exy * n[0] + (ey - ex) * n[1] + eyz * n[2], pv[1], f(pv[1]));
    w.Add("pz", p[2], exz * n[0] + eyz * n[1] + (ez - ex) * n[2], pv[2], f(pv[2]));
    // εx comes back as εx·(n·n) = εx, since n is unit. The full strain vector is εx·n + p, and t ⟂
    // n leaves only 2·p·t for γnt.
    w.Add("epsilon", Sym("ε", "n"), ex + p[0] * n[0] + p[1] * n[1] + p[2] * n[2], r.planeEps,
          f(r.planeEps), resmat::Translate("A deformação na direção n e a distorção entre n e t:"));
    w.Add("gama", Sym("γ", "nt"), two * (p[0] * t[0] + p[1] * t[1] + p[2] * t[2]), r.planeGama,
          f(r.planeGama));
  }
  // The invariants follow whether or not the plane was refused, as the calculation still finishes
  // group 7.
  if (done < 7) return;

  const std::array<Expr, 3> j = {Sym("J", "1"), Sym("J", "2"), Sym("J", "3")};
  w.Add("J1", j[0], e[0] + e[1] + e[2], r.j1, f(r.j1),
        resmat::Translate("Os invariantes, das deformações principais:"));
  w.Add("J2", j[1], e[0] * e[1] + e[1] * e[2] + e[2] * e[0], r.j2, f2(r.j2));
  w.Add("J3", j[2], e[0] * e[1] * e[2], r.j3, f3(r.j3));
  // Static for the same reason as `principal`: symbols only, built once.
  static const RootChecks roots(e, j);
  AddRootChecks(w, roots,
                resmat::Translate("Cada deformação principal é raiz da equação característica:"));
}

}  // namespace triax
