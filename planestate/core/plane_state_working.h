#pragma once
// The working of the plane state of stress with the user's numbers, in a
// textbook's order: the centre and radius of Mohr's circle, the principal
// stresses, the principal angle and how its quadrant is chosen, the stresses
// on the plane θ, τmax, then Hooke's law for the strains. Built from the
// values the calculation kept, never by computing them a second way.
#include <string>
#include <vector>

#include "common/core/working.h"
#include "planestate/core/plane_state.h"

namespace planestate {

// The inputs as given, each with its text as typed (`typed`: σx, σz, τxz, θ,
// E, ν), then the steps of the groups `result` finished.
void AddPlaneStateSteps(resmat::Working& working, const PlaneStateInput& input,
                        const std::vector<std::string>& typed, const PlaneStateResult& result);

}  // namespace planestate
