#pragma once
// What a program prints when it runs without a window.
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/canvas.h"

namespace resmat {

struct ResultText {
  std::string key;
  std::string text;
  // The number the text shows, as computed (the batch writes it in full);
  // NaN for a text that shows none.
  double value = std::numeric_limits<double>::quiet_NaN();
  // What is shown is what is compared.
  friend bool operator==(const ResultText& a, const ResultText& b) {
    return a.key == b.key && a.text == b.text;
  }
};
using ResultTexts = std::vector<ResultText>;

inline constexpr int kExitFault = 1;
inline constexpr int kExitUsage = 2;

// One line a result: key, a tab, the text as the window shows it.
void PrintResults(std::ostream& out, const ResultTexts& results);

// The size of a picture to write, "WxH" (or "WXH") in pixels, each from
// `minSide` to kMaxPictureSide; nothing for any other text.
inline constexpr int kMaxPictureSide = 8192;
std::optional<Size> ParsePictureSize(std::string_view text, int minSide = 1);

}  // namespace resmat
