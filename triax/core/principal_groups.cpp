#include "triax/core/principal_groups.h"

#include "common/core/numbers.h"

namespace triax {

void PutResultText(resmat::ResultTexts& out, const char* key, double value) {
  out.push_back({key, resmat::FormatFloat("0.000", value), value});
}

void PutPrincipalTexts(resmat::ResultTexts& out, int groupsDone,
                       const std::array<const char*, 3>& valueKeys,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines) {
  if (groupsDone >= 1)
    for (int i = 0; i < 3; ++i) PutResultText(out, valueKeys[i], values[i]);
  static const char* const kCosineKeys[3][3] = {
      {"c1x", "c1y", "c1z"}, {"c2x", "c2y", "c2z"}, {"c3x", "c3y", "c3z"}};
  for (int k = 0; k < 3 && groupsDone >= 2 + k; ++k)
    for (int i = 0; i < 3; ++i) PutResultText(out, kCosineKeys[k][i], cosines[k][i]);
}

}  // namespace triax
