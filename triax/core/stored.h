#pragma once
// Each named quantity is kept as a double;
// a value that leaves the double range is the overflow the user is told about.
// Inline: a calculation stores some twenty of them.
#include <cmath>

#include "common/core/faults.h"

namespace triax {

template <typename F>
inline double Stored(F x) {
  const double d = static_cast<double>(x);
  if (!std::isfinite(d)) [[unlikely]] {
    if (std::isnan(d)) resmat::ThrowInvalidOperation();
    resmat::ThrowOverflow();
  }
  return d;
}

// A square root whose argument is negative only by rounding (within 1e-12 of
// the squared scale of its terms) is zero; a truly negative one still fails.
template <typename F>
inline F SquareRootOfRounded(F x, F scale2) {
  if (x >= 0) [[likely]]
    return std::sqrt(x);
  return static_cast<F>(resmat::SquareRootTolerant(x, scale2));
}

}  // namespace triax
