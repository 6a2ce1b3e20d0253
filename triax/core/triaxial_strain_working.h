#pragma once
// The working of a triaxial state of strain with the user's numbers: the
// tensor's shears (half the engineering ones), the principal strains and
// their directions with the equations they solve, the octahedral strains, the
// unit normal and tangent, εn and γnt, and the invariants with each principal
// strain put into the characteristic equation. Built from the values the
// calculation kept.
#include <array>
#include <string>

#include "common/core/working.h"
#include "triax/core/triaxial_strain.h"

namespace triax {

// `typed`: the twelve input texts in the order of the command line. The steps
// of the groups `result` finished; a refused plane has none.
void AddTriaxialStrainSteps(resmat::Working& working, const TriaxialStrainInput& input,
                            const std::array<std::string, 12>& typed,
                            const TriaxialStrainResult& result);

}  // namespace triax
