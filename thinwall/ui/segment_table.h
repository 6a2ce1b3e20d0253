#pragma once
// The segment table: twelve columns of texts, one row a segment. Enter, in a
// cell being edited or not, ends the cell's editing and moves one row down,
// as in a spreadsheet; Tab moves to the next cell. It asks for the width of
// all its columns and makes do with six, and grows downwards with the room
// it is given.
#include <QTableWidget>
#include <string>

namespace thinwall {

class SegmentTable : public QTableWidget {
 public:
  SegmentTable(QWidget* parent, int rows, int columns);

  // Cells by row (from 1) and column (from 0); a cell never written reads "".
  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
  // Each column as wide as its header and cells, never narrower than the
  // least width.
  void FitColumn(int column);
  void FitColumns();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The width that shows `columns` columns whole, with the frame and the
  // vertical scroll bar.
  int WidthFor(int columns) const;
};

}  // namespace thinwall
