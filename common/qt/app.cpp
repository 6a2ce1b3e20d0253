#include "common/qt/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "common/core/numbers.h"

namespace resmat {

void UseLanguage(Language language) {
  SetLanguage(language);
  if (!QCoreApplication::instance()) return;
  // The English texts of the windows, built into every program (see
  // translations/resmat_en.ts); Portuguese is the texts as written.
  static QTranslator* english = nullptr;
  if (english) {
    QCoreApplication::removeTranslator(english);
    delete english;
    english = nullptr;
  }
  if (language != Language::English) return;
  english = new QTranslator;
  if (english->load(QStringLiteral(":/i18n/resmat_en.qm"))) {
    QCoreApplication::installTranslator(english);
  } else {
    delete english;
    english = nullptr;
  }
}

void UseSystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  SetDecimalSeparator(point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.');
}

void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {
// Watches the whole application: a window covered by an opaque child gets no
// paint event of its own, only its children do.
class FirstPaintQuit : public QObject {
 public:
  explicit FirstPaintQuit(QWidget* window) : QObject(window), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == window_->window()) {
        done_ = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  bool done_ = false;
};
}  // namespace

void QuitAfterFirstPaintIfAsked(QWidget* window) {
  if (qEnvironmentVariableIsEmpty("RESMAT_FIRST_PAINT_EXIT")) return;
  qApp->installEventFilter(new FirstPaintQuit(window));
}

}  // namespace resmat
