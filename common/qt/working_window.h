#pragma once
// "Passo a passo": how the results on view were reached, in a window of its
// own beside the calculator. The inputs as a table, then each step in order:
// its sentence, then "symbol = formula = the numbers = the value" typeset on
// the Canvas. A quantity a formula takes from an earlier step is a link to
// that step. The window follows the calculator's "Calcular" while it is open
// and shows the calculator's notice while the inputs were edited since.
//
// The calculator asks for a working only while the window is open (or when
// it opens): WorkingLink::Wanted() says when to build one.
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/formula_layout.h"
#include "common/core/report.h"
#include "common/core/working.h"
#include "common/qt/calculator_rows.h"
#include "common/qt/result_copier.h"

namespace resmat {

// One step's line, typeset; the symbols of earlier steps are links.
class FormulaView : public QWidget {
 public:
  // `linked`: symbol names that are links, each with the key of its step.
  FormulaView(const Step& step, std::vector<std::pair<std::string, std::string>> linked,
              std::function<void(const std::string&)> follow, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  const FormulaLayout& Layout() const { return layout_; }
  // The key of the step the symbol at `at` links to, "" if none.
  std::string LinkAt(QPoint at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  static constexpr int kPoints = 11;
  static constexpr int kMargin = 4;
  FormulaLayout layout_;
  std::vector<std::pair<std::string, std::string>> linked_;  // symbol name, step key
  std::vector<std::string> linkedNames_;
  std::function<void(const std::string&)> follow_;
};

// A table step typeset: its legend, then its grid of cells.
class TableView : public QWidget {
 public:
  TableView(const StepTable& table, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  const TableLayout& Layout() const { return layout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kPoints = 11;
  static constexpr int kMargin = 4;
  TableLayout layout_;
};

// Asks for the file of "Salvar memorial…", starting from `suggested`; the
// name has the suffix of its format ("" when cancelled).
using ReportChooser = std::function<std::string(QWidget* parent, const std::string& suggested)>;
// The name the dialog writes: a name whose suffix names a report's format as
// typed, any other with the chosen filter's suffix (".pdf") added.
std::string ReportFileName(const std::string& typed, const std::string& filterSuffix);
// The file dialog of every "Salvar memorial…": a filter for each format, the
// one of `suggested`'s suffix chosen; the name as ReportFileName gives it,
// "" when cancelled.
std::string ChooseReportWithDialog(QWidget* parent, const QString& title,
                                   const std::string& suggested);

class WorkingWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(resmat::WorkingWindow)

 public:
  // The report of the working on view, as `--memorial` writes it for the
  // same inputs.
  using MakeReport = std::function<Report()>;

  // A window of its own ("workingWindow"), titled after the calculator.
  explicit WorkingWindow(QWidget* calculator);

  // The working of the results on view, with the inputs that produced them;
  // none: the calculator builds no working yet, and the window says so.
  void Show(const Working* working, const CopiedLines& inputs);
  // Nothing calculated: the window says "Calcular" comes first.
  void ShowNothing();
  // Greyed with the calculator's notice while the inputs were edited since.
  void SetOld(bool old);
  bool Old() const { return old_; }

  // Brings the step of `key` into view; false when no step has that key.
  bool ScrollTo(const std::string& key);
  // The steps' rows in order ("stepRow"), each with the property "plainText"
  // holding its lines as the plain text of the working has them.
  std::vector<QWidget*> StepRows() const { return stepRows_; }
  // The whole working as plain text: what "Copiar" puts on the clipboard.
  QString PlainWorking() const { return plain_; }
  QScrollArea* Scroll() const { return scroll_; }
  QLabel* Notice() const { return notice_; }
  // "Copiar"
  void onCopy();

  // Where "Salvar memorial…" takes its report; without one the button stays
  // disabled.
  void SetReport(MakeReport make);
  // Replaces the file dialog (tests choose without one).
  void SetReportChooser(ReportChooser chooser) { chooseReport_ = std::move(chooser); }
  QPushButton* SaveReportButton() const { return saveReportButton_; }
  // The report "Salvar memorial…" would write now; none while it is disabled.
  std::optional<Report> ReportOnView() const;
  // "Salvar memorial…": asks for the file and writes the report in the format
  // its suffix names. False when cancelled or not written (reported; an old
  // file stays whole).
  bool onSaveReport();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Clear();
  void WrapProse();
  void UpdateSaveReport();
  QLabel* AddLabel(const QString& text, const char* name, bool heading = false);

  QLabel* notice_;
  QScrollArea* scroll_;
  QWidget* content_;
  QVBoxLayout* rows_;
  QPushButton* copyButton_;
  QPushButton* saveReportButton_;
  QPushButton* closeButton_;
  MakeReport makeReport_;
  ReportChooser chooseReport_;
  std::string lastReport_;  // the last file chosen, where the next choice starts
  bool showing_ = false;    // a calculation's working is on view
  std::vector<QWidget*> stepRows_;
  std::vector<std::vector<std::string>> stepKeys_;  // each row's step, and its table's cells
  std::vector<QLabel*> prose_;                      // wrapped at the view's width
  QString plain_;
  bool old_ = false;
};

// The calculator's side: the "Passo a passo" button ("workingButton"), the
// "Como foi calculado?" item in each result box's context menu, and the
// window, which it keeps following the calculator's results.
class WorkingLink : public QObject {
  Q_DECLARE_TR_FUNCTIONS(resmat::WorkingLink)

 public:
  // The working of the results on view, computed again from the inputs as
  // they stand (they are those of the results while these are current).
  using Build = std::function<std::optional<Working>()>;
  WorkingLink(QWidget* calculator, CalculatorRows* rows, Build build);

  // Gives every result box declared so far "Como foi calculado?" in its
  // context menu: called once the results are declared.
  void WatchResults();
  QPushButton* Button() const { return button_; }
  WorkingWindow* Window() const { return window_; }
  // "Salvar memorial…" of the window: the report of the results on view.
  void SetReport(WorkingWindow::MakeReport make) { window_->SetReport(std::move(make)); }
  // The inputs the window's table lists, when not every input row of the
  // calculator one by one (a table of segments, a line a segment).
  void SetInputs(std::function<CopiedLines()> inputs) { inputs_ = std::move(inputs); }
  // Whether "Calcular" should build the working: the window is open.
  bool Wanted() const;
  // After "Calcular": the working it built when Wanted(), none otherwise.
  void Calculated(const std::optional<Working>& working);
  // Opens the window (at the step of `key` when given) with the working of
  // the results on view.
  void Open(const std::string& key = {});
  // A result box's context menu: the box's own, then "Como foi calculado?".
  QMenu* MenuFor(const std::string& key, QLineEdit* box);

 private:
  void Follow();
  CopiedLines Inputs() const { return inputs_ ? inputs_() : rows_->InputLines(); }

  QWidget* calculator_;
  CalculatorRows* rows_;
  Build build_;
  std::function<CopiedLines()> inputs_;
  QPushButton* button_;
  WorkingWindow* window_;
  // The window holds the working of the results on view.
  bool current_ = false;
};

}  // namespace resmat
