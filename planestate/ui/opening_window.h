#pragma once
// The opening window: a picture of each calculator and a button to start it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "common/qt/figure_box.h"

namespace planestate {

class TForm1;
class TForm4;

class TForm3 : public QWidget {
 public:
  TForm3();
  void SetCalculators(TForm1* usual, TForm4* rosette);

  void BitBtn1Click();  // the usual calculator
  void BitBtn2Click();  // the rosette

  QFrame *Panel1, *Panel2, *Panel3, *Panel4;
  resmat::FigureBox *Image1, *Image2;
  QLabel *Label1, *Label2, *Label3;
  QPushButton *BitBtn1, *BitBtn2;

 private:
  TForm1* usual_ = nullptr;
  TForm4* rosette_ = nullptr;
};

}  // namespace planestate
