#pragma once
// The three calculators of the program. The Mohr window draws the state of
// any of them, each about its calculator's origin.
namespace planestate {

enum class Calculator {
  PlaneState,  // the usual one: σx, σz, τxz, a plane angle, E and ν
  Rosette,     // the stress rosette: the faces of a triangular element
  Gauges,      // the strain-gauge rosette: three readings at known angles
};

}  // namespace planestate
