#pragma once
// The working of a triaxial state of stress with the user's numbers, in the
// order the calculation finds the results: the principal stresses (roots of
// the characteristic equation), their directions with the equations they
// satisfy, the octahedral stresses, the stresses on the plane, the invariants
// and the check that each principal stress is a root, the deviator and its
// invariants. Built from the values the calculation kept.
#include <array>
#include <string>

#include "common/core/working.h"
#include "triax/core/triaxial_stress.h"

namespace triax {

// `typed`: the twelve input texts as typed. The steps of the groups `result`
// finished; a refused plane has none.
void AddTriaxialStressSteps(resmat::Working& working, const TriaxialStressInput& input,
                            const std::array<std::string, 12>& typed,
                            const TriaxialStressResult& result);

}  // namespace triax
