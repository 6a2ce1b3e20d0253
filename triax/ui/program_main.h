#pragma once
#include "triax/core/program.h"

namespace triax {

// Without arguments: the windows. With arguments: the headless command line.
int ProgramMain(Program program, int argc, char** argv);

}  // namespace triax
