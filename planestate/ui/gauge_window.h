#pragma once
// The strain-gauge rosette: three gauges at known angles read three strains,
// and the plane state at the point follows, with its equivalent stresses.
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "planestate/ui/calculator_window.h"

namespace planestate {

class GaugeWindow : public CalculatorWindow {
  Q_DECLARE_TR_FUNCTIONS(planestate::GaugeWindow)

 public:
  GaugeWindow(QWidget* parent, MohrWindow* mohr);

  void TypeOptions(const CalculationOptions& options) override;

  // The presets: the angles of a rectangular (0/45/90) or a delta (0/60/120)
  // rosette. The results on view belonged to other angles and go.
  void onPreset(const std::array<const char*, 3>& angles);

 protected:
  CalculationOptions Options() const override;
  void ShowOwnDefaults() override;

 private:
  std::array<QLineEdit*, 3> angleBoxes_{};
  QRadioButton* strainButton_;
  QRadioButton* microstrainButton_;
  QPushButton* rectangularButton_;
  QPushButton* deltaButton_;
  QPushButton* calculateButton_;
  QPushButton* graphicsButton_;
  QPushButton* returnButton_;
  QPushButton* closeButton_;
};

}  // namespace planestate
