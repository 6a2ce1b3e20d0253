#pragma once
// The inputs the triaxial calculators refuse, each with the message the user
// sees. The plane's refusals are told as texts: a refused plane leaves the
// other results standing.
#include <string>

namespace triax {

// The angles' cosines are not those of one direction: the sum of their squares
// is `sumOfSquares`, off 1 by more than rounding of typed angles allows.
std::string AnglesAreNotADirection(double sumOfSquares);
// Neither the angles nor the normal vector give the plane (all zero).
std::string NoPlaneGiven();
// The angles and the normal vector are both given.
std::string PlaneGivenTwice();
// The normal ('n') or tangent ('t') of the strain calculator is the zero vector.
std::string ZeroVersor(char name);
// The tangent is not perpendicular to the normal: `degrees` between them.
std::string TangentNotPerpendicular(double degrees);

}  // namespace triax
