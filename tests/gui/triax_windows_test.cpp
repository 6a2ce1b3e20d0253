// Both triaxial programs driven through their real windows: the way from the
// opening window to the calculator and the graphics window and back, the
// results in the boxes, and the faults.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "tests/gui/gui_support.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/graphics_window.h"
#include "triax/ui/opening_window.h"

namespace triax {
namespace {

using resmat::testing::Click;
using resmat::testing::FaultRecorder;
using resmat::testing::Settle;
using resmat::testing::Text;
using resmat::testing::Type;

struct ProgramCase {
  std::string name;
  Program program;
  std::vector<int> inputs;                           // boxes in reading order
  std::map<int, std::string> defaults;               // input box -> default text
  std::map<int, std::string> results;                // result box -> text with the defaults
};

std::vector<int> ResultBoxes(Program p) {
  std::vector<int> boxes;
  for (int i = 7; i <= 20; ++i) boxes.push_back(i);
  boxes.push_back(24);
  boxes.push_back(25);
  for (int i = 29; i <= (p == Program::Stress ? 37 : 31); ++i)
    if (p == Program::Stress || i <= 31) boxes.push_back(i);
  return boxes;
}

const ProgramCase kStress{
    "stress",
    Program::Stress,
    {1, 2, 3, 4, 5, 6, 21, 22, 23, 26, 27, 28},
    {{1, "120"}, {2, "55"}, {3, "-85"}, {4, "-55"}, {5, "33"}, {6, "-75"}, {21, "30"},
     {22, "80"}, {23, "62.04"}, {26, "0.00"}, {27, "0.00"}, {28, "0.00"}},
    {{7, "176.800"}, {8, "24.064"}, {9, "-110.864"}, {10, "-0.837"}, {11, "0.459"},
     {12, "0.298"}, {13, "-0.465"}, {14, "-0.884"}, {15, "0.053"}, {16, "0.287"},
     {17, "-0.094"}, {18, "0.953"}, {19, "30.000"}, {20, "117.513"}, {24, "108.955"},
     {25, "119.548"}, {29, "90.000"}, {30, "-18014.000"}, {31, "-471680.000"}, {32, "90.000"},
     {33, "25.000"}, {34, "-115.000"}, {35, "0.000"}, {36, "-20714.000"}, {37, "122740.000"}}};

const ProgramCase kStrain{
    "strain",
    Program::Strain,
    {1, 2, 3, 4, 5, 6, 26, 27, 28, 32, 33, 34},
    {{1, "-2"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "2"}, {6, "-1"}, {26, "0.6666"},
     {27, "-0.6666"}, {28, "0.3333"}, {32, "0.7071"}, {34, "0.7071"}, {33, "0.0"}},
    {{7, "4.622"}, {8, "2.487"}, {9, "-2.109"}, {10, "-0.025"}, {11, "0.519"}, {12, "0.854"},
     {13, "-0.151"}, {14, "-0.847"}, {15, "0.510"}, {16, "0.988"}, {17, "-0.116"},
     {18, "0.100"}, {19, "1.667"}, {20, "5.617"}, {24, "-0.222"}, {25, "-4.478"},
     {29, "5.000"}, {30, "-3.500"}, {31, "-24.250"}}};

std::string Box(int n) { return "Edit" + std::to_string(n); }

class TriaxWindows : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    opening = std::make_unique<TForm3>(GetParam().program);
    opening->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opening.get()));
    calc = opening->Calculator();
    graphics = opening->Graphics();
  }
  void TearDown() override { resmat::SetDecimalSeparator('.'); }

  std::map<int, std::string> ResultTexts() {
    std::map<int, std::string> texts;
    for (int b : ResultBoxes(GetParam().program)) texts[b] = Text(calc, Box(b).c_str());
    return texts;
  }
  void Start() {
    Click(opening.get(), "BitBtn1");
    Settle();
    ASSERT_TRUE(calc->isVisible());
  }

  std::unique_ptr<TForm3> opening;
  TForm1* calc = nullptr;
  TForm2* graphics = nullptr;
};

TEST_P(TriaxWindows, FromOpeningToGraphicsAndBackKeepsInputsAndResults) {
  const ProgramCase& p = GetParam();
  EXPECT_FALSE(calc->isVisible());
  Start();
  EXPECT_EQ(calc->windowModality(), Qt::ApplicationModal);
  for (const auto& [box, text] : p.defaults) EXPECT_EQ(Text(calc, Box(box).c_str()), text) << box;

  Click(calc, "Button1");
  EXPECT_EQ(ResultTexts(), p.results);

  // The user's own input, then the graphics window and back.
  Type(calc, "Edit1", "7");
  Click(calc, "Button2");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphics));
  Settle();
  EXPECT_GT(graphics->PaintBox1->PaintCount(), 0);
  EXPECT_EQ(graphics->PaintBox1->LastFault(), "");
  Click(graphics, "BitBtn1");
  Settle();
  EXPECT_FALSE(graphics->isVisible());
  EXPECT_TRUE(calc->isVisible());
  EXPECT_EQ(Text(calc, "Edit1"), "7");  // the user's input stays
  EXPECT_EQ(ResultTexts(), p.results);

  // "&Retornar" of the calculator changes nothing that shows.
  Click(calc, "BitBtn1");
  EXPECT_TRUE(calc->isVisible());
  EXPECT_EQ(Text(calc, "Edit1"), "7");

  Click(calc, "BitBtn2");
  Settle();
  EXPECT_FALSE(calc->isVisible());
  EXPECT_TRUE(opening->isVisible());

  // Shown again: the defaults come back, the results stay.
  Start();
  EXPECT_EQ(Text(calc, "Edit1"), p.defaults.at(1));
  EXPECT_EQ(ResultTexts(), p.results);
}

TEST_P(TriaxWindows, GraphicsBeforeAnyCalculationWritesTheFaultInTheFigure) {
  Start();
  Click(calc, "Button2");  // no message box: the fixture fails on any
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphics));
  Settle();
  EXPECT_GT(graphics->PaintBox1->PaintCount(), 0);
  EXPECT_EQ(graphics->PaintBox1->LastFault(), "'' não é um número válido.");
}

TEST_P(TriaxWindows, BadTextInAnyInputBoxChangesNoResultBox) {
  Start();
  Click(calc, "Button1");
  const std::map<int, std::string> before = ResultTexts();
  const bool stress = GetParam().program == Program::Stress;
  // The strain's tangent boxes Edit32, Edit33, Edit34 are tx, tz, ty.
  const int roles[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, stress ? 10 : kTz, stress ? 11 : kTy};
  for (size_t i = 0; i < GetParam().inputs.size(); ++i)
    for (const char* text : {"", "abc", "1,5", "1e999", "nan", "0x10"}) {
      const int box = GetParam().inputs[i];
      const std::string caption = stress ? kStressCaptions[roles[i]] : kStrainCaptions[roles[i]];
      calc->FormActivate();
      Type(calc, Box(box).c_str(), text);
      FaultRecorder recorder;
      Click(calc, "Button1");
      ASSERT_EQ(recorder.messages.size(), 1u) << box << " " << text;
      EXPECT_EQ(recorder.messages[0],
                caption + ": '" + std::string(text) + "' não é um número válido.");
      EXPECT_EQ(ResultTexts(), before) << box << " " << text;
    }
}

TEST_P(TriaxWindows, CommaSeparatorInDefaultsAndResults) {
  resmat::SetDecimalSeparator(',');
  Start();
  Click(calc, "Button1");
  const ProgramCase& p = GetParam();
  for (const auto& [box, text] : p.results) {
    std::string comma = text;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    EXPECT_EQ(Text(calc, Box(box).c_str()), comma) << box;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, TriaxWindows, ::testing::Values(kStress, kStrain),
                         [](const auto& info) { return info.param.name; });

TEST(TriaxStressWindow, FaultPartWayWritesOnlyTheGroupsBeforeIt) {
  resmat::SetDecimalSeparator('.');
  TForm3 opening(Program::Stress);
  TForm1* calc = opening.Calculator();
  calc->FormActivate();
  Click(calc, "Button1");
  const std::string oldPlane = Text(calc, "Edit24"), oldJ3 = Text(calc, "Edit37");
  // Cosines 1, 1, 1 on a hydrostatic state: the plane's radicand is truly negative.
  for (auto [box, text] : std::vector<std::pair<const char*, const char*>>{
           {"Edit1", "100"}, {"Edit2", "100"}, {"Edit3", "100"}, {"Edit4", "0"}, {"Edit5", "0"},
           {"Edit6", "0"}, {"Edit21", "1e-9"}, {"Edit22", "0"}, {"Edit23", "0"}})
    Type(calc, box, text);
  FaultRecorder recorder;
  Click(calc, "Button1");
  ASSERT_EQ(recorder.messages, std::vector<std::string>{"Operação de ponto flutuante inválida."});
  EXPECT_EQ(Text(calc, "Edit7"), "100.000");
  EXPECT_EQ(Text(calc, "Edit10"), "1.000");
  EXPECT_EQ(Text(calc, "Edit20"), "0.000");
  EXPECT_EQ(Text(calc, "Edit24"), oldPlane);
  EXPECT_EQ(Text(calc, "Edit37"), oldJ3);
}

TEST(TriaxStressWindow, PureShearShowsItsValuesInsteadOfFailing) {
  resmat::SetDecimalSeparator('.');
  TForm3 opening(Program::Stress);
  TForm1* calc = opening.Calculator();
  calc->FormActivate();
  for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6"}) Type(calc, box, "0");
  Type(calc, "Edit4", "50");
  Click(calc, "Button1");
  EXPECT_EQ(Text(calc, "Edit7"), "50.000");
  EXPECT_EQ(Text(calc, "Edit9"), "-50.000");
  EXPECT_EQ(Text(calc, "Edit15"), "1.000");
}

struct LayoutCase {
  Program program;
  QRect calculator, opening;
  QRect edit7, button1, bitbtn2;
};

TEST(TriaxLayout, WindowsStandWhereTheLayoutPutsThem) {
  const LayoutCase cases[] = {
      {Program::Stress, {188, 93, 574, 428}, {206, 128, 536, 341}, {61, 226, 50, 21},
       {365, 352, 75, 25}, {472, 400, 75, 25}},
      {Program::Strain, {197, 109, 551, 400}, {354, 141, 544, 369}, {66, 232, 50, 21},
       {12, 368, 75, 25}, {268, 368, 75, 25}}};
  for (const auto& c : cases) {
    TForm3 opening(c.program);
    TForm1* calc = opening.Calculator();
    EXPECT_EQ(opening.windowTitle(), "Abertura");
    EXPECT_EQ(calc->windowTitle(), QString::fromUtf8("Estado triplo de tensão"));
    EXPECT_EQ(opening.geometry(), c.opening);
    EXPECT_EQ(calc->geometry(), c.calculator);
    EXPECT_EQ(calc->Edit[7]->geometry(), c.edit7);
    EXPECT_EQ(calc->Button1->geometry(), c.button1);
    EXPECT_EQ(calc->BitBtn2->geometry(), c.bitbtn2);
    EXPECT_EQ(calc->Button1->text(), "Calcular");
    EXPECT_EQ(calc->Button2->text(), QString::fromUtf8("Gráficos"));
    EXPECT_EQ(calc->BitBtn1->text(), "&Retornar");
    EXPECT_EQ(calc->BitBtn2->text(), "&Fechar");
    EXPECT_EQ(opening.BitBtn1->text(), "&Iniciar");
    EXPECT_EQ(opening.Graphics()->windowTitle(), "Form2");
    EXPECT_EQ(opening.Graphics()->PaintBox1->size(), QSize(546, 403));
    EXPECT_EQ(opening.Label1->text(), QString::fromUtf8(c.program == Program::Stress
                                                           ? "Estado Triplo de Tensão"
                                                           : "Estado Triplo de Deformação"));
  }
}

}  // namespace
}  // namespace triax
