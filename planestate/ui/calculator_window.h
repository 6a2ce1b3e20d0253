#pragma once
// What the calculators do alike: they take their inputs, hand the texts to
// their calculation, show it, and keep it for the Mohr window.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "common/qt/calculator_rows.h"
#include "common/qt/exercise_dialog.h"
#include "common/qt/form.h"
#include "common/qt/result_copier.h"
#include "common/qt/working_window.h"
#include "planestate/core/calculation.h"
#include "planestate/core/calculator.h"
#include "planestate/core/mohr_plot.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

class MohrWindow;

// An input of a calculator: the role that names its box "<role>Box" and its
// caption "<role>Label", the caption's size and colour, and the sentence
// that says what it is (marked with QT_TRANSLATE_NOOP in kResultContext).
struct InputField {
  const char* role;
  const char* tooltip;
  int points;
  resmat::Color text;
};

class CalculatorWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(planestate::CalculatorWindow)

 public:
  CalculatorWindow(QWidget* parent, Calculator calculator, MohrWindow* mohr);

  Calculator Kind() const { return calculator_; }
  // The default inputs, no results and no figure: the opening window shows
  // the calculator this way each time, so inputs and results on view always
  // belong together.
  void ShowDefaults();
  // Replaces the input texts, in the order of reading, as typing would.
  void TypeInputs(const std::vector<std::string>& texts);
  // Sets what the calculation takes besides the input boxes (the yield
  // stress; the gauges' unit) as the user would.
  virtual void TypeOptions(const CalculationOptions& options);

  // "Calcular": false after a fault, which is reported. The result groups the
  // calculation did not reach are emptied.
  bool onCalculate();
  // "Gráficos": the Mohr window with the state of the last calculation, or
  // with the notice that it is old once an input changed.
  void onGraphics();

  // The calculation on view; none before "Calcular" and once the results are
  // cleared.
  const std::optional<Calculation>& LastCalculation() const { return last_; }
  resmat::ResultCopier* ResultsCopier() const { return copier_; }
  // "Passo a passo" and its window.
  resmat::WorkingLink* WorkingSteps() const { return working_; }
  // Every input and result the window declares.
  const resmat::CalculatorRows* Rows() const { return rows_; }
  // "Exercícios…" ("exercisesButton") and its dialog, made at its first use.
  QPushButton* ExercisesButton() const { return exercisesButton_; }
  resmat::ExerciseDialog* Exercises();
  // "Exercícios…": the dialog over the window, with the inputs as they stand.
  void onExercises();
  // The calculator as the exercises' dialog sees it: the inputs with their
  // texts, the results a set may ask with the options of the window (the
  // yield stress; the gauges' unit), and the maker of --exercises.
  resmat::ExerciseCalculator ExerciseSide() const;

 protected:
  // The declaration, for the rows of a window's own.
  resmat::CalculatorRows* OwnRows() { return rows_; }
  // Builds the input boxes and their captions (captions in the calculation's
  // words) in the order of reading, and declares them.
  std::vector<FieldGrid::Field> MakeInputs(const std::vector<InputField>& fields);
  // The optional yield stress box ("yieldStressBox"), empty by default, with
  // its caption ("yieldStressLabel"), declared after the inputs.
  FieldGrid::Field MakeYieldInput();
  // Declares the results, in the order of `fields`, after every input.
  void DeclareResults(const std::vector<ResultField>& fields, const ResultControls& controls);
  // The options as the window's controls hold them.
  virtual CalculationOptions Options() const;
  // Controls of the window's own to put back with the defaults.
  virtual void ShowOwnDefaults() {}
  void ClearResults();
  // The input boxes' texts in the order of reading.
  std::vector<std::string> InputTexts() const;
  // "Calcular" and "Gráficos" run the calculator's handlers; so does Enter
  // in an input.
  void Connect(QPushButton* calculate, QPushButton* graphics);
  // The tab order: every input in reading order, then the buttons.
  void SetTabOrder(const std::vector<QWidget*>& inputs, const std::vector<QWidget*>& buttons);

 private:
  Calculator calculator_;
  MohrWindow* mohr_;
  std::vector<QLineEdit*> inputBoxes_;
  QLineEdit* yieldBox_ = nullptr;
  resmat::CalculatorRows* rows_;
  resmat::ResultCopier* copier_;
  resmat::WorkingLink* working_;
  QPushButton* exercisesButton_;
  resmat::ExerciseDialog* exercises_ = nullptr;
  std::optional<Calculation> last_;
};

}  // namespace planestate
