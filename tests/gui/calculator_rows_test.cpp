// The shared declaration of a calculator's rows on a small window of its
// own: when results count as old, what is copied, what a figure shows.
#include "common/qt/calculator_rows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "common/core/canvas.h"
#include "common/qt/figure_box.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "tests/gui/gui_support.h"

namespace resmat {
namespace {

using testing::Settle;

// One input, one result, a result table, a figure and a control that works
// on the results; "Calcular" doubles the input.
class Doubler : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBackground(&window, colors::BtnFace);
    auto* layout = new QVBoxLayout(&window);
    rows = new CalculatorRows(&window);
    input = MakeEdit(&window, "inputBox");
    result = new ResultBox(&window, "resultBox");
    table = new QTableWidget(0, 1, &window);
    figure = new FigureBox(&window, "figure", colors::Aqua);
    figure->setMinimumSize(200, 100);
    figure->SetDrawer([this](Canvas& c) {
      ++drawn;
      c.TextOut(10, 10, "x");
    });
    animate = MakeButton(&window, "animateButton", QStringLiteral("Animação"));
    for (QWidget* w : {static_cast<QWidget*>(rows->Notice()), static_cast<QWidget*>(input),
                       static_cast<QWidget*>(result), static_cast<QWidget*>(table),
                       static_cast<QWidget*>(figure), static_cast<QWidget*>(animate)})
      layout->addWidget(w);
    rows->AddInput({"x", MakeLabel(&window, "inputLabel", QStringLiteral("x")), input,
                    QStringLiteral("O número dado.")});
    rows->AddResult({"y", MakeLabel(&window, "resultLabel", QStringLiteral("y")), result,
                     QStringLiteral("O dobro de x.")});
    rows->AddResultTable({"t", table, {QStringLiteral("Uma linha por cálculo.")}});
    rows->AddFigure(figure);
    rows->AddDependent(animate);
    rows->SetCalculate([this] { Calculate(); });
    input->setText(QStringLiteral("2"));
    window.show();
    Settle();
  }

  void Calculate() {
    result->setText(QString::number(2 * input->text().toInt()));
    table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(result->text()));
    animate->setEnabled(true);
    rows->Calculated();
  }
  std::vector<std::string> Values() const {
    std::vector<std::string> values;
    for (const CopiedLine& line : rows->Lines()) values.push_back(line.value.toStdString());
    return values;
  }

  QWidget window;
  CalculatorRows* rows = nullptr;
  QLineEdit* input = nullptr;
  QLineEdit* result = nullptr;
  QTableWidget* table = nullptr;
  FigureBox* figure = nullptr;
  QPushButton* animate = nullptr;
  int drawn = 0;
};

TEST_F(Doubler, AnEditMarksTheResultsOldOnlyWhenThereAreResults) {
  // Nothing calculated: an edit has nothing to mark, and the copy follows
  // the box.
  testing::Type(&window, "inputBox", "3");
  EXPECT_FALSE(rows->Old());
  EXPECT_FALSE(rows->Notice()->isVisible());
  EXPECT_EQ(Values(), (std::vector<std::string>{"3", ""}));

  Calculate();
  EXPECT_EQ(Values(), (std::vector<std::string>{"3", "6", "6"}));
  testing::Type(&window, "inputBox", "5");
  EXPECT_TRUE(rows->Old());
  EXPECT_TRUE(rows->Notice()->isVisible());
  EXPECT_FALSE(animate->isEnabled());
  EXPECT_EQ(result->palette().color(QPalette::Text), OldResultColor());
  EXPECT_EQ(table->palette().color(QPalette::Text), OldResultColor());
  EXPECT_EQ(figure->Notice(), CalculatorRows::OldResultsText());
  // The copy: the input of the results on view, not the box.
  EXPECT_EQ(Values(), (std::vector<std::string>{"3", "6", "6"}));
  // Undoing the edit leaves them old.
  testing::Type(&window, "inputBox", "3");
  EXPECT_TRUE(rows->Old());

  // Emptied, they are nobody's: nothing is old, the copy follows the box.
  result->clear();
  table->setRowCount(0);
  rows->Cleared();
  EXPECT_FALSE(rows->Old());
  EXPECT_FALSE(rows->Notice()->isVisible());
  EXPECT_EQ(figure->Notice(), "");
  EXPECT_EQ(Values(), (std::vector<std::string>{"3", ""}));
  testing::Type(&window, "inputBox", "4");
  EXPECT_FALSE(rows->Old());
}

// A calculation that wrote no result (a fault before the first group)
// leaves nothing to mark.
TEST_F(Doubler, ACalculationWithNoResultLeavesNothingToMark) {
  rows->Calculated();
  EXPECT_FALSE(rows->HasResults());
  testing::Type(&window, "inputBox", "9");
  EXPECT_FALSE(rows->Old());
}

TEST_F(Doubler, EnterInTheInputCalculatesAndTheResultIsReadOnlyOutOfTheTabChain) {
  input->setFocus();
  QTest::keyClick(input, Qt::Key_Return);
  EXPECT_EQ(result->text(), "4");
  EXPECT_TRUE(result->isReadOnly());
  EXPECT_EQ(result->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(table->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(result->palette().color(QPalette::Base), ToQColor(colors::BtnFace));
  EXPECT_EQ(result->toolTip(), "O dobro de x.");
  EXPECT_EQ(window.findChild<QLabel*>("resultLabel")->toolTip(), "O dobro de x.");
  EXPECT_EQ(table->horizontalHeaderItem(0)->toolTip(), "Uma linha por cálculo.");
  // Shift+Enter is no calculation.
  result->clear();
  QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(result->text(), "");
}

// While the results are old the figure shows the notice alone, centred,
// without drawing; then the figure again.
TEST_F(Doubler, TheFigureShowsTheNoticeInsteadOfDrawing) {
  Calculate();
  figure->repaint();
  const int before = drawn;
  EXPECT_GT(before, 0);
  testing::Type(&window, "inputBox", "7");
  const QImage notice = figure->grab().toImage();
  EXPECT_EQ(drawn, before);
  int dark = 0;
  QRect where;
  for (int y = 0; y < notice.height(); ++y)
    for (int x = 0; x < notice.width(); ++x)
      if (notice.pixelColor(x, y).lightness() < 80) {
        ++dark;
        where |= QRect(x, y, 1, 1);
      }
  EXPECT_GT(dark, 30);
  EXPECT_NEAR(where.center().y(), notice.height() / 2, notice.height() / 4);
  Calculate();
  figure->repaint();
  EXPECT_GT(drawn, before);
}

}  // namespace
}  // namespace resmat
