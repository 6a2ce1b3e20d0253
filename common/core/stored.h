#pragma once
// How the calculations keep their numbers: π to the extended precision, and each
// named quantity stored as a double, where a value that leaves the double range
// is the overflow (or invalid operation) the user is told about. Inline: a
// calculation stores some twenty of them.
#include <cmath>
#include <numbers>

#include "common/core/faults.h"

namespace resmat {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

template <typename F>
inline double Stored(F x) {
  const double d = static_cast<double>(x);
  if (!std::isfinite(d)) [[unlikely]] {
    if (std::isnan(d)) ThrowInvalidOperation();
    ThrowOverflow();
  }
  return d;
}

}  // namespace resmat
