#pragma once
// The parts of planestate that its one entry runs: the windows, the command
// line, and the picture of a calculator filled in from the command line.
#include <QWidget>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/qt/program.h"

namespace planestate {

// The opening window, shown; it owns the other windows.
std::unique_ptr<QWidget> OpenWindows();

// The run without windows: prints the results and returns the exit status.
// A picture needs the application object to exist already.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `--window-png` beside `--calc`, `--rosette` or `--gaugecalc`: the calculator opened from the
// opening window, its inputs typed from the arguments, after "Calcular".
int ShootCalculator(const std::vector<std::string>& args, const resmat::WindowShot& shoot);

resmat::ProgramParts Parts();

}  // namespace planestate
