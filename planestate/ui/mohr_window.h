#pragma once
// Mohr's circle of the last calculation of the calculator that opened the
// window, and on request the pole construction of the principal stresses.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <optional>

#include "common/core/canvas.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

// What the figure area says before any calculation, in Portuguese; drawn in
// the user's language.
inline constexpr const char* kNoCalculationYet =
    QT_TRANSLATE_NOOP("planestate::MohrWindow",
                      "Ainda não há cálculo: pressione \"Calcular\" antes de \"Gráficos\".");

class MohrWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(planestate::MohrWindow)

 public:
  explicit MohrWindow(QWidget* parent);

  // Shown modally over the calculator, with the state of its last
  // calculation, or none.
  void Open(const std::optional<PlaneStateData>& state);
  void onPrincipalStresses();
  void onReturn();

  // The figure as the paint event draws it.
  void Paint(resmat::Canvas& canvas);
  const std::optional<PlaneStateData>& State() const { return state_; }
  resmat::FigureBox* Figure() const { return figure_; }
  resmat::FigureSaver* FigureSaver() const { return saver_; }
  bool LastPaintDrewPrincipal() const { return lastPaintDrewPrincipal_; }

 private:
  resmat::FigureBox* figure_;
  QPushButton* returnButton_;
  QPushButton* principalButton_;
  resmat::FigureSaver* saver_;
  std::optional<PlaneStateData> state_;
  // The construction is on view from the click until the window opens with
  // another state, through every repaint and resize.
  bool showPrincipal_ = false;
  bool lastPaintDrewPrincipal_ = false;

  // The figure, with the construction or without it.
  void Draw(resmat::Canvas& canvas, bool principal) const;
};

}  // namespace planestate
