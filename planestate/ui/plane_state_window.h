#pragma once
// The usual calculator: the plane state from σx, σz, τxz, a plane angle, E and ν.
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "planestate/core/mohr_plot.h"

namespace planestate {

class TForm2;

class TForm1 : public QDialog {
 public:
  explicit TForm1(QWidget* parent);
  void SetGraphics(TForm2* graphics) { graphics_ = graphics; }

  // Writes the default inputs; the opening window calls it when it shows this
  // window, so that returning from the graphics window keeps what was typed.
  void FormActivate();
  void Button1Click();  // "Calcular"
  void Button2Click();  // "Gráficos"
  void BitBtn1Click();  // "&Retornar": empties the results and closes
  void BitBtn2Click();  // "&Fechar"

  // The texts the graphics window reads, without the mode.
  PlaneStateData GraphData() const;

  QFrame* Panel1;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
      *Edit11, *Edit12, *Edit13, *Edit14, *Edit19, *Edit21, *Edit22, *Edit23, *Edit24, *Edit25;
  QPushButton *Button1, *Button2, *BitBtn1, *BitBtn2;

 private:
  TForm2* graphics_ = nullptr;
  std::map<std::string, QLineEdit*> resultBoxes_;
};

}  // namespace planestate
