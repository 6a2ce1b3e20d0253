#pragma once
// Driving real windows from tests: type, click, read, and collect the messages
// the fault boundary would have shown.
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace resmat::testing {

// Installs itself as the fault reporter for its lifetime.
class FaultRecorder {
 public:
  FaultRecorder();
  ~FaultRecorder();
  FaultRecorder(const FaultRecorder&) = delete;
  FaultRecorder& operator=(const FaultRecorder&) = delete;
  std::vector<std::string> messages;
};

template <typename T = QWidget>
T* Find(QWidget* root, const char* name) {
  T* w = root->findChild<T*>(QLatin1String(name));
  if (!w) throw std::logic_error(std::string("no control named ") + name);
  return w;
}

// Replaces a box's text as typing would.
void Type(QWidget* root, const char* edit, const std::string& text);
std::string Text(QWidget* root, const char* edit);
void Click(QWidget* root, const char* button);
// Lets pending paints and deferred work run.
void Settle();

}  // namespace resmat::testing
