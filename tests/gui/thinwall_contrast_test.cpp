// Every text of thinwall's window reads on what it stands on: at least
// 4.5:1, as it opens, after "Calcular" and in the "Arquivo" message.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "tests/common/contrast_checks.h"
#include "tests/gui/gui_support.h"
#include "thinwall/core/palette.h"
#include "thinwall/ui/file_name_dialog.h"
#include "thinwall/ui/main_window.h"

namespace thinwall {
namespace {

using resmat::testing::Find;
using resmat::testing::Settle;
using resmat::testing::TextsBelowContrast;

TEST(ThinwallContrast, EveryTextReadsOnItsGround) {
  resmat::SetDecimalSeparator('.');
  MainWindow window;
  window.show();
  Settle();
  EXPECT_EQ(TextsBelowContrast(&window), std::vector<std::string>{}) << "opening";
  // The drawing area's own pictures too: the sentence before any section,
  // then each view of the calculated one.
  EXPECT_EQ(resmat::checks::UnreadableOp(window.Picture(), palette::kBackground), "");
  Find<QLineEdit>(&window, "fileNameBox")
      ->setText(QString::fromStdString(std::string(THINWALL_TEST_DATA) + "/example.txt"));
  ASSERT_TRUE(window.onOpenFile());
  ASSERT_TRUE(window.onCalculate());
  Settle();
  EXPECT_EQ(TextsBelowContrast(&window), std::vector<std::string>{}) << "after Calcular";
  for (const SectionView view :
       {SectionView::Section, SectionView::ShearFlow, SectionView::Sectorial}) {
    window.ShowView(view);
    Settle();
    EXPECT_EQ(resmat::checks::UnreadableOp(window.Picture(), palette::kBackground), "")
        << static_cast<int>(view);
  }
  EXPECT_EQ(TextsBelowContrast(window.FileNameMessage()), std::vector<std::string>{});
}

}  // namespace
}  // namespace thinwall
