#pragma once
// The working of the stress rosette with the user's numbers: the equilibrium
// equation of each face in use with the state (σx, σz, τxz) of face c's frame
// unknown, their solution, the faces not given, then the usual chain and
// Hooke's law on each face. Built from the values the calculation kept.
#include <string>
#include <vector>

#include "common/core/working.h"
#include "planestate/core/rosette.h"

namespace planestate {

// `typed`: the eleven input texts as typed (blanks trimmed).
void AddRosetteSteps(resmat::Working& working, const RosetteInput& input,
                     const std::vector<std::string>& typed, const RosetteResult& result);

}  // namespace planestate
