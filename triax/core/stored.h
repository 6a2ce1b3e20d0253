#pragma once
// The triaxial calculations' helpers for stored quantities.
#include <cmath>

#include "common/core/faults.h"
#include "common/core/stored.h"

namespace triax {

using resmat::Stored;

// A square root whose argument is negative only by rounding (within 1e-12 of
// the squared scale of its terms) is zero; a truly negative one still fails.
template <typename F>
inline F SquareRootOfRounded(F x, F scale2) {
  if (x >= 0) [[likely]]
    return std::sqrt(x);
  return static_cast<F>(resmat::SquareRootTolerant(x, scale2));
}

}  // namespace triax
