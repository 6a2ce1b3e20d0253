#pragma once
// The calculation report ("memorial de cálculo"): one document, written as a
// self-contained HTML page, a LaTeX file or plain text. It opens with the
// program, the calculator and the date, then the inputs as typed, the
// results as shown, and the working, all in the user's language.
//
// Figures are not part of the document yet: when they are, they belong here
// as a list beside `working` (each drawn on a Canvas), written inline as SVG
// in the HTML page and as NAME-figN.pdf beside the .tex, so the writers below
// take them from this one model.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/working.h"

namespace resmat {

// A line of the inputs or results table: what names the value (a box's
// caption, a result's key) and its text as typed or shown.
struct ReportRow {
  std::string caption;
  std::string text;
};

struct Report {
  std::string program;     // "planestate"
  std::string calculator;  // the calculator's name in the user's language
  std::string date;        // ReportDate()
  std::vector<ReportRow> inputs;
  std::vector<ReportRow> results;
  Working working;  // the steps reached, and the fault that stopped the rest
};

// Today's date in UTC, "YYYY-MM-DD"; the date of SOURCE_DATE_EPOCH (seconds
// since 1970) when it holds one, so a report can be made again byte for byte.
std::string ReportDate();

enum class ReportFormat { Html, Latex, Text };
// The format a file name asks for by its suffix (.html, .htm, .tex, .txt;
// any case); nothing for another.
std::optional<ReportFormat> ReportFormatOf(std::string_view path);
// The suffixes ReportFormatOf takes, for a usage message: ".html, .tex, .txt".
const char* ReportSuffixes();

std::string ReportHtml(const Report& report);
std::string ReportLatex(const Report& report);
std::string ReportText(const Report& report);
std::string WriteReport(const Report& report, ReportFormat format);

// Writes the report in the format of the path's suffix through a temporary
// file beside it, renamed over the target once complete, so a failure leaves
// any old file whole. False when it could not be written.
bool SaveReport(const Report& report, const std::string& path);

// The message for a file name whose suffix names no format, in the user's
// language.
std::string ReportSuffixProblem();
// `--memorial FILE` on a command line: saves the report and says on `err`
// when it could not (kExitFault), else 0.
int WriteMemorial(const Report& report, const std::string& path, std::ostream& err);

}  // namespace resmat
