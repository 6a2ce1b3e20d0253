/*
 * Starts the strain calculator by handing the shared runner the strain program's parts.
 */
#include "triax/ui/program_parts.h"

int main(int argc, char** argv) {
  return resmat::RunProgram(argc, argv, triax::PartsOf(triax::Program::Strain));
}
