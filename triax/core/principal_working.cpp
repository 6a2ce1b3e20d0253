/*
 * Builds the symbolic formulas of the principal-value steps once, then puts the numbers and
 * equations of each calculation into a working. PrincipalFormulas makes the cosine symbols l, m, n
 * for each index and, for each direction, the three rows of (T − v·I)·(l, m, n) and the sum l² +
 * m² + n². AddPrincipalSteps states the values and cosines and adds those equations against zero
 * and one. RootChecks and AddRootChecks do the same for the characteristic cubic.
 */
#include "triax/core/principal_working.h"

#include <utility>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "triax/core/principal_groups.h"

namespace triax {

using resmat::Expr;

namespace {

std::array<Expr, 3> CosinesOf(const char* index) {
  return {Expr::Symbol("l", index), Expr::Symbol("m", index), Expr::Symbol("n", index)};
}

// The rows use the symmetric components: xy serves rows x and y, zx rows x and z, and yz rows y
// and z, so the tensor needs only six symbols.
std::array<Expr, 4> EquationsOf(const PrincipalSymbols& symbols, const std::array<Expr, 3>& c,
                                const Expr& v) {
  const auto& [xx, yy, zz, xy, yz, zx] = symbols.components;
  const auto& [l, m, n] = c;
  const Expr two = Expr::Integer(2);
  return {(xx - v) * l + xy * m + zx * n, xy * l + (yy - v) * m + yz * n,
          zx * l + yz * m + (zz - v) * n, Pow(l, two) + Pow(m, two) + Pow(n, two)};
}

Expr RootCheckOf(const Expr& value, const std::array<Expr, 3>& invariants) {
  const Expr two = Expr::Integer(2), three = Expr::Integer(3);
  return Pow(value, three) - invariants[0] * Pow(value, two) + invariants[1] * value -
         invariants[2];
}

}  // namespace

PrincipalFormulas::PrincipalFormulas(PrincipalSymbols sym)
    : symbols(std::move(sym)),
      cosines{CosinesOf("1"), CosinesOf("2"), CosinesOf("3")},
      equations{EquationsOf(symbols, cosines[0], symbols.values[0]),
                EquationsOf(symbols, cosines[1], symbols.values[1]),
                EquationsOf(symbols, cosines[2], symbols.values[2])},
      zero(Expr::Integer(0)),
      one(Expr::Integer(1)) {}

void AddPrincipalSteps(resmat::Working& w, const PrincipalFormulas& formulas,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines,
                       int done, const std::function<std::string(double)>& shown,
                       const std::string& sentence) {
  // Nothing is stated until the values are kept; each further group adds one direction, as in
  // PutPrincipalTexts.
  if (done < 1) return;
  const PrincipalSymbols& sym = formulas.symbols;
  // The sentence goes only with the first value, so the three values read as one step.
  for (int k = 0; k < 3; ++k)
    w.State(sym.valueKeys[k], sym.values[k], values[k], shown(values[k]),
            k == 0 ? sentence : std::string());
  const char* indices[3] = {"1", "2", "3"};
  const char* rows[3] = {"x", "y", "z"};
  for (int k = 0; k < 3 && done >= 2 + k; ++k) {
    const std::string index = indices[k];
    const auto& c = formulas.cosines[k];
    // The cosines are formatted against a scale of 1 because they are unit components, while the
    // values use the caller's formatting.
    for (int j = 0; j < 3; ++j)
      w.State(kCosineKeys[k][j], c[j], cosines[k][j], resmat::FormatResult(cosines[k][j], 1),
              j == 0 ? resmat::Translate("A direção de %1: os cossenos diretores (l, m, n) que "
                                         "resolvem (T − %1·I)·(l, m, n) = 0 com comprimento 1:",
                                         {resmat::PlainText(sym.values[k])})
                     : std::string());
    // Each direction's three rows are checked against zero and its length against one, under the
    // keys eq1x to eq3z and length1 to length3.
    for (int j = 0; j < 3; ++j)
      w.AddEquation("eq" + index + rows[j], formulas.equations[k][j], formulas.zero);
    w.AddEquation("length" + index, formulas.equations[k][3], formulas.one);
  }
}

RootChecks::RootChecks(const std::array<Expr, 3>& values, const std::array<Expr, 3>& invariants)
    : left{RootCheckOf(values[0], invariants), RootCheckOf(values[1], invariants),
           RootCheckOf(values[2], invariants)},
      zero(Expr::Integer(0)) {}

void AddRootChecks(resmat::Working& w, const RootChecks& checks, const std::string& sentence) {
  const char* indices[3] = {"1", "2", "3"};
  for (int k = 0; k < 3; ++k)
    w.AddEquation(std::string("root") + indices[k], checks.left[k], checks.zero,
                  k == 0 ? sentence : std::string());
}

}  // namespace triax
