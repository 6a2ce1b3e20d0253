#include "common/qt/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>

#include "common/core/numbers.h"

namespace resmat {

void UseSystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  SetDecimalSeparator(point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.');
}

void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {
class FirstPaintQuit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};
}  // namespace

void QuitAfterFirstPaintIfAsked(QWidget* window) {
  if (qEnvironmentVariableIsEmpty("RESMAT_FIRST_PAINT_EXIT")) return;
  window->installEventFilter(new FirstPaintQuit(window));
}

}  // namespace resmat
