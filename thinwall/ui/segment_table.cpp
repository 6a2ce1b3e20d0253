/*
 * Lets the segment table be read and written as std::string cells addressed by 1-based row and
 * 0-based column. Enter moves one row down both on a selected cell, through keyPressEvent, and
 * inside an open editor, through the delegate's event filter, which sees the editor's keys first.
 * The size hints are summed from the current column widths, so the fitting methods call
 * updateGeometry to make layouts ask for them again.
 */
#include "thinwall/ui/segment_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/qt/qt_canvas.h"
#include "thinwall/ui/tables.h"

namespace thinwall {

namespace {

// The table shows at least this many columns side by side.
constexpr int kLeastColumns = 6;
// Heights: about six rows under the header at the least.
constexpr int kLeastHeight = 121;

// Shift or Ctrl with Enter is not taken here; KeypadModifier is masked out because Enter on the
// numeric keypad carries it.
bool IsEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Enter in a cell's editor: the text is kept, the editor closes and the cell
// below becomes current.
class MoveDownDelegate : public QStyledItemDelegate {
 public:
  explicit MoveDownDelegate(QTableWidget* table) : QStyledItemDelegate(table), table_(table) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(watched);
    // Committing before closing writes the typed text into the cell; returning true keeps the
    // editor from handling Enter itself.
    if (editor && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      const int row = table_->currentRow(), column = table_->currentColumn();
      // On the last row the editor still closes, and the current cell stays where it is.
      if (row + 1 < table_->rowCount()) table_->setCurrentCell(row + 1, column);
      return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

 private:
  QTableWidget* table_;
};

}  // namespace

SegmentTable::SegmentTable(QWidget* parent, int rows, int columns)
    : QTableWidget(rows, columns, parent) {
  SetUpTable(this, "segmentTable", kSegmentColumnWidth);
  setItemDelegate(new MoveDownDelegate(this));
  setMinimumHeight(kLeastHeight);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// item() gives null for a cell that was never written, hence the empty string.
std::string SegmentTable::Cell(int column, int row) const {
  const QTableWidgetItem* cell = item(row - 1, column);
  return cell ? resmat::ToStd(cell->text()) : std::string();
}

void SegmentTable::SetCell(int column, int row, const std::string& text) {
  if (QTableWidgetItem* cell = item(row - 1, column))
    cell->setText(resmat::ToQ(text));
  else
    setItem(row - 1, column, NewCell(this, text));
}

void SegmentTable::FitColumn(int column) {
  thinwall::FitColumn(this, column, kSegmentColumnWidth);
  updateGeometry();
}

void SegmentTable::FitColumns() {
  for (int c = 0; c < columnCount(); ++c) thinwall::FitColumn(this, c, kSegmentColumnWidth);
  updateGeometry();
}

int SegmentTable::WidthFor(int columns) const {
  int width = 0;
  // std::min lets a request for more columns than exist sum them all; six columns of 38 give 228,
  // plus both frame sides and the scroll bar.
  for (int c = 0; c < std::min(columns, columnCount()); ++c) width += columnWidth(c);
  return width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize SegmentTable::sizeHint() const {
  return {WidthFor(columnCount()), QTableWidget::sizeHint().height()};
}

QSize SegmentTable::minimumSizeHint() const { return {WidthFor(kLeastColumns), kLeastHeight}; }

void SegmentTable::keyPressEvent(QKeyEvent* event) {
  // Enter during editing is left to the delegate. Accepting the event keeps the key from going on
  // to the parent widget.
  if (IsEnter(event) && state() != QAbstractItemView::EditingState) {
    if (currentRow() + 1 < rowCount()) setCurrentCell(currentRow() + 1, currentColumn());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace thinwall
