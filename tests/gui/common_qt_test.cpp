#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/faults.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/figure_box.h"
#include "common/qt/qt_canvas.h"
#include "tests/gui/gui_support.h"

namespace resmat {
namespace {

TEST(QtCanvas, DrawsWithThePenColour) {
  const QImage image = RenderFigure(40, 40, colors::White, [](Canvas& c) {
    c.SetPenColor(colors::Red);
    c.SetPenWidth(3);
    c.MoveTo(5, 20);
    c.LineTo(35, 20);
  });
  EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(20, 5), QColor(255, 255, 255));
}

TEST(QtCanvas, FillsEllipsesUnlessTheBrushIsClear) {
  const QImage image = RenderFigure(60, 30, colors::White, [](Canvas& c) {
    c.SetBrushColor(colors::Blue);
    c.Ellipse(2, 2, 28, 28);
    c.SetBrushStyle(BrushStyle::Clear);
    c.Ellipse(32, 2, 58, 28);
  });
  EXPECT_EQ(image.pixelColor(15, 15), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(45, 15), QColor(255, 255, 255));
}

TEST(QtCanvas, GreekFontShowsSigmaAndTau) {
  EXPECT_EQ(MapText("greekc", "s"), QString(QChar(0x03C3)));
  EXPECT_EQ(MapText("greekc", "t"), QString(QChar(0x03C4)));
  EXPECT_EQ(MapText("arial", "s"), QStringLiteral("s"));
}

TEST(FaultBoundary, ReportsTheMessageAndStopsTheHandler) {
  testing::FaultRecorder recorder;
  bool after = false;
  EXPECT_FALSE(Guarded(nullptr, [&] {
    throw MathFault(kInvalidOperation);
    after = true;
  }));
  EXPECT_FALSE(after);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{kInvalidOperation});
  EXPECT_TRUE(Guarded(nullptr, [] {}));
  EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST(FigureBox, AFailingPaintKeepsItsMessageWithoutABox) {
  testing::FaultRecorder recorder;
  FigureBox box(nullptr, "PaintBox1", colors::BtnFace);
  box.resize(100, 100);
  box.SetDrawer([](Canvas&) { throw ConversionFault("'' is not a valid floating point value"); });
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.repaint();
  EXPECT_GE(box.PaintCount(), 1);
  EXPECT_EQ(box.LastFault(), "'' is not a valid floating point value");
  EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace
}  // namespace resmat
