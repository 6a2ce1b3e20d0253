// thinwall: with arguments, the calculation without a window; without, the
// main window.
#include <iostream>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/qt/app.h"
#include "thinwall/core/headless_calc.h"

int main(int argc, char** argv) {
  resmat::UseSystemDecimalSeparator();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) {
    // The drawing of --png joins here once the drawing area exists:
    // RunCalc(args, std::cout, std::cerr, <writer of the drawing area>).
    return thinwall::RunCalc(args, std::cout, std::cerr);
  }
  // The main window joins here: thinwall::RunWindow(argc, argv).
  std::cerr << thinwall::kCalcUsage;
  return resmat::kExitUsage;
}
