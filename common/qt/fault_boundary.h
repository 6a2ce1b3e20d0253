#pragma once
// The one place where a handler's fault becomes a message for the user. Nothing
// a handler raises reaches the event loop.
#include <QString>
#include <QWidget>
#include <functional>

namespace resmat {

using FaultReporter = std::function<void(QWidget* parent, const QString& message)>;

// Replaces the reporter (tests install a recorder); returns the one before.
FaultReporter SetFaultReporter(FaultReporter reporter);
void ReportFault(QWidget* parent, const QString& message);

// Runs a handler. A fault is reported and false returned.
bool Guarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace resmat
