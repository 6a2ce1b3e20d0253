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

}  // namespace

void AddTriaxialStressSteps(resmat::Working& w, const TriaxialStressInput& in,
                            const std::array<std::string, 12>& typed,
                            const TriaxialStressResult& r) {
  const Expr sx = Sym("σ", "x"), sy = Sym("σ", "y"), sz = Sym("σ", "z");
  const Expr txy = Sym("τ", "xy"), tyz = Sym("τ", "yz"), tzx = Sym("τ", "zx");
  const Expr s[3] = {Sym("σ", "1"), Sym("σ", "2"), Sym("σ", "3")};
  const Expr two = Expr::Integer(2), three = Expr::Integer(3);
  const double inputs[12] = {in.sigmaX, in.sigmaY, in.sigmaZ, in.tauXY, in.tauYZ, in.tauZX,
                             in.alfa,   in.beta,   in.gama,   in.nx,    in.ny,    in.nz};
  const Expr inputSymbols[12] = {
      sx,       sy,       sz,       txy,           tyz,           tzx,
      Sym("α"), Sym("β"), Sym("γ"), Sym("n", "x"), Sym("n", "y"), Sym("n", "z")};
  for (int i = 0; i < 12; ++i) w.Given(inputSymbols[i], inputs[i], typed[i]);
  const int done = r.groupsDone;
  if (done < 1) return;

  const double scale = StateScale(r.principal);
  const auto f = [scale](double v) { return resmat::FormatResult(v, scale); };
  const auto f2 = [scale](double v) { return resmat::FormatResult(v, scale * scale); };
  const auto f3 = [scale](double v) { return resmat::FormatResult(v, scale * scale * scale); };
  const auto unit = [](double v) { return resmat::FormatResult(v, 1); };
  AddPrincipalSteps(
      w, {{sx, sy, sz, txy, tyz, tzx}, {s[0], s[1], s[2]}, {"sigma1", "sigma2", "sigma3"}},
      r.principal, r.cosines, done, f,
      resmat::Translate("As tensões principais são as raízes da equação característica "
                        "σ³ − I1·σ² + I2·σ − I3 = 0, em ordem decrescente; o programa a resolve "
                        "sobre o desviador, pela solução trigonométrica da cúbica (a verificação "
                        "vem com os invariantes):"));
  if (done < 5) return;

  w.Add("sigmaoct", Sym("σ", "oct"), (s[0] + s[1] + s[2]) / three, r.sigmaOct, f(r.sigmaOct),
        resmat::Translate("As tensões octaédricas:"));
  w.Add("tauoct", Sym("τ", "oct"),
        Sqrt(Pow(s[0] - s[1], two) + Pow(s[1] - s[2], two) + Pow(s[0] - s[2], two)) / three,
        r.tauOct, f(r.tauOct));
  if (done < 6) return;

  if (r.planeRefusal.empty()) {
    const Expr sn = Sym("σ", "n"), tn = Sym("τ", "n");
    const bool fromAngles = in.alfa != 0 || in.beta != 0 || in.gama != 0;
    if (fromAngles) {
      // The cosines of the typed angles, made one direction.
      const double c[3] = {std::cos(kPi * in.alfa / 180), std::cos(kPi * in.beta / 180),
                           std::cos(kPi * in.gama / 180)};
      const double sum = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
      const Expr angle[3] = {Sym("α"), Sym("β"), Sym("γ")};
      const Expr raw[3] = {Sym("c", "α"), Sym("c", "β"), Sym("c", "γ")};
      const char* rawKeys[3] = {"cos.alfa", "cos.beta", "cos.gama"};
      for (int j = 0; j < 3; ++j)
        w.Add(rawKeys[j], raw[j], Call(Function::Cos, {angle[j]}), c[j], unit(c[j]),
              j == 0 ? resmat::Translate("A normal do plano pelos ângulos com as direções "
                                         "principais 1, 2, 3, feita unitária:")
                     : std::string());
      const Expr length = Sym("|c|");
      w.Add("length", length, Sqrt(Pow(raw[0], two) + Pow(raw[1], two) + Pow(raw[2], two)),
            std::sqrt(sum), unit(std::sqrt(sum)));
      const Expr u[3] = {Sym("l"), Sym("m"), Sym("n")};
      const char* unitKeys[3] = {"l", "m", "n"};
      for (int j = 0; j < 3; ++j) {
        const double v = c[j] / std::sqrt(sum);
        w.Add(unitKeys[j], u[j], raw[j] / length, v, unit(v));
      }
      // Written from the differences of the principal stresses, free of
      // cancellation; the textbook's σ1·l² + σ2·m² + σ3·n² is the same sum.
      w.Add("sigma", sn, s[1] + Pow(u[0], two) * (s[0] - s[1]) - Pow(u[2], two) * (s[1] - s[2]),
            r.planeSigma, f(r.planeSigma),
            resmat::Translate("As tensões no plano, das diferenças das tensões principais "
                              "(σn = σ1·l² + σ2·m² + σ3·n², escrita sem cancelamento):"));
      w.Add("tau", tn,
            Sqrt(Pow(u[0], two) * Pow(u[1], two) * Pow(s[0] - s[1], two) +
                 Pow(u[1], two) * Pow(u[2], two) * Pow(s[1] - s[2], two) +
                 Pow(u[0], two) * Pow(u[2], two) * Pow(s[0] - s[2], two)),
            r.planeTau, f(r.planeTau));
    } else {
      const auto normal = *UnitVector<double>(in.nx, in.ny, in.nz);
      const double length = std::sqrt(in.nx * in.nx + in.ny * in.ny + in.nz * in.nz);
      const Expr size = Sym("|n|");
      w.Add("length", size,
            Sqrt(Pow(Sym("n", "x"), two) + Pow(Sym("n", "y"), two) + Pow(Sym("n", "z"), two)),
            length, unit(length),
            resmat::Translate("A normal do plano pelo vetor dado, feita unitária:"));
      const Expr u[3] = {Sym("l"), Sym("m"), Sym("n")};
      const Expr given[3] = {Sym("n", "x"), Sym("n", "y"), Sym("n", "z")};
      const char* unitKeys[3] = {"l", "m", "n"};
      for (int j = 0; j < 3; ++j)
        w.Add(unitKeys[j], u[j], given[j] / size, normal[j], unit(normal[j]));
      // The stress vector less σx·n, whose components need no cancellation.
      const Expr p[3] = {Sym("p", "x"), Sym("p", "y"), Sym("p", "z")};
      const double px = normal[1] * in.tauXY + normal[2] * in.tauZX;
      const double py =
          normal[0] * in.tauXY + normal[1] * (in.sigmaY - in.sigmaX) + normal[2] * in.tauYZ;
      const double pz =
          normal[0] * in.tauZX + normal[1] * in.tauYZ + normal[2] * (in.sigmaZ - in.sigmaX);
      w.Add("px", p[0], txy * u[1] + tzx * u[2], px, f(px),
            resmat::Translate("O vetor tensão no plano menos σx·(l, m, n):"));
      w.Add("py", p[1], txy * u[0] + (sy - sx) * u[1] + tyz * u[2], py, f(py));
      w.Add("pz", p[2], tzx * u[0] + tyz * u[1] + (sz - sx) * u[2], pz, f(pz));
      w.Add("sigma", sn, sx + p[0] * u[0] + p[1] * u[1] + p[2] * u[2], r.planeSigma,
            f(r.planeSigma), resmat::Translate("As tensões no plano:"));
      w.Add("tau", tn,
            Sqrt(Pow(u[1] * p[2] - u[2] * p[1], two) + Pow(u[2] * p[0] - u[0] * p[2], two) +
                 Pow(u[0] * p[1] - u[1] * p[0], two)),
            r.planeTau, f(r.planeTau));
    }
  }
  if (done < 7) return;

  const Expr i1 = Sym("I", "1"), i2 = Sym("I", "2"), i3 = Sym("I", "3");
  w.Add("I1", i1, s[0] + s[1] + s[2], r.i1, f(r.i1),
        resmat::Translate("Os invariantes, das tensões principais (os mesmos de I1 = σx + σy + "
                          "σz, I2 = σx·σy + σy·σz + σz·σx − τxy² − τyz² − τzx², I3 = det σ):"));
  w.Add("I2", i2, s[0] * s[1] + s[1] * s[2] + s[2] * s[0], r.i2, f2(r.i2));
  w.Add("I3", i3, s[0] * s[1] * s[2], r.i3, f3(r.i3));
  AddRootChecks(w, {s[0], s[1], s[2]}, {i1, i2, i3},
                resmat::Translate("Cada tensão principal é raiz da equação característica:"));
  if (done < 8) return;

  const Expr d[3] = {Sym("s", "x"), Sym("s", "y"), Sym("s", "z")};
  const Expr normal[3] = {sx, sy, sz};
  const char* devKeys[3] = {"devx", "devy", "devz"};
  for (int j = 0; j < 3; ++j)
    w.Add(
        devKeys[j], d[j], normal[j] - Sym("σ", "oct"), r.deviator[j], f(r.deviator[j]),
        j == 0 ? resmat::Translate("O desviador: as tensões normais menos σoct.") : std::string());
  if (done < 9) return;

  w.Add("J1", Sym("J", "1"), d[0] + d[1] + d[2], r.j1, f(r.j1),
        resmat::Translate("Os invariantes do desviador; J2 é a soma dos seus menores principais "
                          "(o oposto de ½·sij·sij de outros livros), por isso negativo ou zero:"));
  w.Add("J2", Sym("J", "2"),
        d[0] * d[1] + d[1] * d[2] + d[2] * d[0] - Pow(txy, two) - Pow(tzx, two) - Pow(tyz, two),
        r.j2, f2(r.j2));
  w.Add("J3", Sym("J", "3"),
        d[0] * d[1] * d[2] - d[2] * Pow(txy, two) - d[1] * Pow(tzx, two) - d[0] * Pow(tyz, two) +
            two * txy * tzx * tyz,
        r.j3, f3(r.j3));
}

}  // namespace triax
