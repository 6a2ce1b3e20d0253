#pragma once
// Mohr's circle of the calculator that opened the window, and on request the
// pole construction of the principal stresses.
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/canvas.h"
#include "common/qt/figure_box.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

class TForm1;
class TForm4;

class TForm2 : public QDialog {
 public:
  explicit TForm2(QWidget* parent);
  void SetCalculators(TForm1* usual, TForm4* rosette);
  // Shown modally over the calculator that wrote the mode.
  void Open();

  void PaintBox1Paint(resmat::Canvas& canvas);
  void Button1Click();  // "Tensões Principais"
  void BitBtn1Click();  // "&Retornar"

  // The calculator's texts as the mode names them, at this moment.
  PlaneStateData ReadData() const;
  bool LastPaintDrewPrincipal() const { return lastPaintDrewPrincipal_; }

  QFrame* Panel1;
  resmat::FigureBox* PaintBox1;
  QPushButton* Button1;
  QLineEdit* Edit1;  // hidden: the mode
  QPushButton* BitBtn1;

 private:
  TForm1* usual_ = nullptr;
  TForm4* rosette_ = nullptr;
  // The construction is drawn by the paint that follows the click only; any
  // later paint shows the circle alone.
  bool principalPending_ = false;
  bool lastPaintDrewPrincipal_ = false;
};

}  // namespace planestate
