// The three-circle figure as recorded operations: the worked example, strains
// drawn as strains, and what holds for any state (everything inside the area,
// labels off each other and off the marks, the plane's point where Mohr puts it).
#include "triax/core/mohr_three_circles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/common/contrast_checks.h"
#include "tests/common/mohr_figure_checks.h"
#include "triax/core/command_line.h"
#include "triax/core/opening_pictures.h"

namespace triax {
namespace {

using resmat::DrawOp;
using resmat::LabelLayout;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;
using resmat::Size;
namespace checks = resmat::checks;
namespace palette = mohr_colors;

constexpr Size kOpening{kMohrWidth, kMohrHeight};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Expected {
  OpKind kind;
  std::vector<Point> points;
  std::string text = {};
};

std::vector<Expected> Shape(const std::vector<DrawOp>& ops) {
  std::vector<Expected> out;
  for (const auto& op : ops) out.push_back({op.kind, op.points, op.text});
  return out;
}

bool operator==(const Expected& a, const Expected& b) {
  return a.kind == b.kind && a.points == b.points && a.text == b.text;
}
std::ostream& operator<<(std::ostream& o, const Expected& e) {
  o << static_cast<int>(e.kind) << " [";
  for (auto p : e.points) o << "(" << p.x << "," << p.y << ")";
  return o << "] '" << e.text << "'";
}

std::vector<DrawOp> EllipsesIn(const RecordingCanvas& c, resmat::Color color) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : c.OfKind(OpKind::Ellipse))
    if (op.state.penColor == color) out.push_back(op);
  return out;
}

TEST(MohrThreeCircles, WorkedExampleIsDrawnExactly) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {150, 50, -100, 20, 60});
  using K = OpKind;
  const std::vector<Expected> expected = {
      // Axes.
      {K::Line, {{240, 200}, {500, 200}}},
      {K::Polyline, {{500, 205}, {500, 195}, {508, 200}, {500, 205}}},
      {K::Line, {{50, 200}, {240, 200}}},
      {K::Line, {{240, 200}, {240, 50}}},
      {K::Polyline, {{235, 50}, {240, 42}, {245, 50}, {235, 50}}},
      {K::Line, {{240, 200}, {240, 350}}},
      // Outer circle and the p3 mark, the p2-p3 circle and the p2 mark, the
      // p1-p2 circle and the p1 mark.
      {K::Ellipse, {{140, 75}, {390, 325}}},
      {K::Ellipse, {{138, 198}, {142, 202}}},
      {K::Ellipse, {{140, 125}, {290, 275}}},
      {K::Ellipse, {{288, 198}, {292, 202}}},
      {K::Ellipse, {{290, 150}, {390, 250}}},
      {K::Ellipse, {{388, 198}, {392, 202}}},
      // Point P and its projections.
      {K::Ellipse, {{258, 138}, {262, 142}}},
      {K::Line, {{260, 140}, {240, 140}}},
      {K::Line, {{260, 140}, {260, 200}}},
      // The labels, written last, over the lines.
      {K::Text, {{508, 200}}, "s"},
      {K::Text, {{220, 35}}, "t"},
      // Each principal label stands 3 pixels right and down of (x, 200): there
      // its box covered the corner of its own mark's ellipse (x - 2 .. x + 2,
      // 198 .. 202).
      {K::Text, {{143, 203}}, "s"},
      {K::Text, {{156, 215}}, "3"},
      {K::Text, {{163, 211}}, "="},
      {K::Text, {{173, 211}}, "-100.000"},
      {K::Text, {{293, 203}}, "s"},
      {K::Text, {{306, 215}}, "2"},
      {K::Text, {{313, 211}}, "="},
      {K::Text, {{323, 211}}, "50.000"},
      {K::Text, {{393, 203}}, "s"},
      {K::Text, {{406, 215}}, "1"},
      {K::Text, {{413, 211}}, "="},
      {K::Text, {{423, 211}}, "150.000"},
      {K::Text, {{270, 130}}, "P"},
      // P's coordinates at the axes they are read on: τ level with P, ending
      // 4 pixels before the τ axis; σ at the foot of the vertical line, above
      // the σ axis and right of the line, since the principal values' labels
      // hold the strip below the axis.
      {K::Text, {{170, 133}}, "\u03c4 = 60.000"},
      {K::Text, {{263, 183}}, "\u03c3 = 20.000"},
  };
  EXPECT_EQ(Shape(c.Ops()), expected);

  // Colours, fonts and styles of the key operations.
  const auto ellipses = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 7u);
  EXPECT_EQ(ellipses[0].state.penColor, palette::kOuterCircle);
  EXPECT_EQ(ellipses[1].state.penColor, palette::kPrincipalMarks);
  EXPECT_EQ(ellipses[2].state.penColor, palette::kInnerCircles);
  EXPECT_EQ(ellipses[4].state.penColor, palette::kInnerCircles);
  EXPECT_EQ(ellipses[6].state.penColor, palette::kPlanePoint);
  for (const auto& e : ellipses) EXPECT_EQ(e.state.brushStyle, resmat::BrushStyle::Clear);
  EXPECT_EQ(c.Texts("s")[0].state.fontName, "greekc");
  EXPECT_EQ(c.Texts("s")[0].state.fontSize, 15);
  EXPECT_EQ(c.Texts("3")[0].state.fontName, "arial");
  EXPECT_EQ(c.Texts("3")[0].state.fontSize, 8);
  EXPECT_EQ(c.Texts("P")[0].state.fontSize, 15);
  ASSERT_EQ(c.Texts("\u03c4 = 60.000").size(), 1u);
  EXPECT_EQ(c.Texts("\u03c4 = 60.000")[0].state.fontSize, 8);
  const auto lines = c.OfKind(OpKind::Line);
  EXPECT_EQ(lines.back().state.penStyle, resmat::PenStyle::Dot);
  EXPECT_EQ(lines.front().state.penStyle, resmat::PenStyle::Solid);
  EXPECT_EQ(c.State().penStyle, resmat::PenStyle::Solid);  // what the next paint finds
}

// The complaint: the strain figure plotted the engineering γnt against circles
// of ε, under the letters σ and τ, and P fell outside all three circles.
TEST(MohrThreeCircles, StrainsAreDrawnAsEpsilonAgainstHalfGamma) {
  resmat::SetDecimalSeparator('.');
  const std::array<std::string, 12> defaults = {
      "-2", "3", "4", "1", "2", "-1", "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};
  const resmat::Calculation calculation = Calculate(Program::Strain, defaults);
  ASSERT_EQ(calculation.fault, "");
  const TriaxialStateData data = StateDataFrom(Program::Strain, calculation);
  ASSERT_NEAR(data.planeShear, -4.478, 5e-4);
  RecordingCanvas c;
  DrawMohrThreeCircles(c, data);

  const double k = MohrScale(data.principal1, data.principal2, data.principal3, data.planeNormal,
                             data.planeShear / 2);
  const auto p = checks::CircleOf(EllipsesIn(c, palette::kPlanePoint).at(0));
  EXPECT_EQ(p.x, 240 + resmat::Round(k * data.planeNormal));
  EXPECT_EQ(p.y, 200 - resmat::Round(k * data.planeShear / 2));  // half the engineering shear
  const auto outer = checks::CircleOf(EllipsesIn(c, palette::kOuterCircle).at(0));
  EXPECT_LE(checks::Distance(p, outer), outer.r);

  // The axes read ε and γ/2, the values are named as the calculator names them.
  EXPECT_TRUE(c.Texts("s").empty());
  EXPECT_TRUE(c.Texts("t").empty());
  EXPECT_EQ(c.Texts("\u03b5").size(), 4u);  // the axis and the three principal strains
  EXPECT_EQ(c.Texts("\u03b3/2").size(), 1u);
  EXPECT_EQ(c.Texts("\u03b5n = -0.222").size(), 1u);
  // The ordinate is half the engineering shear, and says so.
  EXPECT_EQ(c.Texts("\u03b3nt/2 = -2.239").size(), 1u);
  EXPECT_EQ(c.Texts("4.622").size(), 1u);
}

// The collisions the figure was reported with: the strain defaults'
// "-2.109" under "-4.478"; a hydrostatic state stacking every label on the
// σ arrowhead; a large σ1 running into the axis letter.
TEST(MohrThreeCircles, TheReportedCollisionsAreGone) {
  resmat::SetDecimalSeparator('.');
  for (const TriaxialStateData& data :
       {TriaxialStateData{4.622, 2.487, -2.109, -0.222, -4.478, true},
        TriaxialStateData{100, 100, 100, 100, 0},
        TriaxialStateData{1140.53, 24.064, -110.864, 900, 300}}) {
    RecordingCanvas c;
    LabelLayout layout;
    DrawMohrThreeCircles(c, data, kOpening, &layout);
    const auto marks = checks::MarksOf(c, {palette::kPrincipalMarks, palette::kPlanePoint}, 6);
    EXPECT_EQ(checks::LabelFault(c, layout, marks), "") << data.principal1;
    EXPECT_EQ(checks::FirstOutside(c, kOpening), "") << data.principal1;
  }
}

TEST(MohrThreeCircles, EveryLineAndTextReadsOnTheBackground) {
  resmat::SetDecimalSeparator('.');
  for (const bool strain : {false, true}) {
    RecordingCanvas c;
    DrawMohrThreeCircles(c, {150, 50, -100, 20, 60, strain});
    EXPECT_EQ(checks::FaintOp(c, palette::kBackground), "") << strain;
  }
  // The leaders of stacked labels too.
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {0, 0, 0, 0, 0});
  EXPECT_EQ(checks::FaintOp(c, palette::kBackground), "");
}

TEST(MohrThreeCircles, CentresRoundHalvesToEven) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  // (p1 + p2)/2 = 2.5 -> C12 = 242; (p1 - p2)/2 = 57.5 -> R12 = 58.
  DrawMohrThreeCircles(c, {60, -55, -60, 0, 0});
  const auto ellipses = c.OfKind(OpKind::Ellipse);
  ASSERT_GE(ellipses.size(), 5u);
  EXPECT_EQ(ellipses[4].points, (std::vector<Point>{{242 - 58, 142}, {242 + 58, 258}}));
}

TEST(MohrThreeCircles, StrainDefaultsAreScaledToThreeClearCircles) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {4.622, 2.487, -2.109, -0.222, -4.478, true});
  const auto e = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(e.size(), 7u);
  const int outer = (e[0].points[1].x - e[0].points[0].x) / 2;
  const int inner23 = (e[2].points[1].x - e[2].points[0].x) / 2;
  const int inner12 = (e[4].points[1].x - e[4].points[0].x) / 2;
  EXPECT_GE(outer, 100);
  EXPECT_GE(inner23, 30);
  EXPECT_GE(inner12, 30);
  EXPECT_EQ(checks::FirstOutside(c, kOpening), "");
}

// The calculation rounds: a point of a plane at 45° to σ1 and σ3 may come out
// a hair outside the outer circle, and a pixel off it where that hair crosses
// a half pixel. Within the rounding the point goes onto the circle; beyond
// it (a point that is off) it stays where its values put it. The radius is
// 100.4999999 pixels, so its top is row 100; a hair more is row 99.
TEST(MohrThreeCircles, ThePointKeepsToTheCirclesThroughTheCalculationsRounding) {
  resmat::SetDecimalSeparator('.');
  struct Case {
    TriaxialStateData data;
    int row;  // where the point is drawn
  };
  constexpr double r = 100.4999999;
  for (const Case& t :
       {Case{{r, 0, -r, 0, r * (1 + 5e-8)}, 100}, Case{{r, 0, -r, 0, r * (1 + 1e-5)}, 99},
        Case{{r, 0, -r, 0, 2 * r * (1 + 5e-8), true}, 100}}) {
    RecordingCanvas c;
    DrawMohrThreeCircles(c, t.data);
    const auto outer = checks::CircleOf(EllipsesIn(c, palette::kOuterCircle).at(0));
    ASSERT_EQ(outer.y - outer.r, 100);  // drawn at one pixel a unit
    const auto p = checks::CircleOf(EllipsesIn(c, palette::kPlanePoint).at(0));
    EXPECT_EQ(p.x, 240);
    EXPECT_EQ(p.y, t.row) << t.data.planeShear;
  }
}

struct ScaleCase {
  std::string name;
  double p1, p2, p3, pn, pt;
  bool unit;
  double minRadius = 60;  // pixels the outer circle keeps when scaled
};

// Failures name the case, not its bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class MohrScaleCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(MohrScaleCases, KeepsOnePixelPerUnitOnlyWhereItFitsAndShows) {
  const ScaleCase& s = GetParam();
  const double k = MohrScale(s.p1, s.p2, s.p3, s.pn, s.pt);
  if (s.unit) {
    EXPECT_EQ(k, 1.0);
    return;
  }
  EXPECT_NE(k, 1.0);
  // Scaled: the outer circle and the point stay in the drawing, and the figure
  // uses it (the outer circle is not tiny).
  const double r = k * (s.p1 - s.p3) / 2, c = 240 + k * (s.p1 + s.p3) / 2;
  EXPECT_GE(c - r, 0);
  EXPECT_LE(c + r, kMohrWidth);
  EXPECT_GE(200 - r, 0);
  EXPECT_LE(200 + r, kMohrHeight);
  EXPECT_GE(240 + k * s.pn, 0);
  EXPECT_LE(240 + k * s.pn, kMohrWidth);
  EXPECT_GE(200 - k * s.pt, 0);
  EXPECT_LE(200 - k * s.pt, kMohrHeight);
  EXPECT_GE(r, s.minRadius);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MohrScaleCases,
    ::testing::Values(ScaleCase{"worked_example", 150, 50, -100, 20, 60, true},
                      ScaleCase{"stress_defaults", 176.8, 24.064, -110.864, 108.955, 119.548, true},
                      ScaleCase{"strain_defaults", 4.622, 2.487, -2.109, -0.222, -4.478 / 2, false},
                      ScaleCase{"plain_strain_units", 0.001, 0.0002, -0.0008, 0.0003, 0.0002,
                                false},
                      ScaleCase{"thousands", 4000, 1000, -3000, 500, 2000, false},
                      // A plane point far outside the circles is kept in view; the circles shrink.
                      ScaleCase{"far_plane_point", 100, 0, -100, 5000, 0, false, 4}),
    [](const auto& info) { return info.param.name; });

TEST(MohrThreeCircles, AllEqualValuesDrawAtOnePoint) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {0, 0, 0, 0, 0});
  for (const auto& e : c.OfKind(OpKind::Ellipse)) {
    EXPECT_EQ(e.points[0].y + e.points[1].y, 400);
    EXPECT_EQ(e.points[0].x + e.points[1].x, 480);
  }
}

// A state the calculation did not reach (NaN) or beyond the doubles.
const TriaxialStateData kNotReached{kNaN, kNaN, kNaN, kNaN, kNaN};

TEST(MohrThreeCircles, AValueNotFiniteStopsAfterTheAxesWithTheMessageInTheFigure) {
  resmat::SetDecimalSeparator('.');
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    TriaxialStateData data;
    std::string message;
  };
  for (const Case& t : {Case{kNotReached, "Operação de ponto flutuante inválida."},
                        Case{{100, 0, -100, 20, kNaN}, "Operação de ponto flutuante inválida."},
                        Case{{infinity, 0, -100, 20, 60}, "Estouro de ponto flutuante."}}) {
    RecordingCanvas c;
    const std::string message = resmat::DrawGuarded(
        c, [&t](resmat::Canvas& canvas) { DrawMohrThreeCircles(canvas, t.data); });
    EXPECT_EQ(message, t.message);
    EXPECT_EQ(c.OfKind(OpKind::Line).size(), 4u);
    EXPECT_EQ(c.OfKind(OpKind::Polyline).size(), 2u);
    EXPECT_TRUE(c.OfKind(OpKind::Ellipse).empty());
    EXPECT_EQ(c.Texts(message).size(), 1u);
    EXPECT_EQ(c.Texts("s").size(), 1u);  // the axis letters are written all the same
    EXPECT_EQ(c.Texts("t").size(), 1u);
    EXPECT_EQ(checks::FaintOp(c, palette::kBackground), "");  // the message too
  }
}

// A larger area draws the same figure larger, by the smaller of the two ratios.
TEST(MohrThreeCircles, AnotherAreaZoomsByTheSmallerRatio) {
  resmat::SetDecimalSeparator('.');
  const TriaxialStateData data{150, 50, -100, 20, 60};
  RecordingCanvas opening, wide, twice;
  DrawMohrThreeCircles(opening, data);
  DrawMohrThreeCircles(wide, data, {3 * kMohrWidth, kMohrHeight});  // the height decides
  DrawMohrThreeCircles(twice, data, {2 * kMohrWidth, 2 * kMohrHeight + 50});
  EXPECT_EQ(Shape(wide.Ops()), Shape(opening.Ops()));

  // The drawing before the labels, point by point; then the same texts at
  // twice the size (placed by the same rules, not necessarily at twice the
  // place: the text measure is not exactly proportional).
  EXPECT_EQ(checks::TwiceTheGeometry(opening, twice, 1), "");
  EXPECT_EQ(checks::TextsOf(twice, 1), checks::TextsOf(opening, 2));
  EXPECT_EQ(twice.OfKind(OpKind::Line).front().state.penWidth, 2);
}

// Random states of every kind the calculators give. Principal values of a
// family (general, hydrostatic, uniaxial, pure shear, biaxial) at any
// magnitude from 1e-4 to 1e9, a plane normal n (and, for strains, a tangent t
// perpendicular to it) in the principal axes; the texts as the calculator
// writes them.
struct RandomState {
  std::mt19937 rng;
  explicit RandomState(unsigned seed) : rng(seed) {}

  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  std::array<double, 3> Direction() {
    std::normal_distribution<double> g;
    std::array<double, 3> v{g(rng), g(rng), g(rng)};
    const double l = std::hypot(v[0], v[1], v[2]);
    for (double& x : v) x /= l;
    // Principal planes themselves, now and then.
    if (Pick(8) == 0) v = {0, 0, 0}, v[static_cast<std::size_t>(Pick(3))] = 1;
    return v;
  }
  std::array<double, 3> Principal() {
    const double m = std::pow(10.0, Uniform(-4, 9));
    const double a = m * Uniform(-1, 1), b = m * Uniform(-1, 1), c = m * Uniform(-1, 1);
    std::array<double, 3> p;
    switch (Pick(6)) {
      case 0:
        p = {a, a, a};
        break;  // hydrostatic
      case 1:
        p = {m, 0, 0};
        break;  // uniaxial tension
      case 2:
        p = {0, 0, -m};
        break;  // uniaxial compression
      case 3:
        p = {m, 0, -m};
        break;  // pure shear
      case 4:
        p = {a, a, b};
        break;  // two equal
      default:
        p = {a, b, c};
        break;
    }
    std::sort(p.begin(), p.end(), std::greater<double>());
    return p;
  }
};

TriaxialStateData RandomData(RandomState& r, bool strain) {
  const auto p = r.Principal();
  const auto n = r.Direction();
  double normal = 0, square = 0;
  for (int i = 0; i < 3; ++i) {
    normal += p[i] * n[i] * n[i];
    square += p[i] * p[i] * n[i] * n[i];
  }
  double shear;
  if (!strain) {
    shear = std::sqrt(std::max(0.0, square - normal * normal));  // the total shear
  } else {
    // A unit tangent perpendicular to n; γnt = 2 t·ε·n.
    auto t = r.Direction();
    double dot = t[0] * n[0] + t[1] * n[1] + t[2] * n[2];
    for (int i = 0; i < 3; ++i) t[i] -= dot * n[i];
    double l = std::hypot(t[0], t[1], t[2]);
    if (l < 1e-6) {
      t = {n[1], -n[0], 0};
      if (std::hypot(t[0], t[1]) < 1e-6) t = {0, n[2], -n[1]};
      l = std::hypot(t[0], t[1], t[2]);
    }
    shear = 0;
    for (int i = 0; i < 3; ++i) shear += 2 * p[i] * n[i] * t[i] / l;
  }
  return {p[0], p[1], p[2], normal, shear, strain};
}

Size RandomArea(RandomState& r) {
  if (r.Pick(2) == 0) return kOpening;
  return {static_cast<int>(r.Uniform(300, 1800)), static_cast<int>(r.Uniform(220, 1400))};
}

std::string Describe(const TriaxialStateData& d, Size area) {
  std::ostringstream o;
  o.precision(17);
  o << (d.strain ? "strain " : "stress ") << d.principal1 << " " << d.principal2 << " "
    << d.principal3 << " | " << d.planeNormal << " " << d.planeShear << " in " << area.width << "x"
    << area.height;
  return o.str();
}

// Every figure, whatever the state: inside its area, labels clear, P where
// Mohr puts it (strains: on or inside the outer circle; stresses: on or
// between the circles), colours readable.
void CheckFigure(const TriaxialStateData& data, Size area) {
  RecordingCanvas c;
  LabelLayout layout;
  DrawMohrThreeCircles(c, data, area, &layout);
  const std::string what = Describe(data, area);
  ASSERT_EQ(checks::FirstOutside(c, area), "") << what;
  const int markerSize = static_cast<int>(4 * resmat::FigureZoom(kOpening, area).Factor()) + 2;
  const auto marks =
      checks::MarksOf(c, {palette::kPrincipalMarks, palette::kPlanePoint}, markerSize);
  ASSERT_EQ(checks::LabelFault(c, layout, marks), "") << what;
  ASSERT_EQ(checks::FaintOp(c, palette::kBackground), "") << what;

  const auto outer = EllipsesIn(c, palette::kOuterCircle);
  const auto inner = EllipsesIn(c, palette::kInnerCircles);
  const auto point = EllipsesIn(c, palette::kPlanePoint);
  ASSERT_EQ(outer.size(), 1u);
  ASSERT_EQ(inner.size(), 2u);
  ASSERT_EQ(point.size(), 1u);
  const auto p = checks::CircleOf(point[0]);
  const auto o = checks::CircleOf(outer[0]);
  // Whole pixels: the centres, the radii and the point are each rounded.
  constexpr double kPixels = 1.5;
  ASSERT_LE(checks::Distance(p, o), o.r + kPixels) << what;
  if (!data.strain)
    for (const auto& e : inner) {
      const auto i = checks::CircleOf(e);
      ASSERT_GE(checks::Distance(p, i), i.r - kPixels) << what;
    }
}

TEST(MohrThreeCirclesProperty, AnyStressStateDrawsAReadableFigure) {
  resmat::SetDecimalSeparator('.');
  RandomState r(101);
  for (int i = 0; i < 3000; ++i) {
    const TriaxialStateData data = RandomData(r, false);
    CheckFigure(data, RandomArea(r));
    if (HasFatalFailure()) return;
  }
}

TEST(MohrThreeCirclesProperty, AnyStrainStateDrawsAReadableFigure) {
  resmat::SetDecimalSeparator('.');
  RandomState r(202);
  for (int i = 0; i < 3000; ++i) {
    const TriaxialStateData data = RandomData(r, true);
    CheckFigure(data, RandomArea(r));
    if (HasFatalFailure()) return;
  }
}

// The same through the calculators, from random tensors in random axes.
TEST(MohrThreeCirclesProperty, CalculatedStatesDrawAReadableFigure) {
  resmat::SetDecimalSeparator('.');
  RandomState r(303);
  int drawn = 0;
  for (int i = 0; i < 1500; ++i) {
    const bool strain = i % 2 == 1;
    const auto p = r.Principal();
    // σ = R diag(p) Rᵀ for a rotation R of three orthonormal columns.
    const auto u = r.Direction();
    auto v = r.Direction();
    const double uv = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    for (int k = 0; k < 3; ++k) v[k] -= uv * u[k];
    const double lv = std::hypot(v[0], v[1], v[2]);
    if (lv < 1e-3) continue;
    for (double& x : v) x /= lv;
    const std::array<double, 3> w = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                     u[0] * v[1] - u[1] * v[0]};
    const std::array<std::array<double, 3>, 3> axes = {u, v, w};
    double s[3][3] = {};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 3; ++k) s[a][b] += axes[k][a] * p[k] * axes[k][b];
    const auto g = [](double x) {
      std::ostringstream o;
      o.precision(17);
      o << x;
      return o.str();
    };
    const auto n = r.Direction();
    auto t = r.Direction();
    const double nt = n[0] * t[0] + n[1] * t[1] + n[2] * t[2];
    for (int k = 0; k < 3; ++k) t[k] -= nt * n[k];
    if (std::hypot(t[0], t[1], t[2]) < 1e-3) continue;
    const double shearFactor = strain ? 2 : 1;  // engineering shear strains
    std::array<std::string, 12> texts = {g(s[0][0]),
                                         g(s[1][1]),
                                         g(s[2][2]),
                                         g(shearFactor * s[0][1]),
                                         g(shearFactor * s[1][2]),
                                         g(shearFactor * s[2][0]),
                                         "0",
                                         "0",
                                         "0",
                                         g(n[0]),
                                         g(n[1]),
                                         g(n[2])};
    if (strain)
      texts = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
               g(n[0]),  g(n[1]),  g(n[2]),  g(t[0]),  g(t[1]),  g(t[2])};
    const Program program = strain ? Program::Strain : Program::Stress;
    const resmat::Calculation calculation = Calculate(program, texts);
    if (!calculation.Finished()) continue;  // no figure, as in the window
    const TriaxialStateData data = StateDataFrom(program, calculation);
    ++drawn;
    CheckFigure(data, RandomArea(r));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(drawn, 1000);
}

// Each projection of P carries its own coordinate at the axis it is read on:
// the ordinate where the horizontal line meets its axis ("τ = ", for strains
// half the engineering shear, "γnt/2 = "), the abscissa where the vertical
// line meets its ("σ = ", "εn = "), for P in every quadrant.
struct ProjectionCase {
  const char* name;
  TriaxialStateData data;
  const char* ordinate;  // as written beside the ordinate axis
  const char* abscissa;  // as written beside the abscissa axis
};
void PrintTo(const ProjectionCase& c, std::ostream* out) { *out << c.name; }

class ProjectionLabels : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionLabels, EachAxisCarriesItsOwnCoordinate) {
  resmat::SetDecimalSeparator('.');
  const ProjectionCase& t = GetParam();
  for (const Size area : {kOpening, Size{2 * kMohrWidth, 2 * kMohrHeight}}) {
    const double zoom = resmat::FigureZoom(kOpening, area).Factor();
    RecordingCanvas c;
    LabelLayout layout;
    DrawMohrThreeCircles(c, t.data, area, &layout);
    const auto p = checks::CircleOf(EllipsesIn(c, palette::kPlanePoint).at(0));
    const Point point{static_cast<int>(p.x), static_cast<int>(p.y)};
    const int ox = static_cast<int>(240 * zoom), oy = static_cast<int>(200 * zoom);
    const int reach = static_cast<int>(17 * zoom);
    EXPECT_EQ(checks::LabelAt(c, t.ordinate, {ox, point.y}, reach), "") << area.width;
    EXPECT_EQ(checks::LabelAt(c, t.abscissa, {point.x, oy}, reach), "") << area.width;
    EXPECT_EQ(checks::OverlappingLabels(layout), "") << area.width;
    EXPECT_EQ(checks::FirstOutside(c, area), "") << area.width;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, ProjectionLabels,
    ::testing::Values(ProjectionCase{"StressDefaults",
                                     {176.8, 24.064, -110.864, 108.955, 119.548},
                                     "\u03c4 = 119.548",
                                     "\u03c3 = 108.955"},
                      ProjectionCase{"StressNegative",
                                     {-23.623, -49.335, -107.042, -30.051, 11.134},
                                     "\u03c4 = 11.134",
                                     "\u03c3 = -30.051"},
                      ProjectionCase{"StrainFirst",
                                     {4.629, 2.9, 1.471, 1.556, 1.414, true},
                                     "\u03b3nt/2 = 0.707",
                                     "\u03b5n = 1.556"},
                      ProjectionCase{"StrainFourth",
                                     {4.629, 2.9, 1.471, 1.556, -1.414, true},
                                     "\u03b3nt/2 = -0.707",
                                     "\u03b5n = 1.556"},
                      ProjectionCase{"StrainSecond",
                                     {-1.788, -2.423, -4.789, -3.778, 1.18, true},
                                     "\u03b3nt/2 = 0.590",
                                     "\u03b5n = -3.778"},
                      ProjectionCase{"StrainDefaults",
                                     {4.622, 2.487, -2.109, -0.222, -4.478, true},
                                     "\u03b3nt/2 = -2.239",
                                     "\u03b5n = -0.222"},
                      ProjectionCase{"StrainSmall",
                                     {0.0004, 0.0001, -0.0002, 5e-5, -0.0003, true},
                                     "\u03b3nt/2 = -1.500E-04",
                                     "\u03b5n = 5.000E-05"}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal principal values are circles of no radius: drawn halfway between the
// origin and the edge of the room on their side, not at that edge, with
// every label whole and apart.
struct PointCircleCase {
  const char* name;
  TriaxialStateData data;
};
void PrintTo(const PointCircleCase& c, std::ostream* out) { *out << c.name; }

class PointCircles : public ::testing::TestWithParam<PointCircleCase> {};

TEST_P(PointCircles, StandHalfwayWithTheirLabelsWholeAndApart) {
  resmat::SetDecimalSeparator('.');
  const TriaxialStateData& data = GetParam().data;
  const double value = data.principal1;
  // The room MohrScale keeps on the point's side.
  const double room = value > 0 ? kMohrWidth - 240 - 90 : 240 - 10;
  for (const Size area : {kOpening, Size{2 * kMohrWidth, 2 * kMohrHeight}}) {
    const double zoom = resmat::FigureZoom(kOpening, area).Factor();
    RecordingCanvas c;
    LabelLayout layout;
    DrawMohrThreeCircles(c, data, area, &layout);
    const auto outer = checks::CircleOf(EllipsesIn(c, palette::kOuterCircle).at(0));
    EXPECT_EQ(outer.r, 0);
    EXPECT_NEAR(std::fabs(outer.x / zoom - 240) / room, 0.5, 0.02) << area.width;
    EXPECT_EQ(checks::FirstOutside(c, area), "") << area.width;
    EXPECT_EQ(checks::OverlappingLabels(layout), "") << area.width;
    const int markerSize = static_cast<int>(4 * zoom) + 2;
    EXPECT_EQ(checks::LabelFault(
                  c, layout,
                  checks::MarksOf(c, {palette::kPrincipalMarks, palette::kPlanePoint}, markerSize)),
              "")
        << area.width;
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, PointCircles,
    ::testing::Values(PointCircleCase{"Hundred", {100, 100, 100, 100, 0}},
                      PointCircleCase{"MinusHundred", {-100, -100, -100, -100, 0}},
                      PointCircleCase{"Thousandth", {0.001, 0.001, 0.001, 0.001, 0}},
                      PointCircleCase{"Million", {1000000, 1000000, 1000000, 1000000, 0}},
                      PointCircleCase{"Strain", {0.00035, 0.00035, 0.00035, 0.00035, 0, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text at least 4.5:1 and every line at least 3:1 on what it is drawn
// on: the window's face for the circles and a fault, the pictures' white
// ground and their shaded faces for the opening pictures.
TEST(TriaxFigures, EveryTextAndLineReadsOnWhatIsUnderIt) {
  resmat::SetDecimalSeparator('.');
  struct Figure {
    std::string name;
    resmat::Color ground;
    std::function<void(resmat::Canvas&)> draw;
  };
  std::vector<Figure> figures;
  for (const TriaxialStateData& data :
       {TriaxialStateData{150, 50, -100, 20, 60},
        TriaxialStateData{4.622, 2.487, -2.109, -0.222, -4.478, true},
        TriaxialStateData{100, 100, 100, 100, 0}})
    figures.push_back({std::to_string(data.principal1), palette::kBackground,
                       [data](resmat::Canvas& c) { DrawMohrThreeCircles(c, data); }});
  figures.push_back({"fault", palette::kBackground, [](resmat::Canvas& c) {
                       resmat::DrawGuarded(
                           c, [](resmat::Canvas& cv) { DrawMohrThreeCircles(cv, kNotReached); });
                     }});
  figures.push_back({"element", kPictureGround, DrawStressElementPicture});
  figures.push_back({"cube", kPictureGround, DrawStrainCubePicture});
  for (const Figure& figure : figures) {
    RecordingCanvas canvas;
    figure.draw(canvas);
    ASSERT_FALSE(canvas.OfKind(OpKind::Text).empty()) << figure.name;
    EXPECT_EQ(resmat::checks::UnreadableOp(canvas, figure.ground), "") << figure.name;
  }
}

}  // namespace
}  // namespace triax
