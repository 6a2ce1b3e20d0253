#pragma once
// The triaxial calculations' helpers for stored quantities.
#include <cmath>

#include "common/core/faults.h"
#include "common/core/stored.h"

namespace triax {

using resmat::Stored;

}  // namespace triax
