/*
 * Writes the step-by-step working of a triaxial stress calculation into a resmat::Working with the
 * numbers a finished TriaxialStressResult kept. Every symbol and formula lives in one
 * StressFormulas built on first use by Formulas(), and AddTriaxialStressSteps only substitutes
 * values into them. It records the twelve givens with their typed texts, then adds the groups in
 * writing order, returning at the first group that groupsDone did not reach. The plane's steps
 * follow whichever way the plane was given, by angles or by normal, recomputing its direction in
 * double as CosinesOf does. A refused plane adds no steps, while the invariants and the deviator
 * still follow.
 */
#include "triax/core/triaxial_stress_working.h"

#include <cmath>
#include <optional>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "common/core/stored.h"
#include "triax/core/principal_groups.h"
#include "triax/core/principal_working.h"
#include "triax/core/unit_vector.h"

namespace triax {

using resmat::Call;
using resmat::Expr;
using resmat::Function;

namespace {

Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

// As the calculation turns the angles: in double.
constexpr double kPi = static_cast<double>(resmat::kPi);

using Three = std::array<Expr, 3>;

// Every symbol and formula of the working. They are the same for every state:
// made once, each working only substitutes its numbers into them.
struct StressFormulas {
  Expr sx = Sym("σ", "x"), sy = Sym("σ", "y"), sz = Sym("σ", "z");
  Expr txy = Sym("τ", "xy"), tyz = Sym("τ", "yz"), tzx = Sym("τ", "zx");
  Three s = {Sym("σ", "1"), Sym("σ", "2"), Sym("σ", "3")};
  Expr two = Expr::Integer(2), three = Expr::Integer(3);
  Three angle = {Sym("α"), Sym("β"), Sym("γ")};
  Three given = {Sym("n", "x"), Sym("n", "y"), Sym("n", "z")};
  // In the order of the typed texts and of TriaxialStressInput's fields, so the loop over k pairs
  // each symbol with its value by index.
  std::array<Expr, 12> inputs = {sx,       sy,       sz,       txy,      tyz,      tzx,
                                 angle[0], angle[1], angle[2], given[0], given[1], given[2]};
  // Principal stresses keyed sigma1 to sigma3, the same keys PutStressResults writes.
  PrincipalFormulas principal{{{sx, sy, sz, txy, tyz, tzx}, s, {"sigma1", "sigma2", "sigma3"}}};

  Expr sigmaOct = Sym("σ", "oct"), tauOct = Sym("τ", "oct");
  // Both octahedral formulas mirror DerivedGroups: from the principal stresses, with the shear
  // from their differences.
  Expr sigmaOctFormula = (s[0] + s[1] + s[2]) / three;
  Expr tauOctFormula =
      Sqrt(Pow(s[0] - s[1], two) + Pow(s[1] - s[2], two) + Pow(s[0] - s[2], two)) / three;

  Expr sn = Sym("σ", "n"), tn = Sym("τ", "n");
  // The unit direction shared by both plane routes: the angles and the normal each end in l, m, n,
  // which the plane formulas then use.
  Three u = {Sym("l"), Sym("m"), Sym("n")};
  // The plane by its angles: their cosines, made one direction.
  Three raw = {Sym("c", "α"), Sym("c", "β"), Sym("c", "γ")};
  Three rawFormulas = {Call(Function::Cos, {angle[0]}), Call(Function::Cos, {angle[1]}),
                       Call(Function::Cos, {angle[2]})};
  Expr rawLength = Sym("|c|");
  Expr rawLengthFormula = Sqrt(Pow(raw[0], two) + Pow(raw[1], two) + Pow(raw[2], two));
  // Divides by |c|, which is near 1, because the calculation refuses sums of squares more than
  // 0.01 from 1.
  Three fromRaw = {raw[0] / rawLength, raw[1] / rawLength, raw[2] / rawLength};
  // Written from the differences of the principal stresses, free of
  // cancellation; the textbook's σ1·l² + σ2·m² + σ3·n² is the same sum.
  Expr sigmaByAngles = s[1] + Pow(u[0], two) * (s[0] - s[1]) - Pow(u[2], two) * (s[1] - s[2]);
  // Each term pairs two weights with the square of a principal difference, so a hydrostatic state
  // gives τn = 0 on every plane.
  Expr tauByAngles = Sqrt(Pow(u[0], two) * Pow(u[1], two) * Pow(s[0] - s[1], two) +
                          Pow(u[1], two) * Pow(u[2], two) * Pow(s[1] - s[2], two) +
                          Pow(u[0], two) * Pow(u[2], two) * Pow(s[0] - s[2], two));
  // The plane by its normal, made unit; the stress vector less σx·n, whose
  // components need no cancellation.
  Expr givenLength = Sym("|n|");
  Expr givenLengthFormula = Sqrt(Pow(given[0], two) + Pow(given[1], two) + Pow(given[2], two));
  // Divides by |n|, never zero here, because an all-zero normal with all-zero angles is refused as
  // no plane.
  Three fromGiven = {given[0] / givenLength, given[1] / givenLength, given[2] / givenLength};
  Three p = {Sym("p", "x"), Sym("p", "y"), Sym("p", "z")};
  // Row j of the stress tensor times u, with σx taken off the diagonal; the first row's diagonal
  // term then vanishes.
  Three pFormulas = {txy * u[1] + tzx * u[2], txy* u[0] + (sy - sx) * u[1] + tyz* u[2],
                     tzx* u[0] + tyz* u[1] + (sz - sx) * u[2]};
  Expr sigmaByNormal = sx + p[0] * u[0] + p[1] * u[1] + p[2] * u[2];
  // |u × p| is the shear: u × (σx·u + p) equals u × p because u × u is zero, so no subtraction of
  // σn is needed.
  Expr tauByNormal =
      Sqrt(Pow(u[1] * p[2] - u[2] * p[1], two) + Pow(u[2] * p[0] - u[0] * p[2], two) +
           Pow(u[0] * p[1] - u[1] * p[0], two));

  Three i = {Sym("I", "1"), Sym("I", "2"), Sym("I", "3")};
  Three iFormulas = {s[0] + s[1] + s[2], s[0] * s[1] + s[1] * s[2] + s[2] * s[0],
                     s[0] * s[1] * s[2]};
  // Puts each σ1, σ2, σ3 into the characteristic equation with I1, I2, I3.
  RootChecks roots{s, i};

  Three d = {Sym("s", "x"), Sym("s", "y"), Sym("s", "z")};
  // Written with the σoct symbol, not its formula, so each step refers to the octahedral step
  // already shown.
  Three dFormulas = {sx - sigmaOct, sy - sigmaOct, sz - sigmaOct};
  Three j = {Sym("J", "1"), Sym("J", "2"), Sym("J", "3")};
  // J2 is the sum of the deviator's principal 2×2 minors and J3 its determinant, in the same terms
  // as DerivedGroups.
  Three jFormulas = {
      d[0] + d[1] + d[2],
      d[0] * d[1] + d[1] * d[2] + d[2] * d[0] - Pow(txy, two) - Pow(tzx, two) - Pow(tyz, two),
      d[0] * d[1] * d[2] - d[2] * Pow(txy, two) - d[1] * Pow(tzx, two) - d[0] * Pow(tyz, two) +
          two* txy* tzx* tyz};
};

// A function-local static: built on the first call and then shared by every working.
const StressFormulas& Formulas() {
  static const StressFormulas formulas;
  return formulas;
}

}  // namespace

void AddTriaxialStressSteps(resmat::Working& w, const TriaxialStressInput& in,
                            const std::array<std::string, 12>& typed,
                            const TriaxialStressResult& r) {
  const StressFormulas& F = Formulas();
  const double inputs[12] = {in.sigmaX, in.sigmaY, in.sigmaZ, in.tauXY, in.tauYZ, in.tauZX,
                             in.alfa,   in.beta,   in.gama,   in.nx,    in.ny,    in.nz};
  // The givens are written before any group check, so a working that stops at groupsDone 0 still
  // shows what was typed.
  for (int k = 0; k < 12; ++k) w.Given(F.inputs[k], inputs[k], typed[k]);
  const int done = r.groupsDone;
  if (done < 1) return;

  // As in PutStressResults: results are formatted against the principal stresses' size to their
  // own power, and cosines and lengths use 1.
  const double scale = StateScale(r.principal);
  const auto f = [scale](double v) { return resmat::FormatResult(v, scale); };
  const auto f2 = [scale](double v) { return resmat::FormatResult(v, scale * scale); };
  const auto f3 = [scale](double v) { return resmat::FormatResult(v, scale * scale * scale); };
  const auto unit = [](double v) { return resmat::FormatResult(v, 1); };
  AddPrincipalSteps(
      w, F.principal, r.principal, r.cosines, done, f,
      resmat::Translate("As tensões principais são as raízes da equação característica "
                        "σ³ − I1·σ² + I2·σ − I3 = 0, em ordem decrescente; o programa a resolve "
                        "sobre o desviador, pela solução trigonométrica da cúbica (a verificação "
                        "vem com os invariantes):"));
  // Groups 2 to 4, the principal directions, are handled inside AddPrincipalSteps by `done`.
  if (done < 5) return;

  w.Add("sigmaoct", F.sigmaOct, F.sigmaOctFormula, r.sigmaOct, f(r.sigmaOct),
        resmat::Translate("As tensões octaédricas:"));
  w.Add("tauoct", F.tauOct, F.tauOctFormula, r.tauOct, f(r.tauOct));
  if (done < 6) return;

  // With an empty refusal, the plane was given exactly one way, which the dereference below relies
  // on.
  if (r.planeRefusal.empty()) {
    const char* unitKeys[3] = {"l", "m", "n"};
    // The same choice as CosinesOf (any nonzero angle), so the working follows the route the
    // calculation took.
    const bool fromAngles = in.alfa != 0 || in.beta != 0 || in.gama != 0;
    if (fromAngles) {
      // The cosines of the typed angles, made one direction.
      const double c[3] = {std::cos(kPi * in.alfa / 180), std::cos(kPi * in.beta / 180),
                           std::cos(kPi * in.gama / 180)};
      // For the default angles 30, 80, 62.04, the sum is about 0.99998 and |c| ≈ 0.99999.
      const double sum = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
      const char* rawKeys[3] = {"cos.alfa", "cos.beta", "cos.gama"};
      for (int k = 0; k < 3; ++k)
        w.Add(rawKeys[k], F.raw[k], F.rawFormulas[k], c[k], unit(c[k]),
              k == 0 ? resmat::Translate("A normal do plano pelos ângulos com as direções "
                                         "principais 1, 2, 3, feita unitária:")
                     : std::string());
      w.Add("length", F.rawLength, F.rawLengthFormula, std::sqrt(sum), unit(std::sqrt(sum)));
      for (int k = 0; k < 3; ++k) {
        // The same division CosinesOf makes, so l, m, n match the calculation's.
        const double v = c[k] / std::sqrt(sum);
        w.Add(unitKeys[k], F.u[k], F.fromRaw[k], v, unit(v));
      }
      w.Add("sigma", F.sn, F.sigmaByAngles, r.planeSigma, f(r.planeSigma),
            resmat::Translate("As tensões no plano, das diferenças das tensões principais "
                              "(σn = σ1·l² + σ2·m² + σ3·n², escrita sem cancelamento):"));
      w.Add("tau", F.tn, F.tauByAngles, r.planeTau, f(r.planeTau));
    } else {
      const auto normal = *UnitVector<double>(in.nx, in.ny, in.nz);
      const double length = std::sqrt(in.nx * in.nx + in.ny * in.ny + in.nz * in.nz);
      w.Add("length", F.givenLength, F.givenLengthFormula, length, unit(length),
            resmat::Translate("A normal do plano pelo vetor dado, feita unitária:"));
      for (int k = 0; k < 3; ++k)
        w.Add(unitKeys[k], F.u[k], F.fromGiven[k], normal[k], unit(normal[k]));
      // The same row products as pFormulas, with l, m, n from the unit normal.
      const double p[3] = {
          normal[1] * in.tauXY + normal[2] * in.tauZX,
          normal[0] * in.tauXY + normal[1] * (in.sigmaY - in.sigmaX) + normal[2] * in.tauYZ,
          normal[0] * in.tauZX + normal[1] * in.tauYZ + normal[2] * (in.sigmaZ - in.sigmaX)};
      const char* pKeys[3] = {"px", "py", "pz"};
      for (int k = 0; k < 3; ++k)
        w.Add(pKeys[k], F.p[k], F.pFormulas[k], p[k], f(p[k]),
              k == 0 ? resmat::Translate("O vetor tensão no plano menos σx·(l, m, n):")
                     : std::string());
      w.Add("sigma", F.sn, F.sigmaByNormal, r.planeSigma, f(r.planeSigma),
            resmat::Translate("As tensões no plano:"));
      w.Add("tau", F.tn, F.tauByNormal, r.planeTau, f(r.planeTau));
    }
  }
  if (done < 7) return;

  // From the principal stresses; the caption adds the equivalent forms in σx … τzx.
  w.Add("I1", F.i[0], F.iFormulas[0], r.i1, f(r.i1),
        resmat::Translate("Os invariantes, das tensões principais (os mesmos de I1 = σx + σy + "
                          "σz, I2 = σx·σy + σy·σz + σz·σx − τxy² − τyz² − τzx², I3 = det σ):"));
  w.Add("I2", F.i[1], F.iFormulas[1], r.i2, f2(r.i2));
  w.Add("I3", F.i[2], F.iFormulas[2], r.i3, f3(r.i3));
  // After the invariants, because the checks substitute I1, I2, I3 already shown.
  AddRootChecks(w, F.roots,
                resmat::Translate("Cada tensão principal é raiz da equação característica:"));
  if (done < 8) return;

  const char* devKeys[3] = {"devx", "devy", "devz"};
  // Only the normal components: the shears of the deviator equal those of the state.
  for (int k = 0; k < 3; ++k)
    w.Add(
        devKeys[k], F.d[k], F.dFormulas[k], r.deviator[k], f(r.deviator[k]),
        k == 0 ? resmat::Translate("O desviador: as tensões normais menos σoct.") : std::string());
  if (done < 9) return;

  // The invariants of the deviator, shown only once group 9 finished; J1 is rounding noise beside
  // the scale.
  w.Add("J1", F.j[0], F.jFormulas[0], r.j1, f(r.j1),
        resmat::Translate("Os invariantes do desviador; J2 é a soma dos seus menores principais "
                          "(o oposto de ½·sij·sij de outros livros), por isso negativo ou zero:"));
  w.Add("J2", F.j[1], F.jFormulas[1], r.j2, f2(r.j2));
  w.Add("J3", F.j[2], F.jFormulas[2], r.j3, f3(r.j3));
}

}  // namespace triax
