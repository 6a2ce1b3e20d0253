/*
 * The step-by-step window and its link to a calculator. FormulaView and TableView each lay out one
 * step once, measured on an off-screen Measure, and reuse that layout to paint and to hit-test.
 * WorkingWindow stacks headings, an inputs table and one row per step inside a scroll area,
 * keeping each row's keys for ScrollTo and the plain text for Copy; its save button is enabled
 * only while a report maker is set, steps are shown and they are not old. WorkingLink owns the
 * button, the window and the result boxes' context menus, and rebuilds the window from Calculated,
 * Follow and Open, its current_ flag saying whether the view matches the last calculation.
 */
#include "common/qt/working_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"

namespace resmat {

namespace {

// A painter's measure without a paint event: the window lays its formulas
// out before they are shown.
class Measure {
 public:
  // Members are built in declaration order: the image before the painter that paints on it, the
  // painter before the canvas that uses it; one pixel suffices because nothing is kept.
  Measure() : image_(1, 1, QImage::Format_ARGB32), painter_(&image_), canvas_(painter_) {}
  Canvas& canvas() { return canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  QtCanvas canvas_;
};

// Alpha is dropped; only red, green and blue reach the canvas.
Color ToColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

FormulaView::FormulaView(const Step& step, std::vector<std::pair<std::string, std::string>> linked,
                         std::function<void(const std::string&)> follow, QWidget* parent)
    : QWidget(parent), linked_(std::move(linked)), follow_(std::move(follow)) {
  setObjectName(QStringLiteral("formula"));
  Measure measure;
  // Laid out once here: sizeHint, paintEvent and LinkAt all reuse this layout.
  layout_ = StepLayout(step, measure.canvas(), kPoints);
  // Only the names go to Draw, which colours them as links.
  for (const auto& link : linked_) linkedNames_.push_back(link.first);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize FormulaView::sizeHint() const {
  // For example, a layout 300 wide with ascent 20 and descent 8 asks for 300 + 2·kMargin by 28 +
  // 2·kMargin.
  return {layout_.Width() + 2 * kMargin, layout_.Ascent() + layout_.Descent() + 2 * kMargin};
}

void FormulaView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QtCanvas canvas(painter);
  canvas.SetFontColor(ToColor(palette().color(QPalette::WindowText)));
  // A disabled view, which SetOld gives an old working, draws its links in the text colour, so
  // they no longer look like links.
  const Color link = isEnabled() ? ToColor(palette().color(QPalette::Link))
                                 : ToColor(palette().color(QPalette::WindowText));
  // The baseline sits kMargin + ascent from the top; LinkAt subtracts the same offsets.
  layout_.Draw(canvas, kMargin, kMargin + layout_.Ascent(), linkedNames_, link);
}

std::string FormulaView::LinkAt(QPoint at) const {
  Measure measure;
  // A fresh Measure gives SymbolAt a canvas to measure on outside a paint event.
  const std::string name =
      layout_.SymbolAt(at.x() - kMargin, at.y() - kMargin - layout_.Ascent(), measure.canvas());
  // The first pair with that name gives the step key; no symbol or no link gives an empty key.
  for (const auto& link : linked_)
    if (link.first == name) return link.second;
  return {};
}

void FormulaView::mousePressEvent(QMouseEvent* event) {
  const std::string key = LinkAt(event->position().toPoint());
  // follow_ may be empty; then a click only goes on to QWidget.
  if (!key.empty() && follow_) follow_(key);
  QWidget::mousePressEvent(event);
}

void FormulaView::mouseMoveEvent(QMouseEvent* event) {
  // Checked at each move, since tracking was turned on in the constructor.
  setCursor(LinkAt(event->position().toPoint()).empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  QWidget::mouseMoveEvent(event);
}

TableView::TableView(const StepTable& table, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tableStep"));
  Measure measure;
  layout_ = TableLayout::Of(table, measure.canvas(), kPoints);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize TableView::sizeHint() const {
  return {layout_.Width() + 2 * kMargin, layout_.Height() + 2 * kMargin};
}

void TableView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QtCanvas canvas(painter);
  canvas.SetFontColor(ToColor(palette().color(QPalette::WindowText)));
  layout_.Draw(canvas, kMargin, kMargin);
}

// Qt::Window makes a top-level window of its own, still a child of the calculator and deleted with
// it.
WorkingWindow::WorkingWindow(QWidget* calculator) : QWidget(calculator, Qt::Window) {
  setObjectName(QStringLiteral("workingWindow"));
  setWindowModality(Qt::NonModal);
  auto* outer = new QVBoxLayout(this);
  notice_ = new QLabel(CalculatorRows::OldResultsText(), this);
  notice_->setObjectName(QStringLiteral("oldResultsNotice"));
  notice_->setWordWrap(true);
  notice_->setVisible(false);
  outer->addWidget(notice_);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("workingScroll"));
  scroll_->setWidgetResizable(true);
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("workingContent"));
  rows_ = new QVBoxLayout(content_);
  // The content takes at least its rows' size, so a long formula widens it and the scroll area
  // scrolls sideways.
  rows_->setSizeConstraint(QLayout::SetMinAndMaxSize);
  scroll_->setWidget(content_);
  outer->addWidget(scroll_, 1);
  auto* buttons = new QHBoxLayout;
  copyButton_ = MakeButton(this, "copyWorkingButton", tr("&Copiar"));
  saveReportButton_ = MakeButton(this, "saveReportButton", tr("&Salvar memorial…"));
  saveReportButton_->setToolTip(
      tr("Grava o memorial de cálculo destes resultados: HTML, PDF, LaTeX ou texto."));
  // Stays disabled until UpdateSaveReport finds a report maker, steps shown and a current view.
  saveReportButton_->setEnabled(false);
  closeButton_ = MakeButton(this, "closeWorkingButton", tr("&Fechar"), ButtonKind::Close);
  buttons->addStretch();
  buttons->addWidget(copyButton_);
  buttons->addWidget(saveReportButton_);
  buttons->addWidget(closeButton_);
  outer->addLayout(buttons);
  connect(copyButton_, &QPushButton::clicked, this, [this] { onCopy(); });
  connect(saveReportButton_, &QPushButton::clicked, this, [this] { onSaveReport(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
  resize(760, 600);
}

void WorkingWindow::Clear() {
  // takeAt(0) until null removes stretches and labels as well as step rows.
  while (QLayoutItem* item = rows_->takeAt(0)) {
    // Hidden at once: it is deleted only when the event loop next runs, and a
    // picture taken before then would show it under the new rows.
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  stepRows_.clear();
  stepKeys_.clear();
  prose_.clear();
  plain_.clear();
  // With showing_ false the save button goes off until the next Show.
  showing_ = false;
  UpdateSaveReport();
}

QLabel* WorkingWindow::AddLabel(const QString& text, const char* name, bool heading) {
  auto* label = new QLabel(text, content_);
  label->setObjectName(QString::fromUtf8(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Every label is kept in prose_ so WrapProse can fix its width.
  prose_.push_back(label);
  if (heading) {
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
  }
  rows_->addWidget(label);
  return label;
}

// Leaves showing_ false and plain_ empty, so neither saving nor copying gives anything.
void WorkingWindow::ShowNothing() {
  Clear();
  AddLabel(tr("Nada calculado ainda: o passo a passo mostra como se chegou aos resultados de "
              "\"Calcular\"."),
           "noWorking");
  rows_->addStretch();
  WrapProse();
}

void WorkingWindow::Show(const Working* working, const CopiedLines& inputs) {
  Clear();
  // Set before the rows are built; the button's state then only waits on the report maker and
  // old_.
  showing_ = true;
  UpdateSaveReport();
  AddLabel(tr("Dados de entrada"), "inputsHeading", true);
  // Two columns, caption and value; the lines' keys are not shown.
  auto* table = new QTableWidget(static_cast<int>(inputs.size()), 2, content_);
  table->setObjectName(QStringLiteral("inputsTable"));
  table->setHorizontalHeaderLabels({tr("Dado"), tr("Valor")});
  table->verticalHeader()->setVisible(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    table->setItem(static_cast<int>(i), 0, new QTableWidgetItem(inputs[i].caption));
    table->setItem(static_cast<int>(i), 1, new QTableWidgetItem(inputs[i].value));
  }
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The table's height is that of all its rows: for example a header 24 high, frame 1 and three
  // rows of 30 give 24 + 2 + 90 = 116, so the outer scroll area alone scrolls.
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  table->setFixedHeight(height);
  table->setFixedWidth(table->horizontalHeader()->length() + 2 * table->frameWidth());
  rows_->addWidget(table, 0, Qt::AlignLeft);

  AddLabel(tr("Passo a passo"), "stepsHeading", true);
  if (!working) {
    AddLabel(tr("Esta calculadora ainda não mostra o passo a passo."), "noWorking");
    rows_->addStretch();
    WrapProse();
    return;
  }
  // A symbol links to the step that computed it.
  std::vector<std::pair<std::string, std::string>> owners;  // symbol name, step key
  for (const Step& step : working->Steps()) {
    auto* row = new QWidget(content_);
    row->setObjectName(QStringLiteral("stepRow"));
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 6, 0, 0);
    lines->setSpacing(2);
    if (!step.sentence.empty()) {
      // Escaped so a sentence with markup characters is shown as written, not as rich text.
      auto* sentence = new QLabel(ToQ(step.sentence).toHtmlEscaped(), row);
      sentence->setObjectName(QStringLiteral("sentence"));
      sentence->setWordWrap(true);
      sentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
      lines->addWidget(sentence);
      prose_.push_back(sentence);
    }
    // The step's own key first, then its keyed cells, so ScrollTo finds the row by any of them.
    std::vector<std::string> keys = {step.key};
    if (step.IsTable()) {
      // A table's keyed cells are found by their keys too; its symbols are
      // each row's own, so none is a link.
      lines->addWidget(new TableView(step.table, row));
      for (const auto& cells : step.table.rows)
        for (const TableCell& cell : cells)
          if (!cell.key.empty()) keys.push_back(cell.key);
      for (const TableCell& cell : step.table.sums)
        if (!cell.key.empty()) {
          keys.push_back(cell.key);
          // A keyed sum with a symbol makes the table its owner, so later formulas can link to it.
          if (cell.symbol) owners.emplace_back(cell.symbol->Name(), step.key);
        }
    } else {
      std::vector<std::pair<std::string, std::string>> linked;
      // Only owners whose step this step uses become links; if two used steps own the same name,
      // LinkAt follows the earlier.
      for (const auto& owner : owners)
        if (std::find(step.uses.begin(), step.uses.end(), owner.second) != step.uses.end())
          linked.push_back(owner);
      lines->addWidget(new FormulaView(
          step, std::move(linked), [this](const std::string& key) { ScrollTo(key); }, row));
    }
    const QString text = ToQ(PlainText(step));
    // Each row carries its plain text and key as properties.
    row->setProperty("plainText", text);
    row->setProperty("stepKey", ToQ(step.key));
    // A table's text is as wide as its rows: the table itself shows it.
    if (!step.IsTable()) row->setToolTip(text.trimmed());
    rows_->addWidget(row);
    stepRows_.push_back(row);
    stepKeys_.push_back(std::move(keys));
    // Equations and tables own no symbol of their own here; any other step owns its symbol.
    if (!step.equation && !step.IsTable()) owners.emplace_back(step.symbol.Name(), step.key);
  }
  // A fault is shown after the steps reached before it, in dark red.
  if (!working->Fault().empty()) {
    QLabel* fault = AddLabel(ToQ(working->Fault()), "workingFault");
    QPalette palette = fault->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
    fault->setPalette(palette);
  }
  rows_->addStretch();
  // What Copy puts on the clipboard; set only on this full path.
  plain_ = ToQ(PlainText(*working));
  WrapProse();
}

// A long formula widens the rows beyond the view, to be scrolled to; the
// prose wraps at the view's width, so that it is read without scrolling.
void WorkingWindow::WrapProse() {
  // Without this, a window never shown has no viewport width yet.
  layout()->activate();  // the view's width, before the window was ever shown too
  const int width =
      std::max(200, scroll_->viewport()->width() - 2 * rows_->contentsMargins().left());
  // Each text as tall as its lines at that width: a label's own height for
  // its width is not asked by a layout inside a scroll area.
  for (QLabel* label : prose_) {
    label->setMinimumSize(0, 0);
    label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);  // the height for the new width
    label->setFixedSize(width, label->heightForWidth(width));
  }
}

// The viewport's width changes on showing and resizing, so the prose is wrapped again.
void WorkingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  WrapProse();
}

void WorkingWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  WrapProse();
}

// Disabling the content greys the steps and drops their link colour while the notice shows.
void WorkingWindow::SetOld(bool old) {
  old_ = old;
  notice_->setVisible(old);
  content_->setEnabled(!old);
  UpdateSaveReport();
}

// The report is made from the inputs as they stand, which are those of the
// working on view only while it is current.
void WorkingWindow::UpdateSaveReport() {
  // A missing report maker, a ShowNothing view or an old view each disable it.
  saveReportButton_->setEnabled(makeReport_ && showing_ && !old_);
}

void WorkingWindow::SetReport(MakeReport make) {
  makeReport_ = std::move(make);
  UpdateSaveReport();
}

namespace {

// The dialog's formats: the filter and the suffix it adds to a bare name.
struct ReportKind {
  const char* filter;
  const char* suffix;
};
// The first entry is the dialog's default filter and the fallback suffix.
constexpr ReportKind kReportKinds[] = {
    {QT_TRANSLATE_NOOP("resmat::WorkingWindow", "Documento PDF (*.pdf)"), ".pdf"},
    {QT_TRANSLATE_NOOP("resmat::WorkingWindow", "Página HTML (*.html *.htm)"), ".html"},
    {QT_TRANSLATE_NOOP("resmat::WorkingWindow", "LaTeX (*.tex)"), ".tex"},
    {QT_TRANSLATE_NOOP("resmat::WorkingWindow", "Texto (*.txt)"), ".txt"},
};

}  // namespace

std::string ChooseReportWithDialog(QWidget* parent, const QString& title,
                                   const std::string& suggested) {
  QStringList filters;
  for (const ReportKind& kind : kReportKinds) filters << WorkingWindow::tr(kind.filter);
  QString selected = filters.front();
  // The last filter whose suffix ends the suggestion is preselected: "memorial.tex" picks LaTeX,
  // while "x.htm" does not end in ".html" and keeps PDF.
  for (const ReportKind& kind : kReportKinds)
    if (QString::fromStdString(suggested).endsWith(QLatin1String(kind.suffix), Qt::CaseInsensitive))
      selected = WorkingWindow::tr(kind.filter);
  const QString path = QFileDialog::getSaveFileName(parent, title, ToQ(suggested),
                                                    filters.join(QStringLiteral(";;")), &selected);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return {};
  const auto kind =
      std::find_if(std::begin(kReportKinds), std::end(kReportKinds),
                   [&](const ReportKind& k) { return WorkingWindow::tr(k.filter) == selected; });
  // A chosen filter that matches no entry falls back to the first entry's ".pdf".
  return ReportFileName(ToStd(path),
                        (kind == std::end(kReportKinds) ? kReportKinds[0] : *kind).suffix);
}

std::string ReportFileName(const std::string& typed, const std::string& filterSuffix) {
  // A name whose format ReportFormatOf finds is kept as typed; so "calc", if it finds none,
  // becomes "calc.tex" under the LaTeX filter.
  return ReportFormatOf(typed) ? typed : typed + filterSuffix;
}

std::optional<Report> WorkingWindow::ReportOnView() const {
  // The button's state is the gate: no report while saving is off, otherwise a fresh one from
  // makeReport_.
  if (!saveReportButton_->isEnabled()) return {};
  return makeReport_();
}

bool WorkingWindow::onSaveReport() {
  if (!saveReportButton_->isEnabled()) return false;
  const std::string suggested = lastReport_.empty() ? ToStd(tr("memorial.pdf")) : lastReport_;
  // chooseReport_, when set, replaces the file dialog.
  const std::string path = chooseReport_
                               ? chooseReport_(this, suggested)
                               : ChooseReportWithDialog(this, tr("Salvar memorial"), suggested);
  if (path.empty()) return false;
  // Kept before writing, so a path that failed is still suggested next time.
  lastReport_ = path;
  // The report is made from the inputs now, which is why saving needs a current view.
  if (SaveReport(makeReport_(), path)) return true;
  ReportFault(this, ToQ(CannotWriteReport(path)));
  return false;
}

bool WorkingWindow::ScrollTo(const std::string& key) {
  for (std::size_t i = 0; i < stepKeys_.size(); ++i) {
    // The first row holding the key is scrolled to; a key in no row returns false.
    if (std::find(stepKeys_[i].begin(), stepKeys_[i].end(), key) == stepKeys_[i].end()) continue;
    // The rows take their places once the window is laid out: the scroll is
    // made now and again once pending layouts are done.
    QWidget* row = stepRows_[i];
    const auto scroll = [this, row] {
      layout()->activate();
      content_->layout()->activate();
      // The row's top is left 4 pixels below the view's top.
      scroll_->verticalScrollBar()->setValue(row->y() - 4);
    };
    scroll();
    // With the row as context the delayed scroll is dropped if the row is deleted first, as
    // Clear's deleteLater does.
    QTimer::singleShot(0, row, scroll);
    return true;
  }
  return false;
}

void WorkingWindow::onCopy() { QApplication::clipboard()->setText(plain_); }

WorkingLink::WorkingLink(QWidget* calculator, CalculatorRows* rows, Build build)
    : QObject(calculator), calculator_(calculator), rows_(rows), build_(std::move(build)) {
  // Made under the calculator, the window too, so both go with it.
  button_ = MakeButton(calculator, "workingButton", tr("&Passo a passo"));
  button_->setToolTip(
      tr("Como os resultados foram calculados, passo a passo, com os seus "
         "números."));
  window_ = new WorkingWindow(calculator);
  // The window starts with the "nothing calculated" notice until Calculated or Open fills it.
  window_->ShowNothing();
  connect(button_, &QPushButton::clicked, this, [this] { Open(); });
  // Each change to the rows calls Follow.
  rows_->AddFollower([this] { Follow(); });
}

void WorkingLink::WatchResults() {
  for (const CalculatorRow& row : rows_->ResultRows()) {
    // Only line-edit result boxes get the menu; others are skipped.
    auto* box = qobject_cast<QLineEdit*>(row.box);
    if (!box) continue;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    const std::string key = row.key;
    // The key is copied into the lambda, so the menu needs no row to outlive this loop.
    connect(box, &QWidget::customContextMenuRequested, this, [this, key, box](QPoint at) {
      QMenu* menu = MenuFor(key, box);
      menu->exec(box->mapToGlobal(at));
      // exec returns once the menu closes, so it is deleted here rather than left under the box.
      delete menu;
    });
  }
}

QMenu* WorkingLink::MenuFor(const std::string& key, QLineEdit* box) {
  QMenu* menu = box->createStandardContextMenu();
  menu->addSeparator();
  QAction* how = menu->addAction(tr("Como foi calculado?"));
  how->setObjectName(QStringLiteral("howCalculatedAction"));
  // Offered only when results exist and this box holds one.
  how->setEnabled(rows_->HasResults() && !box->text().isEmpty());
  connect(how, &QAction::triggered, this, [this, key] { Open(key); });
  return menu;
}

// A visible window is taken as one the user is reading.
bool WorkingLink::Wanted() const { return window_->isVisible(); }

void WorkingLink::Follow() {
  // Results emptied or edited: what the window holds is no longer theirs.
  if (!rows_->HasResults()) {
    current_ = false;
    window_->SetOld(false);
    window_->ShowNothing();
    return;
  }
  // Results still there: the view stays, marked old or not as the rows say.
  window_->SetOld(rows_->Old());
}

void WorkingLink::Calculated(const std::optional<Working>& working) {
  // Reset first, so a call that shows nothing leaves the view marked stale.
  current_ = false;
  if (!rows_->HasResults()) return;
  if (working) {
    window_->Show(&*working, Inputs());
    current_ = true;
  } else if (Wanted()) {
    window_->Show(nullptr, Inputs());
    current_ = true;
  }
  window_->SetOld(rows_->Old());
}

void WorkingLink::Open(const std::string& key) {
  // Rebuilt on demand only when stale, with results that are not old; build_ may give none, and
  // Show then says the calculator has no step by step.
  if (!current_ && rows_->HasResults() && !rows_->Old()) {
    const std::optional<Working> working = build_();
    window_->Show(working ? &*working : nullptr, Inputs());
    current_ = true;
  }
  window_->SetOld(rows_->Old());
  // Set at each opening, so it follows the calculator's current title.
  window_->setWindowTitle(tr("Passo a passo") + QStringLiteral(" — ") + calculator_->windowTitle());
  window_->show();
  window_->raise();
  window_->activateWindow();
  // Scrolled after showing; ScrollTo scrolls once more after pending layouts.
  if (!key.empty()) window_->ScrollTo(key);
}

}  // namespace resmat
