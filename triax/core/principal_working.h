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

// The principal values (group 1) and the directions finished (groups 2–4);
// `shown` writes a value of the state, `sentence` introduces the values.
void AddPrincipalSteps(resmat::Working& working, const PrincipalSymbols& symbols,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines,
                       int groupsDone, const std::function<std::string(double)>& shown,
                       const std::string& sentence);

// Each principal value put into v³ − i1·v² + i2·v − i3 = 0.
void AddRootChecks(resmat::Working& working, const std::array<resmat::Expr, 3>& values,
                   const std::array<resmat::Expr, 3>& invariants, const std::string& sentence);

}  // namespace triax
