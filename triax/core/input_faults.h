#pragma once
// The inputs the triaxial calculators refuse, each with the message the user
// sees.
namespace triax {

// The cosines of the angles alfa, beta and gama are (nearly) all zero.
[[noreturn]] void ThrowAnglesGiveNoDirection();
// The normal ('n') or tangent ('t') of the strain calculator is the zero vector.
[[noreturn]] void ThrowZeroVersor(char name);

}  // namespace triax
