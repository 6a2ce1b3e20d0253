#pragma once
// The opening window: title, picture and "&Iniciar", which shows the calculator.
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "triax/core/program.h"

namespace triax {

class CalculatorWindow;

class OpeningWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(triax::OpeningWindow)

 public:
  explicit OpeningWindow(Program program);

  // "&Iniciar": the calculator with the default inputs and no results.
  void onStart();

  CalculatorWindow* calculator() const { return calculator_; }

 private:
  QFrame* panel_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QLabel* creditLabel_ = nullptr;
  QFrame* picturePanel_ = nullptr;
  QWidget* picture_ = nullptr;
  QPushButton* startButton_ = nullptr;
  CalculatorWindow* calculator_ = nullptr;
};

}  // namespace triax
