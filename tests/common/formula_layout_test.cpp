// Formulas typeset on the Canvas, checked on the recorded drawing: where each
// text lands against its neighbours, and that the layout's box holds all it
// draws, so a line of formulas never runs into the next.
#include "common/core/formula_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/core/recording_canvas.h"

namespace resmat {
namespace {

// The font size every layout here is built at, so an index or exponent can be checked as drawn in
// a smaller size than this.
constexpr int kPoints = 11;
// Each layout is drawn with its left edge at kX and its baseline at kBaseline, and ExpectInside
// measures the layout's box from these two.
constexpr int kX = 40, kBaseline = 100;

// Shorthand for Expr::Symbol: tests pass only a base for a plain symbol, or a base and an index
// such as "x".
Expr S(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

// One recorded operation reduced to two corners; an empty text marks a line, which is how the
// tests pick out rules and root signs.
struct Drawn {
  Point topLeft, bottomRight;  // a text's box, or a line's
  std::string text;
  // The recorded font size of a text, and 0 for a line.
  int points = 0;
};

// Every text with the box it takes, and every line with its bounds.
std::vector<Drawn> DrawnParts(const RecordingCanvas& canvas) {
  std::vector<Drawn> out;
  for (const DrawOp& op : canvas.Ops()) {
    if (op.kind == OpKind::Text) {
      // The box is measured by the recording canvas with the operation's own state, so a smaller
      // index font gives a smaller box. The recorded point is taken as the top-left corner.
      const Size size = canvas.TextSize(op.state, op.text);
      out.push_back({op.points[0],
                     {op.points[0].x + size.width, op.points[0].y + size.height},
                     op.text,
                     op.state.fontSize});
    } else {
      // Any operation other than text becomes the min and max of its points. For example, a
      // polyline through (3,9) and (7,2) gives corners (3,2) and (7,9), so a level rule has equal
      // top and bottom y.
      Point a = op.points[0], b = op.points[0];
      for (const Point& p : op.points) {
        a = {std::min(a.x, p.x), std::min(a.y, p.y)};
        b = {std::max(b.x, p.x), std::max(b.y, p.y)};
      }
      out.push_back({a, b, {}, 0});
    }
  }
  return out;
}

// Returns the first drawn text equal to `text`, so a text drawn twice is only ever found at its
// first place.
const Drawn& Text(const std::vector<Drawn>& parts, const std::string& text) {
  for (const Drawn& d : parts)
    if (d.text == text) return d;
  // A missing text fails the test without stopping it. The function then returns a zeroed static
  // Drawn, so the caller's checks run on zeros instead of on a dangling reference.
  ADD_FAILURE() << "no text " << text;
  static const Drawn none;
  return none;
}

// Keeps together the canvas a layout is measured and drawn on, the layout itself, and the parts it
// drew.
struct Laid {
  RecordingCanvas canvas;
  FormulaLayout layout;
  std::vector<Drawn> parts;
};

// The layout is measured on the same canvas it is then drawn on, so the boxes DrawnParts computes
// use the layout's own measure. The parts are rebuilt from every operation the canvas holds, so
// each Laid serves one expression.
void LayOut(Laid& laid, const Expr& e) {
  laid.layout = FormulaLayout::Of(e, laid.canvas, kPoints);
  laid.layout.Draw(laid.canvas, kX, kBaseline);
  laid.parts = DrawnParts(laid.canvas);
}

// The layout's box, as drawn.
void ExpectInside(const Laid& laid, const Drawn& d, const std::string& what) {
  // The box runs from kX to kX + Width across, and from Ascent above the baseline to Descent below
  // it. With ascent 12 and descent 5, a part may span y from 88 to 105.
  EXPECT_GE(d.topLeft.x, kX) << what;
  EXPECT_LE(d.bottomRight.x, kX + laid.layout.Width()) << what;
  EXPECT_GE(d.topLeft.y, kBaseline - laid.layout.Ascent()) << what;
  EXPECT_LE(d.bottomRight.y, kBaseline + laid.layout.Descent()) << what;
}

TEST(FormulaLayout, AFractionStacksItsNumeratorOverTheRuleOverItsDenominator) {
  Laid laid;
  LayOut(laid, S("a") / S("b"));
  const Drawn& a = Text(laid.parts, "a");
  const Drawn& b = Text(laid.parts, "b");
  // In a plain fraction the rule is the only line drawn, so the first part without text is the
  // rule.
  const auto rule = std::find_if(laid.parts.begin(), laid.parts.end(),
                                 [](const Drawn& d) { return d.text.empty(); });
  ASSERT_NE(rule, laid.parts.end());
  EXPECT_EQ(rule->topLeft.y, rule->bottomRight.y) << "the rule is level";
  // The numerator may touch the rule, but the denominator must start strictly below it.
  EXPECT_LE(a.bottomRight.y, rule->topLeft.y);
  EXPECT_GT(b.topLeft.y, rule->bottomRight.y);
  // The rule spans both, and the box holds the three.
  EXPECT_LE(rule->topLeft.x, std::min(a.topLeft.x, b.topLeft.x));
  // The rule may stop one pixel short of the wider operand's right edge.
  EXPECT_GE(rule->bottomRight.x, std::max(a.bottomRight.x, b.bottomRight.x) - 1);
  for (const Drawn& d : laid.parts) ExpectInside(laid, d, d.text);
  // The rule sits above the baseline, where a minus sign would.
  EXPECT_LT(rule->topLeft.y, kBaseline);
}

TEST(FormulaLayout, AnIndexIsSmallerAndDroppedBelowItsBase) {
  Laid laid;
  LayOut(laid, S("σ", "x"));
  const Drawn& base = Text(laid.parts, "σ");
  const Drawn& index = Text(laid.parts, "x");
  // Sizes are compared through the font size recorded with each text.
  EXPECT_LT(index.points, base.points);
  EXPECT_GE(index.topLeft.x, base.bottomRight.x);
  // The index reaches lower than its base and also starts lower, so it is dropped rather than just
  // shrunk in place.
  EXPECT_GT(index.bottomRight.y, base.bottomRight.y) << "the index hangs below its base";
  EXPECT_GT(index.topLeft.y, base.topLeft.y);
}

TEST(FormulaLayout, AnExponentIsSmallerAndRaised) {
  Laid laid;
  LayOut(laid, Pow(S("R"), Expr::Integer(2)));
  const Drawn& base = Text(laid.parts, "R");
  const Drawn& exponent = Text(laid.parts, "2");
  EXPECT_LT(exponent.points, base.points);
  // Raised means the exponent's top lies above the base's top. It also starts at or right of the
  // base's right edge.
  EXPECT_LT(exponent.topLeft.y, base.topLeft.y);
  EXPECT_GE(exponent.topLeft.x, base.bottomRight.x);
}

TEST(FormulaLayout, ARootsSignRunsOverItsWholeBody) {
  Laid laid;
  LayOut(laid, Sqrt(S("a") / S("b")));
  const Drawn& a = Text(laid.parts, "a");
  const Drawn& b = Text(laid.parts, "b");
  std::vector<Drawn> lines;
  for (const Drawn& d : laid.parts)
    if (d.text.empty()) lines.push_back(d);
  // The test takes the first line recorded as the root sign, so it relies on the sign being drawn
  // before the fraction's rule.
  ASSERT_EQ(lines.size(), 2u) << "the sign and the fraction's rule";
  const Drawn& sign = lines[0];
  EXPECT_LT(sign.topLeft.y, a.topLeft.y);
  // The sign reaches down to the denominator's bottom, within one pixel.
  EXPECT_GE(sign.bottomRight.y, b.bottomRight.y - 1);
  EXPECT_GE(sign.bottomRight.x, std::max(a.bottomRight.x, b.bottomRight.x));
  EXPECT_LT(sign.topLeft.x, std::min(a.topLeft.x, b.topLeft.x));
}

TEST(FormulaLayout, ARowIsAsWideAsItsPartsAndTheyDoNotOverlap) {
  RecordingCanvas canvas;
  const Expr e = (S("σ", "x") + S("σ", "z")) / Expr::Integer(2);
  const FormulaLayout left = FormulaLayout::Of(S("C"), canvas, kPoints);
  const FormulaLayout right = FormulaLayout::Of(e, canvas, kPoints);
  // Word lays out the separator on its own, so its width can be added to the two operands' widths.
  const FormulaLayout equals = FormulaLayout::Word(" = ", canvas, kPoints);
  const FormulaLayout line = FormulaLayout::Chain({left, right}, " = ", canvas, kPoints);
  // The chained row adds no spacing beyond its parts. Its ascent is the taller part's, which here
  // is the fraction's.
  EXPECT_EQ(line.Width(), left.Width() + equals.Width() + right.Width());
  EXPECT_EQ(line.Ascent(), std::max(left.Ascent(), right.Ascent()));
  line.Draw(canvas, kX, kBaseline);
  // On one baseline, texts of a row follow each other without overlapping.
  std::vector<Drawn> texts;
  for (const Drawn& d : DrawnParts(canvas))
    if (!d.text.empty()) texts.push_back(d);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Drawn &p = texts[i], &q = texts[j];
      // Two boxes are apart when one lies wholly left of or above the other. Since right and
      // bottom edges are compared with <=, boxes that only share an edge count as apart.
      const bool apart = p.bottomRight.x <= q.topLeft.x || q.bottomRight.x <= p.topLeft.x ||
                         p.bottomRight.y <= q.topLeft.y || q.bottomRight.y <= p.topLeft.y;
      EXPECT_TRUE(apart) << p.text << " and " << q.text;
    }
}

TEST(FormulaLayout, ParenthesesFollowPrecedenceAndGrowAroundAFraction) {
  RecordingCanvas canvas;
  // (a + b)·c takes the font's parentheses; (a/b)² takes drawn ones, as
  // tall as the fraction.
  FormulaLayout::Of((S("a") + S("b")) * S("c"), canvas, kPoints).Draw(canvas, kX, kBaseline);
  // In (a + b)·c the sum binds looser than the product, so exactly one pair of parentheses is
  // written as text.
  EXPECT_EQ(canvas.Texts("(").size(), 1u);
  EXPECT_EQ(canvas.Texts(")").size(), 1u);
  // Clear empties the recording, so each count below sees only its own formula.
  canvas.Clear();
  FormulaLayout::Of(S("a") * S("b") + S("c"), canvas, kPoints).Draw(canvas, kX, kBaseline);
  EXPECT_TRUE(canvas.Texts("(").empty());
  canvas.Clear();
  const FormulaLayout power =
      FormulaLayout::Of(Pow(S("a") / S("b"), Expr::Integer(2)), canvas, kPoints);
  power.Draw(canvas, kX, kBaseline);
  EXPECT_TRUE(canvas.Texts("(").empty());
  const auto lines = canvas.OfKind(OpKind::Polyline);
  // The drawn parentheses are polylines. lines[0] is taken as the left one, and its highest point
  // must reach at least the numerator's top.
  ASSERT_EQ(lines.size(), 3u) << "two parentheses and the rule";
  const Point a = canvas.Texts("a")[0].points[0];
  // Starts the minimum above any coordinate drawn here.
  int top = 1 << 30;
  for (const Point& p : lines[0].points) top = std::min(top, p.y);
  EXPECT_LE(top, a.y);
  // A negative number after an operator is put in parentheses.
  canvas.Clear();
  FormulaLayout::Of(S("a") - Expr::Number(-40, "-40"), canvas, kPoints).Draw(canvas, 0, 50);
  // In a − (−40), the negative number after the minus operator gets one pair of text parentheses.
  EXPECT_EQ(canvas.Texts("(").size(), 1u);
}

TEST(FormulaLayout, SymbolAtFindsTheSymbolDrawnThere) {
  RecordingCanvas canvas;
  const FormulaLayout layout = FormulaLayout::Of(S("C") + S("R"), canvas, kPoints);
  layout.Draw(canvas, 0, 0);
  const Point r = canvas.Texts("R")[0].points[0];
  // A point one pixel right and two down from R's top-left lies inside R's box, so R is returned.
  // A point inside the operator text " + " returns an empty string.
  EXPECT_EQ(layout.SymbolAt(r.x + 1, r.y + 2, canvas), "R");
  const Point plus = canvas.Texts(" + ")[0].points[0];
  EXPECT_EQ(layout.SymbolAt(plus.x + 2, plus.y + 2, canvas), "");
}

// Random trees of every kind: whatever the nesting, the box holds every
// text and line drawn.
Expr RandomTree(std::mt19937& random, int depth) {
  const char* bases[] = {"σ", "τ", "C", "R", "ε"};
  const char* indices[] = {"", "x", "1", "oct", "xz"};
  // At depth 0 or below, only a number or a symbol can be picked, which ends the recursion. Above
  // that, any of the twelve kinds can be picked.
  std::uniform_int_distribution<int> pick(0, depth <= 0 ? 1 : 11);
  std::uniform_int_distribution<int> five(0, 4);
  switch (pick(random)) {
    case 0:
      // The value is one of -25, -12.5, 0, 12.5 or 25: a draw from 0 to 4, times 12.5, minus 25.
      // The negative values exercise the parentheses rule.
      return Expr::Number(five(random) * 12.5 - 25, std::to_string(five(random) * 12.5 - 25));
    case 1:
      // Symbols pair every base with an empty, one-letter, digit or several-letter index.
      return S(bases[five(random)], indices[five(random)]);
    case 2:
      return RandomTree(random, depth - 1) + RandomTree(random, depth - 1);
    case 3:
      return RandomTree(random, depth - 1) - RandomTree(random, depth - 1);
    case 4:
      return RandomTree(random, depth - 1) * RandomTree(random, depth - 1);
    case 5:
      return RandomTree(random, depth - 1) / RandomTree(random, depth - 1);
    case 6:
      // The exponent's subtree is grown two levels shallower, so exponents stay small.
      return Pow(RandomTree(random, depth - 1), RandomTree(random, depth - 2));
    case 7:
      return Sqrt(RandomTree(random, depth - 1));
    case 8:
      return -RandomTree(random, depth - 1);
    case 9:
      return Call(Function::Abs, {RandomTree(random, depth - 1)});
    case 10:
      return Call(Function::Atan2, {RandomTree(random, depth - 1), RandomTree(random, depth - 1)});
    default:
      return Equation(RandomTree(random, depth - 1), RandomTree(random, depth - 1));
  }
}

TEST(FormulaLayout, TheBoxHoldsEverythingDrawnForRandomTrees) {
  // A fixed seed gives the same 400 trees on every run, so a failure repeats.
  std::mt19937 random(20261217);
  for (int i = 0; i < 400; ++i) {
    const Expr e = RandomTree(random, 4);
    Laid laid;
    LayOut(laid, e);
    // The tree's plain text names it in each failure message.
    const std::string what = PlainText(e);
    ASSERT_FALSE(laid.parts.empty()) << what;
    for (const Drawn& d : laid.parts) ExpectInside(laid, d, what + " / " + d.text);
    // The loop stops at the first failing tree, so one fault does not repeat across the remaining
    // trees.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace resmat

namespace resmat {
namespace {

// A table step laid out: each column as wide as its widest cell, every text
// and rule inside the table's box, rows one under another, the heading first.
TEST(TableLayout, CellsSitInsideTheirColumnsAndRows) {
  Working w;
  const Expr L = S("L", "k"), e = S("e", "k"), A = S("A", "k");
  // Four columns (k, L, e and A) and the formula A = L·e, whose " = " is later found above the
  // grid.
  w.BeginTable("t", "", {S("k"), L, e, A}, {Equation(A, L * e)});
  // Three data rows. For example, k = 2 gives L = 20, e = 0.5 and A = 10.
  for (int k = 1; k <= 3; ++k) {
    w.Row();
    w.TextCell(0, std::to_string(k));
    w.Given(L, 10.0 * k, std::to_string(10 * k) + ".000");
    w.Given(e, 0.5, "0.500");
    w.StatedCell(1, L, 10.0 * k, std::to_string(10 * k) + ".000");
    w.StatedCell(2, e, 0.5, "0.500");
    // A's cell holds (L·e)/1, a fraction, so a data row is taller than the heading row of plain
    // texts.
    w.Cell(3, A, (L * e) / Expr::Integer(1), 5.0 * k, std::to_string(5 * k) + ".000");
  }
  // A sum row under A: 5 + 10 + 15 = 30.
  w.SumCell(3, "A", S("A"), 30, "30.000");
  RecordingCanvas canvas;
  const TableLayout table = TableLayout::Of(w.Steps()[0].table, canvas, kPoints);
  // One heading row, three data rows and the sum row.
  ASSERT_EQ(table.RowCount(), 1 + 3 + 1);
  // A column's width is the gap between its left edge and the next column's, so ColumnLeft is also
  // read one past the last column.
  for (int r = 0; r < table.RowCount(); ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_LE(table.CellLayout(r, c).Width(), table.ColumnLeft(c + 1) - table.ColumnLeft(c))
          << r << "," << c;
  // A fraction in a row makes the row taller than a row of numbers.
  EXPECT_GT(table.RowHeight(1), table.RowHeight(0));
  table.Draw(canvas, kX, kBaseline);
  const std::vector<Drawn> parts = DrawnParts(canvas);
  for (const Drawn& d : parts) {
    EXPECT_GE(d.topLeft.x, kX) << d.text;
    EXPECT_LE(d.bottomRight.x, kX + table.Width()) << d.text;
    // Unlike a formula, the table is drawn with kBaseline as its top, so every part lies between
    // kBaseline and kBaseline + Height.
    EXPECT_GE(d.topLeft.y, kBaseline) << d.text;
    EXPECT_LE(d.bottomRight.y, kBaseline + table.Height()) << d.text;
  }
  // The legend above the grid, then each row below the one before.
  EXPECT_LT(Text(parts, " = ").bottomRight.y, kBaseline + table.LegendHeight() + 1);
  EXPECT_LT(Text(parts, "1").topLeft.y, Text(parts, "2").topLeft.y);
  EXPECT_LT(Text(parts, "2").topLeft.y, Text(parts, "3").topLeft.y);
  EXPECT_LT(Text(parts, "3").topLeft.y, Text(parts, "Σ").topLeft.y);
  // The first data row starts below both the legend and the heading row.
  EXPECT_GE(Text(parts, "1").topLeft.y, kBaseline + table.LegendHeight() + table.RowHeight(0));
}

}  // namespace
}  // namespace resmat
