#pragma once
// The two calculators of the program. The Mohr window draws the state of
// either, each about its own origin.
namespace planestate {

enum class Calculator {
  PlaneState,  // the usual one: σx, σz, τxz, a plane angle, E and ν
  Rosette,     // the stress rosette: the faces of a triangular element
};

}  // namespace planestate
