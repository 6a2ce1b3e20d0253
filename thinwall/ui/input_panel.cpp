/*
 * Builds the input side of the main window: two pictures on top, the segment count in a group of
 * its own, the segment table and four load boxes. Shown gathers the section as typed, and Write
 * puts a section file back into the same widgets. Declare registers those widgets with the
 * calculator rows, with their tooltips, and TabOrder gives their keyboard order. kLoadBoxNames,
 * kLoadLabelNames, kLoadTooltips, loadBoxes_ and the load fields all run vy, coordY, vx, coordX,
 * and the code pairs them by index i.
 */
#include "thinwall/ui/input_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/qt/figure_box.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "thinwall/core/pictures.h"
#include "thinwall/ui/tables.h"

namespace thinwall {

namespace colors = resmat::colors;
using resmat::Look;
using resmat::ToQ;
using resmat::ToStd;

namespace {

// One column for each entry of kColumnTooltips; the table is built with this count, and Rows and
// Write copy exactly this many cells per row.
constexpr int kColumns = 12;
// Width in digits given to each load's ResultBox.
constexpr int kLoadDigits = 8;
// Declare looks the labels up again by these object names, so each label needs its own name.
constexpr const char* kLoadBoxNames[] = {"vyBox", "coordYBox", "vxBox", "coordXBox"};
constexpr const char* kLoadLabelNames[] = {"vyLabel", "coordYLabel", "vxLabel", "coordXLabel"};

// What each load is, in the order of LoadTexts.
constexpr const char* kLoadTooltips[] = {
    QT_TRANSLATE_NOOP(
        "thinwall::MainWindow",
        "Força cortante horizontal Vy (na direção X), aplicada na linha Y = Coord. Y."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coordenada Y da linha de ação da força Vy."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Força cortante vertical Vx (na direção Y), aplicada na linha X = Coord. X; "
                      "suas tensões são as Tf(Vz)."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coordenada X da linha de ação da força Vx."),
};

// What each column of the segment table holds, in the order of its columns.
constexpr const char* kColumnTooltips[] = {
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Número do trecho: o seu lugar na seção, de 1 até o número de trechos."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Número do nó onde o trecho começa; trechos ligados têm o mesmo número no "
                      "nó comum."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Número do nó onde o trecho termina."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coordenada X do início do trecho."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coordenada Y do início do trecho."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coordenada X do fim do trecho."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Coordenada Y do fim do trecho."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "'s' se o nó inicial do trecho é uma borda livre, 'n' se o trecho continua "
                      "o anterior; fica no arquivo, e o cálculo acha as ligações pelos números "
                      "dos nós."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Coordenada X do centro do arco (qualquer número num trecho reto)."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Coordenada Y do centro do arco (qualquer número num trecho reto)."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Tipo do trecho: 'c' arco de circunferência em torno de (Xo, Yo), 'r' reta."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Espessura da parede do trecho."),
};

}  // namespace

InputPanel::InputPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("inputPanel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  resmat::SetBackground(this, colors::BtnFace);

  auto* title = new resmat::FigureBox(this, "titlePicture", colors::Navy);
  title->setFixedSize(161, 129);
  title->SetDrawer(
      [title](resmat::Canvas& c) { DrawTitlePicture(c, title->width(), title->height()); });
  auto* example = new resmat::FigureBox(this, "exampleFigure", colors::White);
  example->setFixedSize(153, 129);
  example->SetDrawer(
      [example](resmat::Canvas& c) { DrawExampleFigure(c, example->width(), example->height()); });

  // The count of segments, in an aqua frame of its own.
  auto* countGroup = new QGroupBox(this);
  countGroup->setObjectName(QStringLiteral("segmentCountGroup"));
  resmat::SetBackground(countGroup, colors::Aqua);
  QLabel* countLabel = resmat::MakeLabel(countGroup, "segmentCountLabel", tr("Número de trechos "));
  countBox_ = new QSpinBox(countGroup);
  countBox_->setObjectName(QStringLiteral("segmentCountBox"));
  countBox_->setFont(resmat::UiFont(8));
  // The count's top, kMaxSegments, is also the row count the table is built with below.
  countBox_->setRange(0, kMaxSegments);
  countLabel->setBuddy(countBox_);
  auto* countRow = new QHBoxLayout(countGroup);
  countRow->setContentsMargins(22, 4, 22, 4);
  countRow->addWidget(countLabel);
  countRow->addStretch();
  countRow->addWidget(countBox_);

  QLabel* geometry = resmat::MakeLabel(this, "geometryLabel", tr("Geometria da seção"),
                                       Look{8, true, colors::Blue, colors::Silver});
  table_ = new SegmentTable(this, kMaxSegments, kColumns);

  // The loads: captions over their boxes.
  auto* loads = new QGridLayout;
  loads->setHorizontalSpacing(16);
  loads->setVerticalSpacing(2);
  for (int i = 0; i < 4; ++i) {
    QLabel* label = resmat::MakeLabel(this, kLoadLabelNames[i], ToQ(kLoadCaptions[i]));
    // A long load widens its box, and the panel with it, rather than hide digits.
    loadBoxes_[i] = new resmat::ResultBox(this, kLoadBoxNames[i], kLoadDigits);
    label->setBuddy(loadBoxes_[i]);
    loads->addWidget(label, 0, i, Qt::AlignHCenter);
    loads->addWidget(loadBoxes_[i], 1, i);
  }

  auto* pictures = new QHBoxLayout;
  pictures->setSpacing(0);
  pictures->addWidget(title);
  pictures->addWidget(example);
  pictures->addStretch();

  auto* inner = new QVBoxLayout;
  inner->setContentsMargins(8, 0, 8, 0);
  inner->setSpacing(6);
  auto* countLine = new QHBoxLayout;
  countLine->addSpacing(8);
  countLine->addWidget(countGroup);
  countLine->addSpacing(40);
  countLine->addStretch();
  inner->addLayout(countLine);
  inner->addWidget(geometry, 0, Qt::AlignHCenter);
  // The table takes the room the window gives the panel.
  inner->addWidget(table_, 1);
  inner->addLayout(loads);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 8);
  column->setSpacing(7);
  column->addLayout(pictures);
  column->addLayout(inner, 1);

  SetCaptionHeader(table_, kSegmentCaptions);
  // An edited cell refits only its own column; Write blocks this signal and fits all columns once
  // instead.
  connect(table_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { table_->FitColumn(item->column()); });
}

void InputPanel::Declare(resmat::CalculatorRows& rows) const {
  // The count label is found by the object name it was given in the constructor.
  rows.AddInput({"segments", findChild<QLabel*>(QStringLiteral("segmentCountLabel")), countBox_,
                 tr("Número de trechos da seção: as linhas da tabela que o cálculo lê.")});
  std::vector<QString> columns;
  for (const char* tip : kColumnTooltips) columns.push_back(tr(tip));
  // The lambda reads the count when it is called, so the rows the table declares follow the count
  // as it changes.
  rows.AddInputTable({kSegmentTableKey, table_, columns, [this] { return countBox_->value(); }});
  // The label name, key and tooltip of index i belong to the same load as loadBoxes_[i].
  for (std::size_t i = 0; i < loadBoxes_.size(); ++i)
    rows.AddInput({kLoadKeys[i], findChild<QLabel*>(QLatin1String(kLoadLabelNames[i])),
                   loadBoxes_[i], tr(kLoadTooltips[i])});
}

LoadTexts InputPanel::Loads() const {
  // Fields in LoadTexts order: vy, coordY, vx, coordX.
  return {ToStd(loadBoxes_[0]->text()), ToStd(loadBoxes_[1]->text()), ToStd(loadBoxes_[2]->text()),
          ToStd(loadBoxes_[3]->text())};
}

std::vector<SegmentRow> InputPanel::Rows() const {
  // Every table row is read, not only the counted ones; Cell takes the column first and a 1-based
  // row, so vector entry r is table row r + 1.
  std::vector<SegmentRow> rows(static_cast<std::size_t>(table_->rowCount()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < kColumns; ++c)
      rows[r].cells[static_cast<std::size_t>(c)] = table_->Cell(c, static_cast<int>(r) + 1);
  return rows;
}

SectionFile InputPanel::Shown() const {
  std::vector<SegmentRow> rows = Rows();
  // Cut to the count, so a count of 3 keeps only the first three table rows.
  rows.resize(static_cast<std::size_t>(countBox_->value()));
  // cleanText keeps the count as text, without any spin box prefix or suffix.
  return {ToStd(countBox_->cleanText()), std::move(rows), Loads()};
}

void InputPanel::Write(const SectionFile& table) {
  // QSpinBox clamps a value outside 0 to kMaxSegments to the nearest end of that range.
  countBox_->setValue(CountValue(table.countText));
  {
    // One fit of each column after the whole table, not one per cell.
    const QSignalBlocker quiet(table_);
    // Only the rows the file has are written; any table rows beyond them keep what they held
    // before.
    for (std::size_t r = 0; r < table.rows.size(); ++r)
      for (int c = 0; c < kColumns; ++c)
        table_->SetCell(c, static_cast<int>(r) + 1,
                        table.rows[r].cells[static_cast<std::size_t>(c)]);
  }
  table_->FitColumns();
  // Pointers in the same order as loadBoxes_, so index i fills the box of the same load.
  const std::array<const std::string*, 4> loads = {&table.loads.vy, &table.loads.coordY,
                                                   &table.loads.vx, &table.loads.coordX};
  for (std::size_t i = 0; i < loads.size(); ++i) loadBoxes_[i]->setText(ToQ(*loads[i]));
}

std::vector<QWidget*> InputPanel::TabOrder() const {
  // Tab moves from the count to the table, then through the loads from left to right.
  return {countBox_, table_, loadBoxes_[0], loadBoxes_[1], loadBoxes_[2], loadBoxes_[3]};
}

}  // namespace thinwall
