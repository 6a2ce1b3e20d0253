/*
 * Turns an expression tree into text runs and polylines placed from measurements on a canvas, then
 * draws them and finds the symbol under a point. Every layout is kept relative to the left end of
 * its baseline, with negative y above it. FormulaBuilder lays out each node by recursion and joins
 * the pieces with Append, which shifts their items and grows width, ascent and descent. StepLayout
 * chains a step's formula, numbers and result. TableLayout measures a grid of such cells once in
 * Of, so Draw and DrawRow only place them.
 */
#include "common/core/formula_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace resmat {

namespace {

// Indices and exponents: seven tenths of their base, never unreadably small.
int Smaller(int points) { return std::max(6, (points * 7 + 5) / 10); }

}  // namespace

// Every method returns a new layout, and larger pieces are built from smaller ones appended at
// offsets.
class FormulaBuilder {
 public:
  FormulaBuilder(const Canvas& canvas, const CanvasState& font) : canvas_(canvas), font_(font) {}

  // Measures with a copy of the font at the requested size, so the canvas's own state is left
  // untouched.
  Size Measure(const std::string& text, int points) const {
    CanvasState s = font_;
    s.fontSize = points;
    return canvas_.TextSize(s, text);
  }
  // The height of a line of text and where its baseline sits in it.
  int Height(int points) const { return Measure("x", points).height; }
  // Four fifths of the height, rounded: a height of 15 gives an ascent of (60 + 2) / 5 = 12 and so
  // a descent of 3.
  int AscentOf(int height) const { return (height * 4 + 2) / 5; }

  // The symbol tag (a Name()) is what lets Draw colour this run and SymbolAt find it. Untagged
  // runs are plain text.
  FormulaLayout Text(const std::string& text, int points, const std::string& symbol = {}) const {
    const Size size = Measure(text, points);
    FormulaLayout out;
    out.fontName_ = font_.fontName;
    out.width_ = size.width;
    out.ascent_ = AscentOf(size.height);
    out.descent_ = size.height - out.ascent_;
    FormulaLayout::Item item;
    item.at = {0, -out.ascent_};
    item.text = text;
    item.points = points;
    item.symbol = symbol;
    out.items_.push_back(std::move(item));
    return out;
  }

  // Each part goes at the running width on the shared baseline. No parts gives an empty layout of
  // zero size.
  static FormulaLayout Row(const std::vector<FormulaLayout>& parts) {
    FormulaLayout out;
    for (const FormulaLayout& part : parts) out.Append(part, out.width_, 0);
    return out;
  }

  // The extents come from the caller and are not computed from the chain, so the caller must cover
  // every point plus the stroke.
  static FormulaLayout Line(std::vector<Point> chain, int width, int ascent, int descent) {
    FormulaLayout out;
    FormulaLayout::Item item;
    item.kind = FormulaLayout::Item::Kind::Line;
    item.chain = std::move(chain);
    out.items_.push_back(std::move(item));
    out.width_ = width;
    out.ascent_ = ascent;
    out.descent_ = descent;
    return out;
  }

  // Parentheses, bars or brackets around `inner`: the font's own when the
  // inner part is no taller than a line of text, drawn to its height when it
  // is (a fraction inside).
  FormulaLayout Fence(const FormulaLayout& inner, int points, char open, char close) const {
    // The fit test uses one line of text at this size. An inner part that reaches past it above or
    // below gets drawn fences instead of glyphs.
    const int height = Height(points);
    const int ascent = AscentOf(height);
    if (inner.Ascent() <= ascent && inner.Descent() <= height - ascent)
      return Row({Text(std::string(1, open), points), inner, Text(std::string(1, close), points)});
    // The drawn fences reach one pixel beyond the inner part at each end.
    const int top = -inner.Ascent() - 1, bottom = inner.Descent() + 1;
    const int w = std::max(4, height / 3);
    const auto side = [&](bool left, char kind) {
      std::vector<Point> chain;
      if (kind == '|') {
        chain = {{w / 2, top}, {w / 2, bottom}};
      } else {
        // A parabola over u from -1 to 1: with w = 5, the left side runs from x = 3 at the ends to
        // x = 1 in the middle, which gives the curve of "(". The right side mirrors it through w -
        // 1 - x.
        constexpr int kSteps = 10;
        for (int t = 0; t <= kSteps; ++t) {
          const double u = 2.0 * t / kSteps - 1.0;
          const int x = 1 + static_cast<int>(std::lround((w - 3) * u * u));
          chain.push_back({left ? x : w - 1 - x, top + (bottom - top) * t / kSteps});
        }
      }
      // Ascent and descent add one more pixel beyond the chain's ends.
      return Line(std::move(chain), w, -top + 1, bottom + 1);
    };
    return Row({side(true, open), inner, side(false, close)});
  }

  // Once wrapped, the inner part is laid out with after = false, because the parentheses already
  // set it apart from the operator.
  FormulaLayout Wrapped(const Expr& e, bool wrap, int points, bool after = false) const {
    return wrap ? Fence(Lay(e, points, false), points, '(', ')') : Lay(e, points, after);
  }

  // `after` is true when e follows an operator. A signed number or a negation there is put in
  // parentheses, as in 30 − (−40).
  FormulaLayout Lay(const Expr& e, int points, bool after = false) const {
    const std::span<const Expr> x = e.operands();
    const int mine = PrecedenceOf(e);
    const auto looser = [](const Expr& operand, int needed) {
      return PrecedenceOf(operand) < needed;
    };
    switch (e.kind()) {
      case Expr::Kind::Number: {
        FormulaLayout number = Text(e.text(), points);
        return after && IsSignedNumber(e) ? Fence(number, points, '(', ')') : number;
      }
      case Expr::Kind::Symbol: {
        FormulaLayout base = Text(e.text(), points, e.Name());
        if (e.index().empty()) return base;
        const FormulaLayout index = Text(e.index(), Smaller(points), e.Name());
        const int drop = (Height(points) * 3 + 5) / 10;
        base.Append(index, base.width_, drop);
        return base;
      }
      case Expr::Kind::Negate: {
        FormulaLayout out =
            Row({Text("−", points), Wrapped(x[0], PrecedenceOf(x[0]) <= kSign, points)});
        return after ? Fence(out, points, '(', ')') : out;
      }
      case Expr::Kind::Sum:
      case Expr::Kind::Difference:
        // The left operand inherits `after` from its parent. The right one needs more than kSum,
        // so a − (b − c) keeps its parentheses.
        return Row({Wrapped(x[0], false, points, after),
                    Text(e.kind() == Expr::Kind::Sum ? " + " : " − ", points),
                    Wrapped(x[1], looser(x[1], kSum + 1), points, true)});
      // Both sides are wrapped only when they bind more loosely than the product itself.
      case Expr::Kind::Product:
        return Row({Wrapped(x[0], looser(x[0], mine), points, after), Text("·", points),
                    Wrapped(x[1], looser(x[1], mine), points, true)});
      case Expr::Kind::Quotient:
        // The fraction bar groups both parts, so neither is wrapped and `after` does not apply.
        return Fraction(Lay(x[0], points), Lay(x[1], points), points);
      case Expr::Kind::Power: {
        // A base binding no tighter than a power is wrapped, so a power used as a base gets
        // parentheses.
        FormulaLayout base = Wrapped(x[0], PrecedenceOf(x[0]) <= mine, points);
        const FormulaLayout exponent = Lay(x[1], Smaller(points));
        // The larger of two lifts: two thirds of the exponent's ascent below the base's top, or
        // half a line's ascent. A base ascent of 12 with an exponent ascent of 8 gives max(12 − 5,
        // 6) = 7.
        const int raise =
            std::max(base.ascent_ - exponent.ascent_ * 2 / 3, AscentOf(Height(points)) / 2);
        base.Append(exponent, base.width_, -raise);
        return base;
      }
      case Expr::Kind::Root:
        return Radical(Lay(x[0], points), points);
      case Expr::Kind::Equals:
        return Row({Lay(x[0], points), Text(" = ", points), Lay(x[1], points)});
      case Expr::Kind::Call: {
        // Abs is drawn as bars. Other functions are written as their name with their arguments in
        // parentheses, separated by "; ", and Fence grows those parentheses around a fraction.
        if (e.function() == Function::Abs) return Fence(Lay(x[0], points), points, '|', '|');
        std::vector<FormulaLayout> arguments;
        for (std::size_t i = 0; i < x.size(); ++i) {
          if (i) arguments.push_back(Text("; ", points));
          arguments.push_back(Lay(x[i], points));
        }
        return Row(
            {Text(FunctionName(e.function()), points), Fence(Row(arguments), points, '(', ')')});
      }
    }
    // Reached only for a Kind outside the enumerators.
    throw std::logic_error("unknown expression");
  }

  // The numerator over a rule over the denominator, the rule on the line
  // through the middle of the lowercase letters (where a minus sign sits).
  FormulaLayout Fraction(const FormulaLayout& over, const FormulaLayout& under, int points) const {
    const int height = Height(points);
    // With a line height of 15, the axis is 5, the gap 2 and the pad 2. The rule lies at y = −5,
    // the numerator's baseline sits 2 pixels plus its descent above it, and the denominator's top
    // starts 2 pixels below the rule's one-pixel line.
    const int axis = (height * 3 + 5) / 10;
    const int gap = std::max(2, height / 8);
    const int pad = std::max(2, height / 6);
    const int inner = std::max(over.width_, under.width_);
    const int width = inner + 2 * pad;
    const int ruleY = -axis;
    const int overBase = ruleY - gap - over.descent_;
    const int underBase = ruleY + 1 + gap + under.ascent_;
    FormulaLayout out = Line({{1, ruleY}, {width - 2, ruleY}}, width, -(overBase - over.ascent_),
                             underBase + under.descent_);
    // The narrower part is centred over the wider one, and the rule runs from 1 to width − 2.
    out.Append(over, pad + (inner - over.width_) / 2, overBase);
    out.Append(under, pad + (inner - under.width_) / 2, underBase);
    return out;
  }

  // A radical sign whose stroke runs over the body: a short tick, down to
  // the foot, up to the top and along the body.
  FormulaLayout Radical(const FormulaLayout& body, int points) const {
    const int height = Height(points);
    const int gap = std::max(2, height / 10);
    const int top = body.ascent_ + gap;  // the bar, above the baseline
    const int bottom = body.descent_;
    const int w = std::max(6, height * 6 / 10);
    const int total = top + bottom;
    // The tick sits two fifths of the total height up from the foot. With top 14 and bottom 3,
    // that is y = 3 − 6 = −3.
    const int tickY = bottom - total * 2 / 5;
    // The radical is as wide as the sign, the body and a gap on each side of the body.
    const int end = w + gap + body.width_ + gap;
    FormulaLayout out = Line(
        {{0, tickY + 1}, {w * 3 / 10, tickY - 1}, {w * 6 / 10, bottom}, {w, -top}, {end - 1, -top}},
        end, top + 2, bottom + 2);
    out.Append(body, w + gap, 0);
    return out;
  }

 private:
  // Held by reference: each builder lives only within one call of Of, Word or Chain.
  const Canvas& canvas_;
  CanvasState font_;
};

// A positive dy moves the appended part down. A part dropped by 4 with ascent 8 adds an ascent of
// only 4 but a descent of its own plus 4. The extents only ever grow.
void FormulaLayout::Append(const FormulaLayout& other, int dx, int dy) {
  for (Item item : other.items_) {
    item.at.x += dx;
    item.at.y += dy;
    for (Point& p : item.chain) {
      p.x += dx;
      p.y += dy;
    }
    items_.push_back(std::move(item));
  }
  width_ = std::max(width_, dx + other.width_);
  ascent_ = std::max(ascent_, other.ascent_ - dy);
  descent_ = std::max(descent_, other.descent_ + dy);
}

FormulaLayout FormulaLayout::Of(const Expr& expr, const Canvas& canvas, int points) {
  // Row and Append leave the font name unset, so it is stored here for Draw and SymbolAt to use
  // the same face.
  FormulaLayout out = FormulaBuilder(canvas, canvas.State()).Lay(expr, points);
  out.fontName_ = canvas.State().fontName;
  return out;
}

// Words carry no symbol tag, so they are never linked or found by SymbolAt.
FormulaLayout FormulaLayout::Word(const std::string& text, const Canvas& canvas, int points) {
  return FormulaBuilder(canvas, canvas.State()).Text(text, points);
}

FormulaLayout FormulaLayout::Chain(const std::vector<FormulaLayout>& parts,
                                   const std::string& separator, const Canvas& canvas, int points) {
  const FormulaBuilder builder(canvas, canvas.State());
  std::vector<FormulaLayout> row;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) row.push_back(builder.Text(separator, points));
    row.push_back(parts[i]);
  }
  FormulaLayout out = FormulaBuilder::Row(row);
  out.fontName_ = canvas.State().fontName;
  return out;
}

// The pen takes the font colour so rules and fences match the text. The whole canvas state is
// restored at the end.
void FormulaLayout::Draw(Canvas& canvas, int x, int baseline,
                         const std::vector<std::string>& linked, Color linkColor) const {
  const CanvasState kept = canvas.State();
  canvas.SetFontName(fontName_);
  canvas.SetPenColor(kept.fontColor);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetBrushStyle(BrushStyle::Clear);
  for (const Item& item : items_) {
    if (item.kind == Item::Kind::Line) {
      std::vector<Point> chain = item.chain;
      for (Point& p : chain) {
        p.x += x;
        p.y += baseline;
      }
      canvas.Polyline(chain);
      continue;
    }
    // Only tagged runs whose symbol is listed in `linked` take the link colour.
    const bool link = !item.symbol.empty() &&
                      std::find(linked.begin(), linked.end(), item.symbol) != linked.end();
    canvas.SetFontColor(link ? linkColor : kept.fontColor);
    canvas.SetFontSize(item.points);
    canvas.TextOut(x + item.at.x, baseline + item.at.y, item.text);
  }
  canvas.SetState(kept);
}

// x and y are relative to the layout's origin on its baseline. The first tagged run in item order
// that contains the point wins, and "" means none. An index carries its base's Name(), so either
// one finds the symbol.
std::string FormulaLayout::SymbolAt(int x, int y, const Canvas& canvas) const {
  CanvasState font = canvas.State();
  font.fontName = fontName_;
  for (const Item& item : items_) {
    if (item.kind != Item::Kind::Text || item.symbol.empty()) continue;
    font.fontSize = item.points;
    const Size size = canvas.TextSize(font, item.text);
    if (x >= item.at.x && x < item.at.x + size.width && y >= item.at.y &&
        y < item.at.y + size.height)
      return item.symbol;
  }
  return {};
}

FormulaLayout StepLayout(const Step& step, const Canvas& canvas, int points) {
  // An equation reads formula ⇒ substituted numbers. Any other step reads symbol = formula =
  // numbers = shown, leaving out a part whose plain text repeats a later one. A formula that is
  // only a number shown as is gives "symbol = shown".
  if (step.equation)
    return FormulaLayout::Chain({FormulaLayout::Of(step.formula, canvas, points),
                                 FormulaLayout::Of(step.substituted, canvas, points)},
                                "   ⇒   ", canvas, points);
  std::vector<FormulaLayout> parts = {FormulaLayout::Of(step.symbol, canvas, points)};
  const std::string formula = PlainText(step.formula);
  const std::string substituted = PlainText(step.substituted);
  if (formula != step.shown) parts.push_back(FormulaLayout::Of(step.formula, canvas, points));
  if (substituted != formula && substituted != step.shown)
    parts.push_back(FormulaLayout::Of(step.substituted, canvas, points));
  parts.push_back(FormulaLayout::Word(step.shown, canvas, points));
  return FormulaLayout::Chain(parts, " = ", canvas, points);
}

}  // namespace resmat

namespace resmat {

namespace {

constexpr int kCellPadX = 5;
constexpr int kCellPadY = 3;
constexpr int kLegendGap = 4;

// A sum cell with a symbol reads symbol = value. A value cell shows its substituted numbers before
// its shown text unless the two read alike.
FormulaLayout CellFormula(const StepTable& table, const TableCell& cell, bool sum,
                          const Canvas& canvas, int points) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return {};
    case TableCell::Kind::Text:
      return FormulaLayout::Word(cell.shown, canvas, points);
    case TableCell::Kind::Value:
      break;
  }
  if (sum && cell.symbol)
    return FormulaLayout::Chain({FormulaLayout::Of(*cell.symbol, canvas, points),
                                 FormulaLayout::Word(cell.shown, canvas, points)},
                                " = ", canvas, points);
  const std::optional<Expr> numbers = table.Substituted(cell);
  if (numbers && PlainText(*numbers) != cell.shown)
    return FormulaLayout::Chain({FormulaLayout::Of(*numbers, canvas, points),
                                 FormulaLayout::Word(cell.shown, canvas, points)},
                                " = ", canvas, points);
  return FormulaLayout::Word(cell.shown, canvas, points);
}

}  // namespace

// Row 0 holds the headings and the sums come last. Each row must hold as many cells as there are
// headings, because measuring indexes every row by that count.
TableLayout TableLayout::Of(const StepTable& table, const Canvas& canvas, int points) {
  TableLayout out;
  for (const Expr& line : table.legend) {
    out.legend_.push_back(FormulaLayout::Of(line, canvas, points));
    out.legendHeight_ += out.legend_.back().Ascent() + out.legend_.back().Descent() + kLegendGap;
  }
  // The legend height includes a gap after each line and one more before the grid.
  if (!out.legend_.empty()) out.legendHeight_ += kLegendGap;
  const std::size_t columns = table.headings.size();
  std::vector<FormulaLayout> heading;
  for (const Expr& symbol : table.headings)
    heading.push_back(FormulaLayout::Of(symbol, canvas, points));
  out.cells_.push_back(std::move(heading));
  for (const auto& row : table.rows) {
    std::vector<FormulaLayout> cells;
    cells.reserve(columns);
    for (const TableCell& cell : row)
      cells.push_back(CellFormula(table, cell, false, canvas, points));
    out.cells_.push_back(std::move(cells));
  }
  if (!table.sums.empty()) {
    std::vector<FormulaLayout> cells;
    for (std::size_t c = 0; c < columns; ++c)
      cells.push_back(c == 0 && table.sums[c].kind == TableCell::Kind::Empty
                          ? FormulaLayout::Word("Σ", canvas, points)
                          : CellFormula(table, table.sums[c], true, canvas, points));
    out.cells_.push_back(std::move(cells));
    out.sums_ = true;
  }
  std::vector<int> widths(columns, 0);
  const int line = FormulaLayout::Word("x", canvas, points).Ascent();
  for (const auto& row : out.cells_) {
    int ascent = 0, descent = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      widths[c] = std::max(widths[c], row[c].Width());
      ascent = std::max(ascent, row[c].Ascent());
      descent = std::max(descent, row[c].Descent());
    }
    // A row of empty cells still takes the height of one line.
    if (ascent + descent == 0) ascent = line;
    out.rowAscent_.push_back(ascent);
    out.rowHeight_.push_back(ascent + descent + 2 * kCellPadY);
  }
  // columnLeft_ holds one edge more than there are columns, and each column is its widest cell
  // plus padding on both sides.
  out.columnLeft_.push_back(0);
  for (const int width : widths)
    out.columnLeft_.push_back(out.columnLeft_.back() + width + 2 * kCellPadX);
  return out;
}

int TableLayout::Width() const {
  // The extra pixel is the last vertical rule.
  int width = columnLeft_.empty() ? 0 : columnLeft_.back() + 1;
  for (const FormulaLayout& line : legend_) width = std::max(width, line.Width());
  return width;
}

int TableLayout::GridHeight() const {
  // Starts at 1 for the bottom rule of the last row.
  int height = 1;
  for (const int row : rowHeight_) height += row;
  return height;
}

void TableLayout::DrawLegend(Canvas& canvas, int x, int top) const {
  int y = top;
  for (const FormulaLayout& line : legend_) {
    // Each line's baseline lies its own ascent below the running top.
    line.Draw(canvas, x, y + line.Ascent());
    y += line.Ascent() + line.Descent() + kLegendGap;
  }
}

void TableLayout::DrawRow(Canvas& canvas, int row, int x, int top) const {
  const CanvasState kept = canvas.State();
  const auto r = static_cast<std::size_t>(row);
  const int right = x + columnLeft_.back();
  const int bottom = top + rowHeight_[r];
  // Only the heading row is shaded.
  if (row == 0) {
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor({232, 232, 232});
    canvas.FillRect(x, top, right, bottom);
  }
  canvas.SetPenColor({153, 153, 153});
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  // Neighbouring rows each draw their shared rule, on the same pixels.
  canvas.Polyline({{x, top}, {right, top}});
  // The sums are set apart from the rows they add by a double rule.
  if (sums_ && row + 1 == RowCount()) canvas.Polyline({{x, top + 2}, {right, top + 2}});
  canvas.Polyline({{x, bottom}, {right, bottom}});
  for (std::size_t c = 0; c < columnLeft_.size(); ++c)
    canvas.Polyline({{x + columnLeft_[c], top}, {x + columnLeft_[c], bottom}});
  // The state is restored before the cells, so they are drawn in the caller's font and colour.
  canvas.SetState(kept);
  for (std::size_t c = 0; c + 1 < columnLeft_.size(); ++c)
    cells_[r][c].Draw(canvas, x + columnLeft_[c] + kCellPadX, top + kCellPadY + rowAscent_[r]);
}

// The grid starts below the legend's measured height, and the rows stack by their own heights.
void TableLayout::Draw(Canvas& canvas, int x, int top) const {
  DrawLegend(canvas, x, top);
  int y = top + legendHeight_;
  for (int row = 0; row < RowCount(); ++row) {
    DrawRow(canvas, row, x, y);
    y += rowHeight_[static_cast<std::size_t>(row)];
  }
}

}  // namespace resmat
