#pragma once
// Driving real windows from tests: type, click, read, and collect the messages
// the fault boundary would have shown.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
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

// Every text under `root` that reads below `least` (4.5:1 unless given)
// against what it stands on, with the two colours and the ratio: labels,
// check boxes and group titles on the nearest widget (itself or a parent)
// that fills its background, buttons and combo boxes on their face, line
// edits and table cells on their base, table headings on theirs. Enabled
// widgets only: a disabled control is greyed on purpose.
std::vector<std::string> TextsBelowContrast(QWidget* root, double least = 4.5);

// Every text a window shows, by "<window>/<widget>", the role names of the
// window and of the widget that shows it: labels, buttons, group titles,
// table headings ("<table> heading <n>"), the choices of a combo box ("<box>
// choice <n>") and tooltips ("<widget> (tooltip)"); the window's title under
// "<window> (title)". Only the window's own widgets that it shows (or would,
// once shown), not those of windows it owns.
using WidgetTexts = std::map<std::string, QString>;
WidgetTexts VisibleTexts(QWidget* window);

// Letters that only the Portuguese words of the programs have.
bool HasPortugueseLetters(const QString& text);

// The same windows' texts in both languages: each English text is there for
// its Portuguese one, differs from it unless `readsTheSame` (symbols, names)
// lets it stay, and has no Portuguese letter. A failure for each that is not;
// returns how many texts changed, for a check that the sentences were seen.
int ExpectTranslated(const WidgetTexts& portuguese, const WidgetTexts& english,
                     const std::function<bool(const QString&)>& readsTheSame);

// Pixels that differ between two pictures of the same size.
int DifferentPixels(const QImage& a, const QImage& b);

// A built program, beside the test, run as a whole process with `input` on
// its standard input and the environment changed as given (a name without a
// value is removed). Unlike RunProgramInput (process_run.h) it may open
// windows on the tests' platform.
struct ProgramRun {
  int status;
  std::string out, err;
};
ProgramRun RunBuiltProgram(const QString& program, const QStringList& args,
                           const std::map<QString, QString>& environment = {},
                           const QByteArray& input = {});

// The user's language by the environment alone: LANG set, every variable
// that could say otherwise removed.
std::map<QString, QString> UserLanguage(const QString& lang);

// Names of quantities that read the same in both languages: σ, τ and ε by
// name with their indices, direction cosines, components, invariants, the
// criteria's names, angle sets such as "0/45/90", the suite's name.
bool IsSymbol(const QString& text);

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
