#include "tests/gui/gui_support.h"

#include <QCoreApplication>
#include <QTest>

#include "common/qt/fault_boundary.h"

namespace resmat::testing {

namespace {
FaultReporter gPrevious;
}

FaultRecorder::FaultRecorder() {
  gPrevious = SetFaultReporter(
      [this](QWidget*, const QString& message) { messages.push_back(message.toStdString()); });
}

FaultRecorder::~FaultRecorder() { SetFaultReporter(gPrevious); }

void Type(QWidget* root, const char* edit, const std::string& text) {
  auto* box = Find<QLineEdit>(root, edit);
  box->selectAll();
  box->clear();
  QTest::keyClicks(box, QString::fromStdString(text));
  if (box->text() != QString::fromStdString(text)) box->setText(QString::fromStdString(text));
}

std::string Text(QWidget* root, const char* edit) {
  return Find<QLineEdit>(root, edit)->text().toStdString();
}

void Click(QWidget* root, const char* button) {
  Find<QPushButton>(root, button)->click();
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace resmat::testing
