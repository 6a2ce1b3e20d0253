// The main window driven as a user would: the example, a file opened with
// "Abrir", bad cells, the "Arquivo" message, the animation and "&Retornar".
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/gui/gui_support.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/ui/main_window.h"
#include "thinwall/ui/run_window.h"

namespace thinwall {
namespace {

using resmat::OpKind;
using resmat::testing::Click;
using resmat::testing::FaultRecorder;
using resmat::testing::Settle;
using resmat::testing::Text;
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

class ThinwallWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormActivate();
    form.show();
    Settle();
  }
  void TearDown() override {
    form.Timer1->stop();
    form.Timer2->stop();
  }
  std::string Cell(int col, int row) const { return form.SegmentCell(col, row); }
  std::vector<std::string> StressRow(int row) const {
    return {form.StressCell(0, row), form.StressCell(1, row), form.StressCell(2, row),
            form.StressCell(3, row)};
  }
  std::string Header(QTableWidget* grid, int col) const {
    const QTableWidgetItem* item = grid->horizontalHeaderItem(col);
    return item ? item->text().toStdString() : std::string();
  }
  // Pixel of the drawing area as its paint event shows it.
  QImage Shown() {
    form.PaintBox1->repaint();
    return form.PaintBox1->grab().toImage();
  }
  TForm1 form;
};

TEST_F(ThinwallWindow, StartsWithTheExampleAndBothPanels) {
  EXPECT_EQ(form.windowTitle().toStdString(), ".");
  EXPECT_EQ(form.SpinEdit1->value(), 2);
  EXPECT_EQ(form.SpinEdit1->maximum(), 50);
  EXPECT_EQ(form.SpinEdit1->minimum(), 0);
  EXPECT_EQ(form.StringGrid1->rowCount(), 50);
  EXPECT_EQ(Header(form.StringGrid1, 0), "Trecho");
  EXPECT_EQ(Header(form.StringGrid1, 1), "início");
  EXPECT_EQ(Header(form.StringGrid1, 11), "e");
  const std::vector<std::string> row2 = {"2", "2", "3", "10", "10", "0", "20", "n", "0", "10", "c", "1"};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(Cell(c, 2), row2[static_cast<std::size_t>(c)]);
  EXPECT_EQ(Text(&form, "Edit1"), "1");
  EXPECT_EQ(Text(&form, "Edit12"), "10");
  EXPECT_EQ(Text(&form, "Edit2"), "1");
  EXPECT_EQ(Text(&form, "Edit13"), "10");
  EXPECT_TRUE(form.Panel1->isVisible());
  EXPECT_TRUE(form.Panel3->isVisible());
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_FALSE(form.Timer2->isActive());
  EXPECT_EQ(form.Timer1->interval(), 1000);
  EXPECT_EQ(Header(form.StringGrid2, 0), "");  // blank before the first calculation
  EXPECT_EQ(Text(&form, "Edit3"), "");
}

TEST_F(ThinwallWindow, CalcularOnTheExampleShowsResultsAndDrawsTheSection) {
  Click(&form, "Button1");
  EXPECT_EQ(Text(&form, "Edit3"), "31.416");
  EXPECT_EQ(Text(&form, "Edit4"), "10.000");
  EXPECT_EQ(Text(&form, "Edit5"), "6.366");
  EXPECT_EQ(Text(&form, "Edit6"), "1570.796");
  EXPECT_EQ(Text(&form, "Edit7"), "297.557");
  EXPECT_EQ(Text(&form, "Edit11"), "10.472");
  EXPECT_EQ(Text(&form, "Edit15"), "3.078");
  EXPECT_EQ(Text(&form, "Edit14"), "2.732");
  EXPECT_EQ(Text(&form, "Edit9"), "-6.366");
  EXPECT_EQ(Text(&form, "Edit10"), "0.000");
  ASSERT_EQ(form.StressRowCount(), 3);
  EXPECT_EQ(StressRow(1), (std::vector<std::string>{"1", "0.000", "0.000", "0.261"}));
  EXPECT_EQ(StressRow(2), (std::vector<std::string>{"2", "0.000", "0.064", "0.261"}));
  EXPECT_EQ(Header(form.StringGrid2, 0), "Ponto");
  EXPECT_EQ(Header(form.StringGrid2, 3), "T(tor)");

  EXPECT_FALSE(form.Panel1->isVisible());
  EXPECT_TRUE(form.Panel3->isVisible());
  EXPECT_FALSE(form.Image3->isVisible());
  // The picture: three numbered nodes, the centroid and the shear centre.
  EXPECT_EQ(form.Picture().OfKind(OpKind::FillRect).size(), 3u);
  EXPECT_EQ(form.Picture().Texts("C.G.").size(), 1u);
  EXPECT_EQ(form.Picture().Texts("C.C.").size(), 1u);

  // The paint event shows it, and shows it again after a repaint: node 2's
  // mark, at (252, 168) at the fitted scale, is black both times.
  for (int paint = 0; paint < 2; ++paint) {
    const QImage shown = Shown();
    EXPECT_EQ(shown.pixelColor(252, 168), QColor(0, 0, 0)) << "paint " << paint;
    EXPECT_EQ(shown.pixelColor(600, 20), QColor(0, 255, 255));
  }
  EXPECT_EQ(form.PaintBox1->LastFault(), "");

  // Twice gives the same table.
  Click(&form, "BitBtn1");
  Click(&form, "Button1");
  EXPECT_EQ(form.StressRowCount(), 3);
  EXPECT_EQ(StressRow(2), (std::vector<std::string>{"2", "0.000", "0.064", "0.261"}));
}

struct BadInput {
  const char* name;
  int col, row;  // a table cell, or col -1 for a load box
  const char* box;
  const char* text;
  const char* message;
};

class ThinwallBadInput : public ThinwallWindow, public ::testing::WithParamInterface<BadInput> {};

TEST_P(ThinwallBadInput, StopsWithTheMessageAndChangesNothing) {
  const BadInput& tc = GetParam();
  Click(&form, "Button1");
  Click(&form, "BitBtn1");
  const auto before = form.Picture().Ops().size();
  Type(&form, "Edit1", "2");  // a new load that would change every stress
  if (tc.col >= 0)
    form.SetSegmentCell(tc.col, tc.row, tc.text);
  else
    Type(&form, tc.box, tc.text);
  FaultRecorder faults;
  Click(&form, "Button1");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_EQ(faults.messages[0], tc.message);
  EXPECT_EQ(Text(&form, "Edit3"), "31.416");
  EXPECT_EQ(Text(&form, "Edit14"), "2.732");
  EXPECT_EQ(StressRow(1), (std::vector<std::string>{"1", "0.000", "0.000", "0.261"}));
  EXPECT_TRUE(form.Panel1->isVisible());  // no new drawing
  EXPECT_EQ(form.Picture().Ops().size(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ThinwallBadInput,
    ::testing::Values(
        BadInput{"xi", 3, 1, nullptr, "abc", "'abc' não é um número válido."},
        BadInput{"empty_e", 11, 2, nullptr, "", "'' não é um número válido."},
        BadInput{"fim", 2, 2, nullptr, "3.5", "'3.5' não é um número inteiro válido."},
        BadInput{"load", -1, 0, "Edit13", "1O", "'1O' não é um número válido."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThinwallWindow, AShearPassFaultKeepsTheNewPropertiesAndTheOldShearCentre) {
  Click(&form, "Button1");
  Click(&form, "BitBtn1");
  // One straight strip: no shear centre.
  form.SpinEdit1->setValue(1);
  const std::vector<std::string> strip = {"1", "1", "2", "0", "0", "10", "0", "s", "0", "0", "r", "1"};
  for (int c = 0; c < 12; ++c) form.SetSegmentCell(c, 1, strip[static_cast<std::size_t>(c)]);
  FaultRecorder faults;
  Click(&form, "Button1");
  ASSERT_EQ(faults.messages.size(), 1u);
  EXPECT_EQ(Text(&form, "Edit3"), "10.000");  // the strip's area
  EXPECT_EQ(Text(&form, "Edit9"), "-6.366");  // the example's ez stays
  EXPECT_EQ(form.StressRowCount(), 3);
  EXPECT_TRUE(form.Panel1->isVisible());
}

TEST_F(ThinwallWindow, AbrirLoadsAFileThatCalcularComputes) {
  const TempFile file("channel.txt", kChannelFile);
  Type(&form, "Edit16", file.Path());
  Click(&form, "Button3");
  EXPECT_EQ(form.SpinEdit1->value(), 3);
  EXPECT_EQ(Cell(3, 1), "10");
  EXPECT_EQ(Cell(4, 1), "20");
  EXPECT_EQ(Cell(10, 3), "r");
  EXPECT_EQ(Text(&form, "Edit13"), "0");
  EXPECT_EQ(Text(&form, "Edit12"), "0");
  Click(&form, "Button1");
  // The channel's closed form e = 3b²/(h + 6b) = 3.75 beyond the web.
  EXPECT_EQ(Text(&form, "Edit9"), "6.250");
  EXPECT_EQ(Text(&form, "Edit14"), "13.750");
  EXPECT_EQ(form.StressRowCount(), 5);
  EXPECT_EQ(form.Picture().OfKind(OpKind::FillRect).size(), 4u);
  // A second, smaller section leaves none of the channel's rows behind.
  Click(&form, "BitBtn1");
  form.FormActivate();
  Click(&form, "Button1");
  EXPECT_EQ(form.StressRowCount(), 3);
}

TEST_F(ThinwallWindow, AbrirWithAMissingOrBadFileChangesNothing) {
  form.SetSegmentCell(3, 1, "7");
  const TempFile bad("bad_count.txt", "x\n1\n");
  for (const std::string& name : {std::string("thinwall_no_such_file.txt"), bad.Path()}) {
    Type(&form, "Edit16", name);
    FaultRecorder faults;
    Click(&form, "Button3");
    ASSERT_EQ(faults.messages.size(), 1u) << name;
    if (name == bad.Path())
      EXPECT_EQ(faults.messages[0], "'x' não é um número inteiro válido.");
    else
      EXPECT_EQ(faults.messages[0], "Arquivo não encontrado: " + name);
    EXPECT_EQ(form.SpinEdit1->value(), 2);
    EXPECT_EQ(Cell(3, 1), "7");
    EXPECT_EQ(Text(&form, "Edit1"), "1");
  }
}

TEST_F(ThinwallWindow, AbrirWithoutANameShowsNomeIncorretoAndKeepsTheTable) {
  form.SetSegmentCell(3, 1, "5");
  form.SpinEdit1->setValue(1);
  Type(&form, "Edit1", "3");
  Click(&form, "Button3");
  Settle();
  TForm2* message = form.Form2();
  ASSERT_TRUE(message->isVisible());
  EXPECT_EQ(message->windowTitle().toStdString(), "Arquivo");
  EXPECT_EQ(message->Label1->text().toStdString(), "Nome Incorreto");
  EXPECT_EQ(message->windowModality(), Qt::ApplicationModal);
  // A click on the label does not dismiss it; one on the background does.
  QTest::mouseClick(message->Label1, Qt::LeftButton);
  EXPECT_TRUE(message->isVisible());
  QTest::mouseClick(message, Qt::LeftButton, {}, QPoint(5, 5));
  Settle();
  EXPECT_FALSE(message->isVisible());
  EXPECT_EQ(Cell(3, 1), "5");
  EXPECT_EQ(form.SpinEdit1->value(), 1);
  EXPECT_EQ(Text(&form, "Edit1"), "3");
}

TEST_F(ThinwallWindow, AnimacaoRunsBothPhasesAndRetornarShowsBothPanels) {
  Click(&form, "Button1");
  Click(&form, "Button2");
  EXPECT_FALSE(form.Panel3->isVisible());
  EXPECT_TRUE(form.Image3->isVisible());
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_FALSE(form.Timer2->isActive());
  const Animation& a = form.AnimationState();
  EXPECT_EQ(form.Image3->x(), a.ForceLeft());
  const double column = a.ShearCentreColumn();

  int ticks = 0;
  while (form.Timer1->isActive() && ticks < 100) {
    form.Timer1Timer();
    ++ticks;
    EXPECT_EQ(form.Image3->x(), a.ForceLeft());
    if (form.Timer1->isActive()) {
      EXPECT_FALSE(a.AtRest());
    }
  }
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_TRUE(form.Timer2->isActive());
  EXPECT_EQ(form.Image3->x(), resmat::Round(column - 40));
  while (form.Timer2->isActive() && ticks < 200) {
    form.Timer2Timer();
    ++ticks;
  }
  // The end: no timer, the section at rest, the force 10 px left of the shear centre.
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_FALSE(form.Timer2->isActive());
  EXPECT_EQ(form.Image3->x(), resmat::Round(column - 30));
  resmat::RecordingCanvas rest;
  a.DrawAtRest(rest);
  ASSERT_EQ(form.Picture().Ops().size(), rest.Ops().size());
  for (std::size_t i = 0; i < rest.Ops().size(); ++i)
    EXPECT_EQ(form.Picture().Ops()[i].points, rest.Ops()[i].points);
  EXPECT_FALSE(form.Panel3->isVisible());

  Click(&form, "BitBtn1");
  EXPECT_TRUE(form.Panel1->isVisible());
  EXPECT_TRUE(form.Panel3->isVisible());
  // "Calcular" hides the force again.
  Click(&form, "Button1");
  EXPECT_FALSE(form.Image3->isVisible());
}

TEST_F(ThinwallWindow, AnimacaoAgainMidPhaseStartsOverWithOneTimer) {
  Click(&form, "Button1");
  Click(&form, "Button2");
  const int start = form.Image3->x();
  // Into the second phase, then "Animação" again.
  while (form.Timer1->isActive()) form.Timer1Timer();
  form.Timer2Timer();
  ASSERT_TRUE(form.Timer2->isActive());
  Click(&form, "Button2");
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_FALSE(form.Timer2->isActive());
  EXPECT_EQ(form.Image3->x(), start);
  EXPECT_TRUE(form.AnimationState().AtRest());
}

TEST_F(ThinwallWindow, CalcularEndsARunningAnimationAndDrawsTheSection) {
  Click(&form, "Button1");
  Click(&form, "Button2");
  form.Timer1Timer();
  Click(&form, "BitBtn1");
  Click(&form, "Button1");
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_FALSE(form.Timer2->isActive());
  EXPECT_FALSE(form.Image3->isVisible());
  EXPECT_EQ(form.Picture().Texts("C.G.").size(), 1u);
}

TEST_F(ThinwallWindow, CommandLinePngWritesTheDrawingArea) {
  const TempFile data("png_channel.txt", kChannelFile);
  const std::string png = data.Path() + ".png";
  std::ostringstream out, err;
  EXPECT_EQ(RunCalc({"--calc", data.Path(), "--png", png}, out, err, WriteSectionPng), 0) << err.str();
  EXPECT_NE(out.str().find("Mt\t13.750\n"), std::string::npos);
  QImage image(QString::fromStdString(png));
  std::remove(png.c_str());
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(kAreaWidth, kAreaHeight));
  EXPECT_EQ(image.pixelColor(600, 20), QColor(0, 255, 255));
  int yellow = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < kLeftPartWidth; ++x) yellow += image.pixelColor(x, y) == QColor(255, 255, 0);
  EXPECT_GT(yellow, 300);  // the channel's centre lines, 3 px wide
  for (int y = 0; y < image.height(); ++y)
    for (int x = kLeftPartWidth; x < image.width(); ++x)
      ASSERT_EQ(image.pixelColor(x, y), QColor(0, 255, 255)) << x << "," << y;

  std::ostringstream out2, err2;
  EXPECT_EQ(RunCalc({"--calc", data.Path(), "--png", "/nonexistent_dir/x.png"}, out2, err2,
                    WriteSectionPng),
            1);
  EXPECT_NE(err2.str().find("/nonexistent_dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace thinwall
