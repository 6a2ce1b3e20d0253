#pragma once
// The calculator window of either program: the input boxes, "Calcular", the
// result boxes, and the way to the Mohr window.
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <optional>

#include "common/qt/calculator_rows.h"
#include "common/qt/exercise_dialog.h"
#include "common/qt/form.h"
#include "common/qt/result_copier.h"
#include "common/qt/working_window.h"
#include "triax/core/mohr_three_circles.h"
#include "triax/core/program.h"

namespace triax {

class MohrWindow;

class CalculatorWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(triax::CalculatorWindow)

 public:
  CalculatorWindow(Program program, QWidget* parent);

  // Writes the default inputs and empties every result, so that what shows
  // belongs together; the opening window does this each time it shows the
  // calculator (returning from the Mohr window keeps both).
  void Reset();

  // "Calcular": the results of the groups finished; a fault empties the groups
  // it did not reach and is reported. False after a fault.
  bool onCalculate();
  // "Gráficos": the circles of the last calculation, or the notice that it
  // is old once an input changed.
  void onGraphics();
  void onReturn();  // "&Retornar": back to the opening window
  void onClose();   // "&Fechar"

  Program program() const { return program_; }
  // The optional yield stress box of triaxstress, null in triaxstrain.
  QLineEdit* yieldBox() const { return yieldBox_; }
  MohrWindow* mohrWindow() const { return mohrWindow_; }
  resmat::ResultCopier* resultCopier() const { return copier_; }
  // "Passo a passo" and its window.
  resmat::WorkingLink* workingSteps() const { return working_; }
  // Every input and result the window declares.
  const resmat::CalculatorRows* rows() const { return rows_; }
  // "Exercícios…" ("exercisesButton") and its dialog, made at its first use.
  QPushButton* exercisesButton() const { return exercisesButton_; }
  resmat::ExerciseDialog* exercises();
  // "Exercícios…": the dialog over the window, with the inputs as they stand.
  void onExercises();
  // The calculator as the exercises' dialog sees it: the twelve inputs with
  // their texts, the results a set may ask (the safety factors with a yield
  // stress), and the maker of --exercises.
  resmat::ExerciseCalculator exerciseSide() const;
  // What the Mohr window draws: the state of the last calculation that
  // finished since the results were last emptied, none otherwise.
  const std::optional<TriaxialStateData>& figureState() const { return figureState_; }

 private:
  void BuildLayout();
  // The window's size for the results it shows.
  void FitToResults();
  std::array<std::string, 12> InputTexts() const;
  // triaxstress's yield stress box as typed; "" in triaxstrain.
  std::string YieldText() const;

  Program program_;
  QFrame* panel_ = nullptr;
  std::array<QLineEdit*, 12> inputBoxes_{};  // by the index of their text
  QLineEdit* yieldBox_ = nullptr;            // triaxstress only; empty by default
  std::vector<QLineEdit*> resultBoxes_;      // in the order of ResultRows
  QPushButton* calculateButton_ = nullptr;
  QPushButton* graphicsButton_ = nullptr;
  QPushButton* returnButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  resmat::CalculatorRows* rows_ = nullptr;
  resmat::ResultCopier* copier_ = nullptr;
  resmat::WorkingLink* working_ = nullptr;
  QPushButton* exercisesButton_ = nullptr;
  resmat::ExerciseDialog* exercises_ = nullptr;
  MohrWindow* mohrWindow_ = nullptr;
  std::optional<TriaxialStateData> figureState_;
};

}  // namespace triax
