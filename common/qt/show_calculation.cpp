/*
 * Puts a calculation into a calculator's window: results are written and the rows marked
 * calculated, the working window follows, and on a fault the message is reported and the control
 * it names is focused through GoTo.
 */
#include "common/qt/show_calculation.h"

#include <QLineEdit>
#include <QTableWidget>

#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"

namespace resmat {
namespace {

// The control the fault's place names, brought to the user.
void GoTo(const CalculatorRows& rows, const Place& place) {
  if (place.kind == Place::Kind::Box) {
    for (const CalculatorRow& row : rows.InputRows()) {
      // The first input row with this key and a box wins; a key with no row leaves the focus where
      // it is.
      if (row.key != place.key || !row.box) continue;
      row.box->setFocus(Qt::OtherFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(row.box)) edit->selectAll();
      return;
    }
  } else if (place.kind == Place::Kind::TableCell) {
    for (const CalculatorTable& table : rows.Tables()) {
      // An empty key matches the first table that has a widget.
      if (!table.table || (!place.key.empty() && table.key != place.key)) continue;
      // The place's row counts from 1 and becomes the table's row from 0; a row outside the table
      // changes nothing, and the column is passed unchanged.
      if (place.row < 1 || place.row > table.table->rowCount()) return;
      table.table->setFocus(Qt::OtherFocusReason);
      table.table->setCurrentCell(place.row - 1, place.column);
      return;
    }
  }
}

}  // namespace

bool ShowCalculation(QWidget* window, CalculatorRows& rows, WorkingLink* working,
                     const Calculation& calculation) {
  WriteResults(calculation.results, rows.Results());
  // Cursor at 0 so a result longer than its box shows its start.
  for (const auto& [key, box] : rows.Results()) box->setCursorPosition(0);
  rows.Calculated();
  // Results and working are written before the fault check, so what was reached before a fault
  // still shows.
  if (working) working->Calculated(calculation.working);
  if (calculation.Finished()) return true;
  ReportFault(window, ToQ(calculation.fault));
  GoTo(rows, calculation.place);
  return false;
}

}  // namespace resmat
