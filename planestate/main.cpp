#include <QApplication>
#include <QGuiApplication>
#include <iostream>
#include <string>
#include <vector>

#include "common/qt/app.h"
#include "common/qt/figure_box.h"
#include "planestate/ui/opening_window.h"
#include "planestate/ui/program.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    bool picture = false;
    for (const auto& a : args) picture = picture || a == "--png";
    if (!picture) {
      resmat::UseSystemDecimalSeparator();
      return planestate::RunHeadless(args, std::cout, std::cerr);
    }
    resmat::UseOffscreenPlatform();
    QGuiApplication app(argc, argv);
    resmat::UseSystemDecimalSeparator();
    return planestate::RunHeadless(args, std::cout, std::cerr);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("planestate"));
  resmat::UseSystemDecimalSeparator();
  planestate::Program program;
  // The opening window's panel covers it, so the window itself gets no paint
  // event of its own; its last picture is painted last in its first paint.
  resmat::QuitAfterFirstPaintIfAsked(program.form3->Image2);
  program.form3->show();
  return app.exec();
}
