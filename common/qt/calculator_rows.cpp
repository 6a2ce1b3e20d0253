/*
 * Turns the rows and tables a calculator declares into shared behaviour: tooltips, read-only
 * result boxes, Enter running the calculation, and a record in three states (none, current, old)
 * of whether the results on view still match the inputs. Each Add call stores what it is given,
 * connects the watched inputs so that any edit calls MarkOld, and appends a source of copied lines
 * in declaration order. Calculated takes a snapshot of the input lines and makes the state
 * current, MarkOld moves only a current state to old, and Cleared drops the snapshot. ShowState
 * redraws every view of the state, so each of these calls ends in it.
 */
#include "common/qt/calculator_rows.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QSpinBox>
#include <algorithm>

#include "common/qt/form.h"

namespace resmat {

namespace {

// Marked here but translated only in OldResultsText through tr, so the context string must stay
// "resmat::CalculatorRows" to match the class's Q_DECLARE_TR_FUNCTIONS.
constexpr const char* kOldResults = QT_TRANSLATE_NOOP(
    "resmat::CalculatorRows", "Os resultados são das entradas anteriores: pressione Calcular.");

// Dark red, bold: a contrast above 7:1 on the window's face.
constexpr Color kNoticeText{128, 0, 0};

bool IsEnter(const QKeyEvent* key) {
  // The keypad flag is masked out so that the keypad's Enter, which carries it, still counts;
  // Enter with Shift, Ctrl or Alt is left to the widget.
  const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  // Only the Text role changes, so the Base colour that AddResult gave a result box survives the
  // greying and its undoing.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

void SetColumnTooltips(const CalculatorTable& t) {
  // Tooltips go to as many columns as both the table and the list have: a shorter list leaves the
  // last columns without one, and extra sentences are ignored.
  for (int c = 0; c < t.table->columnCount() && c < static_cast<int>(t.columnTooltips.size());
       ++c) {
    QTableWidgetItem* header = t.table->horizontalHeaderItem(c);
    // A column with no header item of its own gets an empty one, so that there is something to
    // carry the tooltip.
    if (!header) {
      header = new QTableWidgetItem;
      t.table->setHorizontalHeaderItem(c, header);
    }
    header->setToolTip(t.columnTooltips[static_cast<std::size_t>(c)]);
  }
}

CopiedLine RowLine(const CalculatorRow& row) {
  CopiedLine line = BoxLine({row.key, row.caption, row.box});
  // A row's value function, when given, overrides the text BoxLine read from the box.
  if (row.value) line.value = row.value();
  return line;
}

CopiedLines TableLinesOf(const CalculatorTable& t) {
  // With `rows` given, only that many leading rows are copied; otherwise every row the table has
  // at the moment of the copy.
  return TableLines(t.key, t.table, t.rows ? t.rows() : t.table->rowCount());
}

}  // namespace

QColor OldResultColor() { return QColor(85, 85, 85); }

QString CalculatorRows::OldResultsText() { return tr(kOldResults); }

CalculatorRows::CalculatorRows(QWidget* window)
    : QObject(window),
      notice_(MakeLabel(window, "oldResultsNotice", OldResultsText(), Look{8, true, kNoticeText})) {
  QSizePolicy policy = notice_->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  notice_->setSizePolicy(policy);
  // Hidden at first because the state starts as None; ShowState is the only place that shows it.
  notice_->hide();
}

void CalculatorRows::AddInput(CalculatorRow row) {
  // Only watched inputs get the Enter filter and the change signals; an unwatched one is still
  // copied. The source captures the row by value, so each copy reads the widgets through the
  // pointers held at declaration.
  if (row.caption) row.caption->setToolTip(row.tooltip);
  if (row.box) {
    row.box->setToolTip(row.tooltip);
    if (row.watched) Watch(row.box);
  }
  inputs_.push_back(row);
  sources_.push_back({true, [row] { return CopiedLines{RowLine(row)}; }});
}

void CalculatorRows::AddInputTable(CalculatorTable table) {
  SetColumnTooltips(table);
  // Enter belongs to the table: it ends the cell's editing.
  WatchChanges(table.table);
  inputTables_.push_back(table);
  sources_.push_back({true, [table] { return TableLinesOf(table); }});
}

void CalculatorRows::AddResult(CalculatorRow row) {
  if (row.caption) row.caption->setToolTip(row.tooltip);
  // Only a QLineEdit result is made read-only and recorded in shown_; a result box of any other
  // kind is copied but never greyed.
  if (auto* box = qobject_cast<QLineEdit*>(row.box)) {
    box->setToolTip(row.tooltip);
    box->setReadOnly(true);
    // Selected and copied with the mouse; Tab passes it by.
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = box->palette();
    // The Base colour becomes the window's face, and the text colour is recorded before any
    // greying, so ShowState can put it back when results become current.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    shown_.push_back({box, palette.color(QPalette::Text)});
  }
  results_.push_back(row);
  sources_.push_back({false, [row] { return CopiedLines{RowLine(row)}; }});
}

void CalculatorRows::AddResultTable(CalculatorTable table) {
  SetColumnTooltips(table);
  table.table->setFocusPolicy(Qt::ClickFocus);
  // The table's own text colour is recorded so that greying can be undone.
  shown_.push_back({table.table, table.table->palette().color(QPalette::Text)});
  resultTables_.push_back(table);
  sources_.push_back({false, [table] { return TableLinesOf(table); }});
}

void CalculatorRows::Watch(QWidget* input) {
  input->installEventFilter(this);
  WatchChanges(input);
}

void CalculatorRows::WatchChanges(QWidget* input) {
  const auto changed = [this] { MarkOld(); };
  // A widget of none of these four kinds gets no change signal, so editing it never marks the
  // results old, although Watch still gives it Enter.
  if (auto* edit = qobject_cast<QLineEdit*>(input))
    connect(edit, &QLineEdit::textChanged, this, changed);
  else if (auto* spin = qobject_cast<QSpinBox*>(input))
    connect(spin, &QSpinBox::textChanged, this, changed);
  else if (auto* button = qobject_cast<QAbstractButton*>(input))
    connect(button, &QAbstractButton::toggled, this, changed);
  else if (auto* table = qobject_cast<QTableWidget*>(input))
    connect(table, &QTableWidget::itemChanged, this, changed);
}

void CalculatorRows::AddFigure(FigureBox* figure) {
  figures_.push_back(figure);
  // A figure added while the results are old shows the notice at once, so a late addition matches
  // the state.
  figure->SetNotice(Old() ? OldResultsText() : QString());
}

void CalculatorRows::AddDependent(QWidget* control) {
  dependents_.push_back(control);
  // Only disabling happens here and in ShowState; enabling again is left to the window.
  if (Old()) control->setEnabled(false);
}

bool CalculatorRows::AnyResultShown() const {
  // Results count as shown when a result QLineEdit has text or a result table has at least one
  // row; result boxes of other kinds do not count.
  for (const CalculatorRow& row : results_)
    if (const auto* box = qobject_cast<const QLineEdit*>(row.box); box && !box->text().isEmpty())
      return true;
  return std::any_of(resultTables_.begin(), resultTables_.end(),
                     [](const CalculatorTable& t) { return t.table->rowCount() > 0; });
}

void CalculatorRows::Calculated() {
  // A calculation that failed before writing any result leaves nothing on view, so no notice and
  // no snapshot are kept.
  if (!AnyResultShown()) {
    Cleared();
    return;
  }
  // The snapshot is taken after the results are written, so a later copy pairs these results with
  // the inputs that produced them, whatever is typed afterwards.
  snapshot_ = InputLines();
  state_ = State::Current;
  ShowState();
}

void CalculatorRows::Cleared() {
  snapshot_.clear();
  state_ = State::None;
  ShowState();
}

void CalculatorRows::MarkOld() {
  // From None or Old this does nothing: editing before any calculation shows no notice, and
  // further edits do not redraw.
  if (state_ != State::Current) return;
  state_ = State::Old;
  ShowState();
}

void CalculatorRows::ShowState() {
  const bool old = Old();
  // Each shown widget returns to the colour recorded when it was added, not to a fixed colour.
  for (const Shown& shown : shown_) SetTextColor(shown.widget, old ? OldResultColor() : shown.text);
  notice_->setVisible(old);
  for (FigureBox* figure : figures_) figure->SetNotice(old ? OldResultsText() : QString());
  if (old)
    for (QWidget* control : dependents_) control->setEnabled(false);
  // Followers run last, after every widget already shows the new state.
  for (const auto& follower : followers_) follower();
}

ResultBoxes CalculatorRows::Results() const {
  ResultBoxes boxes;
  for (const CalculatorRow& row : results_)
    if (auto* box = qobject_cast<QLineEdit*>(row.box)) boxes.emplace_back(row.key, box);
  return boxes;
}

CopiedLines CalculatorRows::InputLines() const {
  CopiedLines lines;
  for (const Source& source : sources_)
    if (source.input)
      for (CopiedLine& line : source.lines()) lines.push_back(std::move(line));
  return lines;
}

CopiedLines CalculatorRows::Lines() const {
  // With results current or old, the snapshot stands for the inputs so that edits made since do
  // not leak into the copy; with state None the inputs are read as they stand. Results are always
  // read live.
  CopiedLines lines = HasResults() ? snapshot_ : InputLines();
  for (const Source& source : sources_)
    if (!source.input)
      for (CopiedLine& line : source.lines()) lines.push_back(std::move(line));
  return lines;
}

std::vector<CalculatorTable> CalculatorRows::Tables() const {
  std::vector<CalculatorTable> tables = inputTables_;
  tables.insert(tables.end(), resultTables_.begin(), resultTables_.end());
  return tables;
}

bool CalculatorRows::eventFilter(QObject* watched, QEvent* event) {
  // Enter is taken only when a calculation has been set; running it returns true, so the key goes
  // no further in the input.
  if (event->type() == QEvent::KeyPress && calculate_ && IsEnter(static_cast<QKeyEvent*>(event))) {
    calculate_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace resmat
