/*
 * Draws and hosts Mohr's three circles for the calculator's last finished calculation. SetState
 * stores the optional state, offers saving only when a state exists, and asks for a repaint. The
 * figure box's drawer then passes that stored state to DrawMohrFigure, which draws the circles or,
 * with no state, a centred notice. The return and save buttons sit in a layout on the figure
 * itself.
 */
#include "triax/ui/mohr_window.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "triax/ui/control_look.h"

namespace triax {

namespace {
constexpr int kMessagePoints = 10;
}  // namespace

void DrawMohrFigure(resmat::Canvas& canvas, const std::optional<TriaxialStateData>& state,
                    resmat::Size area) {
  // With a state, only the circles are drawn into the area.
  if (state) {
    DrawMohrThreeCircles(canvas, *state, area);
    return;
  }
  canvas.SetFont("arial", kMessagePoints);
  canvas.SetFontColor(resmat::colors::WindowText);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  const QString sentence = MohrWindow::tr(kNothingToDraw);
  // The sentence is measured with resmat::MapFont of the same family and size set on the canvas,
  // so the centring matches the drawn text; for example, a 300 px sentence in a 548 px area starts
  // at x = 124.
  const QFontMetrics metrics(resmat::MapFont("arial", kMessagePoints));
  const int width = metrics.horizontalAdvance(sentence);
  canvas.TextOut((area.width - width) / 2, (area.height - metrics.height()) / 2,
                 resmat::ToStd(sentence));
}

MohrWindow::MohrWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("mohrWindow");
  setWindowTitle(tr("Círculos de Mohr"));
  QFrame* panel = resmat::MakePanel(this, "panel", resmat::colors::BtnFace);
  figure_ = new resmat::FigureBox(panel, "figure", resmat::colors::BtnFace);
  // The figure opens at its own size and grows with the window.
  figure_->setMinimumSize(kMohrWidth, kMohrHeight);
  figure_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  figure_->SetDrawer([this](resmat::Canvas& canvas) {
    // The area is the figure's current size, so the drawing follows the window as it grows.
    DrawMohrFigure(canvas, state_, {figure_->width(), figure_->height()});
  });
  returnButton_ = resmat::MakeButton(figure_, "returnButton", tr("&Retornar"),
                                     resmat::ButtonKind::Retry, LookOf(8, true));
  returnButton_->setMinimumSize(75, 25);
  saver_ = new resmat::FigureSaver(figure_, figure_, LookOf(8, true));
  saver_->Button()->setMinimumSize(75, 25);

  // The buttons stand on the figure's lower left corner, below the drawing.
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(20);
  buttons->addWidget(returnButton_);
  buttons->addWidget(saver_->Button());
  buttons->addStretch();
  auto* onFigure = new QVBoxLayout(figure_);
  onFigure->setContentsMargins(23, 0, 0, 3);
  onFigure->addStretch();
  onFigure->addLayout(buttons);

  auto* inPanel = new QVBoxLayout(panel);
  inPanel->setContentsMargins(1, 1, 1, 1);
  inPanel->addWidget(figure_);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);

  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
}

void MohrWindow::SetState(const std::optional<TriaxialStateData>& state) {
  state_ = state;
  // Saving is offered only while there is a state to draw.
  saver_->SetAvailable(state_.has_value());
  figure_->update();
}

void MohrWindow::onReturn() {
  resmat::Guarded(this, [this] { close(); });
}

}  // namespace triax
