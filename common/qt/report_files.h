#pragma once
// The calculation report as files: the PDF document painted page by page,
// the figures' vectors for the HTML page (SVG) and the .tex (PDF files beside
// it), and the one saving of every format, for `--memorial` and for
// "Salvar memorial…". Everything that draws needs a QGuiApplication (fonts).
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/report.h"

namespace resmat {

// A page's font, `pixels` high at 96 to the inch, without ligatures so that a
// PDF's text is found as it is written; what every document page is set in.
QFont PageFont(const char* family, int pixels, bool bold = false);
// The height `text` takes in `font`, wrapped to `width`.
int WrappedHeight(const QFont& font, const QString& text, int width);

// The report laid out on A4 pages, in pixels at 96 to the inch (794 × 1123),
// in the order of ReportOutline: the title lines, the inputs, the results,
// their tables and figures, then the working's steps, a step never cut by a
// page's end, and each page's number at its foot. A table that runs onto a
// new page starts it again with its caption (continued) and its headings. The formulas are typeset
// by FormulaLayout on a QtCanvas, as the working window draws them; every text is drawn as text.
class ReportPages {
 public:
  static constexpr int kWidth = 794;
  static constexpr int kHeight = 1123;

  explicit ReportPages(const Report& report);
  ~ReportPages();
  ReportPages(const ReportPages&) = delete;
  ReportPages& operator=(const ReportPages&) = delete;

  int Count() const;
  // Paints page `page` (from 0) over the whole of the painter's device,
  // scaled from the A4 page to the device's width.
  void Paint(QPainter& painter, int page) const;

 private:
  struct Block;
  const Report& report_;
  std::vector<std::unique_ptr<Block>> blocks_;
  // The captions and headings a table repeats on the pages it runs onto.
  std::vector<std::unique_ptr<Block>> repeats_;
  std::vector<std::vector<std::pair<const Block*, int>>> pages_;  // each block with its top
};

// The report as a PDF document (A4); empty when it could not be made. Its
// creation date follows SOURCE_DATE_EPOCH (StampPdfDate).
QByteArray ReportPdf(const Report& report);
// The report as an HTML page with its figures inline as SVG: what a .html
// report file holds. Empty when a figure could not be made.
std::string ReportHtmlPage(const Report& report);
// A page of the report as an image, `scale` times 96 pixels to the inch.
QImage ReportPageImage(const Report& report, int page, double scale);

// Writes the report in the format of the path's suffix. Each file (the .tex's
// figures too) is written whole over the old one or not at all. False when
// the suffix names no format or something could not be written.
bool SaveReport(const Report& report, const std::string& path);
// `--memorial FILE` on a command line: saves the report and says on `err`
// when it could not (kExitFault), else 0.
int WriteMemorial(const Report& report, const std::string& path, std::ostream& err);

}  // namespace resmat
