#pragma once
// A direction typed as a vector of any length.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace triax {

// The unit vector along (x, y, z); nothing for the zero vector. Divided by its
// largest component first, so that neither tiny nor huge components underflow
// or overflow on the way.
template <typename F>
std::optional<std::array<F, 3>> UnitVector(F x, F y, F z) {
  const F largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
  if (largest == 0) return std::nullopt;
  x /= largest;
  y /= largest;
  z /= largest;
  const F length = std::sqrt(x * x + y * y + z * z);
  return std::array<F, 3>{x / length, y / length, z / length};
}

}  // namespace triax
