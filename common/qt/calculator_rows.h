#pragma once
// What a calculator shows, declared once: each input and result with its
// caption, its key (the command line's) and a sentence saying what it is.
// From the declaration every calculator gets the same behaviour:
// - every caption and box carries its sentence as a tooltip;
// - result boxes are read-only, out of the Tab chain, selectable, and look
//   read-only (the window's face behind the text, as the platform draws a
//   box that cannot be typed in);
// - Enter in an input runs "Calcular";
// - after a calculation, any change of an input marks what was calculated as
//   old at once: result boxes and tables greyed, a one-line notice shown,
//   figures replaced by the notice, the controls that need the results
//   (an animation) disabled, until the next calculation or until the
//   results are emptied;
// - "Copiar resultados" gets the inputs that produced the results on view,
//   taken when they were calculated, never the boxes edited since.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/qt/figure_box.h"
#include "common/qt/result_copier.h"

namespace resmat {

// One row: the box and its caption. `value`, when given, is the text copied
// for the row (a choice of radio buttons); otherwise the box's own text. An
// input that no calculation reads (a file's name) is not `watched`: its
// changes leave the results as they are, and Enter in it is its own.
struct CalculatorRow {
  std::string key;
  QLabel* caption = nullptr;
  QWidget* box = nullptr;
  QString tooltip;
  std::function<QString()> value = {};
  bool watched = true;
};

// A table of a calculator: its cells are copied as "<key>.<row>.<column>",
// each column captioned by its header, which carries the column's sentence.
struct CalculatorTable {
  std::string key;
  QTableWidget* table = nullptr;
  std::vector<QString> columnTooltips;
  // How many of its rows belong to the calculation (all when not given).
  std::function<int()> rows = {};
};

class CalculatorRows : public QObject {
  Q_DECLARE_TR_FUNCTIONS(resmat::CalculatorRows)

 public:
  // The notice ("oldResultsNotice") is made under `window`, which places it
  // in its layout; it keeps its room while hidden, so the window does not
  // jump when it shows.
  explicit CalculatorRows(QWidget* window);

  // What Enter in an input runs: the window's "Calcular".
  void SetCalculate(std::function<void()> calculate) { calculate_ = std::move(calculate); }

  // Declared in the order "Copiar resultados" lists them: the inputs first,
  // then the results.
  void AddInput(CalculatorRow row);
  void AddInputTable(CalculatorTable table);
  void AddResult(CalculatorRow row);
  void AddResultTable(CalculatorTable table);
  // A control whose change marks the results old like an input's, and in
  // which Enter calculates, though it is no row of its own (a radio button of
  // a row's choice).
  void Watch(QWidget* input);
  // A figure of the results: it shows the notice while they are old.
  void AddFigure(FigureBox* figure);
  // A control that works on the results (an animation): disabled while they
  // are old; the window enables it when they are current.
  void AddDependent(QWidget* control);
  // Something else that shows the results (the working window): told each
  // time they become current, old or emptied.
  void AddFollower(std::function<void()> changed) { followers_.push_back(std::move(changed)); }

  // A calculation has written its results: the inputs are taken as they
  // stand now, for the copy, and the results are current. With no result
  // on view (a fault before the first group) it is as Cleared().
  void Calculated();
  // The results were emptied: nothing to mark, the copy gives the inputs as
  // they stand.
  void Cleared();
  // An input changed: results on view become old.
  void MarkOld();

  bool Old() const { return state_ == State::Old; }
  bool HasResults() const { return state_ != State::None; }
  QLabel* Notice() const { return notice_; }
  // The sentence the notice and the figures show.
  static QString OldResultsText();

  // The result boxes by key, for WriteResults.
  ResultBoxes Results() const;
  // What "Copiar resultados" copies: the inputs of the results on view (or
  // the boxes as they stand when there are none), then every result.
  CopiedLines Lines() const;
  // The inputs as they stand.
  CopiedLines InputLines() const;

  // Every row and table declared, for whoever checks them.
  const std::vector<CalculatorRow>& InputRows() const { return inputs_; }
  const std::vector<CalculatorRow>& ResultRows() const { return results_; }
  std::vector<CalculatorTable> Tables() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class State { None, Current, Old };
  // One source of copied lines, in declaration order.
  struct Source {
    bool input;
    std::function<CopiedLines()> lines;
  };
  // A control that shows results and is greyed while they are old, with
  // the text colour it had.
  struct Shown {
    QWidget* widget;
    QColor text;
  };

  void WatchChanges(QWidget* input);
  void ShowState();
  bool AnyResultShown() const;

  QLabel* notice_;
  std::function<void()> calculate_;
  std::vector<CalculatorRow> inputs_, results_;
  std::vector<CalculatorTable> inputTables_, resultTables_;
  std::vector<Source> sources_;
  std::vector<Shown> shown_;
  std::vector<FigureBox*> figures_;
  std::vector<QWidget*> dependents_;
  std::vector<std::function<void()>> followers_;
  State state_ = State::None;
  CopiedLines snapshot_;
};

// The text colour of old results: grey, yet with a contrast of at least
// 4.5:1 on the face colour result boxes are drawn on.
QColor OldResultColor();

}  // namespace resmat
