#include "triax/core/principal_working.h"

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "triax/core/principal_groups.h"

namespace triax {

using resmat::Expr;

void AddPrincipalSteps(resmat::Working& w, const PrincipalSymbols& sym,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines,
                       int done, const std::function<std::string(double)>& shown,
                       const std::string& sentence) {
  if (done < 1) return;
  for (int k = 0; k < 3; ++k)
    w.State(sym.valueKeys[k], sym.values[k], values[k], shown(values[k]),
            k == 0 ? sentence : std::string());
  const auto& [xx, yy, zz, xy, yz, zx] = sym.components;
  const char* indices[3] = {"1", "2", "3"};
  const Expr two = Expr::Integer(2), zero = Expr::Integer(0);
  for (int k = 0; k < 3 && done >= 2 + k; ++k) {
    const std::string index = indices[k];
    const Expr l = Expr::Symbol("l", index), m = Expr::Symbol("m", index),
               n = Expr::Symbol("n", index);
    const Expr c[3] = {l, m, n};
    const Expr& v = sym.values[k];
    for (int j = 0; j < 3; ++j)
      w.State(kCosineKeys[k][j], c[j], cosines[k][j], resmat::FormatResult(cosines[k][j], 1),
              j == 0 ? resmat::Translate("A direção de %1: os cossenos diretores (l, m, n) que "
                                         "resolvem (T − %1·I)·(l, m, n) = 0 com comprimento 1:",
                                         {resmat::PlainText(v)})
                     : std::string());
    w.AddEquation("eq" + index + "x", (xx - v) * l + xy * m + zx * n, zero);
    w.AddEquation("eq" + index + "y", xy * l + (yy - v) * m + yz * n, zero);
    w.AddEquation("eq" + index + "z", zx * l + yz * m + (zz - v) * n, zero);
    w.AddEquation("length" + index, Pow(l, two) + Pow(m, two) + Pow(n, two), Expr::Integer(1));
  }
}

void AddRootChecks(resmat::Working& w, const std::array<Expr, 3>& values,
                   const std::array<Expr, 3>& invariants, const std::string& sentence) {
  const Expr two = Expr::Integer(2), three = Expr::Integer(3);
  const char* indices[3] = {"1", "2", "3"};
  for (int k = 0; k < 3; ++k)
    w.AddEquation(std::string("root") + indices[k],
                  Pow(values[k], three) - invariants[0] * Pow(values[k], two) +
                      invariants[1] * values[k] - invariants[2],
                  Expr::Integer(0), k == 0 ? sentence : std::string());
}

}  // namespace triax
