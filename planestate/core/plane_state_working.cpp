/*
 * Writes the worked solution of a plane state into a resmat::Working, one step per value, each
 * with its symbolic formula, its stored number and that number's text. AddPlaneStateSteps writes
 * the six givens, then the stress chain if group 1 finished, then the Hooke's-law strains if group
 * 2 did. AddStressChainSteps writes C, R, σ1 and σ2 and calls AddPrincipalAngleSteps for the angle
 * steps before the stresses on θ and τmax. Only R, θ0 and the value on θ0's plane are worked out
 * here; the other numbers come from the result.
 */
#include "planestate/core/plane_state_working.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"

namespace planestate {

using resmat::Call;
using resmat::Expr;
using resmat::Function;

namespace {

Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

}  // namespace

// Writes θ0 with its formula or reason, the value on its plane, then the angle of the larger
// principal value and, if `smaller` is present, the other angle 90° from it. `shown` formats the
// value on θ0's plane; the angles are formatted against 90°.
void AddPrincipalAngleSteps(resmat::Working& w, const MohrSymbols& sym, const MohrValues& v,
                            const std::function<std::string(double)>& shown,
                            const AngleResult& larger, const std::optional<AngleResult>& smaller) {
  const Expr two = Expr::Integer(2), ninety = Expr::Integer(90), theta0 = Sym("θ", "0");
  const auto a = [](double value) { return resmat::FormatResult(value, 90); };
  const auto text = [](const Expr& e) { return resmat::PlainText(e); };
  // With a zero radius every plane is principal. The larger angle is stated with the convention's
  // reason, the smaller is written as that symbol plus 90°, and the function returns before any
  // arctangent step.
  if (v.radius == 0) {
    w.State(larger.key, larger.symbol, larger.value, a(larger.value),
            resmat::Translate("Com %1 = %2 todo plano é principal: por convenção, %3 = 0.",
                              {text(sym.larger), text(sym.smaller), text(larger.symbol)}));
    if (smaller)
      w.Add(smaller->key, smaller->symbol, larger.symbol + ninety, smaller->value,
            a(smaller->value));
    return;
  }
  // The arctangent's angle lies within ±45°: it is the plane of the larger
  // principal value or of the smaller, and the value on it tells which.
  const auto [largerRadians, smallerRadians] =
      SelectPrincipalAngles(v.centre, v.d, v.x, v.z, v.shear);
  // θ0 is whichever of the two principal angles is numerically smaller. For example, angles of 30°
  // and 120° give θ0 = 30° for the larger value, while −20° and 70° give θ0 = −20°.
  const bool zeroIsLarger = largerRadians < smallerRadians;
  const double radians0 = zeroIsLarger ? largerRadians : smallerRadians;
  const double angle0 = Stored(radians0 * 180 / kPi);
  // Either test marks tg 2θ0 as undefined. The step is then stated with a reason instead of the
  // arctangent formula, which would divide by σz − σx = 0.
  if (v.d == 0 || v.z == v.x)
    w.State("teta0", theta0, angle0, a(angle0),
            resmat::Translate("%1 = %2: tg 2θ0 não é definida, 2θ0 = 90° e θ0 = 45°.",
                              {text(sym.x), text(sym.z)}));
  else
    w.Add("teta0", theta0, Call(Function::Atan, {sym.twiceShear / (sym.z - sym.x)}) / two, angle0,
          a(angle0), resmat::Translate("A direção de tg 2θ0, entre −45° e 45°:"));
  const Expr onPlane0 = Expr::Symbol(sym.x.text(), "θ0");
  // This is the σθ formula at θ0, evaluated in long double as d·cos2θ0 + C − τ·sin2θ0. The
  // explanatory texts compare it with the centre.
  const double value0 =
      Stored(static_cast<long double>(v.d) * std::cos(2.0L * radians0) + v.centre -
             static_cast<long double>(v.shear) * std::sin(2.0L * radians0));
  w.Add("on.teta0", onPlane0,
        sym.centre + (sym.x - sym.z) / two * Call(Function::Cos, {two * theta0}) -
            sym.shear * Call(Function::Sin, {two * theta0}),
        value0, shown(value0));
  // The branch follows the angle order from SelectPrincipalAngles, not value0. The texts only
  // state the comparison that goes with it.
  if (zeroIsLarger) {
    w.Add(larger.key, larger.symbol, theta0, larger.value, a(larger.value),
          resmat::Translate("%1 ≥ %2: o plano θ0 é o de %3.",
                            {text(onPlane0), text(sym.centre), text(sym.larger)}));
    if (smaller)
      w.Add(smaller->key, smaller->symbol, theta0 + ninety, smaller->value, a(smaller->value));
  } else {
    w.Add(
        larger.key, larger.symbol, theta0 + ninety, larger.value, a(larger.value),
        resmat::Translate("%1 < %2: o plano θ0 é o de %3, e o de %4 está a 90° dele.",
                          {text(onPlane0), text(sym.centre), text(sym.smaller), text(sym.larger)}));
    if (smaller) w.Add(smaller->key, smaller->symbol, theta0, smaller->value, a(smaller->value));
  }
}

void AddStressChainSteps(resmat::Working& w, const StressChain& v) {
  const Expr sx = Sym("σ", "x"), sz = Sym("σ", "z"), txz = Sym("τ", "xz"), theta = Sym("θ");
  const Expr c = Sym("C"), radius = Sym("R"), two = Expr::Integer(2);
  // Every stress in this chain is formatted against the larger principal magnitude. Values tiny
  // beside it therefore read as rounding noise.
  const double scale = std::max(std::fabs(v.sigma1), std::fabs(v.sigma2));
  const auto f = [scale](double value) { return resmat::FormatResult(value, scale); };
  w.Add("C", c, (sx + sz) / two, v.c, f(v.c));
  // R is recomputed through MohrRadius from the kept centre, half difference and shear, so it can
  // snap to exactly 0.
  const double root = Stored(MohrRadius(v.c, v.d, v.tau));
  // If R snapped to 0 while d or τ is not 0, the √ formula would disagree with the shown 0, so the
  // step is stated with a reason. With d = τ = 0 the formula itself gives 0 and is written
  // normally.
  if (root == 0 && (v.d != 0 || v.tau != 0)) {
    w.State("R", radius, 0, f(0),
            resmat::Translate("√(((σx − σz)/2)² + τxz²) fica abaixo de 10⁻¹² do tamanho do "
                              "estado: as tensões principais são iguais e R = 0."));
  } else {
    w.Add("R", radius, Sqrt(Pow((sx - sz) / two, two) + Pow(txz, two)), root, f(root));
  }
  w.Add("sigma1", Sym("σ", "1"), c + radius, v.sigma1, f(v.sigma1));
  w.Add("sigma2", Sym("σ", "2"), c - radius, v.sigma2, f(v.sigma2));
  // The plane state always passes the smaller angle too. The radius passed is `root`, so a snapped
  // R selects the convention branch.
  AddPrincipalAngleSteps(w, {sx, sz, txz, two * txz, c, Sym("σ", "1"), Sym("σ", "2")},
                         {v.x, v.z, v.tau, v.c, v.d, root}, f, {"teta1", Sym("θ", "1"), v.teta1},
                         AngleResult{"teta2", Sym("θ", "2"), v.teta2});
  const Expr cos2 = Call(Function::Cos, {two * theta}), sin2 = Call(Function::Sin, {two * theta});
  w.Add("sigma", Sym("σ", "θ"), c + (sx - sz) / two * cos2 - txz * sin2, v.sigmaTheta,
        f(v.sigmaTheta), resmat::Translate("As tensões no plano θ:"));
  w.Add("tau", Sym("τ", "θ"), (sx - sz) / two * sin2 + txz * cos2, v.tauTheta, f(v.tauTheta));
  w.Add("taumax", Sym("τ", resmat::Translate("máx")), (Sym("σ", "1") - Sym("σ", "2")) / two, v.tauMax, f(v.tauMax));
}

// `typed` needs at least six entries, or at() throws std::out_of_range. The givens are always
// written, even when groupsDone is 0.
void AddPlaneStateSteps(resmat::Working& w, const PlaneStateInput& in,
                        const std::vector<std::string>& typed, const PlaneStateResult& r) {
  const Expr sx = Sym("σ", "x"), sz = Sym("σ", "z"), txz = Sym("τ", "xz"), theta = Sym("θ");
  const Expr e = Sym("E"), nu = Sym("ν");
  const Expr one = Expr::Integer(1), two = Expr::Integer(2);
  w.Given(sx, in.sigmaX, typed.at(0));
  w.Given(sz, in.sigmaZ, typed.at(1));
  w.Given(txz, in.tauXZ, typed.at(2));
  w.Given(theta, in.teta, typed.at(3));
  w.Given(e, in.e, typed.at(4));
  w.Given(nu, in.nu, typed.at(5));
  if (r.groupsDone < 1) return;

  AddStressChainSteps(w, {in.sigmaX, in.sigmaZ, in.tauXZ, r.c, r.d, r.sigma1, r.sigma2, r.teta1,
                          r.teta2, r.sigmaTheta, r.tauTheta, r.tauMax});
  // These two expressions are used by εθ and γθ below.
  const Expr cos2 = Call(Function::Cos, {two * theta}), sin2 = Call(Function::Sin, {two * theta});
  if (r.groupsDone < 2) return;

  // Strains always use the exponent form, against the larger principal strain magnitude.
  const double strain = std::max(std::fabs(r.eps1), std::fabs(r.eps2));
  const auto g = [strain](double v) { return resmat::FormatResultExponent(v, strain); };
  const Expr ex = Sym("ε", "x"), ez = Sym("ε", "z"), gxz = Sym("γ", "xz");
  w.Add("epsx", ex, (sx - nu * sz) / e, r.epsX, g(r.epsX),
        resmat::Translate("As deformações pela lei de Hooke no estado plano de tensões:"));
  w.Add("epsz", ez, (sz - nu * sx) / e, r.epsZ, g(r.epsZ));
  w.Add("gamaxz", gxz, two * (one + nu) * txz / e, r.gamaXZ, g(r.gamaXZ));
  // εθ uses the ε, ε and γ/2 symbols in place of σ and τ, with the same Mohr form.
  w.Add("epsilon", Sym("ε", "θ"), (ex + ez) / two + (ex - ez) / two * cos2 - gxz / two * sin2,
        r.epsTheta, g(r.epsTheta));
  w.Add("gama", Sym("γ", "θ"), (ex - ez) * sin2 + gxz * cos2, r.gamaTheta, g(r.gamaTheta));
  w.Add("eps1", Sym("ε", "1"), (Sym("σ", "1") - nu * Sym("σ", "2")) / e, r.eps1, g(r.eps1));
  w.Add("eps2", Sym("ε", "2"), (Sym("σ", "2") - nu * Sym("σ", "1")) / e, r.eps2, g(r.eps2));
}

}  // namespace planestate
