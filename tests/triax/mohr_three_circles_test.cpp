// The three-circle figure as recorded operations, against the worked example
// and the scaling that keeps small and large states visible.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "triax/core/mohr_three_circles.h"

namespace triax {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;
namespace colors = resmat::colors;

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

TEST(MohrThreeCircles, WorkedExampleIsDrawnExactly) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {"150.000", "50.000", "-100.000", "20.000", "60.000"});
  using K = OpKind;
  const std::vector<Expected> expected = {
      // Axes and their letters.
      {K::Line, {{240, 200}, {500, 200}}},
      {K::Polyline, {{500, 205}, {500, 195}, {508, 200}, {500, 205}}},
      {K::Line, {{50, 200}, {240, 200}}},
      {K::Line, {{240, 200}, {240, 50}}},
      {K::Polyline, {{235, 50}, {240, 42}, {245, 50}, {235, 50}}},
      {K::Line, {{240, 200}, {240, 350}}},
      {K::Text, {{508, 200}}, "s"},
      {K::Text, {{220, 35}}, "t"},
      // Outer circle and the p3 mark.
      {K::Ellipse, {{140, 75}, {390, 325}}},
      {K::Ellipse, {{138, 198}, {142, 202}}},
      {K::Text, {{140, 200}}, "s"},
      {K::Text, {{153, 212}}, "3"},
      {K::Text, {{160, 208}}, "="},
      {K::Text, {{170, 208}}, "-100.000"},
      // p2-p3 circle and the p2 mark (its value placed from the p1-p2 circle).
      {K::Ellipse, {{140, 125}, {290, 275}}},
      {K::Ellipse, {{288, 198}, {292, 202}}},
      {K::Text, {{290, 200}}, "s"},
      {K::Text, {{303, 212}}, "2"},
      {K::Text, {{310, 208}}, "="},
      {K::Text, {{320, 208}}, "50.000"},
      // p1-p2 circle and the p1 mark.
      {K::Ellipse, {{290, 150}, {390, 250}}},
      {K::Ellipse, {{388, 198}, {392, 202}}},
      {K::Text, {{390, 200}}, "s"},
      {K::Text, {{403, 212}}, "1"},
      {K::Text, {{410, 208}}, "="},
      {K::Text, {{420, 208}}, "150.000"},
      // Point P and its projections.
      {K::Ellipse, {{258, 138}, {262, 142}}},
      {K::Text, {{270, 130}}, "P"},
      {K::Line, {{260, 140}, {240, 140}}},
      {K::Text, {{200, 130}}, "20.000"},
      {K::Line, {{260, 140}, {260, 200}}},
      {K::Text, {{250, 210}}, "60.000"},
  };
  EXPECT_EQ(Shape(c.Ops()), expected);

  // Colours, fonts and styles of the key operations.
  const auto ellipses = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 7u);
  EXPECT_EQ(ellipses[0].state.penColor, colors::Blue);
  EXPECT_EQ(ellipses[1].state.penColor, colors::Lime);
  EXPECT_EQ(ellipses[2].state.penColor, colors::Yellow);
  EXPECT_EQ(ellipses[4].state.penColor, colors::Yellow);
  EXPECT_EQ(ellipses[6].state.penColor, colors::Fuchsia);
  for (const auto& e : ellipses) EXPECT_EQ(e.state.brushStyle, resmat::BrushStyle::Clear);
  EXPECT_EQ(c.Texts("s")[0].state.fontName, "greekc");
  EXPECT_EQ(c.Texts("s")[0].state.fontSize, 15);
  EXPECT_EQ(c.Texts("3")[0].state.fontName, "arial");
  EXPECT_EQ(c.Texts("3")[0].state.fontSize, 8);
  EXPECT_EQ(c.Texts("P")[0].state.fontSize, 15);
  EXPECT_EQ(c.Texts("20.000")[0].state.fontSize, 8);
  const auto lines = c.OfKind(OpKind::Line);
  EXPECT_EQ(lines.back().state.penStyle, resmat::PenStyle::Dot);
  EXPECT_EQ(lines.front().state.penStyle, resmat::PenStyle::Solid);
  EXPECT_EQ(c.State().penStyle, resmat::PenStyle::Solid);  // what the next paint finds
}

TEST(MohrThreeCircles, CentresRoundHalvesToEven) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  // (p1 + p2)/2 = 2.5 -> C12 = 242; (p1 - p2)/2 = 57.5 -> R12 = 58.
  DrawMohrThreeCircles(c, {"60", "-55", "-60", "0", "0"});
  const auto ellipses = c.OfKind(OpKind::Ellipse);
  ASSERT_GE(ellipses.size(), 5u);
  EXPECT_EQ(ellipses[4].points, (std::vector<Point>{{242 - 58, 142}, {242 + 58, 258}}));
}

TEST(MohrThreeCircles, StrainDefaultsAreScaledToThreeClearCircles) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {"4.622", "2.487", "-2.109", "-0.222", "-4.478"});
  const auto e = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(e.size(), 7u);
  const int outer = (e[0].points[1].x - e[0].points[0].x) / 2;
  const int inner23 = (e[2].points[1].x - e[2].points[0].x) / 2;
  const int inner12 = (e[4].points[1].x - e[4].points[0].x) / 2;
  EXPECT_GE(outer, 100);
  EXPECT_GE(inner23, 30);
  EXPECT_GE(inner12, 30);
  // Everything within the drawing.
  Point tl, br;
  ASSERT_TRUE(c.Bounds(tl, br));
  EXPECT_GE(tl.x, 0);
  EXPECT_GE(tl.y, 0);
  EXPECT_LE(br.x, kMohrWidth);
  EXPECT_LE(br.y, kMohrHeight);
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
                      ScaleCase{"strain_defaults", 4.622, 2.487, -2.109, -0.222, -4.478, false},
                      ScaleCase{"plain_strain_units", 0.001, 0.0002, -0.0008, 0.0003, 0.0004, false},
                      ScaleCase{"thousands", 4000, 1000, -3000, 500, 2000, false},
                      // A plane point far outside the circles is kept in view; the circles shrink.
                      ScaleCase{"far_plane_point", 100, 0, -100, 5000, 0, false, 4}),
    [](const auto& info) { return info.param.name; });

TEST(MohrThreeCircles, AllEqualValuesDrawAtOnePoint) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  DrawMohrThreeCircles(c, {"0.000", "0.000", "0.000", "0.000", "0.000"});
  for (const auto& e : c.OfKind(OpKind::Ellipse)) {
    EXPECT_EQ(e.points[0].y + e.points[1].y, 400);
    EXPECT_EQ(e.points[0].x + e.points[1].x, 480);
  }
}

TEST(MohrThreeCircles, EmptyTextsStopAfterTheAxesWithTheMessageInTheFigure) {
  resmat::SetDecimalSeparator('.');
  RecordingCanvas c;
  const std::string message =
      resmat::DrawGuarded(c, [](resmat::Canvas& canvas) { DrawMohrThreeCircles(canvas, {}); });
  EXPECT_EQ(message, "'' não é um número válido.");
  EXPECT_EQ(c.OfKind(OpKind::Line).size(), 4u);
  EXPECT_EQ(c.OfKind(OpKind::Polyline).size(), 2u);
  EXPECT_TRUE(c.OfKind(OpKind::Ellipse).empty());
  EXPECT_EQ(c.Texts(message).size(), 1u);
}

}  // namespace
}  // namespace triax
