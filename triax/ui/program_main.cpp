/*
 * Starts either program. With any argument it runs without windows: it parses the command line,
 * prints the calculated results and can write the Mohr figure to a PNG. With no arguments it
 * creates the QApplication, shows the opening window and runs the event loop. The exit status
 * reports usage errors, calculation faults and PNG write failures.
 */
#include "triax/ui/program_main.h"

#include <QApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/qt/app.h"
#include "common/qt/figure_box.h"
#include "triax/core/command_line.h"
#include "triax/ui/opening_window.h"

namespace triax {

namespace {

int RunHeadless(Program program, int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(args);
  if (parsed.kind == ParsedCommandLine::Kind::Help) {
    std::cout << Usage(program);
    return 0;
  }
  if (parsed.kind == ParsedCommandLine::Kind::Usage) {
    std::cerr << parsed.problem << "\n" << Usage(program);
    return resmat::kExitUsage;
  }
  resmat::UseSystemDecimalSeparator();
  std::string fault;
  const resmat::ResultTexts results = Calculate(program, parsed.request.texts, fault);
  resmat::PrintResults(std::cout, results);
  std::cout.flush();
  // A calculation fault does not stop the PNG step; the status records the fault, and the figure
  // is still drawn from the results that were printed.
  int status = 0;
  if (!fault.empty()) {
    std::cerr << fault << "\n";
    status = resmat::kExitFault;
  }
  if (!parsed.request.pngPath.empty()) {
    // The figure as the graphics window would paint it from these boxes.
    resmat::UseOffscreenPlatform();
    int qtArgc = 1;
    std::unique_ptr<QGuiApplication> app;
    // A Qt application is created only when none exists yet, because the figure drawing needs one;
    // the unique_ptr destroys it on return.
    if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(qtArgc, argv);
    const TriaxialStateData data = StateDataFrom(program, results);
    if (!resmat::SaveFigurePng(parsed.request.pngPath, kMohrWidth, kMohrHeight,
                               resmat::colors::BtnFace,
                               [&data](resmat::Canvas& c) { DrawMohrThreeCircles(c, data); })) {
      std::cerr << "Cannot write '" << parsed.request.pngPath << "'\n";
      status = resmat::kExitFault;
    }
  }
  return status;
}

}  // namespace

int ProgramMain(Program program, int argc, char** argv) {
  if (argc > 1) return RunHeadless(program, argc, argv);
  QApplication app(argc, argv);
  resmat::UseSystemDecimalSeparator();
  TForm3 opening(program);
  resmat::QuitAfterFirstPaintIfAsked(&opening);
  opening.show();
  return app.exec();
}

}  // namespace triax
