#pragma once
// Principal values and directions of a symmetric 3 x 3 tensor (stress or strain).
#include <array>

namespace triax {

using Vec3 = std::array<double, 3>;

struct SymmetricTensor {
  double xx = 0, yy = 0, zz = 0;
  double xy = 0, yz = 0, zx = 0;
};

struct PrincipalState {
  // Largest first.
  std::array<double, 3> values{};
  // Orthonormal; directions[k] belongs to values[k]. Each has cz >= 0, and where
  // cz is zero the first non-zero of cy, cx is positive.
  std::array<Vec3, 3> directions{};
};

// Correct for every finite symmetric tensor (repeated, hydrostatic, plane and
// pure shear states included): values within a few rounding errors of the
// tensor's norm, directions orthonormal with a residual of the same order. A tensor whose off-diagonal
// terms are zero gives the coordinate axes; values equal to within rounding get
// a pair of their plane fixed by the direction of the third value alone (one
// of the pair normal to the x or y axis), never by rounding noise. Values beyond the double range raise
// "Estouro de ponto flutuante.".
PrincipalState SolvePrincipalValues(const SymmetricTensor& tensor);

}  // namespace triax
