/*
 * Turns a calculator window's input boxes and table cells into lines of key, caption and value,
 * and puts them on the clipboard as tab-separated text. BoxLine, BoxLines and TableLines build the
 * CopiedLine records, and CopiedText flattens them into one string. ResultCopier calls its Lines
 * function at each copy, so the text is the window's at that moment, not at construction. The same
 * copy runs from the button's click and from Ctrl+C, which an application-wide event filter takes
 * only for widgets of its own window whose focused control selects nothing.
 */
#include "common/qt/result_copier.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "common/qt/qt_canvas.h"

namespace resmat {

namespace {

// A caption as it reads: no mnemonic marks, no blanks around it.
QString ShownCaption(const QLabel* label) {
  if (!label) return {};
  QString text = label->text();
  QString shown;
  // Each '&' is dropped and the character after it kept, so "Ca&rga" reads "Carga" and "&&" reads
  // "&"; a '&' at the very end has nothing after it and is kept.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  // simplified() trims the ends and makes each inner run of blanks one space.
  return shown.simplified();
}

// A tab or line break inside a field would split a spreadsheet cell or row: "a\tb" becomes "a b"
// and stays in its column.
QString OneField(QString text) {
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

// Whether the control with the focus holds a selection of its own that Ctrl+C
// copies.
bool HasOwnSelection(QObject* focused) {
  if (auto* edit = qobject_cast<QLineEdit*>(focused)) return edit->hasSelectedText();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused)) {
    // A spin box edits through a child line edit, so its selection is asked of that child.
    const auto* edit = spin->findChild<QLineEdit*>();
    return edit && edit->hasSelectedText();
  }
  if (auto* label = qobject_cast<QLabel*>(focused)) return label->hasSelectedText();
  // Any selected item of a view counts, so Ctrl+C there is left to the view.
  if (auto* view = qobject_cast<QAbstractItemView*>(focused))
    return view->selectionModel() && view->selectionModel()->hasSelection();
  return false;
}

}  // namespace

// A box that is neither a line edit nor a spin box gives an empty value, and a null caption gives
// an empty caption.
CopiedLine BoxLine(const CopiedBox& box) {
  QString value;
  if (const auto* edit = qobject_cast<const QLineEdit*>(box.box))
    value = edit->text();
  else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box.box))
    value = spin->text();
  return {box.key, ShownCaption(box.caption), value};
}

CopiedLines BoxLines(const std::vector<CopiedBox>& boxes) {
  CopiedLines lines;
  lines.reserve(boxes.size());
  for (const CopiedBox& box : boxes) lines.push_back(BoxLine(box));
  return lines;
}

CopiedLines TableLines(const std::string& key, const QTableWidget* table, int rows) {
  CopiedLines lines;
  // `rows` is clamped to the table's rows: asking 5 of a 3-row, 2-column table under key "t" gives
  // six lines, "t.1.1" to "t.3.2"; zero or negative `rows` gives none.
  rows = std::min(rows, table->rowCount());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* header = table->horizontalHeaderItem(c);
      // A missing header or cell item gives empty text rather than a skipped line, so every cell
      // keeps its key.
      const QTableWidgetItem* cell = table->item(r, c);
      lines.push_back({key + '.' + std::to_string(r + 1) + '.' + std::to_string(c + 1),
                       header ? header->text().simplified() : QString(),
                       cell ? cell->text() : QString()});
    }
  return lines;
}

QString CopiedText(const CopiedLines& lines) {
  QString text;
  // Every line ends in '\n', the last too; no lines give an empty string.
  for (const CopiedLine& line : lines)
    text += OneField(ToQ(line.key)) + QLatin1Char('\t') + OneField(line.caption) +
            QLatin1Char('\t') + OneField(line.value) + QLatin1Char('\n');
  return text;
}

ResultCopier::ResultCopier(QWidget* window, Lines lines, const Look& look)
    : QObject(window),
      window_(window),
      lines_(std::move(lines)),
      button_(MakeButton(window, "copyResultsButton", tr("Copiar resultados"), ButtonKind::Plain,
                         look)) {
  connect(button_, &QPushButton::clicked, this, [this] { onCopyResults(); });
  // The key reaches the focused control first, and a line edit takes Ctrl+C
  // for itself even with nothing selected: the application's filter sees it
  // before any control of the window does.
  qApp->installEventFilter(this);
}

// lines_ is called at each copy, so the values are those shown now.
void ResultCopier::onCopyResults() { QApplication::clipboard()->setText(CopiedText(lines_())); }

bool ResultCopier::eventFilter(QObject* watched, QEvent* event) {
  // Other events and objects that are not widgets pass on untouched.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Key presses aimed at other windows are left alone, so their Ctrl+C keeps its own meaning.
  if (widget->window() != window_) return false;
  if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
  // Returning false lets the focused control copy its own selection.
  if (HasOwnSelection(widget)) return false;
  onCopyResults();
  // True consumes the key, so a line edit that would take Ctrl+C for itself never sees it.
  return true;
}

}  // namespace resmat
