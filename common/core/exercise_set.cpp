/*
 * Builds the documents of an exercise set that need no Qt: the sheet and the answer key as
 * self-contained HTML pages, a key report per variant, and the variants as CSV. PageHead opens
 * every page with the language tag, the caller's style and then kStyle, and SheetHtml and KeyHtml
 * write one section per variant in the set's order. Pictures and report pages arrive already
 * rendered and are matched to variants by index. KeyHtml takes its extra style from the first
 * report page and splices in each page's body, with ReportBody prefixing ids and references by the
 * variant's number so that anchors of different variants never collide.
 */
#include "common/core/exercise_set.h"

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/exercise_choices.h"
#include "common/core/formula_markup.h"
#include "common/core/language.h"
#include "common/core/numbers.h"

namespace resmat::exercises {

namespace {

// Appended after the caller's style, so on equal specificity these rules win;
// `section.variant+section.variant` starts every key variant after the first on a new page.
constexpr const char* kStyle =
    "@page{size:A4;margin:18mm 16mm}"
    "body{font-family:'DejaVu Serif',serif;font-size:11pt;line-height:1.4;color:#000;"
    "max-width:48em;margin:1.5em auto;padding:0 1em}"
    "h1{font-size:1.5em;margin:0 0 .2em}.date{color:#333;margin:0 0 1em}"
    "section.exercise{break-inside:avoid;border-top:1px solid #888;padding:.4em 0 .8em}"
    "section.exercise h2{font-size:1.15em;margin:.3em 0}"
    "section.exercise figure{float:right;margin:0 0 .5em 1em}"
    "section.exercise figure svg{width:160px;height:auto}"
    "ol.asked{clear:both;margin:.4em 0}ol.asked li{margin:.9em 0}"
    ".blank{display:inline-block;min-width:10em;border-bottom:1px solid #000}"
    "section.variant+section.variant{break-before:page}section.variant>h2{font-size:1.35em}"
    "@media print{body{margin:0;max-width:none}}";

// Any language other than English is tagged pt-BR.
std::string PageHead(const std::string& title, const std::string& style) {
  const bool english = CurrentLanguage() == Language::English;
  return "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" +
         std::string(english ? "en" : "pt-BR") + "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
         XmlEscaped(title) + "</title>\n<style>" + style + kStyle + "</style>\n</head>\n<body>\n";
}

// The index is escaped on its own and set as a subscript; with an empty index only the base is
// written.
std::string SymbolHtml(const Answer& answer) {
  return XmlEscaped(answer.base) +
         (answer.index.empty() ? "" : "<sub>" + XmlEscaped(answer.index) + "</sub>");
}

// The search resumes after the inserted text, so a replacement that contains `from` is not matched
// again: "id=\"s1\"" with "id=\"v2-" becomes "id=\"v2-s1\"" once.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// The body of a report page, its anchors made unique to the variant: every
// variant's report numbers its steps and figures from 1.
std::string ReportBody(const std::string& page, int number) {
  // The body runs from the first "<body>" to the last "</body>"; 6 is the length of "<body>". A
  // page without either tag contributes nothing.
  const std::size_t open = page.find("<body>");
  const std::size_t close = page.rfind("</body>");
  if (open == std::string::npos || close == std::string::npos) return {};
  std::string body = page.substr(open + 6, close - open - 6);
  // For variant 3 the prefix is "v3-": id="step1" becomes id="v3-step1", href="#step1" becomes
  // href="#v3-step1", and url(#…) references inside inline SVG follow the same ids.
  const std::string prefix = "v" + std::to_string(number) + "-";
  ReplaceAll(body, "id=\"", "id=\"" + prefix);
  ReplaceAll(body, "href=\"#", "href=\"#" + prefix);
  ReplaceAll(body, "url(#", "url(#" + prefix);
  // The report's own title becomes a heading under the variant's.
  ReplaceAll(body, "<h1>", "<h3>");
  ReplaceAll(body, "</h1>", "</h3>");
  return body;
}

// The report's style, so its tables and steps look as in a report file.
std::string ReportStyle(const std::string& page) {
  // Only the first style block is taken; 7 is the length of "<style>".
  const std::size_t open = page.find("<style>");
  const std::size_t close = page.find("</style>");
  if (open == std::string::npos || close == std::string::npos) return {};
  return page.substr(open + 7, close - open - 7);
}

}  // namespace

// The reference points into `variant` or `set`, so it is valid only while they live.
const ReportFigure& PictureOf(const ExerciseSet& set, const Variant& variant) {
  return variant.picture ? *variant.picture : set.picture;
}

std::string VariantName(int number) { return Translate("Exercício %1", {std::to_string(number)}); }

// The unit and its space appear only when the unit is non-empty: "σ1 = ________ MPa" or "n =
// ________".
std::string AnswerLine(const Answer& answer) {
  return answer.Symbol() + " = ________" + (answer.unit.empty() ? "" : " " + answer.unit);
}

std::string SheetHtml(const ExerciseSet& set, const std::vector<std::string>& pictureSvgs) {
  std::string out = PageHead(set.title, "");
  out += "<h1>" + XmlEscaped(set.title) + "</h1>\n<p class=\"date\">" +
         XmlEscaped(set.calculator + " · " + set.date) + "</p>\n";
  // A single SVG is shared by every variant and inlined only once.
  const std::string shared = pictureSvgs.size() == 1 ? InlineSvg(pictureSvgs[0]) : "";
  for (std::size_t v = 0; v < set.variants.size(); ++v) {
    const Variant& variant = set.variants[v];
    // Otherwise SVGs are matched by index; with 3 variants and 2 SVGs, the third variant gets no
    // figure element.
    const std::string svg = pictureSvgs.size() == 1  ? shared
                            : v < pictureSvgs.size() ? InlineSvg(pictureSvgs[v])
                                                     : std::string();
    out += "<section class=\"exercise\" id=\"exercise" + std::to_string(variant.number) +
           "\">\n<h2>" + XmlEscaped(VariantName(variant.number)) + "</h2>\n";
    if (!svg.empty()) out += "<figure>" + svg + "</figure>\n";
    out += "<p class=\"statement\">" + XmlEscaped(variant.statement) +
           "</p>\n<ol class=\"asked\" "
           "type=\"a\">\n";
    // Each asked result gets its caption, symbol, an empty blank and the unit, never the value.
    for (const Answer& answer : variant.answers)
      out += "<li>" + XmlEscaped(answer.caption) + ": " + SymbolHtml(answer) +
             " = <span class=\"blank\"></span>" +
             (answer.unit.empty() ? "" : " " + XmlEscaped(answer.unit)) + "</li>\n";
    out += "</ol>\n</section>\n";
  }
  return out + "</body>\n</html>\n";
}

// A copy of the variant's report, renamed after the variant; its results table is replaced by the
// asked answers with their shown values and tolerances, each row keyed by the result's key.
Report KeyReport(const ExerciseSet& set, const Variant& variant) {
  Report report = variant.report;
  report.calculator = VariantName(variant.number) + " · " + set.calculator;
  report.results.clear();
  for (const Answer& answer : variant.answers) {
    const std::string unit = answer.unit.empty() ? "" : " " + answer.unit;
    report.results.push_back({answer.caption,
                              answer.Symbol() + " = " + answer.shown + unit + "  (± " +
                                  FormatResult(answer.tolerance, answer.tolerance) + unit + ")",
                              answer.key});
  }
  return report;
}

std::string KeyHtml(const ExerciseSet& set, const std::vector<std::string>& reportPages) {
  const std::string heading = Translate("Gabarito: %1", {set.title});
  // The extra style comes from the first report page alone; with no pages, only kStyle applies.
  std::string out = PageHead(heading, reportPages.empty() ? "" : ReportStyle(reportPages[0]));
  out += "<h1>" + XmlEscaped(heading) + "</h1>\n<p class=\"date\">" +
         XmlEscaped(set.calculator + " · " + set.date) + "</p>\n";
  for (std::size_t i = 0; i < set.variants.size(); ++i) {
    const Variant& variant = set.variants[i];
    out += "<section class=\"variant\" id=\"variant" + std::to_string(variant.number) +
           "\">\n<h2>" + XmlEscaped(VariantName(variant.number)) + "</h2>\n";
    out += "<p class=\"statement\">" + XmlEscaped(variant.statement) + "</p>\n";
    // A variant without a report page gets only its statement.
    if (i < reportPages.size()) out += ReportBody(reportPages[i], variant.number);
    out += "</section>\n";
  }
  return out + "</body>\n</html>\n";
}

// The header lists "variant", then the input keys, then the asked keys; each row gives the number,
// the inputs, then the results. The columns line up only when each variant's vectors match those
// key counts.
std::string VariantsCsv(const ExerciseSet& set) {
  std::string out = "variant";
  for (const std::string& key : set.inputKeys) {
    out += ',';
    csv::AppendText(out, key);
  }
  for (const std::string& key : set.asked) {
    out += ',';
    csv::AppendText(out, key);
  }
  out += '\n';
  for (const Variant& variant : set.variants) {
    out += std::to_string(variant.number);
    for (const double value : variant.inputs) {
      out += ',';
      csv::AppendNumber(out, value);
    }
    for (const double value : variant.results) {
      out += ',';
      csv::AppendNumber(out, value);
    }
    out += '\n';
  }
  return out;
}

}  // namespace resmat::exercises
