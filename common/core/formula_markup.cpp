/*
 * Turns expression trees into MathML and LaTeX strings, and escapes prose for both formats. Where
 * each character matters, a text is first split into code points by CodePoints. Each point is then
 * looked up in the Greek, sign, accent and superscript tables to choose its markup, with "?" for
 * anything no table or ASCII case covers. MathMLOf and LatexOf walk the tree recursively with the
 * same precedence tests: an operand is wrapped in parentheses when it binds more loosely than its
 * place needs, and `after` is passed down so a negative operand right of an operator is
 * parenthesised. The public functions at the end only add the outer element or drop it.
 */
#include "common/core/formula_markup.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace resmat {

namespace {

// The code points of a UTF-8 text; a malformed byte stands for itself, so a
// broken text still shows and still compiles (as "?").
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of continuation bytes by UTF-8's ranges (from 0xC0 one, from
    // 0xE0 two, from 0xF0 three), and its low bits start the code point; a stray continuation byte
    // (0x80 to 0xBF) counts as a one-byte character.
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t point = extra == 3 ? byte & 0x07 : extra == 2 ? byte & 0x0F : byte & 0x1F;
    if (extra == 0) point = byte;
    // A sequence cut off by the end of the text becomes U+FFFD and advances one byte, so the loop
    // below never reads past the end.
    if (extra > 0 && i + extra >= text.size()) extra = 0, point = 0xFFFD;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // On a byte that does not continue the sequence, only the bytes already read are skipped:
      // for 0xC3 followed by 'a', extra becomes 0, U+FFFD is pushed and 'a' is decoded on the next
      // pass.
      if ((next & 0xC0) != 0x80) {
        extra = k - 1;
        point = 0xFFFD;
        break;
      }
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += 1 + extra;
  }
  return points;
}

// Encodes one code point as UTF-8 by the standard ranges; MathMLIndex uses it to turn one decoded
// character back into text for an <mi>.
std::string Utf8(char32_t point) {
  std::string out;
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
  return out;
}

struct LatexName {
  char32_t point;
  const char* math;  // the command in math mode
};

// MathName searches this table before kSigns; two different code points here share the command
// \mu.
constexpr LatexName kGreek[] = {
    {U'α', "\\alpha"},      {U'β', "\\beta"},   {U'γ', "\\gamma"},  {U'δ', "\\delta"},
    {U'ε', "\\varepsilon"}, {U'ζ', "\\zeta"},   {U'η', "\\eta"},    {U'θ', "\\theta"},
    {U'κ', "\\kappa"},      {U'λ', "\\lambda"}, {U'μ', "\\mu"},     {U'µ', "\\mu"},
    {U'ν', "\\nu"},         {U'ξ', "\\xi"},     {U'π', "\\pi"},     {U'ρ', "\\rho"},
    {U'σ', "\\sigma"},      {U'τ', "\\tau"},    {U'φ', "\\varphi"}, {U'χ', "\\chi"},
    {U'ψ', "\\psi"},        {U'ω', "\\omega"},  {U'Γ', "\\Gamma"},  {U'Δ', "\\Delta"},
    {U'Θ', "\\Theta"},      {U'Λ', "\\Lambda"}, {U'Π', "\\Pi"},     {U'Σ', "\\Sigma"},
    {U'Φ', "\\Phi"},        {U'Ψ', "\\Psi"},    {U'Ω', "\\Omega"},
};

// Signs that prose may hold, set in math mode.
constexpr LatexName kSigns[] = {
    {U'°', "^\\circ"},      {U'·', "\\cdot"},       {U'−', "-"},
    {U'×', "\\times"},      {U'±', "\\pm"},         {U'≤', "\\leq"},
    {U'≥', "\\geq"},        {U'≠', "\\neq"},        {U'≈', "\\approx"},
    {U'⇒', "\\Rightarrow"}, {U'→', "\\rightarrow"}, {U'√', "\\surd"},
    {U'∞', "\\infty"},      {U'∓', "\\mp"},         {U'½', "\\frac{1}{2}"},
    {U'≡', "\\equiv"},      {U'⋅', "\\cdot"},       {U'∑', "\\sum"},
};

// Latin letters with an accent: the accent's command in text mode (\'),
// the same in math mode (\acute) and the bare letter.
struct Accented {
  char32_t point;
  const char* text;
  const char* math;
  char letter;
};

constexpr Accented kAccented[] = {
    {U'á', "'", "acute", 'a'}, {U'à', "`", "grave", 'a'}, {U'â', "^", "hat", 'a'},
    {U'ã', "~", "tilde", 'a'}, {U'ä', "\"", "ddot", 'a'}, {U'é', "'", "acute", 'e'},
    {U'è', "`", "grave", 'e'}, {U'ê', "^", "hat", 'e'},   {U'í', "'", "acute", 'i'},
    {U'ì', "`", "grave", 'i'}, {U'î', "^", "hat", 'i'},   {U'ó', "'", "acute", 'o'},
    {U'ò', "`", "grave", 'o'}, {U'ô', "^", "hat", 'o'},   {U'õ', "~", "tilde", 'o'},
    {U'ö', "\"", "ddot", 'o'}, {U'ú', "'", "acute", 'u'}, {U'ù', "`", "grave", 'u'},
    {U'û', "^", "hat", 'u'},   {U'ü', "\"", "ddot", 'u'}, {U'ñ', "~", "tilde", 'n'},
    {U'Á', "'", "acute", 'A'}, {U'À', "`", "grave", 'A'}, {U'Â', "^", "hat", 'A'},
    {U'Ã', "~", "tilde", 'A'}, {U'É', "'", "acute", 'E'}, {U'Ê', "^", "hat", 'E'},
    {U'Í', "'", "acute", 'I'}, {U'Ó', "'", "acute", 'O'}, {U'Ô', "^", "hat", 'O'},
    {U'Õ', "~", "tilde", 'O'}, {U'Ú', "'", "acute", 'U'}, {U'Ü', "\"", "ddot", 'U'},
};

// Superscript characters ("10⁻⁶", "Aᵀ"): a run of them is one exponent.
struct Superscript {
  char32_t point;
  char text;
};

constexpr Superscript kSuperscripts[] = {
    {U'⁰', '0'}, {U'¹', '1'}, {U'²', '2'}, {U'³', '3'}, {U'⁴', '4'}, {U'⁵', '5'}, {U'⁶', '6'},
    {U'⁷', '7'}, {U'⁸', '8'}, {U'⁹', '9'}, {U'⁻', '-'}, {U'⁺', '+'}, {U'ᵀ', 'T'}, {U'ⁿ', 'n'},
};

// Linear search; 0 means not a superscript, which callers test as false.
char SuperscriptOf(char32_t point) {
  for (const Superscript& s : kSuperscripts)
    if (s.point == point) return s.text;
  return 0;
}

// Greek letters first, then signs; nullptr when the point is in neither table.
const char* MathName(char32_t point) {
  for (const LatexName& g : kGreek)
    if (g.point == point) return g.math;
  for (const LatexName& s : kSigns)
    if (s.point == point) return s.math;
  return nullptr;
}

const Accented* AccentOf(char32_t point) {
  for (const Accented& a : kAccented)
    if (a.point == point) return &a;
  return nullptr;
}

// A character of a symbol, an index or a number, in math mode.
std::string MathCharacter(char32_t point) {
  // ASCII characters that LaTeX treats as special are escaped; the rest pass as they are.
  if (point < 0x80) {
    const char c = static_cast<char>(point);
    switch (c) {
      case ',':
        return "{,}";  // a decimal comma, not a list's comma and its space
      case '%':
      case '#':
      case '&':
      case '$':
      case '_':
      case '{':
      case '}':
        return std::string("\\") + c;
      case '\\':
        return "\\backslash{}";
      case '^':
        return "\\hat{}";
      case '~':
        return "\\sim{}";
      default:
        return std::string(1, c);
    }
  }
  // The command is braced so a letter that follows cannot run into its name: α then x gives
  // {\alpha}x, not \alphax.
  if (const char* name = MathName(point)) return std::string("{") + name + "}";
  // A lone superscript character becomes an exponent of its own, ² as ^{2}.
  if (const char sup = SuperscriptOf(point)) return std::string("^{") + sup + "}";
  // For i the accent goes over \imath, the dotless letter, so it does not sit on the dot.
  if (const Accented* a = AccentOf(point))
    return std::string("\\") + a->math + "{" +
           (a->letter == 'i' ? "\\imath" : std::string(1, a->letter)) + "}";
  // Anything else, including the U+FFFD that CodePoints puts for malformed bytes, becomes "?".
  return "?";
}

// A number's text in math mode: its decimal comma, the E of its power of ten
// upright and the exponent's sign a sign of the number, not an operator.
std::string LatexNumber(std::string_view text) {
  std::string out;
  bool first = true;
  // Only the first character may be a bare sign, so "-1,5E-3" gives -1{,}5\mathrm{E}{-}3; both E
  // and e come out as an upright capital E.
  for (char32_t point : CodePoints(text)) {
    if (point == U'E' || point == U'e')
      out += "\\mathrm{E}";
    else if ((point == U'+' || point == U'-') && !first)
      out += std::string("{") + static_cast<char>(point) + "}";
    else
      out += MathCharacter(point);
    first = false;
  }
  return out;
}

std::string MathCharacters(std::string_view text) {
  std::string out;
  const std::vector<char32_t> points = CodePoints(text);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A letter with a bar over it (x̄, a segment's centroid) is the letter and
    // a combining macron after it.
    if (i + 1 < points.size() && points[i + 1] == U'\u0304') {
      // The macron's index is skipped with the letter's, so x̄ becomes \bar{x} once.
      out += "\\bar{" + MathCharacter(points[i]) + "}";
      ++i;
      continue;
    }
    out += MathCharacter(points[i]);
  }
  return out;
}

bool IsLowerLetter(char32_t point) {
  // Greek is matched by the code point range from α to ω, so accented Latin letters such as á are
  // not lower letters here.
  return (point >= U'a' && point <= U'z') || (point >= U'α' && point <= U'ω');
}
bool IsDigit(char32_t point) { return point >= U'0' && point <= U'9'; }

// An index that reads as a word ("oct", "vM", "máx") rather than as
// coordinates or a count ("x", "xz", "1", "θ0").
bool WordIndex(std::string_view index) {
  const std::vector<char32_t> points = CodePoints(index);
  // Any character that is neither a lower letter nor an ASCII digit makes a word at once (the M of
  // "vM", the á of "máx"); otherwise three or more lower letters are needed, so "xz" and "θ0" are
  // not words. An empty index is not a word.
  int letters = 0;
  for (char32_t point : points) {
    if (IsLowerLetter(point)) {
      ++letters;
    } else if (!IsDigit(point)) {
      return true;
    }
  }
  return letters > 2;
}

bool AllDigits(std::string_view text) {
  // Only ASCII digits count, so a sign or a decimal comma sends the index on to the other cases.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// ---- MathML ----

std::string MathMLOf(const Expr& e, bool after = false);

// When wrapped, the inner expression is rendered with `after` false, since the parenthesis already
// stands between it and the operator.
std::string MathMLWrapped(const Expr& e, bool wrap, bool after = false) {
  if (!wrap) return MathMLOf(e, after);
  return "<mrow><mo>(</mo>" + MathMLOf(e) + "<mo>)</mo></mrow>";
}

std::string MathMLIdentifier(std::string_view text) { return "<mi>" + XmlEscaped(text) + "</mi>"; }

std::string MathMLIndex(std::string_view index) {
  if (AllDigits(index)) return "<mn>" + std::string(index) + "</mn>";
  // MathML draws an <mi> of several characters upright, so "oct" shows as one word, not a product
  // of letters.
  if (WordIndex(index)) return MathMLIdentifier(index);
  // Each coordinate its own italic letter ("xz" as x z), a count upright.
  std::string out;
  // parts counts the children made; an <mrow> is added only for two or more, since <msub> takes
  // one element as its index. "x12" gives <mrow><mi>x</mi><mn>12</mn></mrow>, while "x" gives
  // <mi>x</mi> alone.
  int parts = 0;
  std::string digits;
  for (char32_t point : CodePoints(index)) {
    if (IsDigit(point)) {
      digits += static_cast<char>(point);
      continue;
    }
    if (!digits.empty()) out += "<mn>" + digits + "</mn>", digits.clear(), ++parts;
    out += MathMLIdentifier(Utf8(point));
    ++parts;
  }
  if (!digits.empty()) out += "<mn>" + digits + "</mn>", ++parts;
  return parts > 1 ? "<mrow>" + out + "</mrow>" : out;
}

std::string MathMLOperator(std::string_view sign) { return "<mo>" + std::string(sign) + "</mo>"; }

// `after` is true when the expression stands right of an operator; a number IsSignedNumber
// accepts, or a negation, is then put in parentheses, so a − (−2) does not read as a − −2.
std::string MathMLOf(const Expr& e, bool after) {
  const std::span<const Expr> x = e.operands();
  const int mine = PrecedenceOf(e);
  // Tells whether an operand binds less tightly than its position needs and so must be wrapped.
  const auto looser = [](const Expr& operand, int needed) {
    return PrecedenceOf(operand) < needed;
  };
  switch (e.kind()) {
    case Expr::Kind::Number: {
      const std::string number = "<mn>" + XmlEscaped(e.text()) + "</mn>";
      return after && IsSignedNumber(e) ? "<mrow><mo>(</mo>" + number + "<mo>)</mo></mrow>"
                                        : number;
    }
    case Expr::Kind::Symbol: {
      const std::string base = MathMLIdentifier(e.text());
      if (e.index().empty()) return base;
      return "<msub>" + base + MathMLIndex(e.index()) + "</msub>";
    }
    case Expr::Kind::Negate: {
      const std::string text =
          MathMLOperator("−") + MathMLWrapped(x[0], PrecedenceOf(x[0]) <= kSign);
      return after ? "<mrow><mo>(</mo>" + text + "<mo>)</mo></mrow>" : "<mrow>" + text + "</mrow>";
    }
    case Expr::Kind::Sum:
    case Expr::Kind::Difference:
      // The left operand is never wrapped and keeps `after`; the right one is wrapped at
      // precedence kSum or lower and marked `after`, so a − (b + c) keeps its parentheses.
      return "<mrow>" + MathMLWrapped(x[0], false, after) +
             MathMLOperator(e.kind() == Expr::Kind::Sum ? "+" : "−") +
             MathMLWrapped(x[1], looser(x[1], kSum + 1), true) + "</mrow>";
    case Expr::Kind::Product:
      // Each side is wrapped only when it binds more loosely than the product; the right side is
      // marked `after`, so a negative factor shows as a·(−b).
      return "<mrow>" + MathMLWrapped(x[0], looser(x[0], mine), after) + MathMLOperator("·") +
             MathMLWrapped(x[1], looser(x[1], mine), true) + "</mrow>";
    case Expr::Kind::Quotient:
      // The bar groups both parts: neither needs parentheses of its own.
      return "<mfrac><mrow>" + MathMLOf(x[0]) + "</mrow><mrow>" + MathMLOf(x[1]) +
             "</mrow></mfrac>";
    case Expr::Kind::Power:
      // The base is wrapped even at the power's own precedence, so a power raised again shows as
      // (a^b)^c; the exponent is never wrapped, because its raised place already sets it apart.
      return "<msup>" + MathMLWrapped(x[0], PrecedenceOf(x[0]) <= mine) + "<mrow>" +
             MathMLOf(x[1]) + "</mrow></msup>";
    case Expr::Kind::Root:
      return "<msqrt>" + MathMLOf(x[0]) + "</msqrt>";
    case Expr::Kind::Equals:
      return "<mrow>" + MathMLOf(x[0]) + MathMLOperator("=") + MathMLOf(x[1]) + "</mrow>";
    case Expr::Kind::Call: {
      if (e.function() == Function::Abs)
        return "<mrow><mo>|</mo>" + MathMLOf(x[0]) + "<mo>|</mo></mrow>";
      // U+2061 is MathML's invisible function application between the name and its arguments; the
      // arguments are separated by ";" because a comma is the decimal mark in numbers (see
      // MathCharacter).
      std::string out = "<mrow>" + MathMLIdentifier(FunctionName(e.function())) +
                        "<mo>&#x2061;</mo><mrow><mo>(</mo>";
      for (std::size_t i = 0; i < x.size(); ++i)
        out += (i ? MathMLOperator(";") : std::string()) + MathMLOf(x[i]);
      return out + "<mo>)</mo></mrow></mrow>";
    }
  }
  // Reached only when the kind matches no case above.
  throw std::logic_error("unknown expression");
}

// ---- LaTeX ----

std::string LatexOf(const Expr& e, bool after = false);

std::string LatexWrapped(const Expr& e, bool wrap, bool after = false) {
  if (!wrap) return LatexOf(e, after);
  // \left( and \right) grow with their content, for instance around a fraction.
  return "\\left(" + LatexOf(e) + "\\right)";
}

std::string LatexIndex(std::string_view index) {
  const std::string characters = MathCharacters(index);
  // A word index is set upright with \mathrm; coordinates and counts stay as math-italic letters
  // and digits.
  return WordIndex(index) ? "\\mathrm{" + characters + "}" : characters;
}

// The commands LaTeX has for the functions; the others (Portuguese "sen",
// "tg") are written upright as operators.
std::string LatexFunction(Function function) {
  const std::string name = FunctionName(function);
  // A name LaTeX has a command for gets that command, with its upright face and operator spacing;
  // any other goes through amsmath's \operatorname, its characters converted by MathCharacters.
  static const char* const kKnown[] = {"sin", "cos", "tan", "arctan", "arccos", "max", "min"};
  for (const char* known : kKnown)
    if (name == known) return std::string("\\") + known;
  return "\\operatorname{" + MathCharacters(name) + "}";
}

std::string LatexOf(const Expr& e, bool after) {
  const std::span<const Expr> x = e.operands();
  const int mine = PrecedenceOf(e);
  const auto looser = [](const Expr& operand, int needed) {
    return PrecedenceOf(operand) < needed;
  };
  switch (e.kind()) {
    case Expr::Kind::Number: {
      const std::string number = LatexNumber(e.text());
      return after && IsSignedNumber(e) ? "(" + number + ")" : number;
    }
    case Expr::Kind::Symbol: {
      const std::string base = MathCharacters(e.text());
      if (e.index().empty()) return base;
      return "{" + base + "}_{" + LatexIndex(e.index()) + "}";
    }
    case Expr::Kind::Negate: {
      // The same rules as MathMLOf: the operand is wrapped at precedence kSign or lower, and the
      // whole negation is wrapped when it follows an operator.
      const std::string text = "-" + LatexWrapped(x[0], PrecedenceOf(x[0]) <= kSign);
      return after ? "\\left(" + text + "\\right)" : text;
    }
    case Expr::Kind::Sum:
    case Expr::Kind::Difference:
      return LatexWrapped(x[0], false, after) + (e.kind() == Expr::Kind::Sum ? " + " : " - ") +
             LatexWrapped(x[1], looser(x[1], kSum + 1), true);
    case Expr::Kind::Product:
      return LatexWrapped(x[0], looser(x[0], mine), after) + " \\cdot " +
             LatexWrapped(x[1], looser(x[1], mine), true);
    case Expr::Kind::Quotient:
      return "\\frac{" + LatexOf(x[0]) + "}{" + LatexOf(x[1]) + "}";
    case Expr::Kind::Power:
      // The base is braced as one group so ^ applies to all of it, e.g. {\left(a + b\right)}^{2}.
      return "{" + LatexWrapped(x[0], PrecedenceOf(x[0]) <= mine) + "}^{" + LatexOf(x[1]) + "}";
    case Expr::Kind::Root:
      return "\\sqrt{" + LatexOf(x[0]) + "}";
    case Expr::Kind::Equals:
      return LatexOf(x[0]) + " = " + LatexOf(x[1]);
    case Expr::Kind::Call: {
      if (e.function() == Function::Abs) return "\\left|" + LatexOf(x[0]) + "\\right|";
      std::string out = LatexFunction(e.function()) + "\\left(";
      // Arguments are separated by "; ", as in MathMLOf.
      for (std::size_t i = 0; i < x.size(); ++i) out += (i ? "; " : "") + LatexOf(x[i]);
      return out + "\\right)";
    }
  }
  throw std::logic_error("unknown expression");
}

}  // namespace

std::string MathML(const Expr& expr, bool block) {
  // `block` adds display="block", which sets the formula on its own line.
  return std::string("<math") + (block ? " display=\"block\"" : "") + ">" + MathMLOf(expr) +
         "</math>";
}

std::string MathMLRow(const Expr& expr) { return MathMLOf(expr); }

std::string Latex(const Expr& expr) { return LatexOf(expr); }

std::string XmlEscaped(std::string_view text) {
  // Works byte by byte: the five XML special characters become entities, and every other byte,
  // UTF-8 continuation bytes included, is copied as it is.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LatexText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Signs next to each other share one math group, and a run of superscript
  // characters is one exponent: "×10⁻⁶" becomes "$\times$10$^{-6}$".
  std::string math, exponent;
  // closeExponent moves a pending exponent into the math group; closeMath does that too and then
  // writes the group between $ signs, so it must run before anything is written in text mode.
  const auto closeExponent = [&] {
    if (!exponent.empty()) math += "^{" + exponent + "}";
    exponent.clear();
  };
  const auto closeMath = [&] {
    closeExponent();
    if (!math.empty()) out += "$" + math + "$";
    math.clear();
  };
  for (char32_t point : CodePoints(text)) {
    // A superscript extends the exponent without closing math, so "α²" gives ${\alpha}^{2}$; a
    // superscript after plain text opens a group holding only the exponent.
    if (const char sup = SuperscriptOf(point)) {
      exponent += sup;
      continue;
    }
    if (const char* name = MathName(point)) {
      closeExponent();
      math += std::string("{") + name + "}";
      continue;
    }
    // Any other character ends the math group before it is written.
    closeMath();
    if (point < 0x80) {
      const char c = static_cast<char>(point);
      switch (c) {
        case '\\':
          out += "\\textbackslash{}";
          break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '%':
        case '_':
          out += '\\';
          out += c;
          break;
        case '^':
          out += "\\^{}";
          break;
        case '~':
          out += "\\~{}";
          break;
        case '<':
          out += "\\textless{}";
          break;
        case '>':
          out += "\\textgreater{}";
          break;
        case '|':
          out += "\\textbar{}";
          break;
        case '"':
          out += "''";
          break;
        case '\n':
          out += "\\\\\n";
          break;
        default:
          // Other control characters are dropped; a tab passes through.
          if (c >= 0x20 || c == '\t') out += c;
      }
      continue;
    }
    if (const Accented* a = AccentOf(point)) {
      out += std::string("\\") + a->text + "{" +
             (a->letter == 'i' ? std::string("\\i") : std::string(1, a->letter)) + "}";
    } else if (point == U'ç' || point == U'Ç') {
      out += point == U'ç' ? "\\c{c}" : "\\c{C}";
    } else if (point == U'–') {
      out += "--";
    } else if (point == U'—') {
      out += "---";
    } else if (point == U'“') {
      out += "``";
    } else if (point == U'”') {
      out += "''";
    } else if (point == U'‘') {
      out += "`";
    } else if (point == U'’') {
      out += "'";
    } else if (point == U'…') {
      out += "\\ldots{}";
    } else if (point == U' ') {
      out += "~";
    } else {
      // Everything else becomes "?".
      out += "?";
    }
  }
  // Writes out a math group or exponent still pending at the end of the text.
  closeMath();
  return out;
}

}  // namespace resmat
