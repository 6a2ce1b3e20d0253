#pragma once
// Each named quantity is worked out in extended precision and kept as a double;
// a value that leaves the double range is the overflow the user is told about.
#include "common/core/faults.h"

namespace triax {

inline double Stored(long double x) {
  const double d = static_cast<double>(resmat::CheckFinite(x));
  resmat::CheckFinite(d);
  return d;
}

}  // namespace triax
