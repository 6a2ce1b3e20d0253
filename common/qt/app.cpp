#include "common/qt/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "common/core/numbers.h"
#include "common/qt/file_dialogs.h"

namespace resmat {

namespace {

// The locale of the language: the user's own when it is of that language
// (Brazil or Portugal, Britain or America), else the language's usual one.
// Dates, sizes and the descriptions of file types in the file dialogs
// follow it; numbers of the calculations keep the user's decimal separator
// (UseSystemDecimalSeparator).
QLocale LocaleOf(Language language) {
  const QLocale::Language wanted =
      language == Language::English ? QLocale::English : QLocale::Portuguese;
  // By its name: the system locale object itself may write dates in the
  // form of another category of the settings than the one that named it.
  const QLocale system(QLocale::system().name());
  if (system.language() == wanted) return system;
  return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                       : QLocale(QLocale::Portuguese, QLocale::Brazil);
}

}  // namespace

void UseLanguage(Language language) {
  SetLanguage(language);
  QLocale::setDefault(LocaleOf(language));
  if (!QCoreApplication::instance()) return;
  FitFileDialogs();
  // The English texts of the windows are built into every program (see
  // translations/resmat_en.ts); Portuguese is the texts as written. Qt's own
  // texts (the file dialog's buttons and labels, a message box's "OK") are
  // English as written, so Portuguese takes them from Qt's translations, and
  // those Qt's catalogue lacks from ours (translations/qt_extra_pt_BR.ts).
  static QTranslator* ours = nullptr;
  static QTranslator* qts = nullptr;
  static QTranslator* qtExtra = nullptr;
  for (QTranslator** translator : {&ours, &qts, &qtExtra}) {
    if (!*translator) continue;
    QCoreApplication::removeTranslator(*translator);
    delete *translator;
    *translator = nullptr;
  }
  const auto install = [](QTranslator*& translator, const QString& file, const QString& folder) {
    translator = new QTranslator;
    if (translator->load(file, folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      // Without the file the texts stay as written: a mixed window, not a failure.
      delete translator;
      translator = nullptr;
    }
  };
  if (language == Language::English)
    install(ours, QStringLiteral("resmat_en.qm"), QStringLiteral(":/i18n"));
  else {
    install(qts, QStringLiteral("qtbase_pt_BR.qm"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(qtExtra, QStringLiteral("qt_extra_pt_BR.qm"), QStringLiteral(":/i18n"));
  }
}

void UseSystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  SetDecimalSeparator(point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.');
}

namespace {
std::function<void()>& ApplicationMaker() {
  static std::function<void()> make;
  return make;
}
}  // namespace

void SetApplicationMaker(std::function<void()> make) { ApplicationMaker() = std::move(make); }

void NeedApplication() {
  if (ApplicationMaker()) ApplicationMaker()();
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
