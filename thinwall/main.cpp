// thinwall: with arguments, the calculation without a window; without, the
// main window.
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/qt/app.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/ui/run_window.h"

int main(int argc, char** argv) {
  resmat::UseSystemDecimalSeparator();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) {
    // Only a picture needs the (offscreen) window system.
    std::unique_ptr<QGuiApplication> app;
    if (std::find(args.begin(), args.end(), "--png") != args.end()) {
      resmat::UseOffscreenPlatform();
      app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return thinwall::RunCalc(args, std::cout, std::cerr, thinwall::WriteSectionPng);
  }
  return thinwall::RunWindow(argc, argv);
}
