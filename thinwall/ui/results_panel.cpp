/*
 * Builds the results frame: property boxes three to a row, a Cw box on its own row beneath them,
 * the two shear-centre boxes centred on a row, the stress table beside the caller's file controls,
 * and the ω and maxima tables below. Declare registers every box and then the three tables with a
 * CalculatorRows under their keys, and keeps a pointer to it. Clear writes through that pointer,
 * so Declare must run first. ShowTables sorts a calculation's result lines by key ("row", "omega",
 * "max") into the three tables, replacing any earlier rows.
 */
#include "thinwall/ui/results_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_table.h"
#include "thinwall/ui/tables.h"

namespace thinwall {

namespace colors = resmat::colors;
using resmat::Look;
using resmat::ToStd;

namespace {

constexpr resmat::Color kInfoBk{255, 255, 225};
const Look kCaptionLook{8, true, colors::ActiveCaption, kInfoBk};
// Column counts of the three tables; each must equal the length of the column list ShowTables
// passes to FillTable for that table and of its tooltip and header arrays, here 4, 2 and 3.
constexpr int kStressColumns = 4;
constexpr int kOmegaColumns = 2;
constexpr int kMaximumColumns = 3;
// Heights of the result tables, about seven rows under the header.
constexpr int kStressTableHeight = 135;
constexpr int kLowerTableHeight = 117;
// Result boxes are at least this many digits wide and grow with their text.
constexpr int kResultDigits = 9;

// A result box, its caption, what it is, and its key in the calculation's
// texts.
struct ResultField {
  // key must match a calculation's result key; box and label are the object names the constructor
  // gives its widgets, and Declare finds the widgets again by those names, so a rename must change
  // both places.
  const char* key;
  const char* caption;
  const char* box;
  const char* label;
  const char* tooltip;
};

// Three a row, as the panel shows them.
constexpr ResultField kPropertyFields[] = {
    {"YG", QT_TRANSLATE_NOOP("thinwall::MainWindow", "YG"), "ygBox", "ygLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Coordenada Y do centro de gravidade (C.G.) da seção.")},
    {"XG", QT_TRANSLATE_NOOP("thinwall::MainWindow", "XG"), "xgBox", "xgLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Coordenada X do centro de gravidade (C.G.) da seção.")},
    {"area", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Área"), "areaBox", "areaLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Área da seção: a soma de espessura vezes comprimento dos trechos.")},
    {"Iy", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Iy"), "iyBox", "iyLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Momento de inércia em torno do eixo horizontal pelo C.G.: ∫(Y − YG)² dA.")},
    {"Iz", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Iz"), "izBox", "izLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Momento de inércia em torno do eixo vertical pelo C.G.: ∫(X − XG)² dA.")},
    {"Iyz", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Iyz"), "iyzBox", "iyzLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Produto de inércia em relação ao C.G.: ∫(X − XG)(Y − YG) dA.")},
    {"It", QT_TRANSLATE_NOOP("thinwall::MainWindow", "It"), "itBox", "itLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Constante de torção: a soma de e³·L/3 dos trechos.")},
    {"imin", QT_TRANSLATE_NOOP("thinwall::MainWindow", "imin"), "iminBox", "iminLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow", "Raio de giração mínimo: √(I2 / Área).")},
    {"Mt", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Mt"), "mtBox", "mtLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Momento de torção das duas cargas em torno do centro de cisalhamento "
                       "(C.C.), em módulo.")},
    {"I1", QT_TRANSLATE_NOOP("thinwall::MainWindow", "I1"), "i1Box", "i1Label",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Momento principal de inércia máximo, em torno do eixo principal 1.")},
    {"I2", QT_TRANSLATE_NOOP("thinwall::MainWindow", "I2"), "i2Box", "i2Label",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Momento principal de inércia mínimo, em torno do eixo principal 2.")},
    {"alfa", QT_TRANSLATE_NOOP("thinwall::MainWindow", "α"), "alphaBox", "alphaLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "Ângulo (graus) do eixo principal 1 a partir do eixo X, no sentido "
                       "anti-horário.")}};
// Kept apart from the other properties so the constructor can give its box a row of its own,
// spanning three grid columns.
constexpr ResultField kWarpingField{
    "Cw", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Cw"), "cwBox", "cwLabel",
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Constante de empenamento: ∫ω² dA, com ω em torno do C.C.")};
// Measured from the C.G. along the centroid's axes as drawn: "y" points
// left, "z" down.
constexpr ResultField kShearCentreFields[] = {
    {"ey", QT_TRANSLATE_NOOP("thinwall::MainWindow", "ey"), "eyBox", "eyLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "ey = YG − Y do C.C.: a distância do C.G. ao centro de cisalhamento ao "
                       "longo do eixo z do desenho (vertical, positivo para baixo).")},
    {"ez", QT_TRANSLATE_NOOP("thinwall::MainWindow", "ez"), "ezBox", "ezLabel",
     QT_TRANSLATE_NOOP("thinwall::MainWindow",
                       "ez = XG − X do C.C.: a distância do C.G. ao centro de cisalhamento ao "
                       "longo do eixo y do desenho (horizontal, positivo para a esquerda).")}};

// One tooltip per stress-table column, in column order; there must stay kStressColumns of them.
constexpr const char* kStressTooltips[] = {
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Número do nó."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Tensão de cisalhamento no nó devida à carga horizontal Vy, em módulo."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Tensão de cisalhamento no nó devida à carga vertical Vx, em módulo."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Tensão de cisalhamento de torção no nó: Mt·e/It, em módulo."),
};
constexpr const char* kOmegaTooltips[] = {
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Número do nó."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Coordenada setorial ω no nó, em torno do C.C., com ∫ω dA = 0."),
};
// Tooltips for the three maxima columns (segment, τmax and position), which ShowTables fills from
// source cells 0, 5 and 6.
constexpr const char* kMaximumTooltips[] = {
    QT_TRANSLATE_NOOP("thinwall::MainWindow", "Número do trecho."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "A maior tensão de cisalhamento |τ| ao longo do trecho, das duas cargas "
                      "juntas (sem a torção)."),
    QT_TRANSLATE_NOOP("thinwall::MainWindow",
                      "Distância do nó inicial, ao longo da linha média, onde τmax é atingida."),
};

// Translates each text at call time under the thinwall::MainWindow context that
// Q_DECLARE_TR_FUNCTIONS gives ResultsPanel, the same context the QT_TRANSLATE_NOOP markers
// register; N comes from the array, so no count is passed.
template <std::size_t N>
std::vector<QString> Tooltips(const char* const (&texts)[N]) {
  std::vector<QString> shown;
  for (const char* text : texts) shown.push_back(ResultsPanel::tr(text));
  return shown;
}

// The table starts with no rows and cannot be edited; its vertical scroll bar is shown even when
// every row fits.
QTableWidget* MakeResultTable(QWidget* parent, const char* name, int columns, int height) {
  auto* table = new QTableWidget(0, columns, parent);
  SetUpTable(table, name, kResultColumnWidth);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setFixedHeight(height);
  // Blank until the first calculation.
  SetHeader(table, std::vector<std::string>(static_cast<std::size_t>(columns)));
  ShowEveryColumn(table);
  return table;
}

// One row a line, its cells those of `columns` (from the line's cells).
void FillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& lines,
               std::initializer_list<std::size_t> columns) {
  // Setting the row count to the number of lines drops every older row, so an empty list leaves an
  // empty table.
  table->setRowCount(static_cast<int>(lines.size()));
  for (std::size_t r = 0; r < lines.size(); ++r) {
    int c = 0;
    // Source cell indices go to consecutive table columns: with {0, 5, 6}, a line's cells 0, 5 and
    // 6 land in columns 0, 1 and 2, and a line with fewer than six cells gets blanks there.
    for (const std::size_t from : columns)
      table->setItem(static_cast<int>(r), c++,
                     NewCell(table, from < lines[r].size() ? lines[r][from] : std::string()));
  }
}

// Each column is fitted through FitColumn with kResultColumnWidth, then every column is shown.
void FitColumns(QTableWidget* table) {
  for (int c = 0; c < table->columnCount(); ++c) FitColumn(table, c, kResultColumnWidth);
  ShowEveryColumn(table);
}

}  // namespace

// row counts from 1 but column from 0: CellText(table, 2, 1) reads item (0, 2). A cell never set,
// or one outside the table, has no item and yields an empty string.
std::string CellText(const QTableWidget* table, int column, int row) {
  const QTableWidgetItem* item = table->item(row - 1, column);
  return item ? ToStd(item->text()) : std::string();
}

ResultsPanel::ResultsPanel(QWidget* parent, QWidget* fileControls, QLabel* notice)
    : QFrame(parent) {
  setObjectName(QStringLiteral("resultsPanel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  resmat::SetBackground(this, colors::BtnFace);
  const auto caption = [this](const char* name, const char* text) {
    return resmat::MakeLabel(this, name, tr(text), kCaptionLook);
  };
  // Only the field's box name is used; each box starts kResultDigits wide.
  const auto box = [this](const ResultField& field) {
    return new resmat::ResultBox(this, field.box, kResultDigits);
  };

  auto* properties = new QGridLayout;
  properties->setHorizontalSpacing(6);
  properties->setVerticalSpacing(10);
  int i = 0;
  for (const ResultField& field : kPropertyFields) {
    // Two grid columns per field, caption then box: the fifth field (i = 4) goes to row 1, with
    // its caption in column 2 and its box in column 3.
    const int row = i / 3, column = 2 * (i % 3);
    properties->addWidget(caption(field.label, field.caption), row, column, Qt::AlignRight);
    properties->addWidget(box(field), row, column + 1);
    ++i;
  }
  {
    // The row after the last property row, rounded up: with twelve fields i is 12 and Cw goes to
    // row 4. With eleven, (11 + 2) / 3 is still 4, below the partly filled row 3.
    const int row = (i + 2) / 3;
    properties->addWidget(caption(kWarpingField.label, kWarpingField.caption), row, 0,
                          Qt::AlignRight);
    // One row high and three grid columns wide, so the box stretches under columns 1 to 3.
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

  stressTable_ = MakeResultTable(this, "stressTable", kStressColumns, kStressTableHeight);
  auto* stresses = new QVBoxLayout;
  stresses->setSpacing(4);
  stresses->addWidget(
      caption("stressLabel", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Tensões nos pontos")), 0,
      Qt::AlignHCenter);
  stresses->addWidget(stressTable_);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(12);
  bottom->addLayout(stresses);
  // Adding the caller's widget to this layout makes the panel its parent; AlignTop keeps it level
  // with the stress caption.
  bottom->addWidget(fileControls, 0, Qt::AlignTop);

  // ω at the nodes and where each segment's shear stress peaks.
  const auto lowerTable = [&](const char* name, int columns, const char* label, const char* text) {
    // Builds a captioned, centred column for one lower table and returns both the table, which is
    // kept as a member, and the layout to place.
    QTableWidget* table = MakeResultTable(this, name, columns, kLowerTableHeight);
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
  auto* lower = new QHBoxLayout;
  lower->setSpacing(12);
  lower->addLayout(omegaColumn);
  lower->addLayout(maximaColumn);
  // The stretch after the two columns holds them to the left.
  lower->addStretch();

  // Passing this installs the layout on the frame; every layout built above ends up under it.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(10);
  column->addWidget(
      caption("resultsLabel", QT_TRANSLATE_NOOP("thinwall::MainWindow", "Resultados")), 0,
      Qt::AlignHCenter);
  column->addWidget(notice, 0, Qt::AlignHCenter);
  column->addLayout(properties);
  column->addWidget(caption("shearCentreLabel",
                            QT_TRANSLATE_NOOP("thinwall::MainWindow",
                                              "C.C. a partir do C.G.: ey no eixo z, ez no eixo y")),
                    0, Qt::AlignHCenter);
  column->addLayout(centre);
  column->addLayout(bottom);
  column->addLayout(lower);
  // Room the window gains stays below the results.
  column->addStretch(1);
}

// Keeps a pointer to rows, which Clear later writes through, so rows must still exist then. Boxes
// are added in this order: the 12 properties, Cw, ey, ez. Tables follow as "row", "omega" and
// "max".
void ResultsPanel::Declare(resmat::CalculatorRows& rows) {
  rows_ = &rows;
  const auto declare = [&](const ResultField& field) {
    // findChild searches by object name; a name that differs from the one the constructor gave
    // yields a null widget here.
    rows.AddResult({field.key, findChild<QLabel*>(QLatin1String(field.label)),
                    findChild<QLineEdit*>(QLatin1String(field.box)), tr(field.tooltip)});
  };
  for (const ResultField& field : kPropertyFields) declare(field);
  declare(kWarpingField);
  for (const ResultField& field : kShearCentreFields) declare(field);
  // The tables under the keys of their rows on the command line.
  rows.AddResultTable({"row", stressTable_, Tooltips(kStressTooltips)});
  rows.AddResultTable({"omega", omegaTable_, Tooltips(kOmegaTooltips)});
  rows.AddResultTable({"max", maximaTable_, Tooltips(kMaximumTooltips)});
}

void ResultsPanel::ShowTables(const resmat::Calculation& calculation) {
  // A table's rows are its key's results, their cells tab-separated, as the
  // command line prints them: the window shows what --calc does.
  std::vector<std::vector<std::string>> stress, omega, maxima;
  // Lines whose key is none of the three table keys, such as the box results, are skipped.
  for (const resmat::ResultText& result : calculation.results) {
    auto* table = result.key == "row"     ? &stress
                  : result.key == "omega" ? &omega
                  : result.key == "max"   ? &maxima
                                          : nullptr;
    if (table) table->push_back(RowCells(result.text));
  }
  // Only this section's rows: rows left from another section would read as its own.
  FillTable(stressTable_, stress, {0, 1, 2, 3});
  // The caption header is set only when there are rows; with none, the previous heading stays.
  if (!stress.empty()) SetCaptionHeader(stressTable_, kStressCaptions);
  FitColumns(stressTable_);

  FillTable(omegaTable_, omega, {0, 1});
  // τ and its place from both loads together: the table the student checks.
  FillTable(maximaTable_, maxima, {0, 5, 6});
  // ω and the maxima belong to the last group: headed once it was reached.
  if (!omega.empty() || !maxima.empty()) {
    SetHeader(omegaTable_, std::array<std::string, kOmegaColumns>{ToStd(tr("Ponto")), "ω"});
    SetHeader(maximaTable_, std::array<std::string, kMaximumColumns>{ToStd(tr("Trecho")), "τmax",
                                                                     ToStd(tr("posição"))});
  }
  FitColumns(omegaTable_);
  FitColumns(maximaTable_);
}

// Requires Declare to have run, since it writes through rows_. It writes an empty result list to
// the declared boxes, and the empty Calculation leaves all three tables without rows.
void ResultsPanel::Clear() {
  resmat::WriteResults({}, rows_->Results());
  ShowTables(resmat::Calculation{});
}

}  // namespace thinwall
