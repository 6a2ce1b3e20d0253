#pragma once
// Driving real windows from tests: type, click, read, and collect the messages
// the fault boundary would have shown.
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace resmat {
class FigureSaver;
}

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

// "Salvar figura…" with `path` chosen at `scale` in place of the dialog.
bool SaveFigureAs(FigureSaver* saver, const std::string& path, int scale = 1);
// What is wrong with a saved PNG: unreadable, not of `size`, or a single
// colour; "" when nothing is.
std::string PngProblem(const std::string& path, QSize size);
// What is wrong with a saved SVG: not well-formed XML, not an <svg> document,
// no lines or no texts drawn, or a bitmap inside; "" when nothing is.
std::string SvgProblem(const std::string& path);

// One line "Copiar resultados" put on the clipboard.
struct CopiedRow {
  std::string key, caption, value;
  friend bool operator==(const CopiedRow&, const CopiedRow&) = default;
};
// The clipboard's text as lines of three tab-separated fields, each line
// ended; text of any other form fails the calling test.
std::vector<CopiedRow> ClipboardRows();
// The clipboard set to a text no copy would give, to tell that one happened.
void ResetClipboard();
// Ctrl+C pressed in `widget`, which has the focus.
void PressCopy(QWidget* widget);

}  // namespace resmat::testing
