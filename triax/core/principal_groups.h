#pragma once
// The groups both triaxial calculations write first: the principal values
// (group 1) and the direction cosines of each of them (groups 2, 3, 4).
#include <array>

#include "common/core/headless.h"
#include "triax/core/principal.h"

namespace triax {

// Solves the tensor into `result.principal` and `result.cosines`, counting the
// groups in `result.groupsDone` as they are kept.
template <typename Result>
void SolvePrincipalGroups(const SymmetricTensor& tensor, Result& result) {
  const PrincipalState principal = SolvePrincipalValues(tensor);
  result.principal = principal.values;
  result.groupsDone = 1;
  for (int k = 0; k < 3; ++k) {
    result.cosines[k] = principal.directions[k];
    result.groupsDone = 2 + k;
  }
}

// The keys of the principal directions' cosines, c1x .. c3z, in both programs.
inline constexpr const char* kCosineKeys[3][3] = {
    {"c1x", "c1y", "c1z"}, {"c2x", "c2y", "c2z"}, {"c3x", "c3y", "c3z"}};

// A result with its number and, with `texts`, its text as its box shows it;
// `scale` is the size of the values it comes from, below 1e-12 of which it is
// rounding noise and shows as zero.
void PutResultText(resmat::ResultTexts& out, const char* key, double value, double scale,
                   bool texts = true);

// The size of a state: its largest principal value's magnitude.
double StateScale(const std::array<double, 3>& principal);

// The results of the finished groups among the first four: the values under
// `valueKeys`, then the cosines of each direction (c1x .. c3z).
void PutPrincipalTexts(resmat::ResultTexts& out, int groupsDone,
                       const std::array<const char*, 3>& valueKeys,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines,
                       bool texts = true);

}  // namespace triax
