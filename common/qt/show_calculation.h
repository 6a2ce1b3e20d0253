#pragma once
// The one way a calculation reaches a calculator's window.
#include <QWidget>

#include "common/core/calculation.h"
#include "common/qt/calculator_rows.h"
#include "common/qt/working_window.h"

namespace resmat {

// Writes `calculation` into the calculator whose rows are `rows`: each result
// box gets its text and a box the calculation did not reach is emptied (no old
// result beside new ones); the rows take the inputs as calculated; the working
// window, when there is one, follows. On a fault the message is reported and
// the box or table cell it names takes the focus, its text selected. Returns
// whether the calculation finished.
bool ShowCalculation(QWidget* window, CalculatorRows& rows, WorkingLink* working,
                     const Calculation& calculation);

}  // namespace resmat
