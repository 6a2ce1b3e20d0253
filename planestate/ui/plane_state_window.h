#pragma once
// The usual calculator: the plane state from σx, σz, τxz, a plane angle, E and ν.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "planestate/ui/calculator_window.h"

namespace planestate {

class PlaneStateWindow : public CalculatorWindow {
  Q_DECLARE_TR_FUNCTIONS(planestate::PlaneStateWindow)

 public:
  PlaneStateWindow(QWidget* parent, MohrWindow* mohr);

  // "&Retornar": empties the results and closes.
  void onReturn();

 private:
  QPushButton* calculateButton_;
  QPushButton* graphicsButton_;
  QPushButton* returnButton_;
  QPushButton* closeButton_;
};

}  // namespace planestate
