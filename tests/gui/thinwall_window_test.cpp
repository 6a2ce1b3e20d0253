// The main window driven as a user would: the example, a file opened with
// "Abrir", bad cells and boxes, the "Arquivo" message, the animation and
// "&Retornar", texts shown whole, and the pictures of the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "common/core/report.h"
#include "common/qt/program.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"
#include "common/qt/working_window.h"
#include "tests/common/xml_check.h"
#include "tests/gui/gui_support.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/palette.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"
#include "thinwall/ui/main_window.h"
#include "thinwall/ui/program.h"

namespace thinwall {
namespace {

using resmat::OpKind;
using resmat::testing::Click;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::Settle;
using resmat::testing::Text;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;

// A file in the working folder, removed at the end of the test.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& content)
      : path_("thinwall_gui_" + std::to_string(getpid()) + "_" + name) {
    std::ofstream(path_, std::ios::binary) << content;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The channel (10, 20)→(0, 20)→(0, 0)→(10, 0), unit loads at (0, 0).
const char* kChannelFile =
    "3\n1\n2\n3\n1\n2\n3\n2\n3\n4\n10\n0\n0\n20\n20\n0\n0\n0\n10\n20\n0\n0\n"
    "s\nn\nn\n0\n0\n0\n0\n0\n0\nr\nr\nr\n1\n1\n1\n1\n0\n1\n0\n";

std::string ExampleFile() {
  return FormatSectionFile({ExampleCountText(), ExampleRows(), {"1", "10", "1", "10"}});
}

// Fifty walls zigzagging up a 10 000 wide band, with forces of 10⁹ far from
// the section: results of up to 19 digits before the point, a stress table of
// 99 rows of 10-digit stresses.
SectionFile LargeSection() {
  SectionFile file{"50", {}, {"1000000000", "-1000000000", "1000000000", "1000000000"}};
  for (int k = 1; k <= 50; ++k) {
    const auto text = [](long long v) { return std::to_string(v); };
    const bool odd = k % 2 == 1;
    file.rows.push_back(SegmentRow{{text(k), text(k), text(k + 1), text(odd ? 0 : 10000),
                                    text(1000LL * k), text(odd ? 10000 : 0), text(1000LL * (k + 1)),
                                    k == 1 ? "s" : "n", "0", "0", "r", "10"}});
  }
  return file;
}

const std::vector<std::string> kExampleRow1 = {"1", "0.000", "0.000", "0.261"};

class ThinwallWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    Settle();
  }
  void TearDown() override { Timer()->stop(); }

  QWidget* Panel(const char* name) { return Find<QWidget>(&window, name); }
  QTimer* Timer() { return window.findChild<QTimer*>(QStringLiteral("animationTimer")); }
  QSpinBox* Count() { return Find<QSpinBox>(&window, "segmentCountBox"); }
  QWidget* Force() { return Find<QWidget>(&window, "forcePicture"); }
  QPushButton* Button(const char* name) { return Find<QPushButton>(&window, name); }
  std::string Cell(int col, int row) const { return window.SegmentCell(col, row); }
  std::vector<std::string> StressRow(int row) const {
    return {window.StressCell(0, row), window.StressCell(1, row), window.StressCell(2, row),
            window.StressCell(3, row)};
  }
  std::string Header(const char* table, int col) {
    const QTableWidgetItem* item = Find<QTableWidget>(&window, table)->horizontalHeaderItem(col);
    return item ? item->text().toStdString() : std::string();
  }
  // The drawing area as its paint event shows it.
  QImage Shown() {
    auto* area = Find<resmat::FigureBox>(&window, "drawingArea");
    area->repaint();
    return area->grab().toImage();
  }
  bool ShowsNoSection() const {
    return window.Picture().Texts("Nenhuma seção calculada.").size() == 1;
  }
  void LoadExample() {
    const TempFile example("example_again.txt", ExampleFile());
    Open(example.Path());
  }
  void Open(const std::string& path) {
    Type(&window, "fileNameBox", path);
    Click(&window, "openButton");
  }
  void TypeRow(int row, const std::vector<std::string>& cells) {
    for (int c = 0; c < 12; ++c) window.SetSegmentCell(c, row, cells[static_cast<std::size_t>(c)]);
  }
  // Every result box and stress row empty: nothing of an earlier section.
  void ExpectNoShearCentreOrStresses() {
    for (const char* box : {"mtBox", "ezBox", "eyBox", "i1Box", "i2Box", "alphaBox", "cwBox"})
      EXPECT_EQ(Text(&window, box), "") << box;
    EXPECT_EQ(window.StressRowCount(), 0);
    EXPECT_EQ(window.OmegaRowCount(), 0);
    EXPECT_EQ(window.MaximumRowCount(), 0);
  }
  int PolygonsFilledWith(resmat::Color colour) const {
    int n = 0;
    for (const resmat::DrawOp& op : window.Picture().OfKind(OpKind::Polygon))
      n += op.state.brushColor == colour;
    return n;
  }

  MainWindow window;
};

TEST_F(ThinwallWindow, StartsWithTheExampleBothPanelsAndNoResults) {
  EXPECT_EQ(window.windowTitle().toStdString(), "Seções de paredes delgadas");
  EXPECT_EQ(Find<QGroupBox>(&window, "segmentCountGroup")->title().toStdString(), "");
  EXPECT_EQ(Count()->value(), 2);
  EXPECT_EQ(Count()->maximum(), 50);
  EXPECT_EQ(Count()->minimum(), 0);
  EXPECT_EQ(Find<QTableWidget>(&window, "segmentTable")->rowCount(), 50);
  EXPECT_EQ(Header("segmentTable", 0), "Trecho");
  EXPECT_EQ(Header("segmentTable", 1), "início");
  EXPECT_EQ(Header("segmentTable", 11), "e");
  const std::vector<std::string> row2 = {"2",  "2", "3", "10", "10", "0",
                                         "20", "n", "0", "10", "c",  "1"};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Cell(c, 2), row2[static_cast<std::size_t>(c)]);
  EXPECT_EQ(Text(&window, "vyBox"), "1");
  EXPECT_EQ(Text(&window, "coordYBox"), "10");
  EXPECT_EQ(Text(&window, "vxBox"), "1");
  EXPECT_EQ(Text(&window, "coordXBox"), "10");
  EXPECT_TRUE(Panel("inputPanel")->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_EQ(Timer()->interval(), 1000);
  EXPECT_EQ(Header("stressTable", 0), "");  // blank before the first calculation
  EXPECT_EQ(Text(&window, "areaBox"), "");
  // Beneath the panels, the drawing area says that nothing is calculated yet.
  EXPECT_TRUE(ShowsNoSection());
  EXPECT_FALSE(window.HasCalculation());
}

// The drawing's extent, in pixels, from what the picture drew.
QSize DrawnExtent(const resmat::RecordingCanvas& picture) {
  resmat::Point topLeft, bottomRight;
  if (!picture.Bounds(topLeft, bottomRight)) return {};
  return {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

TEST_F(ThinwallWindow, ALargerWindowDrawsALargerSection) {
  Click(&window, "calculateButton");
  Settle();
  const QSize opening = DrawnExtent(window.Picture());
  const QSize openingWindow = window.size();
  window.resize(openingWindow + QSize(400, 300));
  Settle();
  const QSize larger = DrawnExtent(window.Picture());
  EXPECT_GT(larger.height(), opening.height() + 200);
  EXPECT_GT(larger.width(), opening.width());
  // Back at the opening size, the opening drawing.
  window.resize(openingWindow);
  Settle();
  EXPECT_EQ(DrawnExtent(window.Picture()), opening);
}

TEST_F(ThinwallWindow, CalcularOnTheExampleShowsResultsAndDrawsTheSection) {
  Click(&window, "calculateButton");
  EXPECT_EQ(Text(&window, "areaBox"), "31.416");
  EXPECT_EQ(Text(&window, "ygBox"), "10.000");
  EXPECT_EQ(Text(&window, "xgBox"), "6.366");
  EXPECT_EQ(Text(&window, "iyBox"), "1570.796");
  EXPECT_EQ(Text(&window, "izBox"), "297.557");
  EXPECT_EQ(Text(&window, "iyzBox"), "0.000");
  EXPECT_EQ(Text(&window, "itBox"), "10.472");
  EXPECT_EQ(Text(&window, "iminBox"), "3.078");
  EXPECT_EQ(Text(&window, "mtBox"), "2.732");
  EXPECT_EQ(Text(&window, "ezBox"), "-6.366");
  EXPECT_EQ(Text(&window, "eyBox"), "0.000");
  ASSERT_EQ(window.StressRowCount(), 3);
  EXPECT_EQ(StressRow(1), kExampleRow1);
  EXPECT_EQ(StressRow(2), (std::vector<std::string>{"2", "0.000", "0.064", "0.261"}));
  EXPECT_EQ(Header("stressTable", 0), "Ponto");
  EXPECT_EQ(Header("stressTable", 3), "T(tor)");

  EXPECT_FALSE(Panel("inputPanel")->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
  EXPECT_FALSE(Force()->isVisible());
  EXPECT_TRUE(Button("animateButton")->isEnabled());
  // The picture: three numbered nodes, the centroid and the shear centre.
  EXPECT_EQ(window.Picture().OfKind(OpKind::FillRect).size(), 3u);
  EXPECT_EQ(window.Picture().Texts("C.G.").size(), 1u);
  EXPECT_EQ(window.Picture().Texts("C.C.").size(), 1u);
  EXPECT_FALSE(ShowsNoSection());

  // The paint event shows it, and shows it again after a repaint: node 2's
  // mark, where the section fitted to the part beside the results puts it, is
  // black both times.
  const SectionCalculation example = Calculate(ExampleLoads(), ExampleRows(), 2);
  const SectionModel& model = example.model;
  const SectionResults& results = example.section;
  const QWidget* drawing = Find<QWidget>(&window, "drawingArea");
  const resmat::Size part{Panel("resultsPanel")->x() - drawing->x(), drawing->height()};
  const resmat::Point node2 = StillFrame(model, results, part).ToPixel(10, 10);
  for (int paint = 0; paint < 2; ++paint) {
    const QImage shown = Shown();
    EXPECT_EQ(shown.pixelColor(node2.x, node2.y), QColor(0, 0, 0)) << "paint " << paint;
    EXPECT_EQ(shown.pixelColor(600, 20), QColor(0, 255, 255));
  }
  EXPECT_EQ(Find<resmat::FigureBox>(&window, "drawingArea")->LastFault(), "");
  // The whole left part of the drawing is in view: the results panel starts
  // beyond it.
  EXPECT_GE(Panel("resultsPanel")->x(),
            Find<QWidget>(&window, "drawingArea")->x() + kLeftPartWidth);

  // Twice gives the same table.
  Click(&window, "returnButton");
  Click(&window, "calculateButton");
  EXPECT_EQ(window.StressRowCount(), 3);
  EXPECT_EQ(StressRow(2), (std::vector<std::string>{"2", "0.000", "0.064", "0.261"}));
}

// A text that does not convert stops the calculation with a message naming
// its cell or box, which takes the focus to be corrected; no group was
// reached, so every result is emptied and no section is drawn.
struct BadInput {
  const char* name;
  int col, row;     // a table cell, or col -1 for a load box
  const char* box;  // the load box
  const char* text;
  const char* message;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class ThinwallBadInput : public ThinwallWindow, public ::testing::WithParamInterface<BadInput> {};

TEST_P(ThinwallBadInput, StopsWithAMessageThatNamesTheCellAndEmptiesTheResults) {
  const BadInput& tc = GetParam();
  Click(&window, "calculateButton");
  Click(&window, "returnButton");
  if (tc.col >= 0)
    window.SetSegmentCell(tc.col, tc.row, tc.text);
  else
    Type(&window, tc.box, tc.text);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Where a click on "Calcular" leaves the focus.
  Button("calculateButton")->setFocus();
  FaultRecorder faults;
  Click(&window, "calculateButton");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_EQ(faults.messages[0], tc.message);
  if (tc.col >= 0) {
    auto* table = Find<QTableWidget>(&window, "segmentTable");
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentRow(), tc.row - 1);
    EXPECT_EQ(table->currentColumn(), tc.col);
  } else {
    auto* box = Find<QLineEdit>(&window, tc.box);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), box->text());  // typed over at once
  }
  for (const char* box : {"areaBox", "iyBox", "iminBox"}) EXPECT_EQ(Text(&window, box), "") << box;
  ExpectNoShearCentreOrStresses();
  EXPECT_TRUE(Panel("inputPanel")->isVisible());  // the table stays in view, to be corrected
  EXPECT_TRUE(ShowsNoSection());
  EXPECT_FALSE(Button("animateButton")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ThinwallBadInput,
    ::testing::Values(
        BadInput{"xi", 3, 1, nullptr, "abc",
                 "Linha 1 da tabela, coluna Xi: 'abc' não é um número válido."},
        BadInput{"empty_e", 11, 2, nullptr, "",
                 "Linha 2 da tabela, coluna e: '' não é um número válido."},
        BadInput{"fim", 2, 2, nullptr, "3.5",
                 "Linha 2 da tabela, coluna fim: '3.5' não é um número inteiro válido."},
        BadInput{"tipo", 10, 2, nullptr, "x",
                 "Linha 2 da tabela, coluna tipo: 'x' não é 'c' (arco) nem 'r' (reta)."},
        BadInput{"vy", -1, 0, "vyBox", "abc", "Vy: 'abc' não é um número válido."},
        BadInput{"coord_y", -1, 0, "coordYBox", "", "Coord. Y: '' não é um número válido."},
        BadInput{"coord_x", -1, 0, "coordXBox", "1O", "Coord. X: '1O' não é um número válido."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThinwallWindow, AFaultAfterThePropertiesEmptiesTheLaterGroupsAndTheDrawing) {
  Click(&window, "calculateButton");
  ASSERT_EQ(Text(&window, "ezBox"), "-6.366");
  Click(&window, "returnButton");
  // One straight strip: its properties, then no shear centre.
  Count()->setValue(1);
  TypeRow(1, {"1", "1", "2", "0", "0", "10", "0", "s", "0", "0", "r", "1"});
  FaultRecorder faults;
  Click(&window, "calculateButton");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_EQ(Text(&window, "areaBox"), "10.000");  // the strip's own properties
  EXPECT_EQ(Text(&window, "izBox"), "83.333");
  ExpectNoShearCentreOrStresses();  // none of the example's
  EXPECT_TRUE(ShowsNoSection());
  EXPECT_FALSE(window.HasCalculation());
  EXPECT_FALSE(Button("animateButton")->isEnabled());
}

TEST_F(ThinwallWindow, AFaultDuringTheAnimationEndsItAndLeavesNoSectionToAnimate) {
  Click(&window, "calculateButton");
  Click(&window, "animateButton");
  ASSERT_TRUE(Timer()->isActive());
  Type(&window, "vyBox", "x");
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  FaultRecorder faults;
  Click(&window, "calculateButton");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_FALSE(Force()->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
  EXPECT_TRUE(ShowsNoSection());
  // The panels the animation hid are back, and the bad box has the focus.
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(&window, "vyBox"));
}

TEST_F(ThinwallWindow, AnimacaoIsDisabledUntilACalculationExists) {
  EXPECT_FALSE(Button("animateButton")->isEnabled());
  // Even when asked directly, nothing starts and no panel is hidden.
  EXPECT_FALSE(window.onAnimate());
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_FALSE(Force()->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
  Click(&window, "calculateButton");
  EXPECT_TRUE(Button("animateButton")->isEnabled());
}

// An edit after "Calcular" marks the figures old at once: the drawing area
// says so instead of drawing the section, nothing animates it, and the
// view and "Salvar figura…" wait; "Calcular" draws the edited section.
TEST_F(ThinwallWindow, AnEditReplacesTheFiguresByTheNoticeUntilCalcular) {
  auto* area = Find<resmat::FigureBox>(&window, "drawingArea");
  Click(&window, "calculateButton");
  const std::vector<resmat::DrawOp> still = window.Picture().Ops();
  EXPECT_EQ(area->Notice(), "");
  Click(&window, "returnButton");
  // The second arc made a straight wall, typed but not calculated.
  window.SetSegmentCell(10, 2, "r");
  EXPECT_EQ(area->Notice(), resmat::CalculatorRows::OldResultsText());
  EXPECT_FALSE(Button("animateButton")->isEnabled());
  EXPECT_FALSE(Find<QComboBox>(&window, "viewSelector")->isEnabled());
  EXPECT_FALSE(Button("saveFigureButton")->isEnabled());
  EXPECT_FALSE(window.onAnimate());
  EXPECT_FALSE(Timer()->isActive());
  // Painted, the area shows the notice alone: no line of the section.
  const QImage shown = Shown();
  int dark = 0, olive = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      dark += c.lightness() < 60;
      olive += c == resmat::ToQColor(palette::kWall);
    }
  EXPECT_GT(dark, 50);
  EXPECT_EQ(olive, 0);

  Click(&window, "calculateButton");
  EXPECT_EQ(area->Notice(), "");
  EXPECT_TRUE(Button("animateButton")->isEnabled());
  EXPECT_TRUE(Button("saveFigureButton")->isEnabled());
  EXPECT_LT(window.Picture().Ops().size(), still.size());
}

TEST_F(ThinwallWindow, AbrirLoadsAFileThatCalcularComputes) {
  const TempFile file("channel.txt", kChannelFile);
  Open(file.Path());
  EXPECT_EQ(Count()->value(), 3);
  EXPECT_EQ(Cell(3, 1), "10");
  EXPECT_EQ(Cell(4, 1), "20");
  EXPECT_EQ(Cell(10, 3), "r");
  EXPECT_EQ(Text(&window, "coordXBox"), "0");
  EXPECT_EQ(Text(&window, "coordYBox"), "0");
  Click(&window, "calculateButton");
  // The channel's closed form e = 3b²/(h + 6b) = 3.75 beyond the web.
  EXPECT_EQ(Text(&window, "ezBox"), "6.250");
  EXPECT_EQ(Text(&window, "mtBox"), "13.750");
  EXPECT_EQ(window.StressRowCount(), 5);
  EXPECT_EQ(window.Picture().OfKind(OpKind::FillRect).size(), 4u);
  // A second, smaller section leaves none of the channel's rows behind.
  const TempFile example("example.txt", ExampleFile());
  Open(example.Path());
  Click(&window, "calculateButton");
  EXPECT_EQ(window.StressRowCount(), 3);
  EXPECT_EQ(StressRow(1), kExampleRow1);
}

// A table filled at once by "Abrir" belongs to no result: the results are
// emptied, not marked old, and the copy gives the file's section.
TEST_F(ThinwallWindow, AbrirEmptiesTheResultsInsteadOfMarkingThem) {
  const TempFile file("abrir.txt", kChannelFile);
  for (const bool edited : {false, true}) {
    Click(&window, "calculateButton");
    Click(&window, "returnButton");
    if (edited) Type(&window, "vyBox", "3");
    EXPECT_EQ(window.Rows()->Old(), edited);
    Open(file.Path());
    EXPECT_FALSE(window.Rows()->HasResults());
    EXPECT_FALSE(window.Rows()->Old());
    EXPECT_FALSE(Find<QLabel>(&window, "oldResultsNotice")->isVisible());
    EXPECT_EQ(Find<resmat::FigureBox>(&window, "drawingArea")->Notice(), "");
    for (const char* box : {"areaBox", "iyBox", "iminBox"}) EXPECT_EQ(Text(&window, box), "");
    ExpectNoShearCentreOrStresses();
    EXPECT_TRUE(ShowsNoSection());
    EXPECT_TRUE(Panel("inputPanel")->isVisible());
    EXPECT_FALSE(Button("animateButton")->isEnabled());
    resmat::testing::ResetClipboard();
    Click(&window, "copyResultsButton");
    const std::vector<resmat::testing::CopiedRow> rows = resmat::testing::ClipboardRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].value, "3");  // the channel's three segments
    // The example again for the next round.
    LoadExample();
  }
}

// Enter in the file's name opens it; in the table it ends the cell's
// editing and moves one row down, and calculates nothing.
TEST_F(ThinwallWindow, EnterOpensTheNamedFileAndMovesDownTheTable) {
  const TempFile file("enter.txt", kChannelFile);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* name = Find<QLineEdit>(&window, "fileNameBox");
  Type(&window, "fileNameBox", file.Path());
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(Count()->value(), 3);
  EXPECT_EQ(Cell(3, 1), "10");

  auto* table = Find<QTableWidget>(&window, "segmentTable");
  table->setFocus();
  table->setCurrentCell(0, 3);
  table->editItem(table->item(0, 3));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, table);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "7.5");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_EQ(Cell(3, 1), "7.5");
  EXPECT_EQ(table->currentRow(), 1);
  EXPECT_EQ(table->currentColumn(), 3);
  EXPECT_EQ(QApplication::focusWidget(), table);  // the editor is closed
  // Not editing: Enter moves down as well.
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(table->currentRow(), 2);
  EXPECT_EQ(Text(&window, "areaBox"), "");
}

// Whatever shows, the panels and the drawing never overlap; a larger window
// gives the segment table the room for all its columns and more rows.
TEST_F(ThinwallWindow, NoPanelCoversTheDrawingAndALargerWindowGivesTheTableItsRoom) {
  const auto expectApart = [this](const char* when) {
    const QRect drawing = Panel("drawingArea")->geometry();
    for (const char* panel : {"inputPanel", "resultsPanel"})
      if (Panel(panel)->isVisible())
        EXPECT_FALSE(Panel(panel)->geometry().intersects(drawing)) << panel << " " << when;
    EXPECT_GE(drawing.width(), kLeftPartWidth) << when;
    EXPECT_GE(drawing.height(), kAreaHeight) << when;
  };
  auto* table = Find<QTableWidget>(&window, "segmentTable");
  const auto columnsInView = [table] {
    int shown = 0;
    for (int c = 0; c < table->columnCount(); ++c)
      shown +=
          table->columnViewportPosition(c) + table->columnWidth(c) <= table->viewport()->width();
    return shown;
  };
  expectApart("at the opening size");
  EXPECT_GE(columnsInView(), 6);
  const int height = table->height();
  Click(&window, "calculateButton");
  expectApart("after Calcular");
  Click(&window, "returnButton");
  expectApart("after Retornar");

  window.resize(window.size() + QSize(600, 400));
  Settle();
  expectApart("larger");
  EXPECT_EQ(columnsInView(), 12);
  EXPECT_GE(table->height(), height + 300);
  Click(&window, "animateButton");
  Settle();
  // The animation has the whole width.
  EXPECT_GE(Panel("drawingArea")->width(), window.width() - 10);
}

TEST_F(ThinwallWindow, AbrirWithAMissingOrBadFileChangesNothing) {
  window.SetSegmentCell(3, 1, "7");
  const TempFile badCount("bad_count.txt", "x\n1\n");
  const struct {
    std::string name, message;
  } cases[] = {{"thinwall_no_such_file.txt", "Arquivo não encontrado: thinwall_no_such_file.txt"},
               {badCount.Path(), "Linha 1 do arquivo: 'x' não é um número inteiro válido."}};
  for (const auto& c : cases) {
    FaultRecorder faults;
    Open(c.name);
    ASSERT_EQ(faults.messages.size(), 1u) << c.name;
    EXPECT_EQ(faults.messages[0], c.message);
    EXPECT_EQ(Count()->value(), 2);
    EXPECT_EQ(Cell(3, 1), "7");
    EXPECT_EQ(Text(&window, "vyBox"), "1");
  }
}

TEST_F(ThinwallWindow, AbrirWithoutANameShowsNomeIncorretoAndKeepsTheTable) {
  window.SetSegmentCell(3, 1, "5");
  Count()->setValue(1);
  Type(&window, "vyBox", "3");
  FileNameDialog* message = window.FileNameMessage();
  for (const bool byOk : {true, false}) {
    Click(&window, "openButton");
    Settle();
    ASSERT_TRUE(message->isVisible());
    EXPECT_EQ(message->windowTitle().toStdString(), "Arquivo");
    EXPECT_EQ(Find<QLabel>(message, "messageLabel")->text().toStdString(), "Nome Incorreto");
    EXPECT_EQ(message->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(TextsThatDoNotFit(message).empty());
    if (byOk) {
      QTest::mouseClick(Find<QPushButton>(message, "okButton"), Qt::LeftButton);
    } else {
      // A click on the text does not dismiss it; one on the background does.
      QTest::mouseClick(Find<QLabel>(message, "messageLabel"), Qt::LeftButton);
      EXPECT_TRUE(message->isVisible());
      QTest::mouseClick(message, Qt::LeftButton, {}, QPoint(3, 3));
    }
    Settle();
    EXPECT_FALSE(message->isVisible());
  }
  // What the user typed is still there.
  EXPECT_EQ(Cell(3, 1), "5");
  EXPECT_EQ(Count()->value(), 1);
  EXPECT_EQ(Text(&window, "vyBox"), "3");
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the table and the boxes show after an edit is what the file holds,
// and a fresh window opens it as it was.
TEST_F(ThinwallWindow, SalvarWritesWhatTheTableShowsAfterAnEdit) {
  const TempFile file("salvar.txt", kChannelFile);
  Open(file.Path());
  window.SetSegmentCell(3, 1, "12.5");
  window.SetSegmentCell(10, 3, "c");
  Type(&window, "coordYBox", "-4");
  FaultRecorder faults;
  Click(&window, "saveButton");
  ASSERT_TRUE(faults.messages.empty()) << faults.messages[0];
  const SectionFile saved = ReadSectionFile(file.Path());
  ASSERT_EQ(saved.rows.size(), 3u);
  for (int row = 1; row <= 3; ++row)
    for (int column = 0; column < 12; ++column)
      EXPECT_EQ(saved.rows[row - 1].cells[column], Cell(column, row)) << row << ", " << column;
  EXPECT_EQ(saved.rows[0].cells[3], "12.5");
  EXPECT_EQ(saved.rows[2].cells[10], "c");
  EXPECT_EQ(saved.loads, (LoadTexts{"1", "-4", "1", "0"}));

  MainWindow again;
  Type(&again, "fileNameBox", file.Path());
  Click(&again, "openButton");
  for (int row = 1; row <= 3; ++row)
    for (int column = 0; column < 12; ++column)
      EXPECT_EQ(again.SegmentCell(column, row), Cell(column, row)) << row << ", " << column;
  EXPECT_EQ(Text(&again, "coordYBox"), "-4");
  EXPECT_EQ(Find<QSpinBox>(&again, "segmentCountBox")->value(), 3);
}

// Fifty rows, most of them beyond the rows on view, come back byte for byte,
// and only the rows the count names are written.
TEST_F(ThinwallWindow, SalvarAfterAbrirGivesTheSameFile) {
  const std::string text = FormatSectionFile(LargeSection());
  const TempFile opened("opened.txt", text);
  const TempFile saved("saved.txt", "");
  Open(opened.Path());
  Type(&window, "fileNameBox", saved.Path());
  Click(&window, "saveButton");
  EXPECT_EQ(Slurp(saved.Path()), text);
  const TempFile channel("channel.txt", kChannelFile);
  Open(channel.Path());
  Count()->setValue(2);
  Type(&window, "fileNameBox", saved.Path());
  Click(&window, "saveButton");
  EXPECT_EQ(ReadSectionFile(saved.Path()).rows.size(), 2u);
}

TEST_F(ThinwallWindow, SalvarWithoutANameShowsNomeIncorreto) {
  Click(&window, "saveButton");
  Settle();
  EXPECT_TRUE(window.FileNameMessage()->isVisible());
  window.FileNameMessage()->close();
  Settle();
  EXPECT_EQ(Cell(3, 2), "10");
}

// A name whose folder is a file cannot be written: the message names it and
// the file stays as it was.
TEST_F(ThinwallWindow, SalvarWhereNothingCanBeWrittenChangesNothing) {
  const TempFile old("old.txt", kChannelFile);
  const std::string beneath = old.Path() + "/section.txt";
  for (const std::string& name : {beneath, std::string(".")}) {
    FaultRecorder faults;
    Type(&window, "fileNameBox", name);
    Click(&window, "saveButton");
    ASSERT_EQ(faults.messages.size(), 1u) << name;
    EXPECT_EQ(faults.messages[0], name == "." ? "\".\" é uma pasta, não um arquivo."
                                              : "Não foi possível gravar o arquivo \"" + beneath +
                                                    "\": a pasta não existe.");
  }
  EXPECT_EQ(Slurp(old.Path()), kChannelFile);
}

// "…" asks for a file starting from the typed name and opens the chosen one
// as "Abrir" does; a cancelled choice changes nothing.
TEST_F(ThinwallWindow, TheChooserOpensTheChosenFile) {
  const TempFile file("chosen.txt", kChannelFile);
  std::vector<std::string> asked;
  std::string answer;
  window.SetFileChooser([&](QWidget* parent, const std::string& current) {
    EXPECT_EQ(parent, &window);
    asked.push_back(current);
    return answer;
  });
  Type(&window, "fileNameBox", "typed.txt");
  Click(&window, "chooseFileButton");
  EXPECT_EQ(Text(&window, "fileNameBox"), "typed.txt");
  EXPECT_EQ(Count()->value(), 2);

  answer = file.Path();
  Click(&window, "chooseFileButton");
  EXPECT_EQ(asked, (std::vector<std::string>{"typed.txt", "typed.txt"}));
  EXPECT_EQ(Text(&window, "fileNameBox"), file.Path());
  EXPECT_EQ(Count()->value(), 3);
  EXPECT_EQ(Cell(3, 1), "10");
  EXPECT_EQ(Cell(10, 3), "r");

  // A file gone by the time it is opened gets the message of "Abrir".
  answer = "thinwall_no_such_file.txt";
  FaultRecorder faults;
  Click(&window, "chooseFileButton");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_EQ(faults.messages[0], "Arquivo não encontrado: thinwall_no_such_file.txt");
  EXPECT_EQ(Count()->value(), 3);
}

// "Copiar resultados": the file's name, the section and the loads, every
// result box by the key --calc prints it under and with its text there, and
// every cell of the three tables, each key once.
TEST_F(ThinwallWindow, CopiarResultadosCopiesTheSectionAndEveryResult) {
  using resmat::testing::ClipboardRows;
  using resmat::testing::CopiedRow;
  const TempFile file("copy.txt", kChannelFile);
  Open(file.Path());
  Click(&window, "calculateButton");
  resmat::testing::ResetClipboard();
  Click(&window, "copyResultsButton");
  const std::vector<CopiedRow> rows = ClipboardRows();
  std::map<std::string, CopiedRow> byKey;
  for (const CopiedRow& row : rows) byKey[row.key] = row;
  EXPECT_EQ(byKey.size(), rows.size());
  const std::size_t cells = 12 * 3 + 4 * window.StressRowCount() + 2 * window.OmegaRowCount() +
                            3 * window.MaximumRowCount();
  EXPECT_EQ(rows.size(), 2 + 4 + std::size(kBatchKeys) + cells);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], (CopiedRow{"file", "Arquivo", file.Path()}));
  EXPECT_EQ(rows[1], (CopiedRow{"segments", "Número de trechos", "3"}));
  EXPECT_EQ(byKey["segment.3.11"], (CopiedRow{"segment.3.11", "tipo", "r"}));
  EXPECT_EQ(byKey["segment.2.4"], (CopiedRow{"segment.2.4", "Xi", Cell(3, 2)}));
  EXPECT_EQ(byKey.count("segment.4.1"), 0u);  // beyond the count
  EXPECT_EQ(byKey["coordY"], (CopiedRow{"coordY", "Coord. Y", "0"}));
  EXPECT_EQ(byKey["area"].caption, "Área");
  EXPECT_EQ(byKey["alfa"].caption, "α");
  const int last = window.StressRowCount();
  ASSERT_GT(last, 0);
  EXPECT_EQ(
      byKey["row." + std::to_string(last) + ".3"],
      (CopiedRow{"row." + std::to_string(last) + ".3", "Tf(Vz)", window.StressCell(2, last)}));
  EXPECT_EQ(byKey["max.3.2"], (CopiedRow{"max.3.2", "τmax", window.MaximumCell(1, 3)}));

  // The scalar results as the command line prints them for the same file.
  std::ostringstream out, err;
  ASSERT_EQ(RunCalc({"--calc", file.Path()}, out, err), 0) << err.str();
  std::istringstream printed(out.str());
  int scalars = 0;
  for (std::string line; std::getline(printed, line);) {
    const std::size_t tab = line.find('\t');
    const std::string key = line.substr(0, tab);
    if (key == "row" || key == "omega" || key == "max") continue;
    EXPECT_EQ(byKey[key].value, line.substr(tab + 1)) << key;
    ++scalars;
  }
  EXPECT_EQ(scalars, static_cast<int>(std::size(kBatchKeys)));

  // Ctrl+C from a result box and from the table; a selection as it is.
  for (const char* control : {"areaBox", "stressTable", "calculateButton"}) {
    Find<QTableWidget>(&window, "stressTable")->clearSelection();
    resmat::testing::ResetClipboard();
    resmat::testing::PressCopy(Find(&window, control));
    EXPECT_EQ(ClipboardRows(), rows) << control;
  }
  Find<QLineEdit>(&window, "fileNameBox")->setSelection(0, 8);
  resmat::testing::PressCopy(Find(&window, "fileNameBox"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), file.Path().substr(0, 8));
}

// "Salvar figura…" writes the drawing area: PNG at twice its size, SVG of
// lines and texts; a place where nothing can be written keeps the old file
// and says so.
TEST_F(ThinwallWindow, SalvarFiguraWritesTheDrawing) {
  using resmat::testing::SaveFigureAs;
  QTemporaryDir dir;
  const std::string png = dir.filePath("section.png").toStdString();
  const std::string svg = dir.filePath("section.svg").toStdString();
  // Nothing calculated, nothing drawn: nothing to save yet.
  EXPECT_FALSE(Button("saveFigureButton")->isEnabled());
  Click(&window, "calculateButton");
  EXPECT_TRUE(Button("saveFigureButton")->isEnabled());
  {
    FaultRecorder faults;
    ASSERT_TRUE(SaveFigureAs(window.DrawingSaver(), png, 2));
    ASSERT_TRUE(SaveFigureAs(window.DrawingSaver(), svg));
    EXPECT_TRUE(faults.messages.empty());
  }
  auto* area = Find<resmat::FigureBox>(&window, "drawingArea");
  EXPECT_EQ(resmat::testing::PngProblem(png, area->size() * 2), "");
  EXPECT_EQ(resmat::testing::SvgProblem(svg), "");
  EXPECT_EQ(Button("saveFigureButton")->text(), QString::fromUtf8("Salvar figura…"));

  const std::string before = Slurp(png);
  const std::string beneath = png + "/section.svg";
  FaultRecorder faults;
  EXPECT_FALSE(SaveFigureAs(window.DrawingSaver(), beneath));
  EXPECT_EQ(faults.messages, std::vector<std::string>{resmat::CannotWritePicture(beneath)});
  EXPECT_EQ(Slurp(png), before);
}

// "Salvar memorial…" writes the report of the results on view: the inputs as
// "Calcular" took them (the edits since make the results old and the button
// idle), every result as the boxes show it, in the format of the chosen
// name; after a fault the results reached and the fault.
TEST_F(ThinwallWindow, SalvarMemorialWritesTheReportOfTheResultsOnView) {
  QTemporaryDir dir;
  std::vector<std::string> suggestions;
  std::string chosen;
  window.SetReportChooser([&](QWidget*, const std::string& suggested) {
    suggestions.push_back(suggested);
    return chosen;
  });
  EXPECT_FALSE(Button("saveReportButton")->isEnabled());
  EXPECT_FALSE(window.ReportOnView());
  EXPECT_FALSE(window.onSaveReport());
  EXPECT_TRUE(suggestions.empty());

  Click(&window, "calculateButton");
  ASSERT_TRUE(Button("saveReportButton")->isEnabled());
  chosen = dir.filePath("secao.html").toStdString();
  {
    FaultRecorder faults;
    Click(&window, "saveReportButton");
    EXPECT_TRUE(faults.messages.empty());
  }
  EXPECT_EQ(suggestions, std::vector<std::string>{"memorial.pdf"});
  const std::string page = Slurp(chosen);
  EXPECT_EQ(resmat::testing::XmlCheck::Problem(page), "");
  for (const char* box : {"areaBox", "ezBox", "cwBox", "i1Box"})
    EXPECT_NE(page.find("<td class=\"value\">" + Text(&window, box) + "</td>"), std::string::npos)
        << box;
  EXPECT_NE(page.find("<td>" + window.StressCell(3, 1) + "</td>"), std::string::npos);
  const std::vector<std::string> elements = resmat::testing::XmlCheck::Elements(page);
  EXPECT_EQ(std::count(elements.begin(), elements.end(), "svg"), 3);

  // An edit: the results are old, and so would be their report.
  const std::string area = Text(&window, "areaBox");
  Click(&window, "returnButton");
  window.SetSegmentCell(11, 1, "2");
  EXPECT_FALSE(Button("saveReportButton")->isEnabled());
  EXPECT_FALSE(window.ReportOnView());
  // Calculated again, the report follows the new inputs, in the format the
  // name asks for; the dialog starts from the last name.
  Click(&window, "calculateButton");
  chosen = dir.filePath("secao.txt").toStdString();
  EXPECT_TRUE(window.onSaveReport());
  EXPECT_EQ(suggestions.back(), dir.filePath("secao.html").toStdString());
  const std::string text = Slurp(chosen);
  EXPECT_NE(text.find("\narea\t" + Text(&window, "areaBox") + "\n"), std::string::npos) << text;
  EXPECT_NE(Text(&window, "areaBox"), area);
  EXPECT_NE(text.find("\n1\t1\t2\t"), std::string::npos);  // the table's first row as typed

  // Cancelled: nothing written. Unwritable: said, and the old file kept.
  chosen.clear();
  EXPECT_FALSE(window.onSaveReport());
  chosen = dir.filePath("secao.txt/below.txt").toStdString();
  {
    FaultRecorder faults;
    EXPECT_FALSE(window.onSaveReport());
    EXPECT_EQ(faults.messages, std::vector<std::string>{resmat::CannotWriteReport(chosen)});
  }
  EXPECT_EQ(Slurp(dir.filePath("secao.txt").toStdString()), text);

  // A fault after the properties: the report holds them and ends with it.
  Click(&window, "returnButton");
  Count()->setValue(1);
  TypeRow(1, {"1", "1", "2", "0", "0", "10", "0", "s", "0", "0", "r", "1"});
  FaultRecorder faults;
  Click(&window, "calculateButton");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_TRUE(Button("saveReportButton")->isEnabled());
  const std::optional<resmat::Report> report = window.ReportOnView();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->results.size(), 8u);
  EXPECT_TRUE(report->figures.empty());
  EXPECT_EQ(report->working.Fault(), faults.messages.front());

  // A new table empties the results: nothing to report.
  LoadExample();
  EXPECT_FALSE(Button("saveReportButton")->isEnabled());
  EXPECT_FALSE(window.ReportOnView());
}

// During the animation the force is a widget over the drawing: a figure saved
// then shows it where it stands, as the screen does, and one saved after the
// animation stopped shows no force.
TEST_F(ThinwallWindow, AFigureSavedDuringTheAnimationShowsTheForce) {
  using resmat::testing::SaveFigureAs;
  QTemporaryDir dir;
  const std::string moving = dir.filePath("moving.png").toStdString();
  const std::string still = dir.filePath("still.png").toStdString();
  Click(&window, "calculateButton");
  Click(&window, "animateButton");
  for (int tick = 0; tick < 5; ++tick) window.onAnimationTick();
  Settle();
  auto* area = Find<resmat::FigureBox>(&window, "drawingArea");
  const QRect force = Force()->geometry();
  const auto forcePixels = [&force](const QImage& image) {
    const QColor blue = resmat::ToQColor(palette::kForce);
    int count = 0;
    for (int y = force.top(); y <= force.bottom(); ++y)
      for (int x = force.left(); x <= force.right(); ++x) count += image.pixelColor(x, y) == blue;
    return count;
  };
  const int onScreen = forcePixels(area->grab().toImage());
  ASSERT_GT(onScreen, 40);
  ASSERT_TRUE(SaveFigureAs(window.DrawingSaver(), moving));
  const int saved = forcePixels(QImage(QString::fromStdString(moving)));
  EXPECT_GE(saved, onScreen * 9 / 10);
  EXPECT_LE(saved, onScreen * 11 / 10);

  Click(&window, "returnButton");
  ASSERT_FALSE(Force()->isVisible());
  ASSERT_TRUE(SaveFigureAs(window.DrawingSaver(), still));
  EXPECT_LT(forcePixels(QImage(QString::fromStdString(still))), onScreen / 10);
}

TEST_F(ThinwallWindow, AnimacaoRunsOverTheWholeDrawingAndRetornarShowsThePanels) {
  Click(&window, "calculateButton");
  Click(&window, "animateButton");
  // No panel hides any part of the frames.
  EXPECT_FALSE(Panel("inputPanel")->isVisible());
  EXPECT_FALSE(Panel("resultsPanel")->isVisible());
  EXPECT_TRUE(Force()->isVisible());
  EXPECT_TRUE(Timer()->isActive());
  const Animation& a = window.AnimationState();
  EXPECT_EQ(a.Phase(), AnimationPhase::MovingRight);
  // The frames fill the area as laid out, which the window's rows make larger
  // than the drawing's opening size, and the force grows with them.
  auto* area = Find<resmat::FigureBox>(&window, "drawingArea");
  EXPECT_EQ(a.Area(), (resmat::Size{area->width(), area->height()}));
  EXPECT_GT(area->width(), kAnimationArea.width);
  const resmat::Rect box = a.ForceBox();
  EXPECT_EQ(Force()->geometry(), QRect(box.left, box.top, box.Width(), box.Height()));
  const double ratio = AreaRatio(a.Area(), kAnimationArea);
  const auto scaled = [ratio](int pixels) { return resmat::Round(pixels * ratio); };
  EXPECT_EQ(Force()->x(), a.ForceLeft());
  const double column = a.ShearCentreColumn();

  int ticks = 0;
  while (a.Phase() == AnimationPhase::MovingRight && ticks < 100) {
    window.onAnimationTick();
    ++ticks;
    EXPECT_EQ(Force()->x(), a.ForceLeft());
    if (a.Phase() == AnimationPhase::MovingRight) {
      EXPECT_FALSE(a.AtRest());
    }
  }
  EXPECT_EQ(a.Phase(), AnimationPhase::MovingLeft);
  EXPECT_TRUE(Timer()->isActive());
  EXPECT_EQ(Force()->x(), resmat::Round(column - scaled(kSecondStart)));
  while (a.Phase() == AnimationPhase::MovingLeft && ticks < 200) {
    window.onAnimationTick();
    ++ticks;
  }
  // The end: no timer, the section at rest, the force's line 10 px (at the
  // opening size) left of the shear centre.
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_EQ(Force()->x(), resmat::Round(column - scaled(kForceRest)));
  resmat::RecordingCanvas rest;
  a.DrawAtRest(rest);
  ASSERT_EQ(window.Picture().Ops().size(), rest.Ops().size());
  for (std::size_t i = 0; i < rest.Ops().size(); ++i)
    EXPECT_EQ(window.Picture().Ops()[i].points, rest.Ops()[i].points);

  // The results are in reach again, with the still drawing beneath.
  Click(&window, "returnButton");
  EXPECT_TRUE(Panel("inputPanel")->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
  EXPECT_FALSE(Force()->isVisible());
  EXPECT_EQ(window.Picture().Texts("C.G.").size(), 1u);
  EXPECT_EQ(Text(&window, "mtBox"), "2.732");
}

TEST_F(ThinwallWindow, RetornarStopsARunningAnimation) {
  Click(&window, "calculateButton");
  Click(&window, "animateButton");
  window.onAnimationTick();
  Click(&window, "returnButton");
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_FALSE(Force()->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
}

TEST_F(ThinwallWindow, AnimacaoAgainMidPhaseStartsOver) {
  Click(&window, "calculateButton");
  Click(&window, "animateButton");
  const int start = Force()->x();
  // Into the second phase, then "Animação" again.
  while (window.AnimationState().Phase() == AnimationPhase::MovingRight) window.onAnimationTick();
  window.onAnimationTick();
  ASSERT_EQ(window.AnimationState().Phase(), AnimationPhase::MovingLeft);
  Click(&window, "animateButton");
  EXPECT_EQ(window.AnimationState().Phase(), AnimationPhase::MovingRight);
  EXPECT_TRUE(Timer()->isActive());
  EXPECT_EQ(Force()->x(), start);
  EXPECT_TRUE(window.AnimationState().AtRest());
}

TEST_F(ThinwallWindow, CalcularEndsARunningAnimationAndDrawsTheSection) {
  Click(&window, "calculateButton");
  Click(&window, "animateButton");
  window.onAnimationTick();
  Click(&window, "calculateButton");
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_FALSE(Force()->isVisible());
  EXPECT_TRUE(Panel("resultsPanel")->isVisible());
  EXPECT_FALSE(Panel("inputPanel")->isVisible());
  EXPECT_EQ(window.Picture().Texts("C.G.").size(), 1u);
}

// The channel: its principal axes are its own, Cw = t·b³·h²(3b + 2h)/(12(6b + h)),
// ω at its four nodes, and the web's largest τ where it meets the top flange
// under both loads; every new text shows whole.
TEST_F(ThinwallWindow, CalcularShowsAxesWarpingAndMaximaAsWholeText) {
  const TempFile file("axes_channel.txt", kChannelFile);
  Open(file.Path());
  Type(&window, "fileNameBox", "canal.txt");  // a name that fits; the file is read already
  Click(&window, "calculateButton");
  EXPECT_EQ(Text(&window, "i1Box"), "2666.667");
  EXPECT_EQ(Text(&window, "i2Box"), "416.667");
  EXPECT_EQ(Text(&window, "alphaBox"), "0.000");
  EXPECT_EQ(Text(&window, "cwBox"), "29166.667");
  ASSERT_EQ(window.OmegaRowCount(), 4);
  EXPECT_EQ(window.OmegaCell(0, 1), "1");
  EXPECT_EQ(window.OmegaCell(1, 1), "-62.500");
  EXPECT_EQ(window.OmegaCell(1, 2), "37.500");
  EXPECT_EQ(Header("omegaTable", 1), "ω");
  ASSERT_EQ(window.MaximumRowCount(), 3);
  EXPECT_EQ(window.MaximumCell(0, 2), "2");
  EXPECT_EQ(window.MaximumCell(1, 2), "0.098");
  EXPECT_EQ(window.MaximumCell(2, 2), "0.000");
  EXPECT_EQ(window.MaximumCell(1, 3), "0.042");
  EXPECT_EQ(window.MaximumCell(2, 3), "4.063");
  EXPECT_EQ(Header("maximaTable", 1), "τmax");
  Settle();
  const std::vector<std::string> cut = TextsThatDoNotFit(&window);
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST_F(ThinwallWindow, TheSelectorShowsTheSectionTheShearFlowOrOmega) {
  auto* selector = Find<QComboBox>(&window, "viewSelector");
  EXPECT_FALSE(selector->isEnabled());  // nothing to show yet
  ASSERT_EQ(selector->count(), 3);
  EXPECT_EQ(selector->itemText(0).toStdString(), "Seção");
  EXPECT_EQ(selector->itemText(1).toStdString(), "Tensões de cisalhamento");
  EXPECT_EQ(selector->itemText(2).toStdString(), "Área setorial ω");
  Click(&window, "calculateButton");
  EXPECT_TRUE(selector->isEnabled());
  EXPECT_EQ(window.Picture().Texts("C.G.").size(), 1u);

  selector->setCurrentIndex(1);
  EXPECT_EQ(window.View(), SectionView::ShearFlow);
  EXPECT_GT(PolygonsFilledWith(palette::kShearFill), 0);
  EXPECT_EQ(window.Picture().Texts("C.G.").size(), 0u);
  EXPECT_EQ(Find<resmat::FigureBox>(&window, "drawingArea")->LastFault(), "");

  window.ShowView(SectionView::Sectorial);
  EXPECT_EQ(selector->currentIndex(), 2);
  EXPECT_GT(PolygonsFilledWith(palette::kOmegaPositiveFill), 0);
  EXPECT_GT(PolygonsFilledWith(palette::kOmegaNegativeFill), 0);

  // The view stays chosen through "&Retornar" and another "Calcular".
  Click(&window, "returnButton");
  Click(&window, "calculateButton");
  EXPECT_GT(PolygonsFilledWith(palette::kOmegaNegativeFill), 0);
  // A fault leaves nothing to show and nothing to choose.
  Count()->setValue(1);
  TypeRow(1, {"1", "1", "2", "0", "0", "10", "0", "s", "0", "0", "r", "1"});
  FaultRecorder faults;
  Click(&window, "calculateButton");
  EXPECT_TRUE(ShowsNoSection());
  EXPECT_FALSE(selector->isEnabled());
}

TEST_F(ThinwallWindow, TypedCellsAreShownWhole) {
  window.SetSegmentCell(3, 1, "-1234567.891");
  window.SetSegmentCell(0, 2, "2");
  EXPECT_TRUE(TextsThatDoNotFit(&window).empty());
}

// The longest texts the window can get: 50 rows of values up to 10⁹, results
// of up to 19 digits and 99 stress rows. Every caption, box and cell shows its
// text whole at the size the window takes.
TEST_F(ThinwallWindow, ALargeSectionIsShownAsWholeText) {
  const TempFile file("large.txt", FormatSectionFile(LargeSection()));
  Open(file.Path());
  Type(&window, "fileNameBox", "large.txt");  // a name that fits; the file is read already
  Settle();
  std::vector<std::string> cut = TextsThatDoNotFit(&window);
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
  FaultRecorder faults;
  Click(&window, "calculateButton");
  ASSERT_TRUE(faults.messages.empty()) << faults.messages[0];
  ASSERT_EQ(window.StressRowCount(), 99);
  Settle();
  cut = TextsThatDoNotFit(&window);
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
  // With both panels in view again.
  Click(&window, "returnButton");
  Settle();
  cut = TextsThatDoNotFit(&window);
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST(ThinwallProgram, CommandLinePngWritesTheDrawingArea) {
  const TempFile data("png_channel.txt", kChannelFile);
  const std::string png = data.Path() + ".png";
  std::ostringstream out, err;
  EXPECT_EQ(RunCalc({"--calc", data.Path(), "--png", png}, out, err, WriteSectionPng), 0)
      << err.str();
  EXPECT_NE(out.str().find("Mt\t13.750\n"), std::string::npos);
  QImage image(QString::fromStdString(png));
  std::remove(png.c_str());
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(kAreaWidth, kAreaHeight));
  EXPECT_EQ(image.pixelColor(600, 20), QColor(0, 255, 255));
  // The section takes the whole picture, not the part a window's results
  // panel leaves free: the channel, taller than wide, stands in its middle,
  // its centre lines (3 px wide) on both sides of where that panel would start.
  int left = 0, right = 0, lowest = image.width(), highest = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == resmat::ToQColor(palette::kWall)) {
        (x < kLeftPartWidth ? left : right) += 1;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
      }
  EXPECT_GT(left, 100);
  EXPECT_GT(right, 100);
  EXPECT_NEAR((lowest + highest) / 2.0, image.width() / 2.0, image.width() / 8.0);

  std::ostringstream out2, err2;
  EXPECT_EQ(RunCalc({"--calc", data.Path(), "--png", "/nonexistent_dir/x.png"}, out2, err2,
                    WriteSectionPng),
            1);
  EXPECT_EQ(err2.str(), "Não foi possível gravar a figura em '/nonexistent_dir/x.png'.\n");
}

// --window-png: the window the program opens, or the window after "Calcular"
// on the data file of --calc, written as the program's entry writes it.
class WindowPicture : public ::testing::Test {
 protected:
  // Shoots as the program's entry does and keeps what it wrote.
  resmat::WindowShot Shoot() {
    return [this](QWidget* window) {
      window->show();
      Settle();
      size = window->size();
      return resmat::SavePng(window->grab().toImage(), path.toStdString());
    };
  }
  QImage Written() const { return QImage(path); }
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("window.png"));
  QSize size;
};

TEST_F(WindowPicture, OfTheOpeningWindow) {
  const std::unique_ptr<QWidget> window = Program().openWindows();
  ASSERT_TRUE(Shoot()(window.get()));
  const QImage image = Written();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
  EXPECT_TRUE(Find<QWidget>(window.get(), "inputPanel")->isVisible());
}

TEST_F(WindowPicture, AfterCalcularShowsTheDrawingAndTheResults) {
  const TempFile data("shot_channel.txt", kChannelFile);
  EXPECT_EQ(Program().calculatorShot({"--calc", data.Path()}, Shoot()), 0);
  const QImage image = Written();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), size * image.devicePixelRatio());
  // The drawing's aqua in the left part, where the input panel was.
  const double ratio = image.devicePixelRatio();
  EXPECT_EQ(image.pixelColor(static_cast<int>(290 * ratio), static_cast<int>(10 * ratio)),
            QColor(0, 255, 255));
}

// `--report-page`: the window makes the report of its results itself; the
// picture is the report's first page, an A4 page at 96 dots to the inch.
TEST_F(WindowPicture, ReportPageIsTheFirstPageOfTheSectionReport) {
  const TempFile data("shot_report.txt", kChannelFile);
  const resmat::ProgramParts parts = Program();
  ASSERT_TRUE(parts.reportOnView);
  std::optional<resmat::Report> report;
  EXPECT_EQ(parts.calculatorShot({"--calc", data.Path()},
                                 [&](QWidget* window) {
                                   report = parts.reportOnView(window);
                                   return true;
                                 }),
            0);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->program, "thinwall");
  EXPECT_EQ(report->figures.size(), 3u);
  EXPECT_EQ(report->inputs.front().text, data.Path());
  const QImage page = resmat::ReportPageImage(*report, 0, 1.0);
  EXPECT_EQ(page.size(), QSize(resmat::ReportPages::kWidth, resmat::ReportPages::kHeight));
}

TEST_F(WindowPicture, AfterAFaultShowsTheWindowAsItStandsAndExitsOne) {
  // The program's entry sends the messages to the error stream; here they
  // are collected.
  FaultRecorder faults;
  const TempFile strip("shot_strip.txt", "1\n1\n1\n2\n0\n0\n10\n0\ns\n0\n0\nr\n1\n1\n0\n1\n0\n");
  EXPECT_EQ(Program().calculatorShot({"--calc", strip.Path()}, Shoot()), 1);
  EXPECT_FALSE(Written().isNull());
  EXPECT_EQ(Program().calculatorShot({"--calc", "thinwall_no_such_file.txt"}, Shoot()), 1);
  EXPECT_FALSE(Written().isNull());
  ASSERT_EQ(faults.messages.size(), 2u);
  EXPECT_EQ(faults.messages[1], "Arquivo não encontrado: thinwall_no_such_file.txt");
  // A picture that cannot be written fails the run too.
  path = dir.filePath(QStringLiteral("no/such/folder/window.png"));
  const TempFile data("shot_example.txt", ExampleFile());
  EXPECT_EQ(Program().calculatorShot({"--calc", data.Path()}, Shoot()), 1);
}

// ---- the working ----

// The working of the loads and table on view, as the core builds it.
resmat::Working ExpectedWorking(const std::string& vy = "1") {
  resmat::Detail detail;
  detail.working = true;
  LoadTexts loads = ExampleLoads();
  loads.vy = vy;
  return *Calculate(loads, ExampleRows(), 2, detail).working;
}

// Whether the step row holding `key` (a step's or a table cell's) is within
// the window's view.
bool RowOfKeyInView(resmat::WorkingWindow* w, const resmat::Working& working,
                    const std::string& key) {
  const resmat::Step* step = working.Find(key);
  if (!step) return false;
  for (QWidget* row : w->StepRows()) {
    if (row->property("stepKey").toString().toStdString() != step->key) continue;
    QWidget* viewport = w->Scroll()->viewport();
    const int top = row->mapTo(viewport, QPoint(0, 0)).y();
    return top >= -row->height() + 10 && top + 10 < viewport->height();
  }
  return false;
}

// "Passo a passo" opens the working of the results on view; while it is
// open it follows each "Calcular"; closed, "Calcular" builds none.
TEST_F(ThinwallWindow, PassoAPassoShowsAndFollowsTheWorking) {
  resmat::WorkingLink* link = window.Working();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->Button()->text(), "&Passo a passo");
  ASSERT_TRUE(window.onCalculate());
  EXPECT_TRUE(link->Window()->StepRows().empty());  // not open: nothing built
  Click(&window, "workingButton");
  Settle();
  resmat::WorkingWindow* w = link->Window();
  ASSERT_TRUE(w->isVisible());
  const resmat::Working expected = ExpectedWorking();
  EXPECT_EQ(w->StepRows().size(), expected.Steps().size());
  EXPECT_EQ(w->PlainWorking().toStdString(), resmat::PlainText(expected));
  // The tables are typeset as tables.
  EXPECT_FALSE(w->findChildren<resmat::TableView*>().empty());

  Find<QLineEdit>(&window, "vyBox")->setText("3");
  EXPECT_TRUE(w->Old());
  ASSERT_TRUE(window.onCalculate());
  EXPECT_FALSE(w->Old());
  EXPECT_EQ(w->PlainWorking().toStdString(), resmat::PlainText(ExpectedWorking("3")));
}

// Every cell of the stress, ω and maxima tables names a quantity of the
// working; "Como foi calculado?" on one opens the window at its table.
TEST_F(ThinwallWindow, ComoFoiCalculadoOnATableCellOpensTheWorkingThere) {
  ASSERT_TRUE(window.onCalculate());
  const resmat::Working expected = ExpectedWorking();
  auto* panel = static_cast<ResultsPanel*>(Panel("resultsPanel"));
  ASSERT_TRUE(panel);
  int cells = 0;
  for (QTableWidget* table : {panel->StressTable(), panel->OmegaTable(), panel->MaximaTable()})
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c) {
        if (CellText(table, c, r + 1).empty()) continue;
        const std::string key = window.CellWorkingKey(table, r, c);
        EXPECT_NE(expected.Find(key), nullptr) << key;
        // A quantity's cell in the working shows what the table shows.
        if (const resmat::TableCell* held = expected.FindCell(key))
          EXPECT_EQ(held->shown, CellText(table, c, r + 1)) << key;
        else
          EXPECT_EQ(c, 0) << key;
        ++cells;
      }
  EXPECT_GT(cells, 20);
  EXPECT_EQ(window.CellWorkingKey(panel->StressTable(), 1, 2), "row2.Vz");
  EXPECT_EQ(window.CellWorkingKey(panel->MaximaTable(), 0, 2), "max1.pos");
  EXPECT_EQ(window.CellWorkingKey(panel->OmegaTable(), 2, 1), "omega.3");

  std::unique_ptr<QMenu> menu(window.CellMenu(panel->MaximaTable(), 1, 1));
  auto* how = menu->findChild<QAction*>("howCalculatedAction");
  ASSERT_TRUE(how);
  EXPECT_EQ(how->text(), "Como foi calculado?");
  ASSERT_TRUE(how->isEnabled());
  how->trigger();
  Settle();
  resmat::WorkingWindow* w = window.Working()->Window();
  ASSERT_TRUE(w->isVisible());
  EXPECT_GT(w->Scroll()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(RowOfKeyInView(w, expected, "max2.tau"));

  // A result box's menu opens it at its step or table.
  auto* cw = Find<QLineEdit>(&window, "cwBox");
  std::unique_ptr<QMenu> boxMenu(window.Working()->MenuFor("Cw", cw));
  auto* boxHow = boxMenu->findChild<QAction*>("howCalculatedAction");
  ASSERT_TRUE(boxHow && boxHow->isEnabled());
  w->Scroll()->verticalScrollBar()->setValue(0);
  boxHow->trigger();
  Settle();
  EXPECT_TRUE(RowOfKeyInView(w, expected, "Cw"));
}

// No results, no working to show: the menu's item is disabled.
TEST_F(ThinwallWindow, ComoFoiCalculadoNeedsResults) {
  auto* panel = static_cast<ResultsPanel*>(Panel("resultsPanel"));
  std::unique_ptr<QMenu> menu(window.CellMenu(panel->StressTable(), 0, 1));
  EXPECT_FALSE(menu->findChild<QAction*>("howCalculatedAction")->isEnabled());
}

// "Salvar memorial…" of the working window: the window's one section report
// of the results on view, its working included.
TEST_F(ThinwallWindow, TheWorkingWindowsReportHoldsTheSectionAndItsWorking) {
  ASSERT_TRUE(window.onCalculate());
  window.Working()->Open();
  Settle();
  const std::optional<resmat::Report> report = window.Working()->Window()->ReportOnView();
  ASSERT_TRUE(report.has_value());
  const std::optional<resmat::Report> main = window.ReportOnView();
  ASSERT_TRUE(main.has_value());
  EXPECT_EQ(report->program, "thinwall");
  ASSERT_EQ(report->inputs.size(), main->inputs.size());
  for (std::size_t i = 0; i < report->inputs.size(); ++i)
    EXPECT_EQ(report->inputs[i].text, main->inputs[i].text) << i;
  const SectionCalculation c = Calculate(ExampleLoads(), ExampleRows(), 2);
  ASSERT_EQ(report->results.size(), 15u);
  EXPECT_EQ(report->results[0].key, "area");
  EXPECT_EQ(report->results[0].text, c.Text("area"));
  EXPECT_EQ(report->figures.size(), 3u);
  EXPECT_EQ(resmat::PlainText(report->working), resmat::PlainText(ExpectedWorking()));
}

// The working of a 50-segment section as a PDF: a long table runs over
// several pages, its heading repeated at the top of each (read back with
// pdftotext where it is installed).
TEST_F(ThinwallWindow, ALongTableOfTheWorkingRepeatsItsHeadingOnEachPdfPage) {
  const std::string path = std::string(THINWALL_TEST_DATA) + "/wave_50.txt";
  window.findChild<QLineEdit*>(QStringLiteral("fileNameBox"))->setText(resmat::ToQ(path));
  ASSERT_TRUE(window.onOpenFile());
  ASSERT_TRUE(window.onCalculate());
  const std::optional<resmat::Report> onView = window.ReportOnView();
  ASSERT_TRUE(onView.has_value());
  const resmat::Report& report = *onView;
  const resmat::ReportPages pages(report);
  EXPECT_GT(pages.Count(), 10);
  const QByteArray pdf = resmat::ReportPdf(report);
  ASSERT_FALSE(pdf.isEmpty());
  if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("working.pdf"));
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf);
  }
  // The stress table's 99 rows run over pages, each headed by the table's
  // heading (its column "parte"); the sentence above it comes once.
  int headedPages = 0;
  for (int page = 1; page <= pages.Count(); ++page) {
    const std::string text = file.toStdString() + ".txt";
    const std::string command = "pdftotext -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + file.toStdString() + "' '" + text +
                                "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(text);
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    headedPages += content.find("parte") != std::string::npos;
  }
  EXPECT_GE(headedPages, 3);
}

}  // namespace
}  // namespace thinwall
