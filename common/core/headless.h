#pragma once
// What a program prints when it runs without a window.
#include <ostream>
#include <string>
#include <vector>

namespace resmat {

struct ResultText {
  std::string key;
  std::string text;
  friend bool operator==(const ResultText&, const ResultText&) = default;
};
using ResultTexts = std::vector<ResultText>;

inline constexpr int kExitFault = 1;
inline constexpr int kExitUsage = 2;

// One line a result: key, a tab, the text as the window shows it.
void PrintResults(std::ostream& out, const ResultTexts& results);

}  // namespace resmat
