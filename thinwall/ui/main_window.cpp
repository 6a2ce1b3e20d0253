/*
 * Builds the main window from an input panel, a drawing area and a results panel, with a row of
 * buttons below, and connects each control to its handler. "Calcular" reads the input panel's
 * texts, sends them to Calculate, and shows the outcome in the results panel and in rows_. A
 * finished calculation keeps its model and results in drawnModel_ and drawnResults_, which
 * DrawStill and the animation use; calculatedInputs_ keeps the inputs for the report. Every
 * picture is recorded into picture_, which the drawing area replays when it paints, and
 * hasCalculation_ decides whether a section or the "no section" sentence is drawn. BuildButtonsRow
 * must run before anything that uses the buttons, the saver, the copier or working_.
 */
#include "thinwall/ui/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <tuple>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"
#include "common/qt/show_calculation.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/exercises.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_report.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

using resmat::Look;
using resmat::ToQ;
using resmat::ToStd;
namespace colors = resmat::colors;

namespace {

// Black caption text, used only by the "Animação" button.
constexpr resmat::Color kMenuText{0, 0, 0};
// The choices of the view selector, in its order: each named for what it draws.
constexpr const char* kViewNames[] = {
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Seção"),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Tensões de cisalhamento"),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Área setorial ω")};
// Runs parallel to kViewNames: selector index i stands for kViews[i], and ShowView and View both
// depend on the two arrays keeping the same order.
constexpr SectionView kViews[] = {SectionView::Section, SectionView::ShearFlow,
                                  SectionView::Sectorial};

// Default look with only bold and the text colour changed; with no argument the text takes the
// window's text colour.
Look Bold(resmat::Color text = colors::WindowText) {
  Look look;
  look.bold = true;
  look.text = text;
  return look;
}

// The drawing area before any successful calculation, or after a fault:
// `lines` centred one under the other.
void DrawNoSection(resmat::Canvas& c, resmat::Size area, const std::array<std::string, 2>& lines) {
  // Resetting the state makes the font that is measured below the same font TextOut will draw
  // with, so the centring matches the text.
  c.SetState({});
  c.SetFontColor(colors::Navy);
  const QFontMetrics metrics(resmat::MapFont(c.State().fontName, c.State().fontSize));
  // Four pixels are added between the two lines.
  const int lineHeight = metrics.height() + 4;
  // The pair straddles the middle: with an area 400 high and a lineHeight of 20, the lines go at y
  // = 180 and y = 200.
  int y = area.height / 2 - lineHeight;
  for (const std::string& line : lines) {
    // Each line is centred on its own: in a 500-wide area a 200-wide text starts at x = 150.
    c.TextOut((area.width - metrics.horizontalAdvance(ToQ(line))) / 2, y, line);
    y += lineHeight;
  }
}

}  // namespace

// Creation order matters: rows_ comes first because the results panel takes its notice, and the
// button row comes before the calls that declare rows and set the tab order.
MainWindow::MainWindow() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("Seções de paredes delgadas"));
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, colors::BtnFace);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, resmat::ToQColor(colors::ActiveCaption));
  setPalette(palette);

  // The same calculation that "Calcular" runs, handed to rows_ so that Enter in an input can start
  // it.
  rows_ = new resmat::CalculatorRows(this);
  rows_->SetCalculate([this] { onCalculate(); });

  drawingArea_ = new resmat::FigureBox(this, "drawingArea", colors::Aqua);
  // At the least the part of the opening size where a section is drawn; it
  // takes the room the panels leave.
  drawingArea_->setMinimumSize(kLeftPartWidth, kAreaHeight);
  drawingArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Each paint replays the recorded operations of picture_, so replacing picture_ and calling
  // update() is all a redraw needs.
  drawingArea_->SetDrawer([this](resmat::Canvas& c) { resmat::Replay(picture_.Ops(), c); });
  // Lets eventFilter see the area's resizes and draw the still picture again at the new size.
  drawingArea_->installEventFilter(this);
  // A child of the drawing area, so its geometry is measured in the area's coordinates; it stays
  // hidden until an animation starts.
  forcePicture_ = new ForcePicture(drawingArea_, "forcePicture");
  forcePicture_->hide();
  inputPanel_ = new InputPanel(this);
  fileControls_ = new FileControls(this);
  resultsPanel_ = new ResultsPanel(this, fileControls_, rows_->Notice());

  auto* stage = new QHBoxLayout;
  stage->setSpacing(0);
  stage->addWidget(inputPanel_);
  // Stretch factor 1: the drawing area takes all the width the two panels leave.
  stage->addWidget(drawingArea_, 1);
  stage->addWidget(resultsPanel_);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(1, 1, 6, 8);
  window->setSpacing(12);
  window->addLayout(stage, 1);
  window->addLayout(BuildButtonsRow());
  // The size follows the contents (a long result widens the window), and the
  // user may make it larger.
  window->setSizeConstraint(QLayout::SetMinimumSize);

  // Each timeout advances the animation by one frame through onAnimationTick.
  animationTimer_ = new QTimer(this);
  animationTimer_->setObjectName(QStringLiteral("animationTimer"));
  animationTimer_->setInterval(kTickMilliseconds);
  fileNameDialog_ = new FileNameDialog(this);

  // The file's name is copied with the section, though no calculation reads it.
  rows_->AddInput({"file",
                   fileControls_->Caption(),
                   fileControls_->NameBox(),
                   FileControls::NameTooltip(),
                   {},
                   false});
  // Declaration order is the order in which "Copiar resultados" lists the rows: the file name,
  // then the inputs, then the results.
  inputPanel_->Declare(*rows_);
  resultsPanel_->Declare(*rows_);
  working_->WatchResults();
  for (QTableWidget* table :
       {resultsPanel_->StressTable(), resultsPanel_->OmegaTable(), resultsPanel_->MaximaTable()}) {
    // Right-clicking a cell opens the menu from CellMenu. The caller owns that menu, so it is
    // deleted once exec returns, and a click outside any cell shows no menu.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](QPoint at) {
      const QModelIndex index = table->indexAt(at);
      if (!index.isValid()) return;
      QMenu* menu = CellMenu(table, index.row(), index.column());
      menu->exec(table->viewport()->mapToGlobal(at));
      delete menu;
    });
  }
  // The drawing area and the result-dependent controls are registered with rows_ only here,
  // because BuildButtonsRow is what creates them.
  rows_->AddFigure(drawingArea_);
  for (QWidget* control : std::initializer_list<QWidget*>{
           animateButton_, viewSelector_, drawingSaver_->Button(), saveReportButton_})
    rows_->AddDependent(control);

  // Tab: the inputs in reading order, then the buttons.
  std::vector<QWidget*> order = inputPanel_->TabOrder();
  for (QWidget* w : std::initializer_list<QWidget*>{
           fileControls_->NameBox(), fileControls_->ChooseButton(), fileControls_->OpenButton(),
           fileControls_->TemplateButton(), fileControls_->SaveButton(), exercisesButton_,
           calculateButton_, animateButton_, returnButton_, closeButton_, viewSelector_,
           drawingSaver_->Button(), saveReportButton_, copier_->Button(), working_->Button()})
    order.push_back(w);
  // Links each consecutive pair of widgets, so n widgets need n − 1 calls and Tab follows the
  // vector from the count box through to the working button.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(calculateButton_, &QPushButton::clicked, this, [this] { onCalculate(); });
  connect(animateButton_, &QPushButton::clicked, this, [this] { onAnimate(); });
  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(fileControls_->OpenButton(), &QPushButton::clicked, this, [this] { onOpenFile(); });
  connect(fileControls_->NameBox(), &QLineEdit::returnPressed, this, [this] { onOpenFile(); });
  connect(fileControls_->SaveButton(), &QPushButton::clicked, this, [this] { onSaveFile(); });
  connect(fileControls_->TemplateButton(), &QPushButton::clicked, this, [this] { onTemplate(); });
  connect(fileControls_->ChooseButton(), &QPushButton::clicked, this, [this] { onChooseFile(); });
  connect(saveReportButton_, &QPushButton::clicked, this, [this] { onSaveReport(); });
  // The guard wraps the whole handler here, since onExercises has no guard of its own, unlike the
  // other handlers.
  connect(exercisesButton_, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onExercises(); }); });
  connect(animationTimer_, &QTimer::timeout, this, [this] { onAnimationTick(); });
  connect(viewSelector_, &QComboBox::currentIndexChanged, this, [this] {
    // Without a calculation the "no section" sentence stays, whichever view is chosen.
    if (hasCalculation_) DrawStill();
  });

  // Loads the example through the same path as "Abrir", which also clears results and draws the
  // "no section" sentence before the window first shows.
  LoadTable({ExampleCountText(), ExampleRows(), ExampleLoads()});
  // The window opens at its smallest size; the user may make it larger.
  resize(minimumSizeHint());
  inputPanel_->Table()->setFocus();
}

// Creates every control of the bottom row and the objects behind them, and returns the row's
// layout; the constructor adds that layout below the stage.
QLayout* MainWindow::BuildButtonsRow() {
  calculateButton_ = resmat::MakeButton(this, "calculateButton", tr("&Calcular"),
                                        resmat::ButtonKind::Plain, Bold());
  animateButton_ = resmat::MakeButton(this, "animateButton", tr("Animação"),
                                      resmat::ButtonKind::Plain, Bold(kMenuText));
  returnButton_ =
      resmat::MakeButton(this, "returnButton", tr("&Retornar"), resmat::ButtonKind::Retry, Bold());
  closeButton_ =
      resmat::MakeButton(this, "closeButton", tr("&Fechar"), resmat::ButtonKind::Close, Bold());
  viewSelector_ = new QComboBox(this);
  viewSelector_->setObjectName(QStringLiteral("viewSelector"));
  viewSelector_->setFont(resmat::UiFont(8, true));
  // kViewNames only marks the names for translation; tr translates them here at run time.
  for (const char* name : kViewNames) viewSelector_->addItem(tr(name));
  viewSelector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  QLabel* credit = resmat::MakeLabel(this, "creditLabel", tr("Projeto ResMat"),
                                     Look{8, true, colors::Blue, colors::Silver});
  // The force of the animation is a widget of its own over the drawing; a
  // figure saved while it moves shows it where it stands.
  drawingSaver_ = new resmat::FigureSaver(drawingArea_, this, Bold(), [this](resmat::Canvas& c) {
    // A saved figure is the area's current picture plus, while it is visible, the force widget
    // drawn at its own position and size.
    if (const resmat::Drawer& area = drawingArea_->GetDrawer()) area(c);
    if (forcePicture_->isVisible())
      DrawForcePicture(c, forcePicture_->width(), forcePicture_->height(), forcePicture_->x(),
                       forcePicture_->y());
  });
  saveReportButton_ = resmat::MakeButton(this, "saveReportButton", tr("Salvar memorial…"),
                                         resmat::ButtonKind::Plain, Bold());
  saveReportButton_->setToolTip(
      tr("Grava o memorial de cálculo da seção: dados, desenho, resultados, diagramas e "
         "tabelas, em HTML, PDF, LaTeX ou texto."));
  exercisesButton_ = resmat::MakeButton(this, "exercisesButton", tr("Exercícios…"),
                                        resmat::ButtonKind::Plain, Bold());
  // Beside "Salvar": the bottom row is full.
  fileControls_->AddBesideSave(exercisesButton_);
  exercisesButton_->setToolTip(
      tr("Gera uma lista de exercícios desta seção com as cargas variando: folha, gabarito "
         "com a resolução, questionário Moodle e CSV."));
  // The lines are read from rows_ when a copy is made, not when the copier is built.
  copier_ = new resmat::ResultCopier(
      this, [this] { return rows_->Lines(); }, Bold());
  // The working of the results on view, only while its window is open.
  working_ = new resmat::WorkingLink(this, rows_, [this] {
    resmat::Detail detail;
    detail.texts = false;
    detail.working = true;
    return Calculate(inputPanel_->Loads(), inputPanel_->Rows(), inputPanel_->Count(), detail)
        .working;
  });
  working_->Button()->setFont(resmat::UiFont(8, true));
  // The working window saves only while its results are current, when the
  // window's report is there.
  working_->SetReport([this] { return ReportOnView().value_or(resmat::Report{}); });
  // The segment table a line a segment, as its columns read.
  working_->SetInputs([this] {
    resmat::CopiedLines lines;
    const std::vector<SegmentRow> segments = inputPanel_->Rows();
    // The count is capped at the rows that exist: a count of 5 with 3 rows gives 3 lines.
    const int count = std::min<int>(inputPanel_->Count(), static_cast<int>(segments.size()));
    lines.push_back({"count", tr("Número de trechos"), ToQ(std::to_string(count))});
    lines.push_back({"columns", tr("Colunas"),
                     tr("Trecho, início, fim, Xi, Yi, Xf, Yf, pos., Xo, Yo, tipo, e")});
    for (int k = 0; k < count; ++k) {
      QString cells;
      for (const std::string& cell : segments[static_cast<std::size_t>(k)].cells)
        cells += (cells.isEmpty() ? QString() : QStringLiteral("   ")) + ToQ(cell);
      lines.push_back({"segment", tr("Trecho %1").arg(k + 1), cells});
    }
    const LoadTexts loads = inputPanel_->Loads();
    // The loads come in the order Vy, Coord. Y, Vx, Coord. X; each caption serves as both the
    // line's key and its title.
    for (const auto& [caption, text] : {std::pair{"Vy", loads.vy},
                                        {"Coord. Y", loads.coordY},
                                        {"Vx", loads.vx},
                                        {"Coord. X", loads.coordX}})
      lines.push_back({caption, ToQ(caption), ToQ(text)});
    return lines;
  });
  auto* row = new QHBoxLayout;
  row->setContentsMargins(5, 0, 0, 0);
  row->setSpacing(8);
  for (QPushButton* button : {calculateButton_, animateButton_, returnButton_, closeButton_})
    row->addWidget(button);
  row->addSpacing(8);
  row->addWidget(viewSelector_);
  row->addSpacing(8);
  row->addWidget(drawingSaver_->Button());
  row->addWidget(saveReportButton_);
  row->addWidget(copier_->Button());
  row->addWidget(working_->Button());
  row->addStretch();
  row->addWidget(credit);
  row->addSpacing(60);
  return row;
}

// A negative row or column gives "". In every table the first column gives the table's own key,
// and a column past the last quantity gives "".
std::string MainWindow::CellWorkingKey(const QTableWidget* table, int row, int column) const {
  if (row < 0 || column < 0) return {};
  if (table == resultsPanel_->StressTable()) {
    static const char* const kParts[] = {"", ".Vy", ".Vz", ".tor"};
    if (column == 0) return "stresses";
    if (column > 3) return {};
    // Row 2, column 2 of the stress table gives "row3.Vz", because keys count rows from 1.
    return "row" + std::to_string(row + 1) + kParts[column];
  }
  if (table == resultsPanel_->OmegaTable()) {
    // The node's name is read from the first column of this row, using CellText's rows from 1. A
    // row with no name falls back to the whole table, "omega"; with the name "4", column 1 gives
    // "omega.4".
    const std::string node = CellText(table, 0, row + 1);
    if (column == 0 || node.empty()) return "omega";
    return column == 1 ? "omega." + node : std::string();
  }
  if (table == resultsPanel_->MaximaTable()) {
    // The table shows the segment, then τmax of both loads and where.
    static const char* const kParts[] = {"", ".tau", ".pos"};
    if (column == 0) return "maxima";
    if (column > 2) return {};
    // Row 1 gives "max2.tau" in column 1 and "max2.pos" in column 2.
    return "max" + std::to_string(row + 1) + kParts[column];
  }
  return {};
}

// The menu is parented to the table but returned to the caller to delete. The key is captured by
// value, so the action opens the quantity that was under the click.
QMenu* MainWindow::CellMenu(QTableWidget* table, int row, int column) {
  auto* menu = new QMenu(table);
  QAction* how = menu->addAction(resmat::WorkingLink::tr("Como foi calculado?"));
  how->setObjectName(QStringLiteral("howCalculatedAction"));
  const std::string key = CellWorkingKey(table, row, column);
  // Enabled only when results exist, the cell has a key, and the cell shows text; CellText takes
  // rows from 1, hence row + 1.
  how->setEnabled(rows_->HasResults() && !key.empty() && !CellText(table, column, row + 1).empty());
  connect(how, &QAction::triggered, this, [this, key] { working_->Open(key); });
  return menu;
}

std::string MainWindow::SegmentCell(int column, int row) const {
  return inputPanel_->Table()->Cell(column, row);
}

void MainWindow::SetSegmentCell(int column, int row, const std::string& text) {
  inputPanel_->Table()->SetCell(column, row, text);
}

// Like the other cell accessors, this passes column and row straight through, with rows from 1.
std::string MainWindow::StressCell(int column, int row) const {
  return CellText(resultsPanel_->StressTable(), column, row);
}

int MainWindow::StressRowCount() const { return resultsPanel_->StressTable()->rowCount(); }

std::string MainWindow::OmegaCell(int column, int row) const {
  return CellText(resultsPanel_->OmegaTable(), column, row);
}

int MainWindow::OmegaRowCount() const { return resultsPanel_->OmegaTable()->rowCount(); }

std::string MainWindow::MaximumCell(int column, int row) const {
  return CellText(resultsPanel_->MaximaTable(), column, row);
}

int MainWindow::MaximumRowCount() const { return resultsPanel_->MaximaTable()->rowCount(); }

// A view not in kViews leaves the selector unchanged. A change of index fires currentIndexChanged,
// which redraws when a calculation exists.
void MainWindow::ShowView(SectionView view) {
  for (int i = 0; i < static_cast<int>(std::size(kViews)); ++i)
    if (kViews[i] == view) viewSelector_->setCurrentIndex(i);
}

SectionView MainWindow::View() const {
  const int i = viewSelector_->currentIndex();
  // An empty selector reports index −1, which falls back to the section view, as does any index
  // outside kViews.
  return i >= 0 && i < static_cast<int>(std::size(kViews)) ? kViews[i] : SectionView::Section;
}

// Clears everything that belonged to the previous table: the report's inputs, the report button,
// any animation, the result tables, rows_, and the drawn section. The panels come back last, so
// the area is laid out at its final size.
void MainWindow::LoadTable(const SectionFile& table) {
  inputPanel_->Write(table);
  calculatedInputs_.reset();
  saveReportButton_->setEnabled(false);
  StopAnimation();
  resultsPanel_->Clear();
  rows_->Cleared();
  ForgetCalculation();
  ShowPanels(true, true);
}

// Clearing first ensures the previous picture's operations are not replayed beneath the new ones;
// update() schedules the repaint that replays picture_.
void MainWindow::NewPicture(const std::function<void(resmat::Canvas&)>& draw) {
  picture_.Clear();
  resmat::DrawGuarded(picture_, draw);
  drawingArea_->update();
}

// While the timer runs, resizes do not redraw the still picture, which would replace the
// animation's frame. The event always goes on to the base filter.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The still picture is drawn for the area's size: a new size, a new picture.
  if (watched == drawingArea_ && event->type() == QEvent::Resize && !animationTimer_->isActive())
    DrawStill();
  return QWidget::eventFilter(watched, event);
}

// The view is read now and captured by value, so the picture is drawn for the view that was chosen
// at this call.
void MainWindow::DrawStill() {
  // The area as laid out; before the first layout, its least size.
  const resmat::Size area{std::max(drawingArea_->width(), kLeftPartWidth),
                          std::max(drawingArea_->height(), kAreaHeight)};
  if (!hasCalculation_) {
    const std::array<std::string, 2> lines = {
        ToStd(tr("Nenhuma seção calculada.")),
        ToStd(tr("Preencha a tabela e pressione \"Calcular\"."))};
    NewPicture([lines, area](resmat::Canvas& c) { DrawNoSection(c, area, lines); });
    return;
  }
  const SectionView view = View();
  NewPicture([this, area, view](resmat::Canvas& c) {
    DrawView(c, view, drawnModel_, drawnResults_, area);
  });
}

// Turns off every control that needs a drawn section, then draws the "no section" sentence, since
// hasCalculation_ is now false.
void MainWindow::ForgetCalculation() {
  hasCalculation_ = false;
  drawnModel_ = {};
  drawnResults_ = {};
  animateButton_->setEnabled(false);
  drawingSaver_->SetAvailable(false);
  viewSelector_->setEnabled(false);
  DrawStill();
}

void MainWindow::StopAnimation() {
  animationTimer_->stop();
  forcePicture_->hide();
}

void MainWindow::ShowPanels(bool input, bool results) {
  inputPanel_->setVisible(input);
  resultsPanel_->setVisible(results);
  // activate() applies the layout now rather than on a later pass, so the drawing area's size is
  // already the new one when a picture is drawn next.
  layout()->activate();
}

// Returns true only if nothing escaped the guard and the calculation finished with ShowCalculation
// reporting success; any fault path returns false.
bool MainWindow::onCalculate() {
  bool finished = false;
  // A fault of the calculation comes back in its value; the boundary is for
  // whatever else a handler may meet.
  const bool handled = resmat::Guarded(this, [this, &finished] {
    StopAnimation();
    resmat::Detail detail;
    detail.working = working_->Wanted();
    SectionCalculation calculation =
        Calculate(inputPanel_->Loads(), inputPanel_->Rows(), inputPanel_->Count(), detail);
    resultsPanel_->ShowTables(calculation);
    // The report is of these inputs, with whatever results they reached.
    calculatedInputs_ = inputPanel_->Shown();
    calculatedFile_ = fileControls_->Name();
    // After a fault, the report button follows rows_: it is enabled only if some groups of results
    // were reached.
    if (!calculation.Finished()) {
      // The groups finished before the fault stay on view, the others are
      // emptied, no earlier section is drawn beside them, and the table is
      // in view before the fault takes the user to the text to correct.
      ForgetCalculation();
      ShowPanels(true, true);
      resmat::ShowCalculation(this, *rows_, working_, calculation);
      saveReportButton_->setEnabled(rows_->HasResults());
      return;
    }
    finished = resmat::ShowCalculation(this, *rows_, working_, calculation);
    saveReportButton_->setEnabled(true);
    hasCalculation_ = true;
    // The calculation is not used after this point, so its model and section are moved into the
    // drawn state.
    drawnModel_ = std::move(calculation.model);
    drawnResults_ = std::move(calculation.section);
    animateButton_->setEnabled(true);
    viewSelector_->setEnabled(true);
    drawingSaver_->SetAvailable(true);
    // The section takes the room of the table until "Retornar"; the focus
    // the table had goes to "Calcular", not to whatever follows the panel.
    const bool focusInInputs = inputPanel_->isAncestorOf(QApplication::focusWidget());
    ShowPanels(false, true);
    if (focusInInputs) calculateButton_->setFocus();
    DrawStill();
  });
  return handled && finished;
}

void MainWindow::ShowAnimationFrame() {
  // The force grows with the room as the section does.
  const resmat::Rect force = animation_.ForceBox();
  // The force widget is placed anew on every frame, because its box follows the animation's
  // layout.
  forcePicture_->setGeometry(force.left, force.top, force.Width(), force.Height());
  NewPicture([this](resmat::Canvas& c) { animation_.Draw(c); });
}

bool MainWindow::onAnimate() {
  // No animation runs without a finished calculation, or when the inputs have changed since it was
  // made.
  if (!hasCalculation_ || rows_->Old()) return false;
  return resmat::Guarded(this, [this] {
    // A click while a phase runs starts over.
    StopAnimation();
    // The animation uses the whole stage: both panels give it their room.
    ShowPanels(false, false);
    forcePicture_->show();
    // Both panels are hidden first so that the size read here includes their room; the room is at
    // least kAreaWidth by kAreaHeight.
    const QSize room = drawingArea_->size().expandedTo(QSize(kAreaWidth, kAreaHeight));
    animation_.Start(drawnModel_, drawnResults_, {room.width(), room.height()});
    ShowAnimationFrame();
    animationTimer_->start();
  });
}

void MainWindow::onAnimationTick() {
  const bool drawn = resmat::Guarded(this, [this] {
    animation_.Tick();
    ShowAnimationFrame();
  });
  // The timer stops on a fault in a frame, or once the animation reaches Idle.
  if (!drawn || animation_.Phase() == AnimationPhase::Idle) animationTimer_->stop();
}

void MainWindow::onReturn() {
  StopAnimation();
  ShowPanels(true, true);
  DrawStill();
}

// An empty name only shows the message; otherwise the table is replaced only after the file has
// been read in full.
bool MainWindow::onOpenFile() {
  return resmat::Guarded(this, [this] {
    if (fileControls_->Name().empty()) {
      // The message is modal: nothing can type a name before it closes, so
      // "Abrir" ends here and the table stays as it is.
      fileNameDialog_->ShowCentred();
      return;
    }
    // The whole file is read before anything changes.
    LoadTable(ReadSectionFile(fileControls_->Name()));
  });
}

bool MainWindow::onSaveFile() {
  return resmat::Guarded(this, [this] {
    if (fileControls_->Name().empty()) {
      fileNameDialog_->ShowCentred();
      return;
    }
    // Writes what Shown returns: the count, rows 1..count and the loads, not the rows beyond the
    // count.
    WriteSectionFile(fileControls_->Name(), inputPanel_->Shown());
  });
}

void MainWindow::onTemplate() {
  // The dialog is created on first use and reused afterwards, and each fill it makes goes through
  // FillFromTemplate.
  if (!templateDialog_) {
    templateDialog_ = new TemplateDialog(this);
    templateDialog_->SetFill([this](const SectionFile& table) { FillFromTemplate(table); });
  }
  templateDialog_->setWindowModality(Qt::WindowModal);
  templateDialog_->show();
  // raise and activateWindow bring an already open dialog back to the front.
  templateDialog_->raise();
  templateDialog_->activateWindow();
}

// Unlike LoadTable, this clears no results and keeps hasCalculation_, so the redraw after the
// panels return shows the last section.
void MainWindow::FillFromTemplate(const SectionFile& table) {
  StopAnimation();
  // As typed into the boxes: results on view are marked old, not cleared.
  inputPanel_->Write(table);
  ShowPanels(true, true);
  DrawStill();
}

std::optional<resmat::Report> MainWindow::ReportOnView() const {
  // No report while nothing was calculated, no results exist, or the results are old.
  if (!calculatedInputs_ || !rows_->HasResults() || rows_->Old()) return {};
  const SectionFile& inputs = *calculatedInputs_;
  // The report uses the stored inputs rather than the boxes, with the count parsed from its text
  // and the working turned on.
  const SectionCalculation calculation =
      Calculate(inputs.loads, inputs.rows, CountValue(inputs.countText), {.working = true});
  return SectionReport(inputs, calculatedFile_, calculation);
}

bool MainWindow::onSaveReport() {
  const std::optional<resmat::Report> report = ReportOnView();
  if (!report) return false;
  // The first save suggests "memorial.pdf"; later saves start from the last path chosen.
  const std::string suggested = lastReport_.empty() ? ToStd(tr("memorial.pdf")) : lastReport_;
  const std::string path =
      chooseReport_ ? chooseReport_(this, suggested)
                    : resmat::ChooseReportWithDialog(this, tr("Salvar memorial"), suggested);
  if (path.empty()) return false;
  // The path is remembered as soon as it is chosen, even if the write then fails.
  lastReport_ = path;
  if (resmat::SaveReport(*report, path)) return true;
  resmat::ReportFault(this, ToQ(resmat::CannotWriteReport(path)));
  return false;
}

// Created on first use and kept for the rest of the window's life.
resmat::ExerciseDialog* MainWindow::Exercises() {
  if (!exercises_) exercises_ = new resmat::ExerciseDialog(this);
  return exercises_;
}

void MainWindow::onExercises() {
  resmat::ExerciseCalculator side;
  const LoadTexts loads = inputPanel_->Loads();
  // Each load captioned as its box is.
  for (const auto& [key, label, typed] :
       {std::tuple{"Vy", "vyLabel", loads.vy}, std::tuple{"coordY", "coordYLabel", loads.coordY},
        std::tuple{"Vx", "vxLabel", loads.vx}, std::tuple{"coordX", "coordXLabel", loads.coordX}}) {
    // Each caption is taken from the label with that object name, with the '&' mnemonic removed
    // and spaces simplified; without such a label, the key is used instead.
    const QLabel* shown = findChild<QLabel*>(QString::fromLatin1(label));
    const QString caption =
        shown ? shown->text().remove(QLatin1Char('&')).simplified() : QString::fromUtf8(key);
    side.inputs.push_back({key, caption, ToQ(typed)});
  }
  for (const std::string& key : AskableKeys())
    side.askable.push_back({key, QString::fromUtf8(ResultCaption(key))});
  side.stresses = false;
  side.lengths = true;
  // The table as it is, its numbers with a point as the set's own inputs.
  SectionFile table{ToStd(QString::number(inputPanel_->Count())), inputPanel_->Rows(), loads};
  for (SegmentRow& row : table.rows)
    for (std::string& cell : row.cells)
      if (const auto point = resmat::PointText(ToQ(cell))) cell = *point;
  // The table is copied into the lambda, so later edits do not change the set. The four inputs
  // arrive in the order they were pushed, Vy, coordY, Vx, coordX, which is the order of LoadTexts.
  side.make = [table](const std::vector<std::string>& inputs,
                      const resmat::exercises::ChoiceTexts& choices) {
    ExerciseRequest request;
    request.table = table;
    request.table->loads = {inputs[0], inputs[1], inputs[2], inputs[3]};
    request.choices = choices;
    return MakeExerciseSet(request);
  };
  Exercises()->Open(std::move(side));
}

bool MainWindow::onChooseFile() {
  const std::string current = fileControls_->Name();
  // A chooser set by SetFileChooser replaces the dialog.
  const std::string chosen =
      chooseFile_ ? chooseFile_(this, current) : ChooseFileWithDialog(this, current);
  // A cancelled choice leaves the name box and the table as they were.
  if (chosen.empty()) return false;
  fileControls_->NameBox()->setText(ToQ(chosen));
  return onOpenFile();
}

}  // namespace thinwall
