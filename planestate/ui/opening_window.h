#pragma once
// The opening window: a picture of each calculator and a button to start it.
// It owns the other windows, created once for the whole run.
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

#include "common/qt/figure_box.h"
#include "planestate/core/calculator.h"

namespace planestate {

class MohrWindow;
class PlaneStateWindow;
class RosetteWindow;
class GaugeWindow;
class CalculatorWindow;

class OpeningWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(planestate::OpeningWindow)

 public:
  OpeningWindow();

  // Each shows its calculator with the default inputs and no results.
  void onStartPlaneState();
  void onStartRosette();
  void onStartGauges();
  // The same by the calculator's name (the command line's choice); returns it.
  CalculatorWindow* Start(Calculator calculator);

  PlaneStateWindow* PlaneState() const { return planeState_; }
  RosetteWindow* Rosette() const { return rosette_; }
  GaugeWindow* Gauges() const { return gauges_; }
  MohrWindow* Mohr() const { return mohr_; }
  resmat::FigureBox* PlaneStatePicture() const { return planeStatePicture_; }
  resmat::FigureBox* RosettePicture() const { return rosettePicture_; }
  resmat::FigureBox* GaugesPicture() const { return gaugesPicture_; }

 private:
  resmat::FigureBox* planeStatePicture_;
  resmat::FigureBox* rosettePicture_;
  resmat::FigureBox* gaugesPicture_;
  QPushButton* startPlaneStateButton_;
  QPushButton* startRosetteButton_;
  QPushButton* startGaugesButton_;
  MohrWindow* mohr_;
  PlaneStateWindow* planeState_;
  RosetteWindow* rosette_;
  GaugeWindow* gauges_;
};

}  // namespace planestate
