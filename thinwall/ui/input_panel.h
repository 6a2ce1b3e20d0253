#pragma once
// The input panel: the title pictures, the count of segments, the segment
// table and the loads, as texts. It declares them as the calculator's inputs.
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>
#include <array>
#include <string>
#include <vector>

#include "common/qt/calculator_rows.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"
#include "thinwall/ui/segment_table.h"

namespace thinwall {

class InputPanel : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(thinwall::MainWindow)

 public:
  explicit InputPanel(QWidget* parent);

  // The count box, the table and the loads, in the order "Copiar
  // resultados" lists them.
  void Declare(resmat::CalculatorRows& rows) const;

  int Count() const { return countBox_->value(); }
  LoadTexts Loads() const;
  // Every row of the table, those beyond the count too: "Calcular" reads
  // what it needs.
  std::vector<SegmentRow> Rows() const;
  // The count, rows 1..count and the loads as the panel shows them: what
  // "Salvar" writes.
  SectionFile Shown() const;
  // The count, rows 1..count and the loads into their boxes at once. Rows
  // beyond count keep their cells.
  void Write(const SectionFile& table);

  SegmentTable* Table() const { return table_; }
  // Every input in reading order: the count, the table, the loads.
  std::vector<QWidget*> TabOrder() const;

 private:
  QSpinBox* countBox_ = nullptr;
  SegmentTable* table_ = nullptr;
  std::array<QLineEdit*, 4> loadBoxes_{};  // in the order of LoadTexts
};

}  // namespace thinwall
