#pragma once
// The calculation report ("memorial de cálculo"): one document, written as a
// self-contained HTML page, a LaTeX file, a PDF or plain text. It opens with
// the program, the calculator and the date, then the inputs as typed, the
// results as shown with their captions, the program's figures and the
// working, all in the user's language.
//
// The figures are drawers on a Canvas, as the windows paint them. Their
// vectors (SVG, PDF) come from the Qt side, which draws them with the same
// painter as the windows' figures; the writers here take those files' texts
// and place them, so the document's text stays in one place for every
// format. The PDF document itself is the Qt side's (common/qt/report_files).
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/working.h"

namespace resmat {

// A line of the inputs or results table: what names the value (a box's
// caption, a result's caption), a result's key as the command line prints
// it ("" for an input), and its text as typed or shown.
struct ReportRow {
  std::string caption;
  std::string text;
  std::string key;
};

// Where a table or a figure stands: with the inputs, after their rows, or
// with the results, after theirs. In the inputs a table comes before the
// figures, which picture what it holds; in the results the figures come
// first, right after the values they show, and the tables, which may run
// over pages, last.
enum class ReportPart { Inputs, Results };

// A figure of the report: what it shows, its size in pixels (at 96 dots per
// inch, as the windows draw it) and the drawing.
struct ReportFigure {
  std::string caption;
  Size size;
  std::function<void(Canvas&)> draw;
  ReportPart part = ReportPart::Results;
};

// A table of the report: what it holds, a heading for each column and rows
// of as many texts (inputs as typed, numbers as the windows show them). A
// long table is broken across pages with its headings repeated.
struct ReportTable {
  std::string caption;
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
  ReportPart part = ReportPart::Results;
};

struct Report {
  std::string program;     // "planestate"
  std::string calculator;  // the calculator's name in the user's language
  std::string date;        // ReportDate()
  std::vector<ReportRow> inputs;
  std::vector<ReportRow> results;
  std::vector<ReportFigure> figures;
  std::vector<ReportTable> tables;
  Working working;  // the steps reached, and the fault that stopped the rest
};

// The document's order, the same in every format: the inputs ("Dados": their
// rows, then the tables and figures of ReportPart::Inputs), the results
// ("Resultados": their rows, then the figures and tables of
// ReportPart::Results), then the working ("Passo a passo"), left out when
// it has neither a step nor a fault.
struct ReportBlock {
  enum class Kind { Inputs, Results, Table, Figure, Working };
  Kind kind;
  std::size_t index = 0;  // Table, Figure: which of the report's
};
std::vector<ReportBlock> ReportOutline(const Report& report);

// The seconds since 1970 that SOURCE_DATE_EPOCH holds, when it holds a
// number of them: the moment a reproducible build or report stamps.
std::optional<long long> SourceDateEpoch();

// Today's date in UTC, "YYYY-MM-DD"; the date of SOURCE_DATE_EPOCH (seconds
// since 1970) when it holds one, so a report can be made again byte for byte.
std::string ReportDate();

enum class ReportFormat { Html, Latex, Pdf, Text };
// The format a file name asks for by its suffix (.html, .htm, .pdf, .tex,
// .txt; any case); nothing for another.
std::optional<ReportFormat> ReportFormatOf(std::string_view path);
// The suffixes ReportFormatOf takes, for a usage message: ".html, .pdf, .tex, .txt".
const char* ReportSuffixes();

// An SVG document as an element of an HTML page: from its <svg> on, without
// its XML declaration and trailing blanks; "" when it holds no <svg>.
std::string InlineSvg(const std::string& document);

// `figureSvg[i]`: the SVG document of figure i, inlined where the figure
// stands; a figure without one is left out.
std::string ReportHtml(const Report& report, const std::vector<std::string>& figureSvg = {});
// `figureFiles[i]`: the name of figure i's PDF beside the .tex (as
// LatexFigureFiles gives it), included with \includegraphics; a figure
// without one is left out.
std::string ReportLatex(const Report& report, const std::vector<std::string>& figureFiles = {});
std::string ReportText(const Report& report);

// The files of the figures of a .tex report, NAME-fig1.pdf, NAME-fig2.pdf, …
// in the folder of `texPath` (NAME its name without the suffix).
std::vector<std::string> LatexFigureFiles(const std::string& texPath, std::size_t count);
// The name a .tex file gives its figure file: the name alone, as pdflatex
// finds it beside the .tex.
std::string LatexFigureName(const std::string& figurePath);

// Writes `bytes` to `path` through a temporary file beside it, renamed over
// the target once complete, so a failure leaves any old file whole and no
// temporary behind. False when it could not be written.
bool ReplaceFile(const std::string& path, std::string_view bytes);

// The message for a file name whose suffix names no format, in the user's
// language.
std::string ReportSuffixProblem();
// The message for a report that could not be written.
std::string CannotWriteReport(const std::string& path);
// A table's caption where it goes on over a new page.
std::string ContinuedCaption(const std::string& caption);

}  // namespace resmat
