/*
 * Runs the TForm1 window in a QApplication, calling FormActivate before show and returning the
 * event loop's exit code. It also writes a calculated section's drawing to a PNG at the drawing
 * area's fixed size.
 */
#include "thinwall/ui/run_window.h"

#include <QApplication>

#include "common/core/faults.h"
#include "common/qt/app.h"
#include "common/qt/figure_box.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/ui/main_window.h"

namespace thinwall {

int RunWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  TForm1 form;
  resmat::QuitAfterFirstPaintIfAsked(&form);
  form.FormActivate();
  form.show();
  return app.exec();
}

void WriteSectionPng(const SectionModel& model, const SectionResults& results,
                     const std::string& pngFile) {
  std::string fault;
  const bool written = resmat::SaveFigurePng(
      pngFile, kAreaWidth, kAreaHeight, resmat::colors::Aqua,
      [&](resmat::Canvas& c) { DrawSection(c, model, results); }, &fault);
  // A failed write is raised before any drawing fault, so MathFault is only thrown once the file
  // was written.
  if (!written) throw resmat::FileFault("Não foi possível gravar a figura em '" + pngFile + "'.");
  if (!fault.empty()) throw resmat::MathFault(fault);
}

}  // namespace thinwall
