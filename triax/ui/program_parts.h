#pragma once
// Either program as the one program entry runs it: its command line, its
// windows, and the calculator pictured after "Calcular".
#include <ostream>
#include <string>
#include <vector>

#include "common/qt/program.h"
#include "triax/core/program.h"

namespace triax {

resmat::ProgramParts PartsOf(Program program);

// The run without windows: prints the results of `--calc`, writes the figure
// of `--png`, returns the exit status.
int RunCommandLine(Program program, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err);

}  // namespace triax
