#pragma once
// The steps both triaxial workings share: the principal values as roots of
// the characteristic equation, each direction with the equations it solves
// and its unit length, and the check that each principal value is a root.
#include <array>
#include <functional>
#include <string>

#include "common/core/working.h"
#include "triax/core/principal.h"

namespace triax {

// The tensor's components (xx, yy, zz, xy, yz, zx) and principal values as
// symbols, with the keys of the values (the cosines' are c1x .. c3z in both
// programs).
struct PrincipalSymbols {
  std::array<resmat::Expr, 6> components;
  std::array<resmat::Expr, 3> values;
  std::array<const char*, 3> valueKeys;
};

// The formulas of those steps for one tensor's symbols. They do not change
// from one calculation to the next: a program makes them once and every
// working substitutes its numbers into them.
struct PrincipalFormulas {
  explicit PrincipalFormulas(PrincipalSymbols symbols);
  PrincipalSymbols symbols;
  // The cosines (l, m, n) of each direction, and the left sides of the
  // equations they satisfy: its three rows of (T − v·I)·(l, m, n) = 0, then
  // l² + m² + n² = 1.
  std::array<std::array<resmat::Expr, 3>, 3> cosines;
  std::array<std::array<resmat::Expr, 4>, 3> equations;
  resmat::Expr zero, one;
};

// The principal values (group 1) and the directions finished (groups 2–4);
// `shown` writes a value of the state, `sentence` introduces the values.
void AddPrincipalSteps(resmat::Working& working, const PrincipalFormulas& formulas,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines,
                       int groupsDone, const std::function<std::string(double)>& shown,
                       const std::string& sentence);

// Each principal value put into v³ − i1·v² + i2·v − i3 = 0: the left sides,
// made once as the formulas above.
struct RootChecks {
  RootChecks(const std::array<resmat::Expr, 3>& values,
             const std::array<resmat::Expr, 3>& invariants);
  std::array<resmat::Expr, 3> left;
  resmat::Expr zero;
};
void AddRootChecks(resmat::Working& working, const RootChecks& checks, const std::string& sentence);

}  // namespace triax
