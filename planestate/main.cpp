/*
 * Runs the plane state program by handing its parts to the shared runner and returning its exit
 * code.
 */
#include "common/qt/program.h"
#include "planestate/ui/program.h"

int main(int argc, char** argv) { return resmat::RunProgram(argc, argv, planestate::Parts()); }
