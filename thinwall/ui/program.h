#pragma once
// thinwall as one program: the main window, the command line (--calc FILE
// [--png FILE [--view VIEW]], --template …) and the pictures of the window
// (--window-png FILE; with --template, of the template dialog).
#include <string>

#include "common/qt/program.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/section.h"

namespace thinwall {

resmat::ProgramParts Program();

// The drawing of a calculated section as a PNG file (--png), at the drawing
// area's size or at the one --png-size gives, the figure fitted to the whole
// picture, showing the section, the shear flow or ω (--view). Needs the
// application object; a file that cannot be written raises a FileFault.
void WriteSectionPng(const SectionModel& model, const SectionResults& results,
                     const std::string& pngFile, resmat::Size size = kPngSize,
                     SectionView view = SectionView::Section);

}  // namespace thinwall
