/*
 * MohrWindow is a resizable dialog showing the Mohr figure of the state handed to Open, or a
 * notice when there is none. Open resets the construction flag and enables the principal-stress
 * button and the figure saver only when a state is present. The buttons lie over the figure's
 * bottom strip. Paint and the saver both draw through Draw with the same construction condition.
 * onPrincipalStresses draws off screen first to capture a fault, then sets the flag and repaints.
 */
#include "planestate/ui/mohr_window.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <exception>

#include "common/core/faults.h"
#include "common/core/recording_canvas.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;

namespace {

// The sentence is centred horizontally and placed vertically in the part of the area above the
// bottom strip. For example, in an area 600 wide, a sentence 300 wide starts at x = 150.
void DrawNoCalculationYet(resmat::Canvas& canvas, resmat::Size area) {
  constexpr int kPoints = 10;
  // The metrics use the same font that SetFont selects, so the measured width matches the drawn
  // text.
  const QFontMetrics metrics(resmat::MapFont("arial", kPoints));
  const QString sentence = QCoreApplication::translate("planestate::MohrWindow", kNoCalculationYet);
  const int width = metrics.horizontalAdvance(sentence);
  canvas.SetFont("arial", kPoints);
  canvas.SetFontColor(colors::WindowText);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  // Subtracts the bottom strip the figure leaves clear, kPlotHeight − kPlotClearHeight, so the
  // notice is centred above the buttons.
  const int clearHeight = area.height - (kPlotHeight - kPlotClearHeight);
  canvas.TextOut((area.width - width) / 2, (clearHeight - metrics.height()) / 2,
                 sentence.toStdString());
}

}  // namespace

MohrWindow::MohrWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("mohrWindow"));
  setWindowTitle(tr("Círculo de Mohr"));
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, colors::BtnFace);

  figure_ = new resmat::FigureBox(this, "figure", colors::BtnFace);
  // The figure opens at its own size and grows with the window.
  figure_->setMinimumSize(kPlotWidth, kPlotHeight);
  // The Expanding policy lets the figure take any extra space when the dialog grows.
  figure_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  figure_->SetDrawer([this](resmat::Canvas& canvas) { Paint(canvas); });

  // The buttons stand over the bottom strip of the drawing, which the figure
  // leaves clear.
  returnButton_ = resmat::MakeButton(figure_, "returnButton", tr("&Retornar"),
                                     resmat::ButtonKind::Retry, Bold(8));
  principalButton_ =
      resmat::MakeButton(figure_, "principalStressesButton", tr("Tensões Principais"),
                         resmat::ButtonKind::Plain, Bold(8));
  // A saved figure is the one on view: with the construction while it shows.
  saver_ = new resmat::FigureSaver(figure_, figure_, Bold(8), [this](resmat::Canvas& canvas) {
    // Uses the same condition as Paint, so a saved figure never shows the construction without a
    // state.
    Draw(canvas, showPrincipal_ && state_);
  });
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(20);
  buttons->addWidget(returnButton_);
  buttons->addWidget(principalButton_);
  buttons->addWidget(saver_->Button());
  buttons->addStretch();
  auto* overFigure = new QVBoxLayout(figure_);
  // The left margin is 23 and the bottom margin is 2. The stretch above pushes the button row down
  // onto the figure's bottom strip.
  overFigure->setContentsMargins(23, 0, 0, 2);
  overFigure->addStretch();
  overFigure->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(figure_);
  setTabOrder(returnButton_, principalButton_);
  setTabOrder(principalButton_, saver_->Button());

  connect(principalButton_, &QPushButton::clicked, this, [this] { onPrincipalStresses(); });
  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
}

void MohrWindow::Open(const std::optional<PlaneStateData>& state) {
  // A new Open always drops any construction shown for the previous state.
  state_ = state;
  showPrincipal_ = false;
  // Without a state there is nothing to construct or save, so the button and saver are disabled.
  principalButton_->setEnabled(state_.has_value());
  saver_->SetAvailable(state_.has_value());
  figure_->update();
  ShowModally(this);
}

void MohrWindow::Paint(resmat::Canvas& canvas) {
  // A copy of the condition is kept so LastPaintDrewPrincipal reports what this paint actually
  // drew.
  const bool principal = showPrincipal_ && state_;
  lastPaintDrewPrincipal_ = principal;
  Draw(canvas, principal);
}

void MohrWindow::Draw(resmat::Canvas& canvas, bool principal) const {
  const resmat::Size area{figure_->width(), figure_->height()};
  // Without a state only the notice is drawn, whatever the principal flag says.
  if (!state_) {
    DrawNoCalculationYet(canvas, area);
    return;
  }
  // The click has reported the construction's own fault already.
  DrawMohrFigure(canvas, *state_, principal, area);
}

void MohrWindow::onPrincipalStresses() {
  // A guard for direct calls. The button is already disabled when there is no state.
  if (!state_) return;
  resmat::Guarded(this, [this] {
    // Drawn off screen first, to learn the construction's fault for the
    // message; the paint that follows draws it over the figure.
    std::exception_ptr fault;
    try {
      resmat::RecordingCanvas scratch;
      DrawPrincipalStresses(scratch, *state_);
    } catch (const resmat::Fault&) {
      fault = std::current_exception();
    }
    // The flag stays set through later repaints and resizes until the next Open, unlike TForm2's
    // one-paint flag.
    showPrincipal_ = true;
    figure_->repaint();
    if (fault) std::rethrow_exception(fault);
  });
}

void MohrWindow::onReturn() { close(); }

}  // namespace planestate
