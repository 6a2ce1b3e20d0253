/*
 * A see-through overlay, first sized kForceWidth by kForceHeight, that lets mouse events pass to
 * the widgets beneath and paints DrawForcePicture at whatever size it has when painted.
 */
#include "thinwall/ui/force_picture.h"

#include <QPainter>

#include "common/core/figure.h"
#include "common/qt/qt_canvas.h"
#include "thinwall/core/pictures.h"

namespace thinwall {

ForcePicture::ForcePicture(QWidget* parent, const char* name) : QWidget(parent) {
  setObjectName(QLatin1String(name));
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(kForceWidth, kForceHeight);
}

void ForcePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  resmat::QtCanvas canvas(painter);
  // The width and height are read inside the lambda, so each paint draws at the current size.
  resmat::DrawGuarded(canvas,
                      [this](resmat::Canvas& c) { DrawForcePicture(c, width(), height()); });
}

}  // namespace thinwall
