/*
 * Keeps one replaceable reporter, which starts as a modal critical message box titled with the
 * application's name, and sends every reported fault through it. Guarded runs a handler and turns
 * a Fault, an out-of-memory error or another std::exception into one report and a false result;
 * anything else propagates.
 */
#include "common/qt/fault_boundary.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <new>

#include "common/core/faults.h"

namespace resmat {
namespace {

void ShowMessageBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                  parent);
  box.exec();
}

FaultReporter& Reporter() {
  static FaultReporter reporter = ShowMessageBox;
  return reporter;
}

}  // namespace

FaultReporter SetFaultReporter(FaultReporter reporter) {
  FaultReporter previous = Reporter();
  // An empty reporter brings back the message box, so ReportFault always has something to call.
  Reporter() = reporter ? std::move(reporter) : FaultReporter(ShowMessageBox);
  return previous;
}

void ReportFault(QWidget* parent, const QString& message) { Reporter()(parent, message); }

bool Guarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const Fault& fault) {
    ReportFault(parent, QString::fromStdString(fault.what()));
  } catch (const std::bad_alloc&) {
    ReportFault(parent, QStringLiteral("Out of memory"));
  } catch (const std::exception& error) {
    ReportFault(parent, QCoreApplication::translate("resmat::FaultBoundary", "Erro interno: %1")
                            .arg(QString::fromStdString(error.what())));
  }
  return false;
}

}  // namespace resmat
