#pragma once
// What the calculators do alike: they take their inputs, hand the texts to
// their calculation, show the results, and keep the state of the last
// calculation for the Mohr window.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "common/qt/form.h"
#include "common/qt/result_copier.h"
#include "planestate/core/calculation.h"
#include "planestate/core/calculator.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

class MohrWindow;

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
  // "Gráficos": the Mohr window with the state of the last calculation.
  void onGraphics();

  const std::optional<PlaneStateData>& LastCalculation() const { return lastCalculation_; }
  resmat::ResultCopier* ResultsCopier() const { return copier_; }

 protected:
  // Builds the input boxes in the order of reading; `names` are their object
  // names.
  std::vector<QLineEdit*> MakeInputs(const std::vector<const char*>& names);
  // The optional yield stress box ("yieldStressBox"), empty by default, and
  // its caption ("yieldStressLabel").
  QLineEdit* MakeYieldInput();
  QLabel* MakeYieldCaption();
  // The options as the window's controls hold them.
  virtual CalculationOptions Options() const;
  // Controls of the window's own to put back with the defaults.
  virtual void ShowOwnDefaults() {}
  // The lines "Copiar resultados" gives the window's own controls, after the
  // input boxes.
  virtual resmat::CopiedLines OwnLines() const { return {}; }
  // Every box by its key, each with the label named as the box is ("xBox",
  // "xLabel"): the inputs, the yield stress, the window's own, the results.
  resmat::CopiedLines Lines() const;
  void SetResultBoxes(resmat::ResultBoxes boxes) { resultBoxes_ = std::move(boxes); }
  void ClearResults();
  // "Calcular" and "Gráficos" run the calculator's handlers.
  void Connect(QPushButton* calculate, QPushButton* graphics);

 private:
  Calculator calculator_;
  MohrWindow* mohr_;
  std::vector<QLineEdit*> inputBoxes_;
  QLineEdit* yieldBox_ = nullptr;
  resmat::ResultBoxes resultBoxes_;
  resmat::ResultCopier* copier_;
  std::optional<PlaneStateData> lastCalculation_;
};

}  // namespace planestate
