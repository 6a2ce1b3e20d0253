#include "thinwall/ui/main_window.h"

#include <QHeaderView>
#include <array>
#include <span>

#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"

namespace thinwall {

using resmat::Look;
using resmat::PlaceButton;
using resmat::PlaceEdit;
using resmat::PlaceLabel;
using resmat::ToQ;
using resmat::ToStd;
namespace colors = resmat::colors;

namespace {

constexpr resmat::Color kInfoBk{255, 255, 225};
constexpr resmat::Color kMenuText{0, 0, 0};
constexpr int kColumns = 12;
constexpr int kStressColumns = 4;

Look Bold(resmat::Color text = colors::WindowText) {
  Look look;
  look.bold = true;
  look.text = text;
  return look;
}

QTableWidget* PlaceGrid(QWidget* parent, const char* name, int x, int y, int w, int h, int columns,
                        int rows, int columnWidth) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(QLatin1String(name));
  grid->setGeometry(x, y, w, h);
  grid->setFont(resmat::UiFont(8));
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->verticalHeader()->setMinimumSectionSize(18);
  grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
  grid->horizontalHeader()->setMinimumSectionSize(columnWidth);
  grid->horizontalHeader()->setFixedHeight(18);
  grid->horizontalHeader()->setFont(resmat::UiFont(8));
  grid->setTabKeyNavigation(true);
  return grid;
}

void SetHeader(QTableWidget* grid, std::span<const std::string> captions) {
  QStringList list;
  for (const std::string& c : captions) list << ToQ(c);
  grid->setHorizontalHeaderLabels(list);
}

QLineEdit* ResultBox(QWidget* panel, const char* name, int x, int y) {
  return PlaceEdit(panel, name, x, y, 60, 21);
}

QLabel* ResultLabel(QWidget* panel, const char* name, const char* caption, int x, int y,
                    int h = 15) {
  QLabel* label = PlaceLabel(panel, name, QString::fromUtf8(caption), x, y,
                             Look{8, true, colors::ActiveCaption, kInfoBk});
  label->resize(label->width(), h);
  return label;
}

}  // namespace

TForm1::TForm1() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("."));
  setFixedSize(635, 429);
  move(292, 149);
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, colors::BtnFace);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, resmat::ToQColor(colors::ActiveCaption));
  setPalette(palette);

  // From the bottom up: the aqua background, the drawing area, the force
  // picture; the two panels cover them all at start.
  Shape1 = resmat::PlacePanel(this, "Shape1", 1, 2, 621, 360, colors::Aqua);
  Shape1->setFrameShape(QFrame::NoFrame);
  Label17 = PlaceLabel(this, "Label17", QStringLiteral("Projeto ResMat"), 424, 400,
                       Look{8, true, colors::Blue, colors::Silver}, 130, 13);
  PaintBox1 = new resmat::FigureBox(this, "PaintBox1", colors::Aqua);
  PaintBox1->setGeometry(1, 2, kAreaWidth, kAreaHeight);
  PaintBox1->SetDrawer([this](resmat::Canvas& c) { resmat::Replay(picture_.Ops(), c); });
  Image3 = new ForcePicture(this, "Image3");
  Image3->move(2, 3);

  Button1 = PlaceButton(this, "Button1", QStringLiteral("Calcular"), 6, 392, 66, 25,
                        resmat::ButtonKind::Plain, Bold());
  Button2 = PlaceButton(this, "Button2", QString::fromUtf8("Animação"), 79, 392, 65, 25,
                        resmat::ButtonKind::Plain, Bold(kMenuText));
  BitBtn1 = PlaceButton(this, "BitBtn1", QStringLiteral("&Retornar"), 155, 392, 76, 25,
                        resmat::ButtonKind::Retry, Bold());
  BitBtn2 = PlaceButton(this, "BitBtn2", QStringLiteral("&Fechar"), 240, 392, 75, 25,
                        resmat::ButtonKind::Close, Bold());

  BuildInputPanel();
  BuildResultsPanel();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTickMilliseconds);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(kTickMilliseconds);

  form2_ = new TForm2(this);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this] { StringGrid1Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

void TForm1::BuildInputPanel() {
  Panel1 = resmat::PlacePanel(this, "Panel1", 1, 1, 313, 377, colors::BtnFace);

  Panel2 = resmat::PlacePanel(Panel1, "Panel2", 0, 0, 161, 129, std::nullopt);
  Image1 = new resmat::FigureBox(Panel2, "Image1", colors::Navy);
  Image1->setGeometry(0, 0, 161, 129);
  Image1->SetDrawer([this](resmat::Canvas& c) { DrawTitlePicture(c, Image1->width(), Image1->height()); });

  Panel4 = resmat::PlacePanel(Panel1, "Panel4", 160, 0, 153, 129, std::nullopt);
  Image2 = new resmat::FigureBox(Panel4, "Image2", colors::White);
  Image2->setGeometry(0, 0, 153, 129);
  Image2->SetDrawer([this](resmat::Canvas& c) { DrawExampleFigure(c, Image2->width(), Image2->height()); });

  GroupBox1 = new QGroupBox(QStringLiteral("GroupBox1"), Panel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(16, 136, 249, 33);
  resmat::SetBackground(GroupBox1, colors::Aqua);
  Label1 = PlaceLabel(GroupBox1, "Label1", QString::fromUtf8("Número de trechos "), 24, 10);
  SpinEdit1 = new QSpinBox(GroupBox1);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setGeometry(184, 8, 41, 22);
  SpinEdit1->setFont(resmat::UiFont(8));
  SpinEdit1->setRange(0, kMaxSegments);

  Label3 = PlaceLabel(Panel1, "Label3", QString::fromUtf8("Geometria da seção"), 80, 176,
                      Look{8, true, colors::Blue, colors::Silver});
  StringGrid1 = PlaceGrid(Panel1, "StringGrid1", 24, 200, 265, 121, kColumns, kMaxSegments, 38);

  PlaceLabel(Panel1, "Label4", QStringLiteral("Vy"), 32, 328);
  Edit1 = PlaceEdit(Panel1, "Edit1", 8, 349, 57, 21);
  PlaceLabel(Panel1, "Label6", QStringLiteral("Coord.  Y"), 88, 328);
  Edit12 = PlaceEdit(Panel1, "Edit12", 88, 349, 57, 21);
  PlaceLabel(Panel1, "Label5", QStringLiteral("Vx"), 184, 328);
  Edit2 = PlaceEdit(Panel1, "Edit2", 168, 349, 57, 21);
  PlaceLabel(Panel1, "Label7", QStringLiteral("Coord. X"), 240, 328);
  Edit13 = PlaceEdit(Panel1, "Edit13", 240, 349, 57, 21);
}

void TForm1::BuildResultsPanel() {
  Panel3 = resmat::PlacePanel(this, "Panel3", 314, -3, 313, 377, colors::BtnFace);
  ResultLabel(Panel3, "Label18", "Resultados", 108, 8, 18);
  ResultLabel(Panel3, "Label21", "YG", 6, 45);
  Edit4 = ResultBox(Panel3, "Edit4", 36, 43);
  ResultLabel(Panel3, "Label20", "XG", 103, 45);
  Edit5 = ResultBox(Panel3, "Edit5", 133, 43);
  ResultLabel(Panel3, "Label19", "Área", 204, 45);
  Edit3 = ResultBox(Panel3, "Edit3", 247, 43);
  ResultLabel(Panel3, "Label22", "Iy", 9, 77);
  Edit6 = ResultBox(Panel3, "Edit6", 36, 75);
  ResultLabel(Panel3, "Label23", "Iz", 111, 77);
  Edit7 = ResultBox(Panel3, "Edit7", 132, 75);
  ResultLabel(Panel3, "Label24", "Iyz", 210, 77);
  Edit8 = ResultBox(Panel3, "Edit8", 246, 75);
  ResultLabel(Panel3, "Label2", "It", 11, 106, 16);
  Edit11 = ResultBox(Panel3, "Edit11", 38, 105);
  ResultLabel(Panel3, "Label9", "imin", 104, 112, 12);
  Edit15 = ResultBox(Panel3, "Edit15", 132, 104);
  ResultLabel(Panel3, "Label8", "Mt", 210, 107, 16);
  Edit14 = ResultBox(Panel3, "Edit14", 247, 105);
  ResultLabel(Panel3, "Label25", "Coord. C.C.  relativas ao C.G.", 53, 138);
  ResultLabel(Panel3, "Label27", "ey", 58, 171);
  Edit10 = ResultBox(Panel3, "Edit10", 85, 168);
  ResultLabel(Panel3, "Label26", "ez", 163, 171);
  Edit9 = ResultBox(Panel3, "Edit9", 189, 168);
  ResultLabel(Panel3, "Label28", "Tensões nos pontos", 34, 209);
  // Every row a calculation of 50 segments writes: 2·50 − 1.
  StringGrid2 = PlaceGrid(Panel3, "StringGrid2", 16, 234, 185, 135, kStressColumns, 0, 40);
  StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Blank until the first calculation.
  SetHeader(StringGrid2, std::array<std::string, kStressColumns>{});
  ResultLabel(Panel3, "Label10", "Arquivo", 231, 212);
  Edit16 = PlaceEdit(Panel3, "Edit16", 221, 234, 84, 21);
  Button3 = PlaceButton(Panel3, "Button3", QStringLiteral("Abrir"), 230, 261, 71, 25,
                        resmat::ButtonKind::Plain, Bold());
}

std::string TForm1::SegmentCell(int col, int row) const {
  const QTableWidgetItem* item = StringGrid1->item(row - 1, col);
  return item ? ToStd(item->text()) : std::string();
}

void TForm1::SetSegmentCell(int col, int row, const std::string& text) {
  if (QTableWidgetItem* item = StringGrid1->item(row - 1, col))
    item->setText(ToQ(text));
  else
    StringGrid1->setItem(row - 1, col, new QTableWidgetItem(ToQ(text)));
}

std::string TForm1::StressCell(int col, int row) const {
  const QTableWidgetItem* item = StringGrid2->item(row - 1, col);
  return item ? ToStd(item->text()) : std::string();
}

int TForm1::StressRowCount() const { return StringGrid2->rowCount(); }

void TForm1::FormActivate() {
  StringGrid1Click();
  WriteTable({ExampleCountText(), ExampleRows(), ExampleLoads()});
}

void TForm1::StringGrid1Click() { SetHeader(StringGrid1, kSegmentCaptions); }

LoadTexts TForm1::ReadLoadTexts() const {
  return {ToStd(Edit1->text()), ToStd(Edit12->text()), ToStd(Edit2->text()),
          ToStd(Edit13->text())};
}

void TForm1::WriteTable(const SectionFile& table) {
  SpinEdit1->setValue(CountValue(table.countText));
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (int c = 0; c < kColumns; ++c)
      SetSegmentCell(c, static_cast<int>(r) + 1, table.rows[r].cells[static_cast<std::size_t>(c)]);
  Edit1->setText(ToQ(table.loads.vy));
  Edit12->setText(ToQ(table.loads.coordY));
  Edit2->setText(ToQ(table.loads.vx));
  Edit13->setText(ToQ(table.loads.coordX));
}

std::vector<SegmentRow> TForm1::ReadRows() const {
  std::vector<SegmentRow> rows(static_cast<std::size_t>(StringGrid1->rowCount()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < kColumns; ++c)
      rows[r].cells[static_cast<std::size_t>(c)] = SegmentCell(c, static_cast<int>(r) + 1);
  return rows;
}

void TForm1::WriteResults(const SectionResults& results) {
  const std::pair<const char*, QLineEdit*> boxes[] = {
      {"area", Edit3}, {"YG", Edit4},  {"XG", Edit5},  {"Iy", Edit6},  {"Iz", Edit7}, {"Iyz", Edit8},
      {"It", Edit11},  {"imin", Edit15}, {"Mt", Edit14}, {"ez", Edit9}, {"ey", Edit10}};
  for (const resmat::ResultText& t : SectionTexts(results))
    for (const auto& [key, box] : boxes)
      if (t.key == key) box->setText(ToQ(t.text));
  if (results.groupsDone < kGroupStresses) return;
  // Only this section's rows: rows left from a larger section would read as its own.
  StringGrid2->setRowCount(static_cast<int>(results.rows.size()));
  for (std::size_t r = 0; r < results.rows.size(); ++r) {
    const auto cells = RowTexts(results.rows[r]);
    for (int c = 0; c < kStressColumns; ++c)
      StringGrid2->setItem(static_cast<int>(r), c,
                           new QTableWidgetItem(ToQ(cells[static_cast<std::size_t>(c)])));
  }
}

void TForm1::NewPicture(const std::function<void(resmat::Canvas&)>& draw) {
  picture_.Clear();
  resmat::DrawGuarded(picture_, draw);
  PaintBox1->update();
}

void TForm1::Button1Click() {
  resmat::Guarded(this, [this] {
    Image3->hide();
    const int n = SpinEdit1->value();
    SectionModel model;
    SectionResults results;
    try {
      Calculate(ReadLoadTexts(), ReadRows(), n, model, results);
    } catch (const resmat::Fault&) {
      WriteResults(results);  // the groups finished before the fault stay on view
      throw;
    }
    WriteResults(results);
    // A running animation would wipe the new drawing at its next tick.
    Timer1->stop();
    Timer2->stop();
    Panel1->hide();
    drawnModel_ = std::move(model);
    drawnResults_ = results;
    NewPicture([this](resmat::Canvas& c) { DrawSection(c, drawnModel_, drawnResults_); });
    SetHeader(StringGrid2, kStressCaptions);
  });
}

void TForm1::ShowAnimation() {
  Image3->move(animation_.ForceLeft(), 3);
  NewPicture([this](resmat::Canvas& c) { animation_.Draw(c); });
}

void TForm1::Button2Click() {
  resmat::Guarded(this, [this] {
    // A click while a phase runs starts over: no timer of the last run stays on.
    Timer1->stop();
    Timer2->stop();
    Panel3->hide();
    Image3->show();
    animation_.Start(drawnModel_, drawnResults_);
    ShowAnimation();
    Timer1->start();
  });
}

void TForm1::Timer1Timer() {
  resmat::Guarded(this, [this] {
    Image3->show();
    animation_.Tick();
    ShowAnimation();
    if (animation_.Phase() != AnimationPhase::MovingRight) {
      Timer1->stop();
      if (animation_.Phase() == AnimationPhase::MovingLeft) Timer2->start();
    }
  });
}

void TForm1::Timer2Timer() {
  resmat::Guarded(this, [this] {
    Image3->show();
    animation_.Tick();
    ShowAnimation();
    if (animation_.Phase() != AnimationPhase::MovingLeft) Timer2->stop();
  });
}

void TForm1::Button3Click() {
  resmat::Guarded(this, [this] {
    if (Edit16->text().isEmpty()) {
      // The message is modal: nothing can type a name before it closes, so
      // "Abrir" ends here and the table stays as it is.
      form2_->ShowCentred();
      return;
    }
    // The whole file is read before anything changes.
    WriteTable(ReadSectionFile(ToStd(Edit16->text())));
  });
}

void TForm1::BitBtn1Click() {
  Panel1->show();
  Panel3->show();
}

void TForm1::BitBtn2Click() { close(); }

}  // namespace thinwall
