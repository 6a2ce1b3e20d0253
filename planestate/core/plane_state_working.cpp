#include "planestate/core/plane_state_working.h"

#include <algorithm>
#include <cmath>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"

namespace planestate {

using resmat::Call;
using resmat::Expr;
using resmat::Function;

namespace {

Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

}  // namespace

void AddPlaneStateSteps(resmat::Working& w, const PlaneStateInput& in,
                        const std::vector<std::string>& typed, const PlaneStateResult& r) {
  const Expr sx = Sym("σ", "x"), sz = Sym("σ", "z"), txz = Sym("τ", "xz"), theta = Sym("θ");
  const Expr e = Sym("E"), nu = Sym("ν"), c = Sym("C"), radius = Sym("R");
  const Expr one = Expr::Integer(1), two = Expr::Integer(2), ninety = Expr::Integer(90);
  w.Given(sx, in.sigmaX, typed.at(0));
  w.Given(sz, in.sigmaZ, typed.at(1));
  w.Given(txz, in.tauXZ, typed.at(2));
  w.Given(theta, in.teta, typed.at(3));
  w.Given(e, in.e, typed.at(4));
  w.Given(nu, in.nu, typed.at(5));
  if (r.groupsDone < 1) return;

  const double scale = std::max(std::fabs(r.sigma1), std::fabs(r.sigma2));
  const auto f = [scale](double v) { return resmat::FormatResult(v, scale); };
  const auto a = [](double v) { return resmat::FormatResult(v, 90); };

  w.Add("C", c, (sx + sz) / two, r.c, f(r.c));
  const double root = Stored(MohrRadius(r.c, r.d, in.tauXZ));
  if (root == 0 && (r.d != 0 || in.tauXZ != 0)) {
    w.State("R", radius, 0, f(0),
            resmat::Translate("√(((σx − σz)/2)² + τxz²) fica abaixo de 10⁻¹² do tamanho do "
                              "estado: as tensões principais são iguais e R = 0."));
  } else {
    w.Add("R", radius, Sqrt(Pow((sx - sz) / two, two) + Pow(txz, two)), root, f(root));
  }
  w.Add("sigma1", Sym("σ", "1"), c + radius, r.sigma1, f(r.sigma1));
  w.Add("sigma2", Sym("σ", "2"), c - radius, r.sigma2, f(r.sigma2));

  const Expr thetaP = Sym("θ", "p"), theta1 = Sym("θ", "1");
  if (root == 0) {
    w.State("teta1", theta1, r.teta1, a(r.teta1),
            resmat::Translate("Com tensões principais iguais todo plano é principal: por "
                              "convenção, θ1 = 0."));
    w.Add("teta2", Sym("θ", "2"), theta1 + ninety, r.teta2, a(r.teta2));
  } else {
    const bool equalNormals = r.d == 0 || in.sigmaZ == in.sigmaX;
    const bool firstIsSigma1 = r.teta2 > r.teta1;
    const double thetaPValue = firstIsSigma1 ? r.teta1 : r.teta2;
    if (equalNormals)
      w.State("tetap", thetaP, thetaPValue, a(thetaPValue),
              resmat::Translate("σx = σz: tg 2θp não é definida, 2θp = 90° e θp = 45°."));
    else
      w.Add("tetap", thetaP, Call(Function::Atan, {two * txz / (sz - sx)}) / two, thetaPValue,
            a(thetaPValue),
            resmat::Translate("A direção principal: tg 2θp = 2τxz/(σz − σx), θp entre −45° e "
                              "45°."));
    // σ on the plane θp decides which principal stress it carries.
    const Expr sigmaAtP = c + (sx - sz) / two * Call(Function::Cos, {two * thetaP}) -
                          txz * Call(Function::Sin, {two * thetaP});
    const long double p = thetaPValue * kPi / 180;
    const double sigmaP = Stored(static_cast<long double>(r.d) * std::cos(2 * p) + r.c -
                                 static_cast<long double>(in.tauXZ) * std::sin(2 * p));
    w.Add("sigmatetap", Sym("σ", "θp"), sigmaAtP, sigmaP, f(sigmaP));
    if (firstIsSigma1) {
      w.Add("teta1", theta1, thetaP, r.teta1, a(r.teta1),
            resmat::Translate("σθp ≥ C: o plano θp é o de σ1."));
      w.Add("teta2", Sym("θ", "2"), thetaP + ninety, r.teta2, a(r.teta2));
    } else {
      w.Add("teta1", theta1, thetaP + ninety, r.teta1, a(r.teta1),
            resmat::Translate("σθp < C: o plano θp é o de σ2, e o de σ1 está a 90° dele."));
      w.Add("teta2", Sym("θ", "2"), thetaP, r.teta2, a(r.teta2));
    }
  }
  const Expr cos2 = Call(Function::Cos, {two * theta}), sin2 = Call(Function::Sin, {two * theta});
  w.Add("sigma", Sym("σ", "θ"), c + (sx - sz) / two * cos2 - txz * sin2, r.sigmaTheta,
        f(r.sigmaTheta), resmat::Translate("As tensões no plano θ:"));
  w.Add("tau", Sym("τ", "θ"), (sx - sz) / two * sin2 + txz * cos2, r.tauTheta, f(r.tauTheta));
  w.Add("taumax", Sym("τ", "máx"), (Sym("σ", "1") - Sym("σ", "2")) / two, r.tauMax, f(r.tauMax));
  if (r.groupsDone < 2) return;

  const double strain = std::max(std::fabs(r.eps1), std::fabs(r.eps2));
  const auto g = [strain](double v) { return resmat::FormatResultExponent(v, strain); };
  const Expr ex = Sym("ε", "x"), ez = Sym("ε", "z"), gxz = Sym("γ", "xz");
  w.Add("epsx", ex, (sx - nu * sz) / e, r.epsX, g(r.epsX),
        resmat::Translate("As deformações pela lei de Hooke no estado plano de tensões:"));
  w.Add("epsz", ez, (sz - nu * sx) / e, r.epsZ, g(r.epsZ));
  w.Add("gamaxz", gxz, two * (one + nu) * txz / e, r.gamaXZ, g(r.gamaXZ));
  w.Add("epsilon", Sym("ε", "θ"), (ex + ez) / two + (ex - ez) / two * cos2 - gxz / two * sin2,
        r.epsTheta, g(r.epsTheta));
  w.Add("gama", Sym("γ", "θ"), (ex - ez) * sin2 + gxz * cos2, r.gamaTheta, g(r.gamaTheta));
  w.Add("eps1", Sym("ε", "1"), (Sym("σ", "1") - nu * Sym("σ", "2")) / e, r.eps1, g(r.eps1));
  w.Add("eps2", Sym("ε", "2"), (Sym("σ", "2") - nu * Sym("σ", "1")) / e, r.eps2, g(r.eps2));
}

}  // namespace planestate
