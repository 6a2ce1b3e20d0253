/*
 * Reduces three strain-gauge readings to a plane state. The constructor refuses two gauges in the
 * same direction, or too close together, and inverts once the 3×3 system that gives each reading
 * from εm, εd and εxz. Solve applies that inverse to the readings and derives strains, principal
 * strains and θp. It then uses Hooke's law in plane stress to get stresses, principal stresses and
 * equivalent stresses. It reports through groupsDone how far it got and optionally records each
 * step in a resmat::Working. PutResults and Texts write only the groups that were completed.
 */
#include "planestate/core/gauge_rosette.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/core/stored.h"
#include "planestate/core/limits.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/plane_state_working.h"

namespace planestate {

using resmat::Divide;
using resmat::kPi;
using resmat::Stored;

// Each gauge letter is passed as a one-character view of the parameter, which lives until
// Translate returns.
std::string SameDirectionMessage(char first, char second) {
  return resmat::Translate(
      "Os extensômetros %1 e %2 estão na mesma direção (ângulos iguais a menos de 180 graus): "
      "as três leituras não determinam o estado plano.",
      {std::string_view(&first, 1), std::string_view(&second, 1)});
}

std::string CloseGaugesMessage(char first, char second, double condition) {
  return resmat::Translate(
      "Os extensômetros %1 e %2 estão próximos demais (número de condição %3, acima de "
      "1E+04): as três leituras não determinam o estado plano com precisão. Afaste os "
      "ângulos desses extensômetros.",
      {std::string_view(&first, 1), std::string_view(&second, 1),
       resmat::FormatFloat("0.0E+00", condition)});
}

GaugeRosette::GaugeRosette(double tetaA, double tetaB, double tetaC, StrainUnit unit)
    : unit_(unit) {
  using L = long double;
  const double angles[3] = {tetaA, tetaB, tetaC};
  const char names[3] = {'a', 'b', 'c'};
  // An exact multiple of 180° between two angles means one direction: for example, 30° and 210°
  // give a remainder of 0. Close but unequal angles are left to the condition check.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (std::remainder(static_cast<L>(angles[i]) - angles[j], 180.0L) == 0)
        throw resmat::InputFault(SameDirectionMessage(names[i], names[j]));
  // Reading k = εm + εd·cos 2θk − (γxz/2)·sin 2θk.
  L m[3][3];
  // Row k holds the coefficients of εm, εd and εxz in reading k. For example, θ = 45° gives 2θ =
  // 90° and the row (1, ≈0, −1).
  for (int k = 0; k < 3; ++k) {
    const L twoTeta = 2.0L * angles[k] * kPi / 180;
    m[k][0] = 1;
    m[k][1] = std::cos(twoTeta);
    m[k][2] = -std::sin(twoTeta);
  }
  // How much the readings' rounding is magnified in the strains: the
  // condition of the gauges' matrix, whose rows map (εx, εz, γxz) to a
  // reading, (cos²θ, sin²θ, −sinθ·cosθ). The rows are dependent only when two
  // gauges share a direction, and nearly so when two are close.
  L gauges[3][3];
  // cos²θ and sin²θ weight εx and εz, and −sinθ·cosθ weights γxz.
  for (int k = 0; k < 3; ++k) {
    const L teta = static_cast<L>(angles[k]) * kPi / 180;
    const L c = std::cos(teta), s = std::sin(teta);
    gauges[k][0] = c * c;
    gauges[k][1] = s * s;
    gauges[k][2] = -s * c;
  }
  const long double condition = ConditionNumber(gauges);
  // The negated comparison also throws for a NaN condition number.
  if (!(condition <= kWorstGaugeCondition)) {
    // Names the pair whose directions are closest modulo 180°. For example, angles 0°, 1° and 90°
    // give gaps of 1°, 90° and 89°, so gauges a and b are named.
    int first = 0, second = 1;
    long double closest = std::numeric_limits<long double>::infinity();
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) {
        const long double gap =
            std::fabs(std::remainder(static_cast<L>(angles[i]) - angles[j], 180.0L));
        if (gap < closest) closest = gap, first = i, second = j;
      }
    throw resmat::InputFault(
        CloseGaugesMessage(names[first], names[second], static_cast<double>(condition)));
  }
  // The cofactors of row 0, expanded along that row for the determinant. The condition check above
  // has already refused nearly singular gauges.
  const L c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  const L c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  const L c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  const L det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  // The inverse is the transposed cofactors over the determinant.
  const L cof[3][3] = {
      {c00, c01, c02},
      {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
       m[0][1] * m[2][0] - m[0][0] * m[2][1]},
      {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
       m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
  // inverse_ holds each cofactor transposed over the determinant and is then kept in double,
  // computed once per rosette for every Solve.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) inverse_[r][c] = static_cast<double>(cof[c][r] / det);
}

namespace {

using resmat::Call;
using resmat::Expr;
using resmat::Function;

// A symbol with an optional index, for the working's expressions.
Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

// The three gauges' equations and their solution through the inverse taken
// once: εm, εd and εxz = γxz/2 are sums of the readings.
void AddSolutionSteps(resmat::Working& w, const std::array<std::array<double, 3>, 3>& inverse,
                      const double solved[3], double strainScale) {
  const Expr two = Expr::Integer(2);
  const Expr unknowns[3] = {Sym("ε", "m"), Sym("ε", "d"), Sym("ε", "xz")};
  const char* gauges[3] = {"a", "b", "c"};
  const char* keys[3] = {"epsm", "epsd", "epsxz"};
  // One equation per gauge, with the explanation only before the first, gauge a.
  for (int k = 0; k < 3; ++k) {
    const Expr twoTheta = two * Sym("θ", gauges[k]);
    w.AddEquation(std::string("gauge.") + gauges[k], Sym("ε", gauges[k]),
                  unknowns[0] + unknowns[1] * Call(Function::Cos, {twoTheta}) -
                      unknowns[2] * Call(Function::Sin, {twoTheta}),
                  k == 0 ? resmat::Translate("Cada extensômetro lê ε(θ) = εm + εd·cos 2θ − "
                                             "εxz·sen 2θ, com εm = (εx + εz)/2, εd = (εx − εz)/2 "
                                             "e εxz = γxz/2:")
                         : std::string());
  }
  // Each unknown is written as its row of the inverse times the three readings, with the
  // coefficients shown to the formatting FormatResult gives against a scale of 1.
  for (int row = 0; row < 3; ++row) {
    Expr sum = Expr::Number(inverse[row][0], resmat::FormatResult(inverse[row][0], 1)) *
               Sym("ε", gauges[0]);
    // A negative coefficient is subtracted, as a student writes it: the
    // value is the same to the last bit.
    for (int k = 1; k < 3; ++k) {
      const double c = inverse[row][k];
      const Expr term =
          Expr::Number(std::fabs(c), resmat::FormatResult(std::fabs(c), 1)) * Sym("ε", gauges[k]);
      // The displayed term uses |c|, so subtracting it gives the same value as adding c.
      sum = c < 0 ? sum - term : sum + term;
    }
    // Each unknown's value is formatted against the state's strain size, so all three share one
    // exponent scale.
    w.Add(keys[row], unknowns[row], sum, solved[row],
          resmat::FormatResultExponent(solved[row], strainScale),
          row == 0 ? resmat::Translate("A solução do sistema, pela inversa da matriz dos ângulos:")
                   : std::string());
  }
}

}  // namespace

// groupsDone, when given, rises through kGaugeNothing, kGaugeStrains, kGaugeStresses and
// kGaugeEquivalent. A fault thrown partway leaves it at the last group completed, which callers
// use to say which results failed.
void GaugeRosette::Solve(double ea, double eb, double ec, double e, double nu, GaugeResult& r,
                         int* groupsDone, resmat::Working* working) const {
  using L = long double;
  // Reset first, so a throw before any group completes reports that nothing was done.
  if (groupsDone) *groupsDone = kGaugeNothing;
  // Each unknown is summed in long double before being stored.
  const auto row = [&](int k) {
    return static_cast<L>(inverse_[k][0]) * ea + static_cast<L>(inverse_[k][1]) * eb +
           static_cast<L>(inverse_[k][2]) * ec;
  };
  const double epsM = Stored(row(0));
  double epsD = Stored(row(1));
  double halfGama = Stored(row(2));
  // Readings of an equal biaxial state leave rounding in the difference and
  // the shear: the circle is a point, and every direction principal.
  const L radius = MohrRadius(epsM, epsD, halfGama);
  // When the circle's radius is zero, εd and γxz/2 are taken as exactly zero, so εx = εz = εm and
  // no shear is reported.
  if (radius == 0) epsD = halfGama = 0;
  r.epsx = Stored(static_cast<L>(epsM) + epsD);
  r.epsz = Stored(static_cast<L>(epsM) - epsD);
  r.gamaxz = Stored(2.0L * halfGama);
  r.eps1 = Stored(epsM + radius);
  r.eps2 = Stored(epsM - radius);
  r.gamamax = Stored(2 * radius);
  // The usual calculator's rule with the strains in place of the stresses:
  // tan 2θp = γxz/(εz − εx), the plane whose strain is the larger.
  const double tetap = SelectPrincipalAngles(epsM, epsD, r.epsx, r.epsz, halfGama).first;
  r.tetap = Stored(tetap * 180 / kPi);
  // Strains are complete here; the material is checked only after this point.
  if (groupsDone) *groupsDone = kGaugeStrains;
  if (working) {
    resmat::Working& w = *working;
    const double strain = std::max(std::fabs(r.eps1), std::fabs(r.eps2));
    const auto g = [strain](double v) { return resmat::FormatResultExponent(v, strain); };
    // The working shows the solution before zeroing, and then, at the step below, why it was
    // zeroed.
    const double solved[3] = {epsM, Stored(row(1)), Stored(row(2))};
    AddSolutionSteps(w, inverse_, solved, strain);
    const Expr em = Sym("ε", "m"), ed = Sym("ε", "d"), exz = Sym("ε", "xz"), two = Expr::Integer(2);
    // The zeroing is stated only when it actually changed εd or εxz.
    if (radius == 0 && (solved[1] != 0 || solved[2] != 0)) {
      w.State("epsd.zero", ed, 0, g(0),
              resmat::Translate("As leituras são as de um estado biaxial igual: εd e εxz são "
                                "arredondamento e ficam 0."));
      w.State("epsxz.zero", exz, 0, g(0), {});
    }
    w.Add("epsx", Sym("ε", "x"), em + ed, r.epsx, g(r.epsx));
    w.Add("epsz", Sym("ε", "z"), em - ed, r.epsz, g(r.epsz));
    w.Add("gamaxz", Sym("γ", "xz"), two * exz, r.gamaxz, g(r.gamaxz));
    const Expr rs = Sym("R", "ε");
    w.Add("Reps", rs, Sqrt(Pow(ed, two) + Pow(exz, two)), Stored(radius), g(Stored(radius)));
    w.Add("eps1", Sym("ε", "1"), em + rs, r.eps1, g(r.eps1));
    w.Add("eps2", Sym("ε", "2"), em - rs, r.eps2, g(r.eps2));
    w.Add("gamamax", Sym("γ", resmat::Translate("máx")), two * rs, r.gamamax, g(r.gamamax));
    AddPrincipalAngleSteps(
        w, {Sym("ε", "x"), Sym("ε", "z"), exz, Sym("γ", "xz"), em, Sym("ε", "1"), Sym("ε", "2")},
        {r.epsx, r.epsz, halfGama, epsM, epsD, Stored(radius)}, g,
        {"tetap", Sym("θ", "p"), r.tetap}, std::nullopt);
  }

  // Hooke's law in plane stress.
  CheckMaterial(e, nu);
  // Microstrain readings fold their 1e-6 into the modulus. For example, E = 200000 gives k = 0.2
  // per microstrain.
  const L scale = unit_ == StrainUnit::Microstrain ? 1e-6L : 1.0L;
  const L k = static_cast<L>(e) * scale;
  // E/(1 − ν²) is the plane-stress stiffness, and E/(2(1 + ν)) is the shear modulus G. For
  // example, ν = 0.3 gives E/0.91 and E/2.6.
  const L stiffness = Divide(k, 1 - static_cast<L>(nu) * nu);
  const L shearModulus = Divide(k, 2 * (1 + static_cast<L>(nu)));
  r.sigmax = Stored(stiffness * (r.epsx + static_cast<L>(nu) * r.epsz));
  r.sigmaz = Stored(stiffness * (r.epsz + static_cast<L>(nu) * r.epsx));
  r.tauxz = Stored(shearModulus * r.gamaxz);
  // The stress Mohr circle: its centre (σx + σz)/2, and its radius from the half difference and
  // τxz.
  const L centre = (static_cast<L>(r.sigmax) + r.sigmaz) / 2;
  const L half = (static_cast<L>(r.sigmax) - r.sigmaz) / 2;
  const L stressRadius = MohrRadius(centre, half, r.tauxz);
  r.sigma1 = Stored(centre + stressRadius);
  r.sigma2 = Stored(centre - stressRadius);
  if (groupsDone) *groupsDone = kGaugeStresses;
  if (working) {
    resmat::Working& w = *working;
    const double stress = std::max(std::fabs(r.sigma1), std::fabs(r.sigma2));
    const auto f = [stress](double v) { return resmat::FormatResult(v, stress); };
    const Expr one = Expr::Integer(1), two = Expr::Integer(2), nuS = Sym("ν");
    const Expr ex = Sym("ε", "x"), ez = Sym("ε", "z"), sx = Sym("σ", "x"), sz = Sym("σ", "z");
    const Expr txz = Sym("τ", "xz");
    Expr modulus = Sym("E");
    // The working shows the same 1e-6 factor on E, so its numbers match the computed stresses.
    if (unit_ == StrainUnit::Microstrain)
      modulus = modulus * Expr::Number(1e-6, resmat::FormatResult(1e-6, 1));
    w.Add("sigmax", sx, modulus / (one - Pow(nuS, two)) * (ex + nuS * ez), r.sigmax, f(r.sigmax),
          unit_ == StrainUnit::Microstrain
              ? resmat::Translate("A lei de Hooke no estado plano de tensões, com as "
                                  "deformações em microdeformação (×10⁻⁶):")
              : resmat::Translate("A lei de Hooke no estado plano de tensões:"));
    w.Add("sigmaz", sz, modulus / (one - Pow(nuS, two)) * (ez + nuS * ex), r.sigmaz, f(r.sigmaz));
    w.Add("tauxz", txz, modulus / (two * (one + nuS)) * Sym("γ", "xz"), r.tauxz, f(r.tauxz));
    const Expr c = Sym("C"), rr = Sym("R");
    w.Add("C", c, (sx + sz) / two, Stored(centre), f(Stored(centre)));
    // A zero radius with nonzero parts is stated as 0 rather than written out as a square root.
    if (stressRadius == 0 && (half != 0 || r.tauxz != 0))
      w.State("R", rr, 0, f(0), {});
    else
      w.Add("R", rr, Sqrt(Pow((sx - sz) / two, two) + Pow(txz, two)), Stored(stressRadius),
            f(Stored(stressRadius)));
    w.Add("sigma1", Sym("σ", "1"), c + rr, r.sigma1, f(r.sigma1));
    w.Add("sigma2", Sym("σ", "2"), c - rr, r.sigma2, f(r.sigma2));
  }

  // The equivalent stresses are computed from the principal stresses alone.
  const resmat::EquivalentStress equivalent = resmat::EquivalentOfPlaneStress(r.sigma1, r.sigma2);
  r.vonmises = equivalent.vonMises;
  r.tresca = equivalent.tresca;
  r.tauabs = equivalent.tauAbs;
  if (groupsDone) *groupsDone = kGaugeEquivalent;
}

// Convenience form of Solve without progress reporting or working; a fault propagates with no
// partial result returned.
GaugeResult GaugeRosette::Solve(double ea, double eb, double ec, double e, double nu) const {
  GaugeResult r;
  Solve(ea, eb, ec, e, nu, r);
  return r;
}

// ResultPutter is given the principal stresses and strains as the state's size for every value.
// Each group is put only once Solve has reached it.
void PutResults(const GaugeResult& r, int groupsDone, bool texts, resmat::ResultTexts& out) {
  // Against the state's size: what is below 1e-12 of it is rounding noise.
  ResultPutter put(out, texts, r.sigma1, r.sigma2, r.eps1, r.eps2);
  const auto f = [&](const char* key, double v) { put.Stress(key, v); };
  const auto a = [&](const char* key, double v) { put.Angle(key, v); };
  const auto g = [&](const char* key, double v) { put.Strain(key, v); };
  if (groupsDone >= kGaugeStrains) {
    g("epsx", r.epsx);
    g("epsz", r.epsz);
    g("gamaxz", r.gamaxz);
    g("eps1", r.eps1);
    g("eps2", r.eps2);
    a("tetap", r.tetap);
    g("gamamax", r.gamamax);
  }
  if (groupsDone >= kGaugeStresses) {
    f("sigmax", r.sigmax);
    f("sigmaz", r.sigmaz);
    f("tauxz", r.tauxz);
    f("sigma1", r.sigma1);
    f("sigma2", r.sigma2);
  }
  if (groupsDone >= kGaugeEquivalent) {
    f("vonmises", r.vonmises);
    f("tresca", r.tresca);
    f("tauabs", r.tauabs);
  }
}

// The same results with their texts, for display.
resmat::ResultTexts Texts(const GaugeResult& r, int groupsDone) {
  resmat::ResultTexts out;
  PutResults(r, groupsDone, true, out);
  return out;
}

}  // namespace planestate
