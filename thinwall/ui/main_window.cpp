#include "thinwall/ui/main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <span>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/qt_canvas.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {

using resmat::Look;
using resmat::ToQ;
using resmat::ToStd;
namespace colors = resmat::colors;

namespace {

constexpr resmat::Color kInfoBk{255, 255, 225};
constexpr resmat::Color kMenuText{0, 0, 0};
constexpr int kColumns = 12;
constexpr int kStressColumns = 4;
constexpr int kOmegaColumns = 2;
constexpr int kMaximumColumns = 3;
// The choices of the view selector, in its order.
constexpr const char* kViewNames[] = {
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Seção"),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Fluxo de cisalhamento"),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Área setorial ω")};
constexpr SectionView kViews[] = {SectionView::Section, SectionView::ShearFlow,
                                  SectionView::Sectorial};
// The narrowest columns of the two tables; a column widens for its texts.
constexpr int kSegmentColumnWidth = 38;
constexpr int kStressColumnWidth = 40;
constexpr int kRowHeight = 18;
// Heights of the two tables, about six and seven rows under the header.
constexpr int kSegmentTableHeight = 121;
constexpr int kStressTableHeight = 135;
constexpr int kLowerTableHeight = 117;
// Result boxes are at least this many digits wide and grow with their text.
constexpr int kResultDigits = 9;
constexpr int kLoadDigits = 8;

// A result box, its caption and its key in the calculation's texts.
struct ResultField {
  const char* key;
  const char* caption;
  const char* box;
  const char* label;
};

// Three a row, as the panel shows them.
constexpr ResultField kPropertyFields[] = {
    {"YG", QT_TRANSLATE_NOOP("thinwall::MainWindow", "YG"), "ygBox", "ygLabel"},
    {"XG", QT_TRANSLATE_NOOP("thinwall::MainWindow", "XG"), "xgBox", "xgLabel"},
    {"area", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Área"), "areaBox", "areaLabel"},
    {"Iy", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Iy"), "iyBox", "iyLabel"},
    {"Iz", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Iz"), "izBox", "izLabel"},
    {"Iyz", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Iyz"), "iyzBox", "iyzLabel"},
    {"It", QT_TRANSLATE_NOOP("thinwall::MainWindow", "It"), "itBox", "itLabel"},
    {"imin", QT_TRANSLATE_NOOP("thinwall::MainWindow", "imin"), "iminBox", "iminLabel"},
    {"Mt", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Mt"), "mtBox", "mtLabel"},
    {"I1", QT_TRANSLATE_NOOP("thinwall::MainWindow", "I1"), "i1Box", "i1Label"},
    {"I2", QT_TRANSLATE_NOOP("thinwall::MainWindow", "I2"), "i2Box", "i2Label"},
    {"alfa", QT_TRANSLATE_NOOP("thinwall::MainWindow", "α"), "alphaBox", "alphaLabel"}};
constexpr ResultField kWarpingField{"Cw", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Cw"), "cwBox",
                                    "cwLabel"};
constexpr ResultField kShearCentreFields[] = {
    {"ey", QT_TRANSLATE_NOOP("thinwall::MainWindow", "ey"), "eyBox", "eyLabel"},
    {"ez", QT_TRANSLATE_NOOP("thinwall::MainWindow", "ez"), "ezBox", "ezLabel"}};

constexpr const char* kLoadBoxNames[] = {"vyBox", "coordYBox", "vxBox", "coordXBox"};
constexpr const char* kLoadLabelNames[] = {"vyLabel", "coordYLabel", "vxLabel", "coordXLabel"};

Look Bold(resmat::Color text = colors::WindowText) {
  Look look;
  look.bold = true;
  look.text = text;
  return look;
}

const Look kResultLook{8, true, colors::ActiveCaption, kInfoBk};

QTableWidget* MakeTable(QWidget* parent, const char* name, int columns, int rows, int columnWidth) {
  auto* table = new QTableWidget(rows, columns, parent);
  table->setObjectName(QLatin1String(name));
  table->setFont(resmat::UiFont(8));
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->verticalHeader()->setMinimumSectionSize(kRowHeight);
  table->horizontalHeader()->setDefaultSectionSize(columnWidth);
  table->horizontalHeader()->setMinimumSectionSize(columnWidth);
  table->horizontalHeader()->setFont(resmat::UiFont(8));
  table->setTabKeyNavigation(true);
  // Cells in the table's own font, those typed into new cells too.
  auto* prototype = new QTableWidgetItem;
  prototype->setFont(table->font());
  table->setItemPrototype(prototype);
  return table;
}

QTableWidgetItem* NewCell(const QTableWidget* table, const std::string& text) {
  QTableWidgetItem* item = table->itemPrototype()->clone();
  item->setText(ToQ(text));
  return item;
}

void SetHeader(QTableWidget* table, std::span<const std::string> captions) {
  QStringList list;
  for (const std::string& c : captions) list << ToQ(c);
  table->setHorizontalHeaderLabels(list);
}

// Captions of the core's tables, in the user's language.
template <std::size_t N>
void SetCaptionHeader(QTableWidget* table, const std::array<std::string, N>& captions) {
  std::array<std::string, N> shown;
  for (std::size_t i = 0; i < N; ++i) shown[i] = resmat::Translate(captions[i].c_str());
  SetHeader(table, shown);
}

// The layout gives the widget its minimum width and then what room is left,
// never more because of its own preference (a table would ask for all its
// columns, a line edit for some 17 characters).
void TakeRoomLeft(QWidget* widget) {
  widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
}

// Wide enough for its header and every cell, never narrower than `least`.
void FitColumn(QTableWidget* table, int column, int least) {
  table->resizeColumnToContents(column);
  table->setColumnWidth(column, std::max(least, table->columnWidth(column)));
}

// Every column in view without scrolling sideways: the table is as wide as
// its columns, its frame and its vertical scroll bar.
void ShowEveryColumn(QTableWidget* table) {
  const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() +
                    table->verticalScrollBar()->sizeHint().width();
  table->setFixedWidth(width);
}

// The drawing area before any successful calculation, or after a fault:
// `lines` centred one under the other.
void DrawNoSection(resmat::Canvas& c, const std::array<std::string, 2>& lines) {
  c.SetState({});
  c.SetFontColor(colors::Navy);
  const QFontMetrics metrics(resmat::MapFont(c.State().fontName, c.State().fontSize));
  const int lineHeight = metrics.height() + 4;
  int y = kAreaHeight / 2 - lineHeight;
  for (const std::string& line : lines) {
    // Centred in the left part, where the drawing of a section shows.
    c.TextOut((kLeftPartWidth - metrics.horizontalAdvance(ToQ(line))) / 2, y, line);
    y += lineHeight;
  }
}

// The file dialog of "…": text files first, any file on request, starting
// in the folder of the name already typed.
std::string ChooseFileWithDialog(QWidget* parent, const std::string& current) {
  const QString start = current.empty() ? QString() : QFileInfo(ToQ(current)).absolutePath();
  return ToStd(QFileDialog::getOpenFileName(
      parent, QCoreApplication::translate("thinwall::MainWindow", "Abrir arquivo de seção"), start,
      QCoreApplication::translate("thinwall::MainWindow",
                                  "Arquivos de texto (*.txt);;Todos os arquivos (*)")));
}

}  // namespace

MainWindow::MainWindow() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("Seções de paredes delgadas"));
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, colors::BtnFace);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, resmat::ToQColor(colors::ActiveCaption));
  setPalette(palette);

  // The drawing area first, so that the panels lie above it; both cover it
  // at start, and each keeps its place while the other is hidden.
  drawingArea_ = new resmat::FigureBox(this, "drawingArea", colors::Aqua);
  // The area opens at its own size and grows with the window.
  drawingArea_->setMinimumSize(kAreaWidth, kAreaHeight);
  drawingArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  drawingArea_->SetDrawer([this](resmat::Canvas& c) { resmat::Replay(picture_.Ops(), c); });
  forcePicture_ = new ForcePicture(drawingArea_, "forcePicture");
  forcePicture_->hide();
  inputPanel_ = BuildInputPanel();
  resultsPanel_ = BuildResultsPanel();
  resultsPanel_->installEventFilter(this);
  for (QWidget* panel : {inputPanel_, resultsPanel_}) {
    QSizePolicy policy = panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);
  }

  auto* stage = new QGridLayout;
  stage->setSpacing(0);
  stage->addWidget(drawingArea_, 0, 0, 1, 2);
  stage->addWidget(inputPanel_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  stage->addWidget(resultsPanel_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
  // Room the window gains goes to the part where the section is drawn.
  stage->setColumnStretch(0, 1);
  // The still drawing uses the left part of the area: the results panel
  // starts where it ends.
  stage->setColumnMinimumWidth(0, kLeftPartWidth);
  stage->setColumnMinimumWidth(1, kAreaWidth - kLeftPartWidth);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(1, 1, 6, 8);
  window->setSpacing(12);
  window->addLayout(stage);
  window->addLayout(BuildButtonsRow());
  // The size follows the contents (a long result widens the window), and the
  // user may make it larger.
  window->setSizeConstraint(QLayout::SetMinimumSize);

  animationTimer_ = new QTimer(this);
  animationTimer_->setObjectName(QStringLiteral("animationTimer"));
  animationTimer_->setInterval(kTickMilliseconds);
  fileNameDialog_ = new FileNameDialog(this);

  connect(calculateButton_, &QPushButton::clicked, this, [this] { onCalculate(); });
  connect(animateButton_, &QPushButton::clicked, this, [this] { onAnimate(); });
  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(openButton_, &QPushButton::clicked, this, [this] { onOpenFile(); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { onSaveFile(); });
  connect(chooseFileButton_, &QPushButton::clicked, this, [this] { onChooseFile(); });
  connect(animationTimer_, &QTimer::timeout, this, [this] { onAnimationTick(); });
  connect(viewSelector_, &QComboBox::currentIndexChanged, this, [this] {
    if (hasCalculation_ && !animationTimer_->isActive()) DrawStill();
  });
  connect(segmentTable_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    FitColumn(segmentTable_, item->column(), kSegmentColumnWidth);
  });

  SetCaptionHeader(segmentTable_, kSegmentCaptions);
  WriteTable({ExampleCountText(), ExampleRows(), ExampleLoads()});
  ForgetCalculation();
}

QWidget* MainWindow::BuildInputPanel() {
  QFrame* panel = resmat::MakePanel(this, "inputPanel", colors::BtnFace);

  auto* title = new resmat::FigureBox(panel, "titlePicture", colors::Navy);
  title->setFixedSize(161, 129);
  title->SetDrawer(
      [title](resmat::Canvas& c) { DrawTitlePicture(c, title->width(), title->height()); });
  auto* example = new resmat::FigureBox(panel, "exampleFigure", colors::White);
  example->setFixedSize(153, 129);
  example->SetDrawer(
      [example](resmat::Canvas& c) { DrawExampleFigure(c, example->width(), example->height()); });

  // The count of segments, in an aqua frame of its own.
  auto* countGroup = new QGroupBox(panel);
  countGroup->setObjectName(QStringLiteral("segmentCountGroup"));
  resmat::SetBackground(countGroup, colors::Aqua);
  QLabel* countLabel = resmat::MakeLabel(countGroup, "segmentCountLabel", tr("Número de trechos "));
  segmentCountBox_ = new QSpinBox(countGroup);
  segmentCountBox_->setObjectName(QStringLiteral("segmentCountBox"));
  segmentCountBox_->setFont(resmat::UiFont(8));
  segmentCountBox_->setRange(0, kMaxSegments);
  countLabel->setBuddy(segmentCountBox_);
  auto* countRow = new QHBoxLayout(countGroup);
  countRow->setContentsMargins(22, 4, 22, 4);
  countRow->addWidget(countLabel);
  countRow->addStretch();
  countRow->addWidget(segmentCountBox_);

  QLabel* geometry = resmat::MakeLabel(panel, "geometryLabel", tr("Geometria da seção"),
                                       Look{8, true, colors::Blue, colors::Silver});
  segmentTable_ = MakeTable(panel, "segmentTable", kColumns, kMaxSegments, kSegmentColumnWidth);
  segmentTable_->setFixedHeight(kSegmentTableHeight);
  segmentTable_->setMinimumWidth(6 * kSegmentColumnWidth);
  TakeRoomLeft(segmentTable_);

  // The loads: captions over their boxes.
  auto* loads = new QGridLayout;
  loads->setHorizontalSpacing(16);
  loads->setVerticalSpacing(2);
  for (int i = 0; i < 4; ++i) {
    QLabel* label = resmat::MakeLabel(panel, kLoadLabelNames[i], ToQ(kLoadCaptions[i]));
    // A long load widens its box, and the panel with it, rather than hide digits.
    loadBoxes_[i] = new resmat::ResultBox(panel, kLoadBoxNames[i], kLoadDigits);
    label->setBuddy(loadBoxes_[i]);
    loads->addWidget(label, 0, i, Qt::AlignHCenter);
    loads->addWidget(loadBoxes_[i], 1, i);
  }

  auto* pictures = new QHBoxLayout;
  pictures->setSpacing(0);
  pictures->addWidget(title);
  pictures->addWidget(example);

  auto* inner = new QVBoxLayout;
  inner->setContentsMargins(8, 0, 8, 0);
  inner->setSpacing(6);
  auto* countLine = new QHBoxLayout;
  countLine->addSpacing(8);
  countLine->addWidget(countGroup);
  countLine->addSpacing(40);
  inner->addLayout(countLine);
  inner->addWidget(geometry, 0, Qt::AlignHCenter);
  inner->addWidget(segmentTable_);
  inner->addLayout(loads);

  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(1, 1, 1, 8);
  column->setSpacing(7);
  column->addLayout(pictures);
  column->addLayout(inner);
  column->addStretch();
  return panel;
}

QWidget* MainWindow::BuildResultsPanel() {
  QFrame* panel = resmat::MakePanel(this, "resultsPanel", colors::BtnFace);
  const auto caption = [panel](const char* name, const char* text) {
    return resmat::MakeLabel(panel, name, tr(text), kResultLook);
  };
  const auto box = [this, panel](const ResultField& field) {
    auto* result = new resmat::ResultBox(panel, field.box, kResultDigits);
    resultBoxes_.emplace_back(field.key, result);
    return result;
  };

  auto* properties = new QGridLayout;
  properties->setHorizontalSpacing(6);
  properties->setVerticalSpacing(10);
  int i = 0;
  for (const ResultField& field : kPropertyFields) {
    const int row = i / 3, column = 2 * (i % 3);
    properties->addWidget(caption(field.label, field.caption), row, column, Qt::AlignRight);
    properties->addWidget(box(field), row, column + 1);
    ++i;
  }

  {
    const int row = (i + 2) / 3;
    properties->addWidget(caption(kWarpingField.label, kWarpingField.caption), row, 0,
                          Qt::AlignRight);
    properties->addWidget(box(kWarpingField), row, 1, 1, 3);
  }

  auto* centre = new QHBoxLayout;
  centre->addStretch();
  for (const ResultField& field : kShearCentreFields) {
    centre->addWidget(caption(field.label, field.caption));
    centre->addWidget(box(field));
    centre->addSpacing(18);
  }
  centre->addStretch();

  stressTable_ = MakeTable(panel, "stressTable", kStressColumns, 0, kStressColumnWidth);
  stressTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stressTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  stressTable_->setFixedHeight(kStressTableHeight);
  // Blank until the first calculation.
  SetHeader(stressTable_, std::array<std::string, kStressColumns>{});
  ShowEveryColumn(stressTable_);
  auto* stresses = new QVBoxLayout;
  stresses->setSpacing(4);
  stresses->addWidget(
      caption("stressLabel", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Tensões nos pontos")), 0,
      Qt::AlignHCenter);
  stresses->addWidget(stressTable_);

  fileNameBox_ = resmat::MakeEdit(panel, "fileNameBox", 12);
  TakeRoomLeft(fileNameBox_);
  chooseFileButton_ = resmat::MakeButton(panel, "chooseFileButton", QString::fromUtf8("…"),
                                         resmat::ButtonKind::Compact);
  chooseFileButton_->setToolTip(tr("Escolher o arquivo"));
  openButton_ =
      resmat::MakeButton(panel, "openButton", tr("Abrir"), resmat::ButtonKind::Plain, Bold());
  saveButton_ =
      resmat::MakeButton(panel, "saveButton", tr("Salvar"), resmat::ButtonKind::Plain, Bold());
  auto* name = new QHBoxLayout;
  name->setSpacing(2);
  name->addWidget(fileNameBox_);
  name->addWidget(chooseFileButton_);
  auto* file = new QVBoxLayout;
  file->setSpacing(4);
  QLabel* fileLabel =
      caption("fileNameLabel", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Arquivo"));
  fileLabel->setBuddy(fileNameBox_);
  file->addWidget(fileLabel, 0, Qt::AlignHCenter);
  file->addLayout(name);
  file->addSpacing(4);
  file->addWidget(openButton_, 0, Qt::AlignHCenter);
  file->addWidget(saveButton_, 0, Qt::AlignHCenter);
  file->addStretch();

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(12);
  bottom->addLayout(stresses);
  bottom->addLayout(file);

  // ω at the nodes and where each segment's shear stress peaks.
  const auto lowerTable = [&](const char* name, int columns, const char* label, const char* text) {
    QTableWidget* table = MakeTable(panel, name, columns, 0, kStressColumnWidth);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setFixedHeight(kLowerTableHeight);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(caption(label, text), 0, Qt::AlignHCenter);
    column->addWidget(table, 0, Qt::AlignHCenter);
    return std::pair{table, column};
  };
  auto [omegaTable, omegaColumn] =
      lowerTable("omegaTable", kOmegaColumns, "omegaLabel",
                 QT_TRANSLATE_NOOP("thinwall::MainWindow", "ω nos pontos"));
  auto [maximaTable, maximaColumn] =
      lowerTable("maximaTable", kMaximumColumns, "maximaLabel",
                 QT_TRANSLATE_NOOP("thinwall::MainWindow", "Tensões máximas nos trechos"));
  omegaTable_ = omegaTable;
  maximaTable_ = maximaTable;
  for (QTableWidget* table : {omegaTable_, maximaTable_}) {
    SetHeader(table, std::vector<std::string>(static_cast<std::size_t>(table->columnCount())));
    ShowEveryColumn(table);
  }
  auto* lower = new QHBoxLayout;
  lower->setSpacing(12);
  lower->addLayout(omegaColumn);
  lower->addLayout(maximaColumn);
  lower->addStretch();

  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(10);
  column->addWidget(
      caption("resultsLabel", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Resultados")), 0,
      Qt::AlignHCenter);
  column->addLayout(properties);
  column->addWidget(
      caption("shearCentreLabel",
              QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coord. C.C.  relativas ao C.G.")),
      0, Qt::AlignHCenter);
  column->addLayout(centre);
  column->addLayout(bottom);
  column->addLayout(lower);
  column->addStretch();
  return panel;
}

QLayout* MainWindow::BuildButtonsRow() {
  calculateButton_ = resmat::MakeButton(this, "calculateButton", tr("Calcular"),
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
  for (const char* name : kViewNames) viewSelector_->addItem(tr(name));
  viewSelector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  QLabel* credit = resmat::MakeLabel(this, "creditLabel", tr("Projeto ResMat"),
                                     Look{8, true, colors::Blue, colors::Silver});
  // The force of the animation is a widget of its own over the drawing; a
  // figure saved while it moves shows it where it stands.
  drawingSaver_ = new resmat::FigureSaver(drawingArea_, this, Bold(), [this](resmat::Canvas& c) {
    if (const resmat::Drawer& area = drawingArea_->GetDrawer()) area(c);
    if (forcePicture_->isVisible())
      DrawForcePicture(c, forcePicture_->width(), forcePicture_->height(), forcePicture_->x(),
                       forcePicture_->y());
  });
  copier_ = new resmat::ResultCopier(
      this, [this] { return CopiedResults(); }, Bold());
  auto* row = new QHBoxLayout;
  row->setContentsMargins(5, 0, 0, 0);
  row->setSpacing(8);
  for (QPushButton* button : {calculateButton_, animateButton_, returnButton_, closeButton_})
    row->addWidget(button);
  row->addSpacing(8);
  row->addWidget(viewSelector_);
  row->addSpacing(8);
  row->addWidget(drawingSaver_->Button());
  row->addWidget(copier_->Button());
  row->addStretch();
  row->addWidget(credit);
  row->addSpacing(60);
  return row;
}

resmat::CopiedLines MainWindow::CopiedResults() const {
  const auto line = [this](const std::string& key, const char* label, const QWidget* box) {
    return resmat::BoxLine({key, findChild<QLabel*>(QLatin1String(label)), box});
  };
  resmat::CopiedLines lines = {line("file", "fileNameLabel", fileNameBox_),
                               line("segments", "segmentCountLabel", segmentCountBox_)};
  const auto append = [&lines](resmat::CopiedLines more) {
    lines.insert(lines.end(), more.begin(), more.end());
  };
  append(resmat::TableLines("segment", segmentTable_, segmentCountBox_->value()));
  constexpr const char* kLoadKeys[] = {"vy", "coordY", "vx", "coordX"};
  for (std::size_t i = 0; i < loadBoxes_.size(); ++i)
    lines.push_back(line(kLoadKeys[i], kLoadLabelNames[i], loadBoxes_[i]));
  for (const ResultField& field : kPropertyFields)
    lines.push_back(line(field.key, field.label, findChild<QLineEdit*>(field.box)));
  lines.push_back(
      line(kWarpingField.key, kWarpingField.label, findChild<QLineEdit*>(kWarpingField.box)));
  for (const ResultField& field : kShearCentreFields)
    lines.push_back(line(field.key, field.label, findChild<QLineEdit*>(field.box)));
  // The tables under the keys of their rows on the command line.
  append(resmat::TableLines("row", stressTable_, stressTable_->rowCount()));
  append(resmat::TableLines("omega", omegaTable_, omegaTable_->rowCount()));
  append(resmat::TableLines("max", maximaTable_, maximaTable_->rowCount()));
  return lines;
}

std::string MainWindow::SegmentCell(int column, int row) const {
  const QTableWidgetItem* item = segmentTable_->item(row - 1, column);
  return item ? ToStd(item->text()) : std::string();
}

void MainWindow::SetSegmentCell(int column, int row, const std::string& text) {
  if (QTableWidgetItem* item = segmentTable_->item(row - 1, column))
    item->setText(ToQ(text));
  else
    segmentTable_->setItem(row - 1, column, NewCell(segmentTable_, text));
}

std::string MainWindow::StressCell(int column, int row) const {
  const QTableWidgetItem* item = stressTable_->item(row - 1, column);
  return item ? ToStd(item->text()) : std::string();
}

int MainWindow::StressRowCount() const { return stressTable_->rowCount(); }

std::string MainWindow::OmegaCell(int column, int row) const {
  const QTableWidgetItem* item = omegaTable_->item(row - 1, column);
  return item ? ToStd(item->text()) : std::string();
}

int MainWindow::OmegaRowCount() const { return omegaTable_->rowCount(); }

std::string MainWindow::MaximumCell(int column, int row) const {
  const QTableWidgetItem* item = maximaTable_->item(row - 1, column);
  return item ? ToStd(item->text()) : std::string();
}

int MainWindow::MaximumRowCount() const { return maximaTable_->rowCount(); }

void MainWindow::ShowView(SectionView view) {
  for (int i = 0; i < static_cast<int>(std::size(kViews)); ++i)
    if (kViews[i] == view) viewSelector_->setCurrentIndex(i);
}

SectionView MainWindow::View() const {
  const int i = viewSelector_->currentIndex();
  return i >= 0 && i < static_cast<int>(std::size(kViews)) ? kViews[i] : SectionView::Section;
}

LoadTexts MainWindow::ReadLoadTexts() const {
  return {ToStd(loadBoxes_[0]->text()), ToStd(loadBoxes_[1]->text()), ToStd(loadBoxes_[2]->text()),
          ToStd(loadBoxes_[3]->text())};
}

std::vector<SegmentRow> MainWindow::ReadRows() const {
  std::vector<SegmentRow> rows(static_cast<std::size_t>(segmentTable_->rowCount()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < kColumns; ++c)
      rows[r].cells[static_cast<std::size_t>(c)] = SegmentCell(c, static_cast<int>(r) + 1);
  return rows;
}

SectionFile MainWindow::ShownTable() const {
  std::vector<SegmentRow> rows = ReadRows();
  rows.resize(static_cast<std::size_t>(segmentCountBox_->value()));
  return {ToStd(segmentCountBox_->cleanText()), std::move(rows), ReadLoadTexts()};
}

void MainWindow::WriteTable(const SectionFile& table) {
  segmentCountBox_->setValue(CountValue(table.countText));
  {
    // One fit of each column after the whole table, not one per cell.
    const QSignalBlocker quiet(segmentTable_);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
      for (int c = 0; c < kColumns; ++c)
        SetSegmentCell(c, static_cast<int>(r) + 1,
                       table.rows[r].cells[static_cast<std::size_t>(c)]);
  }
  for (int c = 0; c < kColumns; ++c) FitColumn(segmentTable_, c, kSegmentColumnWidth);
  const std::array<const std::string*, 4> loads = {&table.loads.vy, &table.loads.coordY,
                                                   &table.loads.vx, &table.loads.coordX};
  for (std::size_t i = 0; i < loads.size(); ++i) loadBoxes_[i]->setText(ToQ(*loads[i]));
}

void MainWindow::ShowResults(const SectionResults& results) {
  resmat::WriteResults(SectionTexts(results), resultBoxes_);
  const ShownScales scales = ScalesOf(results);
  // Only this section's rows: rows left from another section would read as its own.
  const std::size_t rows = results.groupsDone >= kGroupStresses ? results.rows.size() : 0;
  stressTable_->setRowCount(static_cast<int>(rows));
  for (std::size_t r = 0; r < rows; ++r) {
    const auto cells = RowTexts(results.rows[r], scales);
    for (int c = 0; c < kStressColumns; ++c)
      stressTable_->setItem(static_cast<int>(r), c,
                            NewCell(stressTable_, cells[static_cast<std::size_t>(c)]));
  }
  if (rows > 0) SetCaptionHeader(stressTable_, kStressCaptions);
  for (int c = 0; c < kStressColumns; ++c) FitColumn(stressTable_, c, kStressColumnWidth);
  ShowEveryColumn(stressTable_);

  // ω and the maxima belong to the last group: emptied when it was not reached.
  const bool warping = results.groupsDone >= kGroupWarping;
  const std::size_t nodes = warping ? results.omega.size() : 0;
  omegaTable_->setRowCount(static_cast<int>(nodes));
  for (std::size_t r = 0; r < nodes; ++r) {
    const auto cells = OmegaTexts(results.omega[r], scales);
    for (int c = 0; c < kOmegaColumns; ++c)
      omegaTable_->setItem(static_cast<int>(r), c,
                           NewCell(omegaTable_, cells[static_cast<std::size_t>(c)]));
  }
  const std::size_t segments = warping ? results.maxima.size() : 0;
  maximaTable_->setRowCount(static_cast<int>(segments));
  for (std::size_t r = 0; r < segments; ++r) {
    // τ and its place from both loads together: the table the student checks.
    const auto cells = MaximumTexts(static_cast<int>(r) + 1, results.maxima[r], scales);
    const std::array<std::string, kMaximumColumns> shown = {cells[0], cells[5], cells[6]};
    for (int c = 0; c < kMaximumColumns; ++c)
      maximaTable_->setItem(static_cast<int>(r), c,
                            NewCell(maximaTable_, shown[static_cast<std::size_t>(c)]));
  }
  if (warping) {
    SetHeader(omegaTable_, std::array<std::string, kOmegaColumns>{ToStd(tr("Ponto")), "ω"});
    SetHeader(maximaTable_, std::array<std::string, kMaximumColumns>{ToStd(tr("Trecho")), "τmax",
                                                                     ToStd(tr("posição"))});
  }
  for (int c = 0; c < kOmegaColumns; ++c) FitColumn(omegaTable_, c, kStressColumnWidth);
  for (int c = 0; c < kMaximumColumns; ++c) FitColumn(maximaTable_, c, kStressColumnWidth);
  ShowEveryColumn(omegaTable_);
  ShowEveryColumn(maximaTable_);
}

void MainWindow::NewPicture(const std::function<void(resmat::Canvas&)>& draw) {
  picture_.Clear();
  resmat::DrawGuarded(picture_, draw);
  drawingArea_->update();
}

QSize MainWindow::Growth() const { return (size() - minimumSize()).expandedTo(QSize(0, 0)); }

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (hasCalculation_ && !animationTimer_->isActive()) DrawStill();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Results written after "Calcular" can widen the panel once the layout
  // runs, with the window's size unchanged: the still drawing then ends
  // where the panel now starts.
  if (watched == resultsPanel_ && event->type() == QEvent::Move && hasCalculation_ &&
      !animationTimer_->isActive())
    DrawStill();
  return QWidget::eventFilter(watched, event);
}

void MainWindow::DrawStill() {
  // The part of the drawing area beside the results panel, as laid out (the
  // panel keeps its place while hidden); before the first layout, the
  // opening part and what the window grew by.
  const QSize growth = Growth();
  resmat::Size area{kStillArea.width + growth.width(), kStillArea.height + growth.height()};
  const int left = resultsPanel_->geometry().left() - drawingArea_->geometry().left();
  if (left >= kLeftPartWidth && drawingArea_->height() >= kAreaHeight)
    area = {left, drawingArea_->height()};
  const SectionView view = View();
  NewPicture([this, area, view](resmat::Canvas& c) {
    DrawView(c, view, drawnModel_, drawnResults_, area);
  });
}

void MainWindow::ForgetCalculation() {
  hasCalculation_ = false;
  drawnModel_ = {};
  drawnResults_ = {};
  animateButton_->setEnabled(false);
  drawingSaver_->SetAvailable(false);
  viewSelector_->setEnabled(false);
  const std::array<std::string, 2> lines = {
      ToStd(tr("Nenhuma seção calculada.")),
      ToStd(tr("Preencha a tabela e pressione \"Calcular\"."))};
  NewPicture([lines](resmat::Canvas& c) { DrawNoSection(c, lines); });
}

void MainWindow::StopAnimation() {
  animationTimer_->stop();
  forcePicture_->hide();
}

bool MainWindow::onCalculate() {
  return resmat::Guarded(this, [this] {
    StopAnimation();
    resultsPanel_->show();
    SectionModel model;
    SectionResults results;
    try {
      Calculate(ReadLoadTexts(), ReadRows(), segmentCountBox_->value(), model, results);
    } catch (const resmat::Fault&) {
      // The groups finished before the fault stay on view, the others are
      // emptied, and no earlier section is drawn beside them.
      ShowResults(results);
      ForgetCalculation();
      throw;
    }
    ShowResults(results);
    hasCalculation_ = true;
    drawnModel_ = std::move(model);
    drawnResults_ = results;
    animateButton_->setEnabled(true);
    viewSelector_->setEnabled(true);
    drawingSaver_->SetAvailable(true);
    inputPanel_->hide();
    DrawStill();
  });
}

void MainWindow::ShowAnimationFrame() {
  // The force grows with the room as the section does.
  const resmat::Rect force = animation_.ForceBox();
  forcePicture_->setGeometry(force.left, force.top, force.Width(), force.Height());
  NewPicture([this](resmat::Canvas& c) { animation_.Draw(c); });
}

bool MainWindow::onAnimate() {
  if (!hasCalculation_) return false;
  return resmat::Guarded(this, [this] {
    // A click while a phase runs starts over.
    StopAnimation();
    // The animation uses the whole area: no panel hides any of it.
    inputPanel_->hide();
    resultsPanel_->hide();
    forcePicture_->show();
    // The room is the area as laid out, which the button row and the results
    // panel make larger than the drawing's opening size.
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
  if (!drawn || animation_.Phase() == AnimationPhase::Idle) animationTimer_->stop();
}

void MainWindow::onReturn() {
  StopAnimation();
  if (hasCalculation_) DrawStill();
  inputPanel_->show();
  resultsPanel_->show();
}

bool MainWindow::onOpenFile() {
  return resmat::Guarded(this, [this] {
    if (fileNameBox_->text().isEmpty()) {
      // The message is modal: nothing can type a name before it closes, so
      // "Abrir" ends here and the table stays as it is.
      fileNameDialog_->ShowCentred();
      return;
    }
    // The whole file is read before anything changes.
    WriteTable(ReadSectionFile(ToStd(fileNameBox_->text())));
  });
}

bool MainWindow::onSaveFile() {
  return resmat::Guarded(this, [this] {
    if (fileNameBox_->text().isEmpty()) {
      fileNameDialog_->ShowCentred();
      return;
    }
    WriteSectionFile(ToStd(fileNameBox_->text()), ShownTable());
  });
}

bool MainWindow::onChooseFile() {
  const std::string chosen = chooseFile_ ? chooseFile_(this, ToStd(fileNameBox_->text()))
                                         : ChooseFileWithDialog(this, ToStd(fileNameBox_->text()));
  if (chosen.empty()) return false;
  fileNameBox_->setText(ToQ(chosen));
  return onOpenFile();
}

}  // namespace thinwall
