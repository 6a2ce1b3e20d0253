#include "triax/ui/program_main.h"

int main(int argc, char** argv) { return triax::ProgramMain(triax::Program::Strain, argc, argv); }
