/*
 * Turns a solved principal state into result entries: each value with its text formatted against
 * the state's size, each cosine against 1, and only for the groups already finished.
 */
#include "triax/core/principal_groups.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace triax {

void PutResultText(resmat::ResultTexts& out, const char* key, double value, double scale,
                   bool texts) {
  out.push_back({key, texts ? resmat::FormatResult(value, scale) : std::string(), value});
}

double StateScale(const std::array<double, 3>& principal) {
  return std::max({std::fabs(principal[0]), std::fabs(principal[1]), std::fabs(principal[2])});
}

void PutPrincipalTexts(resmat::ResultTexts& out, int groupsDone,
                       const std::array<const char*, 3>& valueKeys,
                       const std::array<double, 3>& values, const std::array<Vec3, 3>& cosines,
                       bool texts) {
  const double scale = StateScale(values);
  if (groupsDone >= 1)
    for (int i = 0; i < 3; ++i) PutResultText(out, valueKeys[i], values[i], scale, texts);
  // A groupsDone of 2, 3 or 4 adds the cosines up to the first, second or third direction; 3, for
  // example, writes c1x to c2z but no c3 keys.
  for (int k = 0; k < 3 && groupsDone >= 2 + k; ++k)
    for (int i = 0; i < 3; ++i) PutResultText(out, kCosineKeys[k][i], cosines[k][i], 1, texts);
}

}  // namespace triax
