#pragma once
// The working of the plane state of stress with the user's numbers, in a
// textbook's order: the centre and radius of Mohr's circle, the principal
// stresses, the principal angle and how its quadrant is chosen, the stresses
// on the plane θ, τmax, then Hooke's law for the strains. Built from the
// values the calculation kept, never by computing them a second way.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/working.h"
#include "planestate/core/plane_state.h"

namespace planestate {

// The symbols of a state on Mohr's circle: the normal values, the shear (τxz,
// or γxz/2 for strains), twice the shear as the tangent of 2θ takes it, the
// centre, and the larger and smaller principal values.
struct MohrSymbols {
  resmat::Expr x, z, shear, twiceShear, centre, larger, smaller;
};
// Their values as the calculation had them: centre, half difference d and
// the radius (0 for equal principal values).
struct MohrValues {
  double x, z, shear, centre, d, radius;
};
struct AngleResult {
  const char* key;
  resmat::Expr symbol;
  double value;  // degrees
};
// The principal angle: θ0 from the arctangent (or 45° when the normal values
// are equal), the value on its plane, and from it the angle of the larger
// principal value (and of the smaller, when the calculator shows it); equal
// principal values by the convention. `shown` writes a value of the state.
void AddPrincipalAngleSteps(resmat::Working& working, const MohrSymbols& symbols,
                            const MohrValues& values,
                            const std::function<std::string(double)>& shown,
                            const AngleResult& larger, const std::optional<AngleResult>& smaller);

// What the usual chain needs of a state σx, σz, τxz (already in the working,
// with θ): centre, half difference, the principal values and angles, the
// stresses on the plane θ and τmax, as the calculation had them.
struct StressChain {
  double x, z, tau, c, d, sigma1, sigma2, teta1, teta2, sigmaTheta, tauTheta, tauMax;
};
// C, R, σ1, σ2, the principal angles, σθ, τθ and τmax; shared with the
// stress rosette.
void AddStressChainSteps(resmat::Working& working, const StressChain& chain);

// The inputs as given, each with its text as typed (`typed`: σx, σz, τxz, θ,
// E, ν), then the steps of the groups `result` finished.
void AddPlaneStateSteps(resmat::Working& working, const PlaneStateInput& input,
                        const std::vector<std::string>& typed, const PlaneStateResult& result);

}  // namespace planestate
