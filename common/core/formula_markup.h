#pragma once
// The working's formulas typeset for the reports: MathML for the HTML page
// (browsers draw MathML Core without a script) and LaTeX for the .tex file
// (amsmath only). Parentheses follow the same precedence as PlainText(Expr),
// so the three forms of a formula always group alike; numbers keep the text
// the windows show.
#include <string>
#include <string_view>

#include "common/core/expression.h"

namespace resmat {

// `<math>…</math>`, inline or, with `block`, displayed on its own line.
std::string MathML(const Expr& expr, bool block = false);
// The same without the `<math>` element around it: a row to put beside others
// in one formula.
std::string MathMLRow(const Expr& expr);
// The formula for LaTeX's math mode, without the `$` around it.
std::string Latex(const Expr& expr);

// Text escaped for XML character data and attribute values.
std::string XmlEscaped(std::string_view text);
// Prose for LaTeX's text mode with pdflatex and no font encoding package: the
// special characters escaped, Portuguese letters as accent commands (\'a,
// \~a, \c{c}), Greek letters and mathematical signs in math mode. A character
// outside what the default fonts can show becomes "?", so the file always
// compiles.
std::string LatexText(std::string_view text);

}  // namespace resmat
