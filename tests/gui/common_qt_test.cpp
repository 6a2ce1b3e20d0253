#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/faults.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/figure_box.h"
#include "common/qt/form.h"
#include "common/qt/program.h"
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
  FigureBox box(nullptr, "figureBox", colors::BtnFace);
  box.resize(100, 100);
  box.SetDrawer([](Canvas&) { throw ConversionFault("'' não é um número válido."); });
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.repaint();
  EXPECT_GE(box.PaintCount(), 1);
  EXPECT_EQ(box.LastFault(), "'' não é um número válido.");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(FitCheck, FindsTheLabelAndTheBoxThatCutTheirText) {
  QWidget window;
  QLabel* label = MakeLabel(&window, "captionLabel", QStringLiteral("Tensões Principais"));
  label->setGeometry(0, 0, 30, 20);
  QLineEdit* box = MakeEdit(&window, "valueBox", 4);
  box->setGeometry(0, 30, 40, 22);
  box->setText(QStringLiteral("-471680.000"));
  QLineEdit* roomy = MakeEdit(&window, "roomyBox", 4);
  roomy->setGeometry(0, 60, 200, 22);
  roomy->setText(QStringLiteral("-471680.000"));
  window.show();
  const std::vector<std::string> cut = testing::TextsThatDoNotFit(&window);
  EXPECT_EQ(cut, (std::vector<std::string>{"captionLabel: 'Tensões Principais'",
                                           "valueBox: '-471680.000'"}));
  label->adjustSize();
  box->setMinimumWidth(EditWidthFor(box, box->text()));
  box->adjustSize();
  EXPECT_TRUE(testing::TextsThatDoNotFit(&window).empty());
}

TEST(ResultBox, ALayoutGrowsItWithItsText) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* box = new ResultBox(&window, "resultBox", 6);
  layout->addWidget(box);
  window.show();
  testing::Settle();
  const int narrow = box->width();
  for (const char* text : {"1.000E+20", "-999999999999999999.999", "0.000"}) {
    box->setText(QString::fromLatin1(text));
    testing::Settle();
    EXPECT_TRUE(testing::TextsThatDoNotFit(&window).empty()) << text;
  }
  EXPECT_LT(narrow, EditWidthFor(box, QStringLiteral("-999999999999999999.999")));
}

TEST(WriteResults, EmptiesTheBoxesOfKeysNotReached) {
  QWidget window;
  QLineEdit* first = MakeEdit(&window, "firstBox");
  QLineEdit* second = MakeEdit(&window, "secondBox");
  second->setText(QStringLiteral("old"));
  WriteResults({{"a", "1.000"}}, {{"a", first}, {"b", second}});
  EXPECT_EQ(first->text(), QStringLiteral("1.000"));
  EXPECT_EQ(second->text(), QString());
}

TEST(SavePng, AFailedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("figure.png"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(SavePng(image, path.toStdString()));
  EXPECT_EQ(QImage(path).pixelColor(1, 1), QColor(Qt::red));
  EXPECT_FALSE(SavePng(QImage(), path.toStdString()));  // nothing to write
  EXPECT_EQ(QImage(path).pixelColor(1, 1), QColor(Qt::red));
  EXPECT_FALSE(SavePng(image, dir.filePath(QStringLiteral("no/such/folder.png")).toStdString()));
  EXPECT_EQ(CannotWritePicture("a.png"), "Não foi possível gravar a figura em 'a.png'.");
}

}  // namespace
}  // namespace resmat
