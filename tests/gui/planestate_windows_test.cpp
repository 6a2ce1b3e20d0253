// The windows of planestate driven as a user would: the opening window, both
// calculators, the graphics window and the way back.
#include <gtest/gtest.h>

#include <QTest>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "planestate/core/rosette.h"
#include "planestate/ui/graphics_window.h"
#include "planestate/ui/opening_window.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/program.h"
#include "planestate/ui/rosette_window.h"
#include "tests/gui/gui_support.h"

namespace planestate {
namespace {

using resmat::testing::Click;
using resmat::testing::FaultRecorder;
using resmat::testing::Settle;
using resmat::testing::Text;
using resmat::testing::Type;

const char* const kUsualResults[] = {"Edit7",  "Edit8",  "Edit10", "Edit13", "Edit24",
                                     "Edit25", "Edit19", "Edit5",  "Edit9",  "Edit11",
                                     "Edit12", "Edit14", "Edit21", "Edit22"};

class PlaneStateWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form3->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.form3.get()));
  }
  TForm1* OpenUsual() {
    Click(program.form3.get(), "BitBtn1");
    Settle();
    return program.form1;
  }
  TForm4* OpenRosette() {
    Click(program.form3.get(), "BitBtn2");
    Settle();
    return program.form4;
  }
  // Opens the graphics window and lets it paint.
  TForm2* OpenGraphics(QWidget* calculator) {
    Click(calculator, "Button2");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program.form2));
    program.form2->PaintBox1->repaint();
    return program.form2;
  }
  Program program;
};

TEST_F(PlaneStateWindows, UsualCalculatorShowsDefaultsAndTheirResults) {
  TForm1* form = OpenUsual();
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->isModal());
  EXPECT_EQ(form->windowTitle().toStdString(), "Estado plano de tensão");
  const std::pair<const char*, const char*> defaults[] = {{"Edit1", "120"},     {"Edit3", "-85"},
                                                          {"Edit6", "-75"},     {"Edit23", "45"},
                                                          {"Edit2", "2100000"}, {"Edit4", "0.3"}};
  for (const auto& [box, text] : defaults) EXPECT_EQ(Text(form, box), text) << box;
  Click(form, "Button1");
  const char* expected[] = {"144.509",   "-109.509",  "18.097",    "108.097",    "92.500",
                            "102.500",   "127.009",   "6.929E-05", "-5.762E-05", "-9.286E-05",
                            "5.226E-05", "1.269E-04", "8.446E-05", "-7.279E-05"};
  for (std::size_t i = 0; i < std::size(kUsualResults); ++i)
    EXPECT_EQ(Text(form, kUsualResults[i]), expected[i]) << kUsualResults[i];
}

struct PlaneCase {
  const char* teta;
  const char* sigma;
  const char* tau;
};

class GivenPlane : public PlaneStateWindows, public ::testing::WithParamInterface<PlaneCase> {};

// θ = 0 is the x face, θ = 90 the z face, θ = teta1 the plane of σ1.
TEST_P(GivenPlane, ShowsTheStressesOfThatPlane) {
  TForm1* form = OpenUsual();
  Type(form, "Edit23", GetParam().teta);
  Click(form, "Button1");
  EXPECT_EQ(Text(form, "Edit24"), GetParam().sigma);
  EXPECT_EQ(Text(form, "Edit25"), GetParam().tau);
}

INSTANTIATE_TEST_SUITE_P(Planes, GivenPlane,
                         ::testing::Values(PlaneCase{"0", "120.000", "-75.000"},
                                           PlaneCase{"90", "-85.000", "75.000"},
                                           PlaneCase{"18.0966037", "144.509", "0.000"}));

TEST_F(PlaneStateWindows, AFaultyInputChangesNoResult) {
  FaultRecorder recorder;
  TForm1* form = OpenUsual();
  Click(form, "Button1");
  Type(form, "Edit1", "");
  Click(form, "Button1");
  Type(form, "Edit1", "120");
  Type(form, "Edit2", "0");
  Click(form, "Button1");
  EXPECT_EQ(recorder.messages, (std::vector<std::string>{"'' não é um número válido.",
                                                         resmat::kDivisionByZero}));
  EXPECT_EQ(Text(form, "Edit7"), "144.509");
  EXPECT_EQ(Text(form, "Edit22"), "-7.279E-05");
}

TEST_F(PlaneStateWindows, ReturningFromGraphicsKeepsWhatWasTyped) {
  TForm1* form = OpenUsual();
  Type(form, "Edit1", "100");
  Type(form, "Edit6", "50");
  Click(form, "Button1");
  TForm2* graphics = OpenGraphics(form);
  EXPECT_TRUE(graphics->isVisible());
  EXPECT_EQ(Text(graphics, "Edit1"), "10");
  EXPECT_FALSE(graphics->Edit1->isVisible());
  EXPECT_EQ(graphics->PaintBox1->LastFault(), "");
  Click(graphics, "BitBtn1");
  Settle();
  EXPECT_FALSE(graphics->isVisible());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Text(form, "Edit1"), "100");
  EXPECT_EQ(Text(form, "Edit6"), "50");
  // The next plot reads the inputs that belong to the results on show.
  const PlaneStateData data = (Click(form, "Button2"), graphics->ReadData());
  EXPECT_EQ(data.sigmaRef, "100");
  EXPECT_EQ(data.tauRef, "50");
  EXPECT_EQ(data.sigma1, Text(form, "Edit7"));
}

TEST_F(PlaneStateWindows, RetornarEmptiesTheResultsAndReopeningShowsDefaults) {
  TForm1* form = OpenUsual();
  Type(form, "Edit1", "7");
  Click(form, "Button1");
  Click(form, "BitBtn1");
  Settle();
  EXPECT_FALSE(form->isVisible());
  for (const char* box : kUsualResults) EXPECT_EQ(Text(form, box), "") << box;
  EXPECT_EQ(Text(form, "Edit1"), "7");  // inputs untouched until the next opening
  OpenUsual();
  EXPECT_EQ(Text(form, "Edit1"), "120");
  // A plot of emptied results fails inside the figure, without a message box.
  FaultRecorder recorder;
  TForm2* graphics = OpenGraphics(form);
  EXPECT_EQ(graphics->PaintBox1->LastFault(), "'' não é um número válido.");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(PlaneStateWindows, FecharKeepsTheResults) {
  TForm1* form = OpenUsual();
  Type(form, "Edit1", "7");
  Click(form, "Button1");
  const std::string sigma1 = Text(form, "Edit7");
  Click(form, "BitBtn2");
  Settle();
  EXPECT_FALSE(form->isVisible());
  OpenUsual();
  EXPECT_EQ(Text(form, "Edit7"), sigma1);
  EXPECT_EQ(Text(form, "Edit1"), "120");
}

TEST_F(PlaneStateWindows, EachCalculatorWritesItsOwnMode) {
  TForm1* usual = OpenUsual();
  Click(usual, "Button1");
  TForm2* graphics = OpenGraphics(usual);
  EXPECT_EQ(Text(graphics, "Edit1"), "10");
  EXPECT_EQ(graphics->ReadData().sigmaRef, "120");
  Click(graphics, "BitBtn1");
  Click(usual, "BitBtn2");
  TForm4* rosette = OpenRosette();
  Click(rosette, "Button1");
  OpenGraphics(rosette);
  EXPECT_EQ(Text(graphics, "Edit1"), "15");
  EXPECT_EQ(graphics->ReadData().sigmaRef, "300.000");  // σc
  EXPECT_EQ(graphics->ReadData().tauRef, "-57.735");    // τc
  EXPECT_EQ(graphics->PaintBox1->LastFault(), "");
}

TEST_F(PlaneStateWindows, PrincipalStressesLastUntilTheNextRepaint) {
  TForm1* form = OpenUsual();
  Click(form, "Button1");
  TForm2* graphics = OpenGraphics(form);
  EXPECT_FALSE(graphics->LastPaintDrewPrincipal());
  Click(graphics, "Button1");
  EXPECT_TRUE(graphics->LastPaintDrewPrincipal());
  const QImage withConstruction = graphics->PaintBox1->grab().toImage();
  EXPECT_FALSE(graphics->LastPaintDrewPrincipal());  // grabbing repainted it
  graphics->PaintBox1->repaint();
  EXPECT_FALSE(graphics->LastPaintDrewPrincipal());
  // Another click draws it again.
  Click(graphics, "Button1");
  EXPECT_TRUE(graphics->LastPaintDrewPrincipal());
}

TEST_F(PlaneStateWindows, PrincipalStressesReportTheirFaultInAMessage) {
  TForm1* form = OpenUsual();
  Type(form, "Edit6", "0");
  Click(form, "Button1");  // σ1 = σx = 120 and τxz = 0
  TForm2* graphics = OpenGraphics(form);
  FaultRecorder recorder;
  Click(graphics, "Button1");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{resmat::kInvalidOperation});
  EXPECT_TRUE(graphics->LastPaintDrewPrincipal());
}

TEST_F(PlaneStateWindows, RosetteShowsDefaultsAndTheirResults) {
  TForm4* form = OpenRosette();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle().toStdString(), "Form4");
  EXPECT_EQ(Text(form, "Edit9"), "10E+10");
  EXPECT_EQ(Text(form, "Edit33"), "2100");
  Click(form, "Button1");
  const std::pair<const char*, const char*> expected[] = {
      {"Edit7", "315.470"},     {"Edit8", "84.530"},      {"Edit10", "15.000"},
      {"Edit13", "105.000"},    {"Edit24", "257.735"},    {"Edit25", "100.000"},
      {"Edit19", "115.470"},    {"Edit21", "100.000"},    {"Edit22", "200.000"},
      {"Edit26", "300.000"},    {"Edit17", "-57.735"},    {"Edit18", "115.470"},
      {"Edit20", "-57.735"},    {"Edit1", "4.762E-03"},   {"Edit3", "6.667E-02"},
      {"Edit6", "1.286E-01"},   {"Edit23", "-7.148E-02"}, {"Edit27", "1.430E-01"},
      {"Edit28", "-7.148E-02"}, {"Edit29", "1.381E-01"},  {"Edit30", "-4.815E-03"},
      {"Edit31", "1.024E-01"},  {"Edit32", "1.238E-01"}};
  for (const auto& [box, text] : expected) EXPECT_EQ(Text(form, box), text) << box;
}

TEST_F(PlaneStateWindows, RosetteRefusesAnUndeterminedSetAndKeepsItsFields) {
  TForm4* form = OpenRosette();
  Click(form, "Button1");
  FaultRecorder recorder;
  Type(form, "Edit5", "10E+10");  // σa and σb only
  Click(form, "Button1");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{kUndeterminedState});
  EXPECT_EQ(Text(form, "Edit7"), "315.470");
  EXPECT_EQ(Text(form, "Edit26"), "300.000");
}

TEST_F(PlaneStateWindows, RosetteSolvesASetOutsideTheTable) {
  TForm4* form = OpenRosette();
  // σa τb τc of the default state, a set the table does not list.
  Type(form, "Edit4", "10E+10");
  Type(form, "Edit5", "10E+10");
  Type(form, "Edit11", "115.4700538");
  Type(form, "Edit12", "-57.7350269");
  Click(form, "Button1");
  EXPECT_EQ(Text(form, "Edit22"), "200.000");
  EXPECT_EQ(Text(form, "Edit26"), "300.000");
  EXPECT_EQ(Text(form, "Edit17"), "-57.735");
  EXPECT_EQ(Text(form, "Edit7"), "315.470");
  // σa σb τc cannot tell the two mirror faces of this isosceles triangle apart.
  FaultRecorder recorder;
  Type(form, "Edit4", "200");
  Type(form, "Edit11", "10E+10");
  Click(form, "Button1");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{kUndeterminedForAngles});
  EXPECT_EQ(Text(form, "Edit22"), "200.000");
}

TEST_F(PlaneStateWindows, RosetteWithZeroModulusWritesTheStressesOnly) {
  TForm4* form = OpenRosette();
  Click(form, "Button1");
  FaultRecorder recorder;
  Type(form, "Edit4", "250");
  Type(form, "Edit33", "0");
  Click(form, "Button1");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{resmat::kDivisionByZero});
  EXPECT_EQ(Text(form, "Edit22"), "250.000");   // the new stresses
  EXPECT_EQ(Text(form, "Edit1"), "4.762E-03");  // the strains of the last calculation
}

TEST_F(PlaneStateWindows, DefaultsFollowACommaSeparator) {
  resmat::SetDecimalSeparator(',');
  TForm1* form = OpenUsual();
  EXPECT_EQ(Text(form, "Edit4"), "0,3");
  Click(form, "Button1");
  const std::string eps1 = Text(form, "Edit21");
  const std::string sigma = Text(form, "Edit24");
  resmat::SetDecimalSeparator('.');
  EXPECT_EQ(eps1, "8,446E-05");
  EXPECT_EQ(sigma, "92,500");
}

TEST_F(PlaneStateWindows, OpeningPicturesAreDrawn) {
  program.form3->Image1->repaint();
  program.form3->Image2->repaint();
  EXPECT_GE(program.form3->Image1->PaintCount(), 1);
  EXPECT_EQ(program.form3->Image1->LastFault(), "");
  EXPECT_EQ(program.form3->Image2->LastFault(), "");
  EXPECT_EQ(program.form3->windowTitle().toStdString(), "Abertura");
}

}  // namespace
}  // namespace planestate
