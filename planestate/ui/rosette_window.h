#pragma once
// The stress rosette: face stresses of a triangular element completed from
// those given, then the plane state they belong to.
#include <QCoreApplication>
#include <QPushButton>

#include "planestate/ui/calculator_window.h"

namespace planestate {

class RosetteWindow : public CalculatorWindow {
  Q_DECLARE_TR_FUNCTIONS(planestate::RosetteWindow)

 public:
  RosetteWindow(QWidget* parent, MohrWindow* mohr);

 private:
  QPushButton* calculateButton_;
  QPushButton* graphicsButton_;
  QPushButton* returnButton_;
  QPushButton* closeButton_;
};

}  // namespace planestate
