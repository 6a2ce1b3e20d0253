#pragma once
// A formula typeset on the Canvas: the tree is laid out as boxes (width, and
// height above and below the baseline) the way a textbook prints it, so the
// same layout paints in a window, an SVG or a PDF. Fractions stack with a
// rule, roots take a radical sign over their body, indices shrink and drop,
// exponents shrink and rise; parentheses follow precedence as in the plain
// text, and grow with what they hold.
#include <string>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/expression.h"
#include "common/core/working.h"

namespace resmat {

class FormulaLayout {
 public:
  // What is drawn, relative to the layout's origin (its left end, on its
  // baseline): texts by their top-left corner, lines and the radical signs
  // as chains of points.
  struct Item {
    enum class Kind { Text, Line } kind = Kind::Text;
    Point at;                  // Text: top-left corner
    std::string text;          // Text
    int points = 0;            // Text: the font's size
    std::vector<Point> chain;  // Line
    std::string symbol;        // the name of the symbol a text shows, if any
  };

  // An empty layout.
  FormulaLayout() = default;
  // `expr` laid out in the canvas's present font at `points` (only the
  // canvas's measure is used: nothing is drawn).
  static FormulaLayout Of(const Expr& expr, const Canvas& canvas, int points);
  // A text laid out as one box, in the same font.
  static FormulaLayout Word(const std::string& text, const Canvas& canvas, int points);
  // The parts one after the other on one baseline, `separator` (" = ")
  // between them.
  static FormulaLayout Chain(const std::vector<FormulaLayout>& parts, const std::string& separator,
                             const Canvas& canvas, int points);

  int Width() const { return width_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  const std::vector<Item>& Items() const { return items_; }

  // Draws with its left end at x and its baseline at `baseline`, in the
  // canvas's font colour and face; the texts of symbols `linked` names are
  // drawn in `linkColor`.
  void Draw(Canvas& canvas, int x, int baseline, const std::vector<std::string>& linked = {},
            Color linkColor = colors::Blue) const;

  // The symbol drawn at (x, y) of a layout drawn at the origin, "" if none.
  std::string SymbolAt(int x, int y, const Canvas& canvas) const;

 private:
  friend class FormulaBuilder;
  void Append(const FormulaLayout& other, int dx, int dy);

  int width_ = 0, ascent_ = 0, descent_ = 0;
  std::vector<Item> items_;
  std::string fontName_ = "MS Sans Serif";
};

// A table step typeset: the legend's equations, one a line, then the grid of
// its cells, each a formula laid out as FormulaLayout does ("the numbers =
// the value"), the sums in a last row. Rows are drawn one at a time too, so a
// page can break a long table between them and repeat its heading.
class TableLayout {
 public:
  TableLayout() = default;
  static TableLayout Of(const StepTable& table, const Canvas& canvas, int points);

  int Width() const;
  // The legend's height, then the grid's.
  int LegendHeight() const { return legendHeight_; }
  int GridHeight() const;
  int Height() const { return LegendHeight() + GridHeight(); }
  // The grid's rows: 0 the heading, then the table's rows, then the sums.
  int RowCount() const { return static_cast<int>(rowHeight_.size()); }
  int RowHeight(int row) const { return rowHeight_[static_cast<std::size_t>(row)]; }
  const FormulaLayout& CellLayout(int row, int column) const {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  int ColumnLeft(int column) const { return columnLeft_[static_cast<std::size_t>(column)]; }

  // The legend with its top-left corner at (x, top).
  void DrawLegend(Canvas& canvas, int x, int top) const;
  // One row of the grid with its frame, its top-left corner at (x, top); the
  // heading shaded.
  void DrawRow(Canvas& canvas, int row, int x, int top) const;
  // The legend and the whole grid.
  void Draw(Canvas& canvas, int x, int top) const;

 private:
  std::vector<FormulaLayout> legend_;
  int legendHeight_ = 0;
  std::vector<std::vector<FormulaLayout>> cells_;
  std::vector<int> columnLeft_;  // one more than the columns: the right edge last
  std::vector<int> rowHeight_, rowAscent_;
  bool sums_ = false;  // the last row holds the sums
};

// A step's line, as the working window and the PDF report show it:
// "symbol = formula = the numbers = the value", each part only where it says
// something the one before does not (as its plain text); an equation as
// "formula ⇒ the same with the numbers".
FormulaLayout StepLayout(const Step& step, const Canvas& canvas, int points);

}  // namespace resmat
