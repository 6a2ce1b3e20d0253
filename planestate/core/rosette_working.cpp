/*
 * Writes the step-by-step working of the stress rosette from a finished RosetteResult, using the
 * values the calculation kept rather than solving again. The given inputs always come first, with
 * their typed texts. Once the stress group is done, the working adds the equilibrium equation of
 * each stress in use, the solved state σx, σz, τxz of face c's frame, the faces not given and the
 * shared stress chain. Once the strain group is done, it adds Hooke's law on each face and the
 * strains on plane θ. FaceFormula gives the symbolic face stress for both the equations and the
 * completed faces.
 */
#include "planestate/core/rosette_working.h"

#include <algorithm>
#include <cmath>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "planestate/core/plane_state_working.h"

namespace planestate {

using resmat::Call;
using resmat::Expr;
using resmat::Function;

namespace {

Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

// Face stresses in the order of FaceStress: symbols and result keys.
const char* const kBases[kFaceStressCount] = {"σ", "σ", "σ", "τ", "τ", "τ"};
const char* const kFaces[kFaceStressCount] = {"a", "b", "c", "a", "b", "c"};
// The keys are used bare for the face stresses and with the prefixes "face." and "state." for the
// equations and the values the state implies, so the three uses of a face never share a key.
const char* const kKeys[kFaceStressCount] = {"sigmaA", "sigmaB", "sigmaC", "tauA", "tauB", "tauC"};

// The stress on a face at plane angle φ from face c, in the state of face c's
// frame: σ = σx·(1 + cos 2φ)/2 + σz·(1 − cos 2φ)/2 − τxz·sen 2φ,
// τ = (σx − σz)·sen 2φ/2 + τxz·cos 2φ; face c itself is σx, τxz.
Expr FaceFormula(int stress) {
  const Expr sx = Sym("σ", "x"), sz = Sym("σ", "z"), txz = Sym("τ", "xz");
  const Expr one = Expr::Integer(1), two = Expr::Integer(2);
  // σa σb σc τa τb τc map to 0 1 2 0 1 2, so a normal stress and a shear stress on the same face
  // share a face; for example kTauB = 4 gives 1, face b.
  const int face = stress % 3;  // a, b, c
  // Face c is the frame itself, so its stresses are the state's own σx and τxz, with no rotation.
  if (face == 2) return stress == kSigmaC ? sx : txz;
  // Face b lies at α and face a at 180° − β from face c.
  const Expr phi = face == 1 ? Sym("α") : Expr::Integer(180) - Sym("β");
  const Expr cos2 = Call(Function::Cos, {two * phi}), sin2 = Call(Function::Sin, {two * phi});
  // The first three FaceStress values are the normal stresses; the rest fall through to the shear
  // formula.
  if (stress < kTauA) return sx * (one + cos2) / two + sz * (one - cos2) / two - txz * sin2;
  return (sx - sz) * sin2 / two + txz * cos2;
}

}  // namespace

// `typed` must hold at least eleven texts: the six face stresses in FaceStress order, then α, β,
// θ, E and ν. typed.at throws std::out_of_range if the vector is shorter.
void AddRosetteSteps(resmat::Working& w, const RosetteInput& in,
                     const std::vector<std::string>& typed, const RosetteResult& r) {
  const unsigned given = GivenSet(in.stresses);
  for (int i = 0; i < kFaceStressCount; ++i)
    if (given & (1u << i)) w.Given(Sym(kBases[i], kFaces[i]), in.stresses[i], typed.at(i));
  const Expr alfa = Sym("α"), beta = Sym("β"), theta = Sym("θ"), e = Sym("E"), nu = Sym("ν");
  w.Given(alfa, in.alfa, typed.at(6));
  w.Given(beta, in.beta, typed.at(7));
  w.Given(theta, in.teta, typed.at(8));
  w.Given(e, in.e, typed.at(9));
  w.Given(nu, in.nu, typed.at(10));
  // With no group finished, only the given values are shown.
  if (r.groupsDone < 1) return;

  // Every stress is formatted on the scale of the larger principal stress, so all of them read
  // alike. For example, σ1 = 120 and σ2 = −80 give a scale of 120.
  const double scale = std::max(std::fabs(r.sigma1), std::fabs(r.sigma2));
  const auto f = [scale](double v) { return resmat::FormatResult(v, scale); };
  bool first = true;
  for (int i = 0; i < kFaceStressCount; ++i) {
    // Only the stresses in r.inUse become equations; only the first of them carries the heading.
    if (!(r.inUse & (1u << i))) continue;
    w.AddEquation(std::string("face.") + kKeys[i], Sym(kBases[i], kFaces[i]), FaceFormula(i),
                  first ? resmat::Translate(
                              "O equilíbrio de cada face, no plano de ângulo φ a partir da face "
                              "c (c a 0°, b a α, a a 180° − β), com o estado σx, σz, τxz da "
                              "face c desconhecido; as três tensões em uso:")
                        : std::string());
    first = false;
  }
  w.State("sigmax", Sym("σ", "x"), r.sigmaX, f(r.sigmaX),
          resmat::Translate("A solução do sistema:"));
  w.State("sigmaz", Sym("σ", "z"), r.sigmaZ, f(r.sigmaZ), {});
  w.State("tauxz", Sym("τ", "xz"), r.tauXZ, f(r.tauXZ), {});
  first = true;
  for (int i = 0; i < kFaceStressCount; ++i) {
    const Expr symbol = Sym(kBases[i], kFaces[i]);
    // A given stress keeps its stored value, the typed one, with no formula. Only the faces not
    // given are shown as derived from the state.
    if (given & (1u << i)) {
      w.State(kKeys[i], symbol, r.stresses[i], f(r.stresses[i]), {});
      continue;
    }
    w.Add(kKeys[i], symbol, FaceFormula(i), r.stresses[i], f(r.stresses[i]),
          first ? resmat::Translate("As tensões das faces que não foram dadas:") : std::string());
    first = false;
  }
  // The twelve values are passed by position in this order.
  AddStressChainSteps(w, {r.sigmaX, r.sigmaZ, r.tauXZ, r.c, r.d, r.sigma1, r.sigma2, r.teta1,
                          r.teta2, r.sigmaTheta, r.tauTheta, r.tauMax});
  if (r.groupsDone < 2) return;

  // The strains share the scale of the larger principal strain.
  const double strain = std::max(std::fabs(r.eps1), std::fabs(r.eps2));
  const auto g = [strain](double v) { return resmat::FormatResultExponent(v, strain); };
  // A given stress beyond the three in use keeps its typed value on view; the
  // strains take the value the state gives that face.
  const auto fromState = [&](int i) {
    const Expr symbol = Sym(kBases[i], kFaces[i]);
    if (!(given & (1u << i)) || (r.inUse & (1u << i))) return symbol;
    const std::string index = std::string(kFaces[i]) + "'";
    const Expr own = Expr::Symbol(kBases[i], index);
    w.Add(std::string("state.") + kKeys[i], own, FaceFormula(i), r.fromState[i], f(r.fromState[i]));
    return own;
  };
  const Expr sx = Sym("σ", "x"), sz = Sym("σ", "z"), txz = Sym("τ", "xz"), c = Sym("C");
  const Expr one = Expr::Integer(1), two = Expr::Integer(2);
  const Expr sa = fromState(kSigmaA), sb = fromState(kSigmaB);
  const Expr ta = fromState(kTauA), tb = fromState(kTauB);
  // The normal stress on the plane perpendicular to a face: at φ + 90°.
  const auto across = [&](const Expr& phi) {
    const Expr twice = two * (phi + Expr::Integer(90));
    return c + (sx - sz) / two * Call(Function::Cos, {twice}) - txz * Call(Function::Sin, {twice});
  };
  // Long double holds the two perpendicular stresses, which no result field keeps, before Stored
  // brings them to double.
  const long double d = r.d, tc = r.tauXZ;
  const long double b2 = 2.0L * in.beta * kPi / 180, a2 = 2.0L * in.alfa * kPi / 180;
  // For face a, φ = 180° − β, so 2(φ + 90°) = 540° − 2β, that is 3π − b2 in radians. The numeric
  // value uses r.d as the cosine coefficient and r.c as C.
  const double perpA = Stored(d * std::cos(3 * kPi - b2) + r.c - tc * std::sin(3 * kPi - b2));
  // For face b, φ = α, so 2(φ + 90°) = 2α + 180°, that is a2 + π.
  const double perpB = Stored(d * std::cos(a2 + kPi) + r.c - tc * std::sin(a2 + kPi));
  const Expr perpASym = Sym("σ", "a⊥"), perpBSym = Sym("σ", "b⊥");
  w.Add("perp.a", perpASym, across(Expr::Integer(180) - Sym("β")), perpA, f(perpA),
        resmat::Translate("A lei de Hooke em cada face, com a tensão normal no plano "
                          "perpendicular a ela:"));
  w.Add("perp.b", perpBSym, across(Sym("α")), perpB, f(perpB));
  w.Add("epsa", Sym("ε", "a"), (sa - nu * perpASym) / e, r.epsA, g(r.epsA));
  w.Add("epsb", Sym("ε", "b"), (sb - nu * perpBSym) / e, r.epsB, g(r.epsB));
  // The stress perpendicular to face c is σz itself, so no extra step is needed.
  w.Add("epsc", Sym("ε", "c"), (sx - nu * sz) / e, r.epsC, g(r.epsC));
  const auto shear = [&](const char* key, const char* face, const Expr& tau, double value) {
    // γ = 2(1 + ν)τ/E, the shear stress over the shear modulus E/(2(1 + ν)).
    w.Add(key, Sym("γ", face), two * (one + nu) * tau / e, value, g(value));
  };
  shear("gamaa", "a", ta, r.gamaA);
  shear("gamab", "b", tb, r.gamaB);
  shear("gamac", "c", txz, r.gamaC);
  w.Add("eps1", Sym("ε", "1"), (Sym("σ", "1") - nu * Sym("σ", "2")) / e, r.eps1, g(r.eps1));
  w.Add("eps2", Sym("ε", "2"), (Sym("σ", "2") - nu * Sym("σ", "1")) / e, r.eps2, g(r.eps2));
  const Expr ec = Sym("ε", "c"), ez = Sym("ε", "z");
  // εz is not kept in the result, so it is computed here in long double from the stored σx, σz, ν
  // and E.
  const double epsZ = Stored(
      (static_cast<long double>(r.sigmaZ) - static_cast<long double>(in.nu) * r.sigmaX) / in.e);
  w.Add("epsz", ez, (sz - nu * sx) / e, epsZ, g(epsZ), resmat::Translate("No plano θ:"));
  const Expr cos2 = Call(Function::Cos, {two * Sym("θ")}),
             sin2 = Call(Function::Sin, {two * Sym("θ")});
  // The frame of face c supplies the strain transformation: εc plays the x strain, εz the z strain
  // and γc the shear.
  w.Add("epsilon", Sym("ε", "θ"),
        (ec + ez) / two + (ec - ez) / two * cos2 - Sym("γ", "c") / two * sin2, r.epsTheta,
        g(r.epsTheta));
  w.Add("gama", Sym("γ", "θ"), two * (one + nu) * Sym("τ", "θ") / e, r.gamaTheta, g(r.gamaTheta));
}

}  // namespace planestate
