#pragma once
// What the calculators refuse before computing, and how a fault of the
// arithmetic itself is told: always with the boxes and values that led to it,
// never as a bare "Divisão por zero.".
#include <string>
#include <vector>

#include "common/core/faults.h"

namespace planestate {

// The captions of the two material boxes, alike in every calculator.
inline constexpr const char* kModulusCaption = "Módulo de elasticidade";
inline constexpr const char* kPoissonCaption = "Coeficiente de Poisson";

// Hooke's law of plane stress holds for E > 0 and −1 < ν ≤ 0.5 (ν = −1 leaves
// no shear modulus, ν = 1 no plane-stress stiffness; beyond 0.5 the material
// would gain volume under pressure). Anything else is refused with an input
// fault naming the box, the range and the value.
void CheckMaterial(double e, double nu);

// A value as the user would type it: the shortest text that reads back to it,
// written out between 1e-4 and 1e15 and in powers of ten beyond, with the
// user's decimal separator.
std::string NumberText(double value);

// An input a result was computed from: its name as the user sees it (a box's
// caption, translated, or a column's key) and its value's text.
struct NamedValue {
  std::string name;
  std::string text;
};

// The message of an arithmetic fault met while computing `what` (Portuguese,
// a catalogue key: "as deformações") from `inputs`:
//   "Não foi possível calcular as deformações a partir de SigmaX = 1e300, ...:
//    o resultado excede o maior número representável."
std::string ArithmeticFaultMessage(const char* what, const std::vector<NamedValue>& inputs,
                                   const resmat::MathFault& fault);

// The 2-norm condition number of a 3×3 matrix: its largest singular value over
// its smallest, found by one-sided Jacobi rotations on the columns (accurate
// for the small singular value too, which the eigenvalues of AᵀA would
// square away). Infinite for a singular matrix.
long double ConditionNumber(const long double (&a)[3][3]);

}  // namespace planestate
