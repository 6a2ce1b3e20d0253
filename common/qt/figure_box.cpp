/*
 * Paints the box's background, then either the notice text or the drawer on a QtCanvas, counting
 * every paint and keeping the message DrawGuarded returns. RenderFigure does the same
 * fill-then-draw on an off-screen RGB32 image. SetDrawer and SetNotice only schedule a repaint
 * through update().
 */
#include "common/qt/figure_box.h"

#include <QPainter>

#include "common/core/figure.h"
#include "common/qt/qt_canvas.h"

namespace resmat {

FigureBox::FigureBox(QWidget* parent, const char* name, Color background)
    : QWidget(parent), background_(background) {
  setObjectName(QLatin1String(name));
}

void FigureBox::SetDrawer(Drawer drawer) {
  drawer_ = std::move(drawer);
  update();
}

void FigureBox::SetNotice(const QString& notice) {
  // An unchanged notice returns early and spares a repaint.
  if (notice == notice_) return;
  notice_ = notice;
  update();
}

void FigureBox::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(background_));
  if (!notice_.isEmpty()) {
    constexpr int kMargin = 12;
    painter.setPen(ToQColor(colors::WindowText));
    painter.setFont(MapFont("arial", 10, true));
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, notice_);
    // No figure was drawn under a notice, so no fault from an earlier paint is kept.
    lastFault_.clear();
    return;
  }
  if (!drawer_) return;
  QtCanvas canvas(painter);
  lastFault_ = DrawGuarded(canvas, drawer_);
}

QImage RenderFigure(int width, int height, Color background, const Drawer& drawer,
                    std::string* fault) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(background));
  QPainter painter(&image);
  QtCanvas canvas(painter);
  const std::string message = DrawGuarded(canvas, drawer);
  if (fault) *fault = message;
  return image;
}

}  // namespace resmat
