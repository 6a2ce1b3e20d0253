#pragma once
// The stress rosette: face stresses of a triangular element completed from
// those given, then the plane state they belong to.
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "planestate/core/mohr_plot.h"

namespace planestate {

class TForm2;

class TForm4 : public QDialog {
 public:
  explicit TForm4(QWidget* parent);
  void SetGraphics(TForm2* graphics) { graphics_ = graphics; }

  // Writes the eleven default inputs; called by the opening window.
  void FormActivate();
  void Button1Click();  // "Calcular"
  void Button2Click();  // "Gráficos"

  PlaneStateData GraphData() const;

  QFrame* Panel1;
  // Inputs.
  QLineEdit *Edit2, *Edit4, *Edit5, *Edit9, *Edit11, *Edit12, *Edit14, *Edit15, *Edit16, *Edit33,
      *Edit34;
  // Results.
  QLineEdit *Edit7, *Edit8, *Edit10, *Edit13, *Edit24, *Edit25, *Edit19, *Edit21, *Edit22, *Edit26,
      *Edit17, *Edit18, *Edit20, *Edit1, *Edit3, *Edit6, *Edit23, *Edit27, *Edit28, *Edit29,
      *Edit30, *Edit31, *Edit32;
  QPushButton *Button1, *Button2, *BitBtn1, *BitBtn2;

 private:
  TForm2* graphics_ = nullptr;
  std::map<std::string, QLineEdit*> resultBoxes_;
};

}  // namespace planestate
