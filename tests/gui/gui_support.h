#pragma once
// Driving real windows from tests: type, click, read, and collect the messages
// the fault boundary would have shown.
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <map>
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

// Every visible text under `root` that its widget cannot show whole at the
// widget's present size: labels, buttons, check boxes, group titles, line
// edits, table cells and headers. Each entry names the widget and the text.
std::vector<std::string> TextsThatDoNotFit(QWidget* root);

// The texts a window shows, for comparing its languages: labels, buttons and
// group titles that are visible, each by "<window>/<widget>", and the title
// by "<window> (title)". Only the window's own widgets, not those of windows
// it owns.
using Texts = std::map<std::string, QString>;
Texts VisibleTexts(QWidget* window);

// Names of quantities that read the same in both languages: σ, τ and ε by
// name with their indices, direction cosines, components, invariants, the
// criteria's names, angle sets such as "0/45/90", the suite's name.
bool IsSymbol(const QString& text);

// Letters that only Portuguese words have here.
bool HasPortugueseLetters(const QString& text);

}  // namespace resmat::testing
