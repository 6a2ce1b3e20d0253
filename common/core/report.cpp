/*
 * Builds the calculation report in HTML, LaTeX or plain text from a Report, and writes it to disk.
 * ReportOutline fixes the order of the sections: the inputs with their tables and figures, the
 * results with their figures and then their tables, and the step-by-step working when it has steps
 * or a fault. ReportHtml, ReportLatex and ReportText each walk that same outline, so the formats
 * list their content in the same order; the text leaves the figures out. A step is written from
 * its symbol, formula, substituted and shown parts, and PartsOf drops a part that repeats the next
 * one. ReplaceFile writes through a temporary file in the target's folder and then renames it over
 * the target.
 */
#include "common/core/report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "common/core/catalogue.h"
#include "common/core/formula_markup.h"
#include "common/core/language.h"

namespace resmat {

// Empty when the variable is unset or empty, has anything besides the number (from_chars must
// reach the end), is out of range for long long, or is negative: "42" gives 42, while "42s", "+42"
// and "-1" give nothing.
std::optional<long long> SourceDateEpoch() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) return {};
  long long seconds = 0;
  const char* end = epoch + std::char_traits<char>::length(epoch);
  const auto [last, error] = std::from_chars(epoch, end, seconds);
  if (error != std::errc() || last != end || seconds < 0) return {};
  return seconds;
}

// Formatted in UTC, so the same epoch gives the same text in any time zone; with SOURCE_DATE_EPOCH
// set, repeated runs write the same date.
std::string ReportDate() {
  std::time_t when = std::time(nullptr);
  if (const std::optional<long long> epoch = SourceDateEpoch())
    when = static_cast<std::time_t>(*epoch);
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

// Takes the text after the last dot, in any case: "R.HTM" gives Html. A '/' after that dot means
// the dot belongs to a folder name, so "out.d/report" has no suffix; "report." and unknown
// suffixes also give nothing.
std::optional<ReportFormat> ReportFormatOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
  std::string suffix(path.substr(dot + 1));
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (suffix == "html" || suffix == "htm") return ReportFormat::Html;
  if (suffix == "tex") return ReportFormat::Latex;
  if (suffix == "pdf") return ReportFormat::Pdf;
  if (suffix == "txt") return ReportFormat::Text;
  return {};
}

// The suffixes named in ReportSuffixProblem's message; ".htm" is accepted by ReportFormatOf but is
// not listed here.
const char* ReportSuffixes() { return ".html, .pdf, .tex, .txt"; }

// The input tables come before the input figures, while among the results the figures come first.
// Each pass keeps the items' own order, and block.index is the item's position in report.tables or
// report.figures.
std::vector<ReportBlock> ReportOutline(const Report& report) {
  using Kind = ReportBlock::Kind;
  std::vector<ReportBlock> outline;
  // partOf is generic, so the same loop serves the tables and the figures.
  const auto each = [&](Kind kind, std::size_t count, auto partOf, ReportPart part) {
    for (std::size_t i = 0; i < count; ++i)
      if (partOf(i) == part) outline.push_back({kind, i});
  };
  const auto tablePart = [&](std::size_t i) { return report.tables[i].part; };
  const auto figurePart = [&](std::size_t i) { return report.figures[i].part; };
  outline.push_back({Kind::Inputs});
  each(Kind::Table, report.tables.size(), tablePart, ReportPart::Inputs);
  each(Kind::Figure, report.figures.size(), figurePart, ReportPart::Inputs);
  outline.push_back({Kind::Results});
  each(Kind::Figure, report.figures.size(), figurePart, ReportPart::Results);
  each(Kind::Table, report.tables.size(), tablePart, ReportPart::Results);
  if (!report.working.Steps().empty() || !report.working.Fault().empty())
    outline.push_back({Kind::Working});
  return outline;
}

namespace {

// The parts of a step's line, as PlainText(Working) writes it: a part equal
// to the one after it says nothing new and is left out.
struct StepLine {
  bool formula;
  bool substituted;
};

// With symbol A, formula b·h, substituted 20·30 and shown 600, both parts are kept. A formula
// whose plain text is already "600" is dropped, and a substituted part equal to the formula or to
// the shown value is dropped as well.
StepLine PartsOf(const Step& step) {
  const std::string formula = PlainText(step.formula);
  const std::string substituted = PlainText(step.substituted);
  return {formula != step.shown, substituted != formula && substituted != step.shown};
}

std::string Heading() { return Translate("Memorial de cálculo"); }

// The step a key names, for the links of the steps that use it.
int StepIndex(const Working& working, const std::string& key) {
  const auto& steps = working.Steps();
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i].key == key) return static_cast<int>(i);
  return -1;
}

// For print, break-inside:avoid keeps a step or a figure on one page, and thead as
// table-header-group repeats the headings. A step holding a working table is allowed to break,
// since that table can run longer than a page.
constexpr const char* kStyle =
    "@page{size:A4;margin:18mm 16mm}"
    "body{font-family:'DejaVu Serif',serif;font-size:11pt;line-height:1.35;color:#000;"
    "max-width:48em;margin:1.5em auto;padding:0 1em}"
    "h1{font-size:1.5em;margin:0 0 .2em}h2{font-size:1.2em;margin:1.4em 0 .5em;"
    "border-bottom:1px solid #888;break-after:avoid}"
    ".date{color:#333;margin:0}"
    "table{border-collapse:collapse;margin:.4em 0}"
    "th,td{border:1px solid #999;padding:.15em .6em;text-align:left}"
    "td.value{text-align:right;font-variant-numeric:tabular-nums}"
    "thead{display:table-header-group}tr{break-inside:avoid}"
    "table.grid caption{text-align:left;font-weight:bold;padding:.3em 0}"
    "table.grid td{text-align:right;font-variant-numeric:tabular-nums}"
    "table.grid th{text-align:center;background:#eee}"
    "table.wide{font-size:.85em}table.wide th,table.wide td{padding:.1em .35em}"
    ".step{margin:.6em 0;break-inside:avoid}.step p{margin:.15em 0}"
    ".uses{font-size:.85em;color:#444}.uses a{color:#036}"
    "math[display=block]{margin:.2em 0 .2em 1.5em;text-align:left}"
    ".fault{border-left:3px solid #b00;padding-left:.6em;color:#800}"
    "td.key{font-family:'DejaVu Sans Mono',monospace;font-size:.9em;color:#333}"
    "figure{margin:.8em 0;break-inside:avoid}figure svg{max-width:100%;height:auto}"
    "figcaption{font-size:.9em;color:#333}"
    "table.working{font-size:.85em}table.working td.value{white-space:nowrap}"
    "table.working tr.sums td{border-top:2px solid #666}"
    ".step:has(table.working){break-inside:auto}"
    "@media print{body{margin:0;max-width:none}a{color:inherit;text-decoration:none}}";

// The results' table has a column of keys, which tie each line to the
// command line's output; the inputs' has none.
std::string HtmlTable(const std::vector<ReportRow>& rows, const char* caption, const char* value,
                      bool keys) {
  // The headings are translated and the row texts are used as given; every text is XML-escaped.
  std::string out = "<table><thead><tr><th>" + XmlEscaped(Translate(caption)) + "</th>";
  if (keys) out += "<th>" + XmlEscaped(Translate("Chave")) + "</th>";
  out += "<th>" + XmlEscaped(Translate(value)) + "</th></tr></thead><tbody>";
  for (const ReportRow& row : rows) {
    out += "<tr><td>" + XmlEscaped(row.caption) + "</td>";
    if (keys) out += "<td class=\"key\">" + XmlEscaped(row.key) + "</td>";
    out += "<td class=\"value\">" + XmlEscaped(row.text) + "</td></tr>";
  }
  return out + "</tbody></table>\n";
}

const char* kMathNamespace = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"";

// MathML with its namespace, so the page also reads as XML.
std::string MathBlock(const std::string& math) {
  // The input must start with "<math". Its first five characters are replaced by the tag with its
  // namespace, and the attributes are kept: "<math display=\"block\">…" becomes "<math xmlns=\"…\"
  // display=\"block\">…".
  return kMathNamespace + math.substr(5);  // after "<math"
}

// A table cell's math: "the numbers = the value", a sum as "symbol = value".
std::string HtmlCellMath(const StepTable& table, const TableCell& cell, bool sum) {
  // A sum cell shows its symbol. Any other value cell shows the table's substituted numbers when
  // their plain text differs from the shown value: numbers 2·3 with shown 6 give "2·3 = 6", while
  // numbers 6 give just "6".
  std::string math = "<mrow>";
  const std::optional<Expr> numbers = sum ? std::nullopt : table.Substituted(cell);
  if (sum && cell.symbol) {
    math += MathMLRow(*cell.symbol) + "<mo>=</mo>";
  } else if (numbers && PlainText(*numbers) != cell.shown) {
    math += MathMLRow(*numbers) + "<mo>=</mo>";
  }
  return MathBlock("<math>" + math + "<mn>" + XmlEscaped(cell.shown) + "</mn></mrow></math>");
}

// Only Value cells go through MathML; Empty gives a bare cell and Text gives escaped plain text.
std::string HtmlCell(const StepTable& table, const TableCell& cell, bool sum) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return "<td></td>";
    case TableCell::Kind::Text:
      return "<td>" + XmlEscaped(cell.shown) + "</td>";
    case TableCell::Kind::Value:
      break;
  }
  return "<td class=\"value\">" + HtmlCellMath(table, cell, sum) + "</td>";
}

// The legend above the table, then the table; a long table repeats its
// heading on each printed page (thead).
std::string HtmlTableStep(const StepTable& table) {
  std::string out;
  for (const Expr& line : table.legend)
    out += MathBlock("<math display=\"block\">" + MathMLRow(line) + "</math>");
  out += "<table class=\"working\"><thead><tr>";
  for (const Expr& heading : table.headings)
    out += "<th>" + MathBlock("<math>" + MathMLRow(heading) + "</math>") + "</th>";
  out += "</tr></thead><tbody>";
  for (const auto& row : table.rows) {
    out += "<tr>";
    for (const TableCell& cell : row) out += HtmlCell(table, cell, false);
    out += "</tr>";
  }
  if (!table.sums.empty()) {
    out += "<tr class=\"sums\">";
    // An empty first cell of the sums row is labelled Σ; any other sums cell is written as a sum,
    // with its symbol.
    for (std::size_t c = 0; c < table.sums.size(); ++c)
      out += c == 0 && table.sums[c].kind == TableCell::Kind::Empty
                 ? "<td>Σ</td>"
                 : HtmlCell(table, table.sums[c], true);
    out += "</tr>";
  }
  return out + "</tbody></table>";
}

// The id is step<n>, counted from 1, which is the anchor the "usa" links of later steps point to.
// A table step is written as its table with no math line. An equation is written as formula ⇒
// substituted, with no final value.
std::string HtmlStep(const Working& working, std::size_t index) {
  const Step& step = working.Steps()[index];
  std::string out = "<div class=\"step\" id=\"step" + std::to_string(index + 1) + "\">";
  if (!step.sentence.empty()) out += "<p>" + XmlEscaped(step.sentence) + "</p>";
  std::string math = "<math display=\"block\"><mrow>";
  if (step.IsTable()) {
    out += HtmlTableStep(step.table);
  } else if (step.equation) {
    // "left = right ⇒ the same with the numbers"
    math += MathMLRow(step.formula) + "<mo>⇒</mo>" + MathMLRow(step.substituted);
  } else {
    const StepLine parts = PartsOf(step);
    math += MathMLRow(step.symbol);
    if (parts.formula) math += "<mo>=</mo>" + MathMLRow(step.formula);
    if (parts.substituted) math += "<mo>=</mo>" + MathMLRow(step.substituted);
    math += "<mo>=</mo><mn>" + XmlEscaped(step.shown) + "</mn>";
  }
  math += "</mrow></math>";
  if (!step.IsTable()) out += MathBlock(math);
  std::string links;
  // A key that names no step is skipped. Each link shows the source step's symbol in plain text,
  // and the links are joined by commas.
  for (const std::string& key : step.uses) {
    const int used = StepIndex(working, key);
    if (used < 0) continue;
    const Step& source = working.Steps()[static_cast<std::size_t>(used)];
    if (!links.empty()) links += ", ";
    links += "<a href=\"#step" + std::to_string(used + 1) + "\">" +
             XmlEscaped(PlainText(source.symbol)) + "</a>";
  }
  if (!links.empty())
    out += "<p class=\"uses\">" + XmlEscaped(Translate("usa")) + " " + links + "</p>";
  return out + "</div>\n";
}

std::string LatexTable(const std::vector<ReportRow>& rows, const char* caption, const char* value,
                       bool keys) {
  // The head is written once and placed before \endhead, so longtable repeats it on each page;
  // \endfoot closes each page with a rule.
  std::string head = "\\hline\n\\textbf{" + LatexText(Translate(caption)) + "} & ";
  if (keys) head += "\\textbf{" + LatexText(Translate("Chave")) + "} & ";
  head += "\\textbf{" + LatexText(Translate(value)) + "} \\\\\n\\hline\n";
  // A long table repeats its heading on each page it runs onto.
  std::string out = std::string("\\begin{longtable}{") + (keys ? "|l|l|r|" : "|l|r|") + "}\n" +
                    head + "\\endhead\n\\hline\n\\endfoot\n";
  for (const ReportRow& row : rows) {
    out += LatexText(row.caption) + " & ";
    if (keys) out += "\\texttt{" + LatexText(row.key) + "} & ";
    out += LatexText(row.text) + " \\\\\n";
  }
  return out + "\\end{longtable}\n";
}

// A table of many columns is set smaller, so a segment's row stays on one
// line of the page.
constexpr std::size_t kWideColumns = 7;

// The headings sit in the table's head, which a browser repeats on each
// printed page the table runs onto.
std::string HtmlGrid(const ReportTable& table) {
  // A table with 7 or more headings also gets the class "wide", which sets it in smaller type.
  // Rows are written as given, with no check that their length matches the headings.
  std::string out = std::string("<table class=\"grid") +
                    (table.headings.size() >= kWideColumns ? " wide" : "") + "\"><caption>" +
                    XmlEscaped(table.caption) + "</caption><thead><tr>";
  for (const std::string& heading : table.headings) out += "<th>" + XmlEscaped(heading) + "</th>";
  out += "</tr></thead><tbody>";
  for (const std::vector<std::string>& row : table.rows) {
    out += "<tr>";
    for (const std::string& cell : row) out += "<td>" + XmlEscaped(cell) + "</td>";
    out += "</tr>";
  }
  return out + "</tbody></table>\n";
}

// The caption and the headings open the table; on each page it runs onto
// they come again, the caption marked as continued.
std::string LatexGrid(const ReportTable& table) {
  // At least one column, so the column spec and the caption's \multicolumn stay valid for a table
  // with no headings. Every column is right-aligned.
  const std::size_t columns = std::max<std::size_t>(1, table.headings.size());
  const bool wide = columns >= kWideColumns;
  std::string spec = "|";
  for (std::size_t c = 0; c < columns; ++c) spec += "r|";
  std::string headings;
  for (std::size_t c = 0; c < table.headings.size(); ++c)
    headings +=
        (c > 0 ? " & " : "") + std::string("\\textbf{") + LatexText(table.headings[c]) + "}";
  headings += " \\\\\n\\hline\n";
  // The caption takes no width of its own: a caption wider than the columns
  // would widen the last of them.
  const auto caption = [columns](const std::string& text) {
    // The first page uses the plain caption under \endfirsthead; the following pages use
    // ContinuedCaption's text under \endhead.
    return "\\multicolumn{" + std::to_string(columns) +
           "}{@{}l@{}}{\\rlap{\\parbox[b]{\\textwidth}{\\textbf{" + LatexText(text) +
           "}\\strut}}} \\\\\n\\hline\n";
  };
  // The braces open a group, so the smaller type and the narrower column gap end together with the
  // table.
  std::string out = wide ? "{\\footnotesize\\setlength{\\tabcolsep}{3pt}\n" : "{\n";
  out += "\\begin{longtable}{" + spec + "}\n" + caption(table.caption) + headings +
         "\\endfirsthead\n" + caption(ContinuedCaption(table.caption)) + headings +
         "\\endhead\n\\hline\n\\endfoot\n";
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) out += (c > 0 ? " & " : "") + LatexText(row[c]);
    out += " \\\\\n";
  }
  return out + "\\end{longtable}\n}\n";
}

// Makes the same choice as HtmlCellMath: the symbol for a sum, or the numbers when they differ
// from the shown value. The value is written through Expr::Number with its shown text.
std::string LatexCell(const StepTable& table, const TableCell& cell, bool sum) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return {};
    case TableCell::Kind::Text:
      return LatexText(cell.shown);
    case TableCell::Kind::Value:
      break;
  }
  std::string math;
  const std::optional<Expr> numbers = sum ? std::nullopt : table.Substituted(cell);
  if (sum && cell.symbol) {
    math = Latex(*cell.symbol) + " = ";
  } else if (numbers && PlainText(*numbers) != cell.shown) {
    math = Latex(*numbers) + " = ";
  }
  return "$" + math + Latex(Expr::Number(cell.value, cell.shown)) + "$";
}

// The legend, then a long table in a smaller size, its heading repeated on
// every page it runs onto.
std::string LatexTableStep(const StepTable& table) {
  std::string out;
  if (!table.legend.empty()) {
    out += "\\begin{align*}\n";
    for (std::size_t i = 0; i < table.legend.size(); ++i)
      out += Latex(table.legend[i]) + (i + 1 < table.legend.size() ? "\\\\\n" : "\n");
    out += "\\end{align*}\n";
  }
  std::string columns = "|";
  // One left-aligned column per heading; each heading is set in math mode.
  for (std::size_t c = 0; c < table.headings.size(); ++c) columns += "l|";
  std::string head = "\\hline\n";
  for (std::size_t c = 0; c < table.headings.size(); ++c)
    head += (c ? " & $" : "$") + Latex(table.headings[c]) + "$";
  head += " \\\\\n\\hline\n";
  out += "{\\footnotesize\n\\begin{longtable}{" + columns + "}\n" + head +
         "\\endhead\n\\hline\n\\endfoot\n";
  const auto line = [&out, &table](const std::vector<TableCell>& cells, bool sum) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      std::string text = LatexCell(table, cells[c], sum);
      // An empty first cell of the sums row becomes Σ, as in the HTML table.
      if (sum && c == 0 && text.empty()) text = "$\\Sigma$";
      out += (c ? " & " : "") + text;
    }
    out += " \\\\\n";
  };
  for (const auto& row : table.rows) line(row, false);
  if (!table.sums.empty()) {
    out += "\\hline\n";
    line(table.sums, true);
  }
  return out + "\\end{longtable}\n}\n";
}

std::string LatexStep(const Step& step) {
  std::string out;
  if (!step.sentence.empty()) out += "\\noindent " + LatexText(step.sentence) + "\n";
  if (step.IsTable()) return out + LatexTableStep(step.table);
  // One line for each part, aligned at its sign: a formula with its numbers
  // in place is often too wide to share a line.
  out += "\\begin{align*}\n";
  if (step.equation) {
    out += "&" + Latex(step.formula) + "\\\\\n\\Rightarrow\\ &" + Latex(step.substituted) + "\n";
  } else {
    const StepLine parts = PartsOf(step);
    out += Latex(step.symbol);
    std::string lines;
    if (parts.formula) lines += " &= " + Latex(step.formula) + "\\\\\n";
    if (parts.substituted) lines += " &= " + Latex(step.substituted) + "\\\\\n";
    lines += " &= " + Latex(Expr::Number(step.value, step.shown)) + "\n";
    out += lines;
  }
  return out + "\\end{align*}\n";
}

}  // namespace

// Drops everything before the first "<svg", such as an XML declaration or a doctype, so the figure
// can sit inside the HTML page. Trailing newlines and spaces are trimmed. With no "<svg" the
// result is empty, and ReportHtml then leaves the figure and its caption out.
std::string InlineSvg(const std::string& document) {
  const std::size_t start = document.find("<svg");
  if (start == std::string::npos) return {};
  std::string svg = document.substr(start);
  while (!svg.empty() && (svg.back() == '\n' || svg.back() == ' ')) svg.pop_back();
  return svg;
}

// figureSvg is indexed like report.figures; a missing or empty entry leaves out that figure. The
// html element carries the XHTML namespace, which together with MathBlock's namespace lets the
// page read as XML. lang follows the current language.
std::string ReportHtml(const Report& report, const std::vector<std::string>& figureSvg) {
  const bool english = CurrentLanguage() == Language::English;
  std::string out = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" +
                    std::string(english ? "en" : "pt-BR") +
                    "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
                    XmlEscaped(report.program + " — " + report.calculator) + "</title>\n<style>" +
                    kStyle + "</style>\n</head>\n<body>\n";
  out += "<h1>" + XmlEscaped(report.calculator) + "</h1>\n";
  out += "<p class=\"date\">" + XmlEscaped(Heading()) + " · " + XmlEscaped(report.program) + " · " +
         XmlEscaped(Translate("Data")) + ": " + XmlEscaped(report.date) + "</p>\n";
  for (const ReportBlock& block : ReportOutline(report)) {
    switch (block.kind) {
      case ReportBlock::Kind::Inputs:
        out += "<h2>" + XmlEscaped(Translate("Dados")) + "</h2>\n";
        out += HtmlTable(report.inputs, "Dado", "Valor digitado", false);
        break;
      case ReportBlock::Kind::Results:
        out += "<h2>" + XmlEscaped(Translate("Resultados")) + "</h2>\n";
        out += HtmlTable(report.results, "Resultado", "Valor", true);
        break;
      case ReportBlock::Kind::Table:
        out += HtmlGrid(report.tables[block.index]);
        break;
      case ReportBlock::Kind::Figure: {
        const std::size_t i = block.index;
        const std::string svg = i < figureSvg.size() ? InlineSvg(figureSvg[i]) : std::string();
        if (svg.empty()) break;
        out += "<figure id=\"fig" + std::to_string(i + 1) + "\">" + svg + "<figcaption>" +
               XmlEscaped(report.figures[i].caption) + "</figcaption></figure>\n";
        break;
      }
      case ReportBlock::Kind::Working:
        out += "<h2>" + XmlEscaped(Translate("Passo a passo")) + "</h2>\n";
        for (std::size_t i = 0; i < report.working.Steps().size(); ++i)
          out += HtmlStep(report.working, i);
        if (!report.working.Fault().empty())
          out += "<p class=\"fault\">" + XmlEscaped(report.working.Fault()) + "</p>\n";
        break;
    }
  }
  return out + "</body>\n</html>\n";
}

// figureFiles is indexed like report.figures; a figure past its end is left out.
std::string ReportLatex(const Report& report, const std::vector<std::string>& figureFiles) {
  // pdflatex with its own fonts and nothing beyond texlive-latex-base: no
  // font encoding or language package, so accents are commands and Greek is
  // set in math mode.
  std::string out =
      "\\documentclass[a4paper,11pt,fleqn]{article}\n"
      "\\usepackage{amsmath}\n"
      "\\usepackage{graphicx}\n"
      "\\usepackage{longtable}\n"
      "\\setlength{\\textwidth}{16cm}\n"
      "\\setlength{\\oddsidemargin}{0cm}\n"
      "\\setlength{\\textheight}{24cm}\n"
      "\\setlength{\\topmargin}{-1.5cm}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\setlength{\\mathindent}{2em}\n"
      "\\setlength{\\LTleft}{0pt}\n"
      "\\allowdisplaybreaks\n"
      "\\begin{document}\n";
  out += "\\section*{" + LatexText(report.calculator) + "}\n";
  out += LatexText(Heading()) + " $\\cdot$ \\texttt{" + LatexText(report.program) + "} $\\cdot$ " +
         LatexText(Translate("Data")) + ": " + LatexText(report.date) + "\n";
  for (const ReportBlock& block : ReportOutline(report)) {
    switch (block.kind) {
      case ReportBlock::Kind::Inputs:
        out += "\\subsection*{" + LatexText(Translate("Dados")) + "}\n";
        out += LatexTable(report.inputs, "Dado", "Valor digitado", false);
        break;
      case ReportBlock::Kind::Results:
        out += "\\subsection*{" + LatexText(Translate("Resultados")) + "}\n";
        out += LatexTable(report.results, "Resultado", "Valor", true);
        break;
      case ReportBlock::Kind::Table:
        out += LatexGrid(report.tables[block.index]);
        break;
      case ReportBlock::Kind::Figure: {
        if (block.index >= figureFiles.size()) break;
        // At the size the window draws it (96 dots per inch), narrowed to the
        // text's width when wider.
        const ReportFigure& figure = report.figures[block.index];
        // Pixels at 96 per inch become centimetres through 2.54/96: 480 px gives 12.70 cm, and 800
        // px gives 21.17 cm, which is capped at the 16 cm text width set in the preamble.
        const double width = std::min(16.0, figure.size.width * 2.54 / 96);
        char size[32];
        std::snprintf(size, sizeof size, "%.2f", width);
        out += "\\begin{center}\n\\includegraphics[width=" + std::string(size) + "cm]{" +
               LatexFigureName(figureFiles[block.index]) + "}\\\\\n" + LatexText(figure.caption) +
               "\n\\end{center}\n";
        break;
      }
      case ReportBlock::Kind::Working:
        out += "\\subsection*{" + LatexText(Translate("Passo a passo")) + "}\n";
        for (const Step& step : report.working.Steps()) out += LatexStep(step);
        if (!report.working.Fault().empty())
          out += "\\medskip\n\\noindent\\textbf{" + LatexText(report.working.Fault()) + "}\n";
        break;
    }
  }
  return out + "\\end{document}\n";
}

// Each row is written as key, tab, value, or as caption, tab, value when the row has no key. A
// table's headings and rows are written the same way, with tabs between the cells.
std::string ReportText(const Report& report) {
  std::string out = report.calculator + "\n" + Heading() + " · " + report.program + " · " +
                    Translate("Data") + ": " + report.date + "\n";
  // The results as the command line prints them, keyed: the text is read
  // beside --calc's output and by scripts.
  const auto table = [&out](const char* title, const std::vector<ReportRow>& rows) {
    out += std::string("\n") + Translate(title) + "\n";
    for (const ReportRow& row : rows)
      out += (row.key.empty() ? row.caption : row.key) + "\t" + row.text + "\n";
  };
  for (const ReportBlock& block : ReportOutline(report)) {
    switch (block.kind) {
      case ReportBlock::Kind::Inputs:
        table("Dados", report.inputs);
        break;
      case ReportBlock::Kind::Results:
        table("Resultados", report.results);
        break;
      case ReportBlock::Kind::Table: {
        // Tab-separated, as the command line prints a table's rows.
        const ReportTable& grid = report.tables[block.index];
        const auto line = [&out](const std::vector<std::string>& cells) {
          for (std::size_t c = 0; c < cells.size(); ++c) out += (c > 0 ? "\t" : "") + cells[c];
          out += "\n";
        };
        out += "\n" + grid.caption + "\n";
        line(grid.headings);
        for (const std::vector<std::string>& row : grid.rows) line(row);
        break;
      }
      case ReportBlock::Kind::Figure:
        break;  // a text has no figures
      case ReportBlock::Kind::Working:
        out += std::string("\n") + Translate("Passo a passo") + "\n" + PlainText(report.working);
        break;
    }
  }
  return out;
}

// The files sit beside the .tex file and are numbered from 1: "out/calc.tex" with a count of 2
// gives "out/calc-fig1.pdf" and "out/calc-fig2.pdf". Figure i is paired with entry i.
std::vector<std::string> LatexFigureFiles(const std::string& texPath, std::size_t count) {
  namespace fs = std::filesystem;
  const fs::path tex(texPath);
  std::vector<std::string> files;
  for (std::size_t i = 1; i <= count; ++i)
    files.push_back(
        (tex.parent_path() / (tex.stem().string() + "-fig" + std::to_string(i) + ".pdf")).string());
  return files;
}

std::string LatexFigureName(const std::string& figurePath) {
  // Only the file name is written into the .tex file, which matches the files that
  // LatexFigureFiles places in the .tex file's own folder.
  return std::filesystem::path(figurePath).filename().string();
}

// The temporary file is hidden and sits in the target's folder, so the rename replaces the target
// in one step within one file system. On any failure the temporary file is removed, the target is
// left as it was, and the result is false.
bool ReplaceFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  std::FILE* file = fdopen(descriptor, "wb");
  if (!file) {
    close(descriptor);
    std::remove(temporary.c_str());
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  // mkstemp makes the file for its owner alone; a report is an ordinary file.
  const mode_t mask = umask(0);
  umask(mask);
  std::error_code error;
  fs::permissions(temporary, static_cast<fs::perms>(0666 & ~mask), error);
  // The rename happens only after both the write and the close have succeeded.
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::string ReportSuffixProblem() {
  // %1 is filled with the list from ReportSuffixes.
  return Translate("--memorial: o nome do arquivo deve terminar em %1.", {ReportSuffixes()});
}

std::string CannotWriteReport(const std::string& path) {
  return Translate("Não foi possível gravar o memorial em '%1'.", {path});
}

std::string ContinuedCaption(const std::string& caption) {
  // Used for the caption repeated on each page a LaTeX grid runs onto.
  return Translate("%1 (continuação)", {caption});
}

}  // namespace resmat
