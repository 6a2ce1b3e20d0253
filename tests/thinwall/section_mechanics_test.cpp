// Properties, shear centre, Mt and the stress table against worked values of
// thin-wall theory and textbook closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_table.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;
constexpr double kPi = std::numbers::pi;

class MechanicsTest : public ::testing::Test {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

SectionResults Compute(const SectionModel& m, LoadCase loads = {1, 0, 1, 0}) {
  SectionResults r;
  ComputeSection(m, loads, r);
  return r;
}

std::map<std::string, std::string> Keyed(const SectionResults& r) {
  std::map<std::string, std::string> out;
  for (const auto& t : SectionTexts(r))
    if (t.key != "row" && t.key != "omega" && t.key != "max") out[t.key] = t.text;
  return out;
}

std::vector<std::string> Rows(const SectionResults& r) {
  std::vector<std::string> out;
  for (const auto& t : SectionTexts(r))
    if (t.key == "row") out.push_back(t.text);
  return out;
}

// The example section as the window reads it, whole: the semicircle's shear
// centre lies 4R/π from its centre, and the free edge carries no stress.
TEST_F(MechanicsTest, ExampleSectionGivesThinWallTexts) {
  const SectionCalculation c = Calculate(ExampleLoads(), ExampleRows(), 2);
  const SectionResults& r = c.section;
  EXPECT_TRUE(c.Finished()) << c.fault;
  const resmat::ResultTexts expected = {{"area", "31.416"},
                                        {"YG", "10.000"},
                                        {"XG", "6.366"},
                                        {"Iy", "1570.796"},
                                        {"Iz", "297.557"},
                                        {"Iyz", "0.000"},
                                        {"It", "10.472"},
                                        {"imin", "3.078"},
                                        {"Mt", "2.732"},
                                        {"ez", "-6.366"},
                                        {"ey", "0.000"},
                                        {"row", "1\t0.000\t0.000\t0.261"},
                                        {"row", "2\t0.000\t0.064\t0.261"},
                                        {"row", "2\t0.000\t0.064\t0.261"},
                                        {"I1", "1570.796"},
                                        {"I2", "297.557"},
                                        {"alfa", "0.000"},
                                        {"Cw", "3737.730"},
                                        {"omega", "1\t-29.756"},
                                        {"omega", "2\t0.000"},
                                        {"omega", "3\t29.756"},
                                        {"max", "1\t0.071\t6.901\t0.064\t15.708\t0.115\t8.630"},
                                        {"max", "2\t0.071\t8.807\t0.064\t0.000\t0.064\t0.000"}};
  EXPECT_EQ(c.results, expected);
  EXPECT_EQ(SectionTexts(r), expected);
  EXPECT_NEAR(r.xS, 40 / kPi, 1e-9);  // 4R/π from the centre (0, 10)
  EXPECT_NEAR(r.yS, 10, 1e-9);
  EXPECT_EQ(c.model.segmentCount, 2);
}

// The channel (10,20)→(0,20)→(0,0)→(10,0): e = 3b²/(h + 6b) = 3.75 beyond the web.
TEST_F(MechanicsTest, ChannelGivesClosedFormAndRows) {
  const SectionResults r = Compute(Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}}));
  const std::map<std::string, std::string> expected = {{"area", "40.000"},
                                                       {"YG", "10.000"},
                                                       {"XG", "2.500"},
                                                       {"Iy", "2666.667"},
                                                       {"Iz", "416.667"},
                                                       {"Iyz", "0.000"},
                                                       {"It", "13.333"},
                                                       {"imin", "3.227"},
                                                       {"Mt", "13.750"},
                                                       {"ez", "6.250"},
                                                       {"ey", "0.000"},
                                                       // Cw = t·b³·h²(3b + 2h)/(12(6b + h))
                                                       {"I1", "2666.667"},
                                                       {"I2", "416.667"},
                                                       {"alfa", "0.000"},
                                                       {"Cw", "29166.667"}};
  EXPECT_EQ(Keyed(r), expected);
  EXPECT_EQ(Rows(r), (std::vector<std::string>{"1\t0.000\t0.000\t1.031", "2\t0.060\t0.038\t1.031",
                                               "2\t0.060\t0.038\t1.031", "3\t0.060\t0.038\t1.031",
                                               "3\t0.060\t0.038\t1.031"}));
}

// A tee whose stem is twice as thick: each row shows its own segment's
// values (the flange root reads Qx/Iz = 50/666.667 = 0.075 for Vy), the
// stem's torsion stress is twice the flanges'.
TEST_F(MechanicsTest, TeeRowsShowTheirOwnSegment) {
  const SectionModel tee =
      Model({Line(1, 2, -10, 20, 0, 20), Line(2, 3, 0, 20, 10, 20), Line(2, 4, 0, 20, 0, 0, 2)});
  const SectionResults r = Compute(tee);
  ASSERT_EQ(r.rows.size(), 5u);
  EXPECT_EQ(RowTexts(r.rows[2], ScalesOf(r))[0], "2");
  EXPECT_EQ(RowTexts(r.rows[2], ScalesOf(r))[1], "0.075");
  EXPECT_EQ(RowTexts(r.rows[2], ScalesOf(r))[2], "0.025");  // Qy/Iy = (10·20/3)/2666.667
  EXPECT_EQ(RowTexts(r.rows[3], ScalesOf(r))[1], "0.000");  // the flange tip is a free edge
  EXPECT_EQ(RowTexts(r.rows[3], ScalesOf(r))[2], "0.000");
  EXPECT_NEAR(r.rows[4].tauTorsion, 2 * r.rows[0].tauTorsion, 1e-12);
  // The tee's shear centre is at the flange–web junction.
  EXPECT_NEAR(r.xS, 0, 1e-9);
  EXPECT_NEAR(r.yS, 20, 1e-9);
}

struct PropertyCase {
  const char* name;  // and the source of the values
  SectionModel model;
  std::map<std::string, std::string> texts;  // a subset of the property texts
};

// The case by its name in the test log.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

class PropertyTest : public MechanicsTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyTest, MatchesWorkedValues) {
  SectionResults r;
  try {
    ComputeSection(GetParam().model, {1, 0, 1, 0}, r);
  } catch (const resmat::InputFault&) {
    // a strip has no shear centre; its properties are still finished
  }
  ASSERT_GE(r.groupsDone, kGroupProperties);
  const auto texts = Keyed(r);
  for (const auto& [key, text] : GetParam().texts) EXPECT_EQ(texts.at(key), text) << key;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PropertyTest,
    ::testing::Values(
        PropertyCase{"ZSection",
                     Polyline({{10, 20}, {0, 20}, {0, 0}, {-10, 0}}),
                     {{"XG", "0.000"},
                      {"YG", "10.000"},
                      {"Iy", "2666.667"},
                      {"Iz", "666.667"},
                      {"Iyz", "1000.000"},
                      {"imin", "2.512"}}},
        PropertyCase{
            "Angle",
            Polyline({{10, 0}, {0, 0}, {0, 10}}),
            {{"Iy", "208.333"}, {"Iz", "208.333"}, {"Iyz", "-125.000"}, {"imin", "2.041"}}},
        // Own product of a strip t·L·Δx·Δy/12, largest at 45°; a strip has imin 0.
        PropertyCase{"Strip45",
                     Polyline({{0, 0}, {10, 10}}),
                     {{"area", "14.142"},
                      {"XG", "5.000"},
                      {"YG", "5.000"},
                      {"Iy", "117.851"},
                      {"Iz", "117.851"},
                      {"Iyz", "117.851"},
                      {"It", "4.714"},
                      {"imin", "0.000"}}},
        PropertyCase{"StripInclined",
                     Polyline({{0, 0}, {10, 5}}),
                     {{"Iy", "23.292"},
                      {"Iz", "93.169"},
                      {"Iyz", "46.585"},
                      {"It", "3.727"},
                      {"imin", "0.000"}}},
        // An angle with legs 1 and 100: the product −a²b²t/(4(a + b)) is only
        // 0.03 % of Iy and still real.
        PropertyCase{"AngleLegsOneAndHundred",
                     Polyline({{1, 0}, {0, 0}, {0, 100}}),
                     {{"Iy", "85808.581"}, {"Iz", "0.331"}, {"Iyz", "-24.752"}}},
        PropertyCase{"StripHorizontal",
                     Polyline({{0, 0}, {10, 0}}),
                     {{"Iy", "0.000"}, {"Iz", "83.333"}, {"Iyz", "0.000"}, {"imin", "0.000"}}},
        // A quarter arc of radius 10: area πR/2, centroid 2R/π on each axis.
        PropertyCase{"QuarterArc",
                     Model({Arc(1, 2, 0, 0, 10, 0, 90)}),
                     {{"area", "15.708"}, {"XG", "6.366"}, {"YG", "6.366"}}},
        // A 30° arc from 10° to 40°: the span is the true 30°, not the
        // difference-of-products value (area = R·β = 10·π/6).
        PropertyCase{"ThirtyDegreeArc", Model({Arc(1, 2, 0, 0, 10, 10, 30)}), {{"area", "5.236"}}},
        // An arc starting below-left of its centre, from 200° through 100°.
        PropertyCase{
            "ArcThirdQuadrant",
            Model({Arc(1, 2, 0, 0, 10, 200, 100)}),
            {{"area", "17.453"},
             {"XG",
              resmat::FormatFloat("0.000", 10 * (std::sin(300 * kDeg) - std::sin(200 * kDeg)) /
                                               (100 * kDeg))},
             {"YG",
              resmat::FormatFloat("0.000", -10 * (std::cos(300 * kDeg) - std::cos(200 * kDeg)) /
                                               (100 * kDeg))}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CentreCase {
  const char* name;  // with the closed form it checks
  SectionModel model;
  double xS, yS;
};

// The case by its name in the test log.
void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

class ShearCentreTest : public MechanicsTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(ShearCentreTest, MatchesClosedForm) {
  const SectionResults r = Compute(GetParam().model);
  const double size = 20;
  EXPECT_NEAR(r.xS, GetParam().xS, 1e-9 * size);
  EXPECT_NEAR(r.yS, GetParam().yS, 1e-9 * size);
  EXPECT_NEAR(r.ez, r.XG - r.xS, 1e-12 * size);
  EXPECT_NEAR(r.ey, r.YG - r.yS, 1e-12 * size);
}

// Channel b = 10, h = 20, equal thickness: e = 3b²/(h + 6b) from the web's
// centre line (Gere & Timoshenko, Mechanics of Materials, shear centre of a
// channel). With thicker flanges tf and web tw: e = 3b²tf/(h·tw + 6b·tf).
constexpr double kChannelE = 3.0 * 100 / (20 + 60);
// An I with flanges b1 = 20 (top, y = 20) and b2 = 10 (bottom), web h = 20:
// from the larger flange h·I2/(I1 + I2), I = t·b³/12 (Boresi & Schmidt,
// Advanced Mechanics of Materials, unsymmetric I).
constexpr double kI1 = 8000.0 / 12, kI2 = 1000.0 / 12;

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, ShearCentreTest,
    ::testing::Values(
        CentreCase{"Channel", Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}}), -kChannelE, 10},
        CentreCase{"ChannelFromOtherTip", Polyline({{10, 0}, {0, 0}, {0, 20}, {10, 20}}),
                   -kChannelE, 10},
        CentreCase{"ChannelMirrored", Polyline({{0, 0}, {10, 0}, {10, 20}, {0, 20}}),
                   10 + kChannelE, 10},
        CentreCase{"ChannelThickFlanges",
                   Model({Line(1, 2, 10, 20, 0, 20, 2), Line(2, 3, 0, 20, 0, 0, 1),
                          Line(3, 4, 0, 0, 10, 0, 2)}),
                   -3.0 * 100 * 2 / (20 * 1 + 6 * 10 * 2), 10},
        // Equal-leg and unequal-leg angles, a Z and a tee: the shear centre is
        // where the walls meet / at the centroid of the antisymmetric Z
        // (Boresi & Schmidt, shear centres of angle, Z and tee sections).
        CentreCase{"Angle", Polyline({{10, 0}, {0, 0}, {0, 10}}), 0, 0},
        CentreCase{"AngleUnequalInclined",
                   Polyline({{12 * 0.8, 12 * 0.6}, {0, 0}, {-5 * 0.6, 5 * 0.8}}), 0, 0},
        CentreCase{"AngleLegsOneAndHundred", Polyline({{1, 0}, {0, 0}, {0, 100}}), 0, 0},
        // Two walls meeting at a point, however flat the angle between them.
        CentreCase{
            "StripKinkedByOneHundredthDegree",
            Polyline({{-10, 0}, {0, 0}, {10 * std::cos(0.01 * kDeg), 10 * std::sin(0.01 * kDeg)}}),
            0, 0},
        CentreCase{"ZSection", Polyline({{10, 20}, {0, 20}, {0, 0}, {-10, 0}}), 0, 10},
        CentreCase{
            "Tee",
            Model({Line(1, 2, -10, 20, 0, 20), Line(2, 3, 0, 20, 10, 20), Line(2, 4, 0, 20, 0, 0)}),
            0, 20},
        CentreCase{
            "IUnequalFlanges",
            Model({Line(1, 2, -10, 20, 0, 20), Line(2, 3, 0, 20, 10, 20), Line(2, 4, 0, 20, 0, 0),
                   Line(5, 4, -5, 0, 0, 0), Line(4, 6, 0, 0, 5, 0)}),
            0, 20 - 20 * kI2 / (kI1 + kI2)},
        // Inclined walls meeting at one point, one in every quadrant: the shear
        // flow has no moment about that point.
        CentreCase{"StarOfInclinedWalls",
                   Model({Line(1, 2, 3, 4, 13, 9), Line(3, 1, -4, 11, 3, 4),
                          Line(1, 4, 3, 4, -9, -2, 0.5), Line(5, 1, 9, -6, 3, 4, 2)}),
                   3, 4},
        // Semicircle, as one arc and as two quarter arcs: 4R/π from the centre
        // (Hibbeler, Mechanics of Materials, shear centre of a semicircular
        // thin wall).
        CentreCase{"SemicircleOneArc", Model({Arc(1, 2, 0, 10, 10, -90, 180)}), 40 / kPi, 10},
        CentreCase{"SemicircleTwoArcs",
                   Model({Arc(1, 2, 0, 10, 10, -90, 90), Arc(2, 3, 0, 10, 10, 0, 90)}), 40 / kPi,
                   10},
        CentreCase{"SemicircleOpenDown", Model({Arc(1, 2, 5, 5, 10, 0, 180)}), 5, 5 + 40 / kPi}),
    [](const auto& info) { return std::string(info.param.name); });

// A circular arc of half-angle α about its centre: e = 2R(sin α − α·cos α) /
// (α − sin α·cos α) from the centre towards the arc's middle (Young & Budynas,
// Roark's Formulas for Stress and Strain, shear centre of a circular arc);
// α → π is the slit tube, e = 2R. Each span in every quadrant, as one arc
// and as two arcs joined in the middle.
struct ArcCase {
  double halfDeg, midDeg;
  bool split;
};

void PrintTo(const ArcCase& c, std::ostream* os) {
  *os << "half span " << c.halfDeg << "°, middle at " << c.midDeg << "°"
      << (c.split ? ", in two" : "");
}

class CircularArcTest : public MechanicsTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(CircularArcTest, ShearCentreFollowsClosedForm) {
  const auto [halfDeg, midDeg, split] = GetParam();
  const double R = 7, xo = -3, yo = 2, a = halfDeg * kDeg;
  const SectionModel m = split ? Model({Arc(1, 2, xo, yo, R, midDeg - halfDeg, halfDeg),
                                        Arc(2, 3, xo, yo, R, midDeg, halfDeg, 1)})
                               : Model({Arc(1, 2, xo, yo, R, midDeg - halfDeg, 2 * halfDeg)});
  const double e = 2 * R * (std::sin(a) - a * std::cos(a)) / (a - std::sin(a) * std::cos(a));
  const SectionResults r = Compute(m);
  EXPECT_NEAR(r.xS, xo + e * std::cos(midDeg * kDeg), 1e-8 * R);
  EXPECT_NEAR(r.yS, yo + e * std::sin(midDeg * kDeg), 1e-8 * R);
}

std::vector<ArcCase> ArcCases() {
  std::vector<ArcCase> cases;
  for (double half : {8.0, 30.0, 45.0, 90.0, 135.0, 179.5})
    for (double mid : {20.0, 135.0, 225.0, 300.0})
      for (bool split : {false, true}) cases.push_back({half, mid, split});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SpansAndQuadrants, CircularArcTest, ::testing::ValuesIn(ArcCases()));

// An angle's shear centre is where its legs meet, whatever their lengths and
// the unit they are given in, and its product of area is −a²b²t/(4(a + b))
// (Boresi & Schmidt, shear centre of an angle): loads through the corner
// give no torsion.
struct AngleCase {
  double shortLeg, longLeg, t, unit;
};

class AngleTest : public MechanicsTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleTest, ShearCentreAtTheCornerInEveryUnit) {
  const auto [a0, b0, t0, unit] = GetParam();
  const double a = a0 * unit, b = b0 * unit, t = t0 * unit;
  const double xc = 3 * unit, yc = -2 * unit;  // the corner
  const SectionResults r =
      Compute(Polyline({{xc + a, yc}, {xc, yc}, {xc, yc + b}}, t), LoadCase{1, yc, 1, xc});
  EXPECT_NEAR(r.Iyz, -a * a * b * b * t / (4 * (a + b)), 1e-9 * std::fabs(r.Iyz));
  EXPECT_NEAR(r.xS, xc, 1e-9 * b);
  EXPECT_NEAR(r.yS, yc, 1e-9 * b);
  EXPECT_NEAR(r.Mt, 0, 1e-9 * b);
  ASSERT_EQ(r.rows.size(), 3u);
  for (const StressRow& row : r.rows) EXPECT_EQ(RowTexts(row, ScalesOf(r))[3], "0.000");
}

INSTANTIATE_TEST_SUITE_P(LegsAndUnits, AngleTest,
                         ::testing::Values(AngleCase{1, 100, 1, 1}, AngleCase{1, 100, 1, 1e-3},
                                           AngleCase{1, 100, 1, 1e3}, AngleCase{1, 1000, 0.5, 1},
                                           AngleCase{3, 7, 0.2, 1e-3}, AngleCase{3, 7, 0.2, 1e4},
                                           AngleCase{10, 10, 1, 1e-6}));

// A section symmetric about an axis parallel to x or y has no product of
// area: whatever rounding leaves is shown and used as exactly +0, in any
// place, unit or quarter turn.
class SymmetricTest : public MechanicsTest,
                      public ::testing::WithParamInterface<std::pair<const char*, SectionModel>> {};

TEST_P(SymmetricTest, ProductOfAreaIsExactlyZero) {
  const SectionResults r = Compute(GetParam().second);
  EXPECT_EQ(r.Iyz, 0.0);
  EXPECT_FALSE(std::signbit(r.Iyz));
  EXPECT_EQ(Keyed(r).at("Iyz"), "0.000");
}

SectionModel Channel() { return Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}}); }
SectionModel EqualI() {
  return Model({Line(1, 2, -10, 20, 0, 20), Line(2, 3, 0, 20, 10, 20), Line(2, 4, 0, 20, 0, 0),
                Line(5, 4, -10, 0, 0, 0), Line(4, 6, 0, 0, 10, 0)});
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SymmetricTest,
    ::testing::Values(std::pair{"Channel", Channel()},
                      std::pair{"ChannelTurned", Rotated(Channel(), 90)},
                      std::pair{"ChannelUpsideDown", Rotated(Channel(), 180)},
                      std::pair{"ChannelInMillimetres", Scaled(Channel(), 1000)},
                      std::pair{"ChannelFarAway", Translated(Channel(), -3e7, 1e8)},
                      std::pair{"EqualI", EqualI()},
                      std::pair{"EqualITurned", Rotated(EqualI(), 270)},
                      std::pair{"Semicircle", ExampleSemicircle()},
                      std::pair{"SemicircleOneArcFarAway",
                                Translated(Model({Arc(1, 2, 0, 10, 10, -90, 180)}), 1e8, 1e7)},
                      std::pair{"SemicircleInMicrometres", Scaled(ExampleSemicircle(), 1e-6)}),
    [](const auto& info) { return std::string(info.param.first); });

// A section far from the drawing's origin shows what it shows at the origin:
// the same texts, with the centroid moved along.
struct FarCase {
  const char* name;
  SectionModel model;
  double dx, dy;
};

class FarFromOriginTest : public MechanicsTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarFromOriginTest, KeepsEveryDisplayedDigit) {
  const FarCase& c = GetParam();
  const LoadCase loads{1, 10, 1, 10};
  const SectionResults near = Compute(c.model, loads);
  const SectionResults far =
      Compute(Translated(c.model, c.dx, c.dy),
              {loads.Vy, loads.coordY + c.dy, loads.Vx, loads.coordX + c.dx});
  std::map<std::string, std::string> expected = Keyed(near);
  expected["XG"] = resmat::FormatFloat("0.000", near.XG + c.dx);
  expected["YG"] = resmat::FormatFloat("0.000", near.YG + c.dy);
  EXPECT_EQ(Keyed(far), expected);
  EXPECT_EQ(Rows(far), Rows(near));
}

// The example's semicircle with lips of other thicknesses: arcs and walls.
SectionModel LippedSemicircle() {
  return Model({Line(1, 2, -5, 0, 0, 0), ByEnds(2, 3, 0, 0, 10, 10, "c", 0, 10),
                [] {
                  Segment s = ByEnds(3, 4, 10, 10, 0, 20, "c", 0, 10);
                  s.e = 0.5;
                  return s;
                }(),
                Line(4, 5, 0, 20, 0, 28, 2)});
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, FarFromOriginTest,
    ::testing::Values(FarCase{"SemicircleAtTenMillion", ExampleSemicircle(), 1e7, 1e7},
                      FarCase{"SemicircleAtOneMillion", ExampleSemicircle(), 1e6, -1e6},
                      FarCase{"SemicircleAtHundredMillion", ExampleSemicircle(), -1e8, 1e8},
                      FarCase{"LippedSemicircleAtTenMillion", LippedSemicircle(), 1e7, 1e7},
                      FarCase{"LippedSemicircleAtHundredMillion", LippedSemicircle(), 1e8, -3e7},
                      FarCase{"ChannelAtHundredMillion",
                              Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}}), -1e8, -1e8},
                      FarCase{"AngleLegsOneAndHundred", Polyline({{1, 0}, {0, 0}, {0, 100}}), 1e8,
                              1e8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MechanicsTest, QuarterArcGivesWorkedOffsets) {
  const auto texts = Keyed(Compute(Model({Arc(1, 2, 0, 0, 10, 0, 90)})));
  EXPECT_EQ(texts.at("ez"), "-1.153");
  EXPECT_EQ(texts.at("ey"), "-1.153");
}

TEST_F(MechanicsTest, SlitTubeShearCentreIsTwoRadiiFromCentre) {
  // Two half tubes joined opposite a slit of 0.02°: e → 2R as the slit closes.
  const double R = 5;
  const SectionResults r =
      Compute(Model({Arc(1, 2, 0, 0, R, 180.01, 179.99), Arc(2, 3, 0, 0, R, 0, 179.99)}));
  EXPECT_NEAR(r.xS, 2 * R, 1e-6 * R);
  EXPECT_NEAR(r.yS, 0, 1e-9 * R);
}

TEST_F(MechanicsTest, MtIsTheMomentOfTheLoadsAboutTheShearCentre) {
  // Vy horizontal at y = coordY, Vx vertical at x = coordX.
  const SectionModel channel = Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}});
  const SectionResults r = Compute(channel, LoadCase{3, 7, -2, 5});
  EXPECT_NEAR(r.Mt, std::fabs((5 + 3.75) * -2 - (7 - 10) * 3), 1e-9);
  EXPECT_NEAR(Compute(channel, LoadCase{0, 0, 4, -3.75}).Mt, 0, 1e-9);  // through S
}

TEST_F(MechanicsTest, RepeatedCalculationGivesTheSameTexts) {
  const SectionModel m = Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}});
  EXPECT_EQ(SectionTexts(Compute(m)), SectionTexts(Compute(m)));
}

}  // namespace
}  // namespace thinwall
