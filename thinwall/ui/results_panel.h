#pragma once
// The results panel: the section's properties, the shear centre, the stress
// table, ω at the nodes and each segment's largest τ, beside the file's
// controls. It declares them as the calculator's results.
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <string>

#include "common/core/calculation.h"
#include "common/qt/calculator_rows.h"
#include "thinwall/core/section.h"

namespace thinwall {

class ResultsPanel : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(thinwall::MainWindow)

 public:
  // `fileControls` stands beside the stress table; `notice` under the title.
  ResultsPanel(QWidget* parent, QWidget* fileControls, QLabel* notice);

  // Every box, then the three tables, in the order "Copiar resultados" lists
  // them.
  void Declare(resmat::CalculatorRows& rows);

  // The tables of a calculation: the rows of the groups it finished, the
  // others emptied. Its boxes are written with the rest of the calculation
  // (resmat::ShowCalculation).
  void ShowTables(const resmat::Calculation& calculation);
  // Every box and table emptied: the results belonged to another table.
  void Clear();

  // Cells of the stress table, of ω at the nodes and of the segments'
  // maxima, rows from 1.
  QTableWidget* StressTable() const { return stressTable_; }
  QTableWidget* OmegaTable() const { return omegaTable_; }
  QTableWidget* MaximaTable() const { return maximaTable_; }

 private:
  resmat::CalculatorRows* rows_ = nullptr;
  QTableWidget* stressTable_ = nullptr;
  QTableWidget* omegaTable_ = nullptr;
  QTableWidget* maximaTable_ = nullptr;
};

// A cell's text, "" when it was never written; rows from 1.
std::string CellText(const QTableWidget* table, int column, int row);

}  // namespace thinwall
