/*
 * Writes results as tab-separated lines and reads a picture size of the form "WxH".
 */
#include "common/core/headless.h"

#include <algorithm>

namespace resmat {

void PrintResults(std::ostream& out, const ResultTexts& results) {
  for (const ResultText& r : results) out << r.key << '\t' << r.text << '\n';
}

std::optional<Size> ParsePictureSize(std::string_view text, int minSide) {
  const auto side = [minSide](std::string_view digits) -> std::optional<int> {
    // At most five digits, so the value (at most 99999) cannot overflow an int before the range
    // check; a minSide below 1 counts as 1.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int v = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    if (v < std::max(minSide, 1) || v > kMaxPictureSide) return std::nullopt;
    return v;
  };
  // Splits at the first x or X: "800x600" gives 800 by 600, while "800x600x2" fails on its second
  // side.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = side(text.substr(0, x)), h = side(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return Size{*w, *h};
}

}  // namespace resmat
