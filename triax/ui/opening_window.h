#pragma once
// The opening window: title, picture and "&Iniciar", which shows the calculator.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "common/qt/figure_box.h"
#include "triax/core/program.h"

namespace triax {

class TForm1;
class TForm2;

class TForm3 : public QWidget {
 public:
  explicit TForm3(Program program);

  void BitBtn1Click();  // "&Iniciar"

  TForm1* Calculator() const { return calculator_; }
  TForm2* Graphics() const { return graphics_; }

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label21 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QFrame* Panel2 = nullptr;
  resmat::FigureBox* Image1 = nullptr;

 private:
  TForm1* calculator_ = nullptr;
  TForm2* graphics_ = nullptr;
};

}  // namespace triax
