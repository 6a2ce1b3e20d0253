#pragma once
#include <string>

#include "thinwall/core/section.h"

namespace thinwall {

// The program with its window: the main window with the example, until it closes.
int RunWindow(int argc, char** argv);

// The drawing area of a calculated section as a PNG file (--png). Needs the
// application object; a file that cannot be written raises a FileFault.
void WriteSectionPng(const SectionModel& model, const SectionResults& results,
                     const std::string& pngFile);

}  // namespace thinwall
