// thinwall: without arguments the main window; with them the calculation of a
// section data file, or a picture of the window.
#include "common/qt/program.h"
#include "thinwall/ui/program.h"

int main(int argc, char** argv) { return resmat::RunProgram(argc, argv, thinwall::Program()); }
