// Window tests run headless, in Portuguese whatever the user's language (the
// programs they start too) unless a test asks for English, with a point as
// decimal separator unless a test pins another, and without any message box:
// faults go to a recorder.
#include <QApplication>
#include <gtest/gtest.h>

#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LANGUAGE", "pt");
  QApplication app(argc, argv);
  resmat::SetDecimalSeparator('.');
  resmat::SetFaultReporter([](QWidget*, const QString& message) {
    ADD_FAILURE() << "unexpected fault message: " << message.toStdString();
  });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
