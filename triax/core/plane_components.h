#pragma once
// The components of a symmetric tensor on a plane, taken from the tensor less
// a multiple of the unit tensor: that multiple adds only to the normal
// component, so a state near a hydrostatic one keeps its small shear free of
// cancellation, and a hydrostatic one shows none.
#include <array>
#include <cmath>

namespace triax {

template <typename F>
using Vector3 = std::array<F, 3>;

template <typename F>
F Dot(const Vector3<F>& a, const Vector3<F>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

template <typename F>
F LengthOfCross(const Vector3<F>& a, const Vector3<F>& b) {
  const F x = a[1] * b[2] - a[2] * b[1];
  const F y = a[2] * b[0] - a[0] * b[2];
  const F z = a[0] * b[1] - a[1] * b[0];
  return std::sqrt(x * x + y * y + z * z);
}

// (T - xx 1) n for the tensor T of those components: its first diagonal term
// is the shift, so each difference comes from two typed values, rounded once.
template <typename F>
Vector3<F> ShiftedProduct(F xx, F yy, F zz, F xy, F yz, F zx, const Vector3<F>& n) {
  const F dy = yy - xx, dz = zz - xx;
  return {n[1] * xy + n[2] * zx, n[0] * xy + n[1] * dy + n[2] * yz,
          n[0] * zx + n[1] * yz + n[2] * dz};
}

}  // namespace triax
