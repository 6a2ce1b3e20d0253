// The still drawing of a section, operation by operation: fitted scale, nodes,
// arcs, centroid and shear centre.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;

using testing::ByEnds;
using testing::Centres;
using testing::Model;

Point Pixel(double x, double y, double s) {
  return {static_cast<int>(resmat::Round(static_cast<long double>(s) * x + 100)),
          static_cast<int>(resmat::Round(320 - static_cast<long double>(s) * y))};
}

// The example semicircle: XG = 2R/π from the centre, the shear centre at 4R/π.
constexpr auto Example = testing::ExampleSemicircle;
constexpr auto ExampleCentres = testing::ExampleSemicircleCentres;

TEST(SectionDrawing, ExampleCoordinateForCoordinate) {
  RecordingCanvas c;
  DrawSection(c, Example(), ExampleCentres());
  // Node 3's number, 15 px above its mark, meets the top margin first:
  // (320 - 15 - 2) / 20.
  EXPECT_DOUBLE_EQ(SectionScale(Example(), ExampleCentres()), 303.0 / 20);

  const auto marks = c.OfKind(OpKind::FillRect);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].points, (std::vector<Point>{{97, 317}, {103, 323}}));
  EXPECT_EQ(marks[1].points, (std::vector<Point>{{249, 165}, {255, 171}}));
  EXPECT_EQ(marks[2].points, (std::vector<Point>{{97, 14}, {103, 20}}));
  ASSERT_EQ(c.Texts("1").size(), 1u);
  EXPECT_EQ(c.Texts("1")[0].points[0], (Point{105, 305}));
  EXPECT_EQ(c.Texts("2")[0].points[0], (Point{257, 153}));
  EXPECT_EQ(c.Texts("3")[0].points[0], (Point{105, 2}));
  // Centroid (6.366, 10) at (196, 168), shear centre (12.732, 10) at (293, 168).
  ASSERT_EQ(c.Texts("C.G.").size(), 1u);
  EXPECT_EQ(c.Texts("C.G.")[0].points[0], (Point{186, 148}));
  EXPECT_EQ(c.Texts("C.G.")[0].state.fontColor, resmat::colors::Blue);
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{273, 173}));
  EXPECT_EQ(c.Texts("C.C.")[0].state.fontColor, resmat::colors::Red);
  const auto dots = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].points, (std::vector<Point>{{193, 165}, {199, 171}}));
  EXPECT_EQ(dots[0].state.brushColor, resmat::colors::Blue);
  EXPECT_EQ(dots[1].points, (std::vector<Point>{{290, 165}, {296, 171}}));
  EXPECT_EQ(dots[1].state.brushColor, resmat::colors::Red);
}

TEST(SectionDrawing, ExampleKeepsTheAxesAndTheCentroidalAxes) {
  RecordingCanvas c;
  DrawSection(c, Example(), ExampleCentres());
  const auto lines = c.OfKind(OpKind::Line);
  auto has = [&](Point a, Point b, resmat::Color colour) {
    for (const DrawOp& op : lines)
      if (op.points[0] == a && op.points[1] == b && op.state.penColor == colour) return true;
    return false;
  };
  EXPECT_TRUE(has({100, 320}, {280, 320}, resmat::colors::Black));  // X axis
  EXPECT_TRUE(has({100, 320}, {100, 30}, resmat::colors::Black));   // Y axis, to height 30
  EXPECT_TRUE(has({196, 168}, {50, 168}, resmat::colors::Black));   // "y" to 50 px left of the origin
  EXPECT_TRUE(has({196, 168}, {196, 238}, resmat::colors::Black));  // "z" 70 px down
  EXPECT_TRUE(has({191, 238}, {196, 248}, resmat::colors::Black));  // its head's tip
  EXPECT_EQ(c.Texts("X")[0].points[0], (Point{290, 328}));
  EXPECT_EQ(c.Texts("Y")[0].points[0], (Point{85, 18}));
  EXPECT_EQ(c.Texts("y")[0].points[0], (Point{45, 148}));
  EXPECT_EQ(c.Texts("z")[0].points[0], (Point{201, 243}));
}

struct DrawingCase {
  std::string name;
  SectionModel model;
  SectionResults results;
  double scale;  // by hand: the reach that meets the box first
  // Points the arcs must pass at half their span, in section units.
  std::vector<std::pair<double, double>> arcMiddles;
};

// The case by its name in the test log.
void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

class SectionDrawingCases : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(SectionDrawingCases, MarksNodesArcsAndCentresInsideTheLeftPart) {
  const DrawingCase& tc = GetParam();
  const double s = SectionScale(tc.model, tc.results);
  EXPECT_NEAR(s, tc.scale, 1e-9 * tc.scale);
  RecordingCanvas c;
  DrawSection(c, tc.model, tc.results);

  // A mark and a number at every segment's start and at the last one's end.
  const auto& segs = tc.model.segments;
  std::vector<std::pair<Point, int>> nodes;
  for (const Segment& seg : segs) nodes.push_back({Pixel(seg.Xi, seg.Yi, s), seg.startNode});
  nodes.push_back({Pixel(segs.back().Xf, segs.back().Yf, s), segs.back().endNode});
  const auto marks = c.OfKind(OpKind::FillRect);
  ASSERT_EQ(marks.size(), nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Point p = nodes[i].first;
    EXPECT_EQ(marks[i].points, (std::vector<Point>{{p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}}));
    EXPECT_EQ(marks[i].state.brushColor, resmat::colors::Black);
    const auto label = c.Texts(resmat::IntToStr(nodes[i].second));
    ASSERT_FALSE(label.empty());
    bool found = false;
    for (const DrawOp& op : label) found |= op.points[0] == Point{p.x + 5, p.y - 15};
    EXPECT_TRUE(found) << "number of node " << nodes[i].second;
  }

  // The centre lines: yellow, width 3; an arc in ten chords ending at its end
  // point, every chord end on the circle, the middle one where the arc runs.
  std::vector<DrawOp> yellow;
  for (const DrawOp& op : c.OfKind(OpKind::Line))
    if (op.state.penColor == resmat::colors::Yellow) yellow.push_back(op);
  std::size_t next = 0, arcIndex = 0;
  for (const Segment& seg : segs) {
    const std::size_t chords = seg.IsArc() ? 10 : 1;
    ASSERT_LE(next + chords, yellow.size());
    EXPECT_EQ(yellow[next].points[0], Pixel(seg.Xi, seg.Yi, s));
    EXPECT_EQ(yellow[next + chords - 1].points[1], Pixel(seg.Xf, seg.Yf, s));
    EXPECT_EQ(yellow[next].state.penWidth, 3);
    if (seg.IsArc()) {
      const Point centre = Pixel(seg.Xo, seg.Yo, s);
      const double r = std::hypot(seg.Xi - seg.Xo, seg.Yi - seg.Yo) * s;
      for (std::size_t j = 0; j < chords; ++j) {
        const Point p = yellow[next + j].points[1];
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), r, 1.0);
      }
      ASSERT_LT(arcIndex, tc.arcMiddles.size());
      const auto [mx, my] = tc.arcMiddles[arcIndex++];
      const Point mid = yellow[next + 4].points[1];
      const Point want = Pixel(mx, my, s);
      EXPECT_LE(std::abs(mid.x - want.x) + std::abs(mid.y - want.y), 2) << "arc " << arcIndex;
    }
    next += chords;
  }
  EXPECT_EQ(next, yellow.size());

  const Point g = Pixel(tc.results.XG, tc.results.YG, s);
  const Point cc = Pixel(tc.results.XG - tc.results.ez, tc.results.YG - tc.results.ey, s);
  ASSERT_EQ(c.Texts("C.G.").size(), 1u);
  EXPECT_EQ(c.Texts("C.G.")[0].points[0], (Point{g.x - 10, g.y - 20}));
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{cc.x - 20, cc.y + 5}));

  // Everything, texts with their height, inside the part the results panel
  // leaves free.
  for (const DrawOp& op : c.Ops())
    for (const Point& p : op.points) {
      EXPECT_GE(p.x, 0) << op;
      EXPECT_LT(p.x, kLeftPartWidth) << op;
      EXPECT_GE(p.y, 0) << op;
      EXPECT_LT(p.y + (op.kind == OpKind::Text ? 13 : 0), kAreaHeight) << op;
    }
}

SectionModel Channel(double f) {
  return Model({ByEnds(1, 2, 10 * f, 20 * f, 0, 20 * f), ByEnds(2, 3, 0, 20 * f, 0, 0),
                ByEnds(3, 4, 0, 0, 10 * f, 0)});
}
// Channel b = 10, h = 20: XG = b²/(2b + h) = 2.5, shear centre 3b²/(h + 6b) =
// 3.75 beyond the web.
SectionResults ChannelCentres(double f) { return Centres(2.5 * f, 10 * f, -3.75 * f, 10 * f); }

// A quarter arc below-left of its centre, then a straight run: all of it
// below the origin, where the area has 37 px.
SectionModel LowerLeft() {
  return Model({ByEnds(5, 7, -10, 0, 0, -10, "c", 0, 0), ByEnds(7, 9, 0, -10, 10, -10)});
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SectionDrawingCases,
    ::testing::Values(
        // Node 3's number meets the top: (320 - 15 - 2) / 20.
        DrawingCase{"example", Example(), ExampleCentres(), 303.0 / 20,
                    {{10 * std::cos(-std::numbers::pi / 4), 10 + 10 * std::sin(-std::numbers::pi / 4)},
                     {10 * std::cos(std::numbers::pi / 4), 10 + 10 * std::sin(std::numbers::pi / 4)}}},
        DrawingCase{"channel", Channel(1), ChannelCentres(1), 303.0 / 20, {}},
        // Sections in metres and in tenths of a millimetre get the same picture.
        DrawingCase{"channel_small", Channel(0.001), ChannelCentres(0.001), 303.0 / 20 / 0.001, {}},
        DrawingCase{"channel_large", Channel(1000), ChannelCentres(1000), 303.0 / 20 / 1000, {}},
        // The head of the centroid's "z" axis and its letter need 18 px below
        // the centroid: (357 - 320 - 18) / 6.5.
        DrawingCase{"lower_left", LowerLeft(), Centres(-1.2, -6.5, -4, -4), 19.0 / 6.5,
                    {{10 * std::cos(1.25 * std::numbers::pi), 10 * std::sin(1.25 * std::numbers::pi)}}}),
    [](const auto& info) { return info.param.name; });

TEST(SectionDrawing, ArcWiderThanAQuarterIsDrawnThroughItsWholeSpan) {
  // A semicircle as one arc about (0, 10), counterclockwise from (0, 0) to (0, 20).
  const SectionModel m = Model({ByEnds(1, 2, 0, 0, 0, 20, "c", 0, 10)});
  RecordingCanvas c;
  DrawSection(c, m, ExampleCentres());
  const double s = SectionScale(m, ExampleCentres());
  std::vector<DrawOp> yellow;
  for (const DrawOp& op : c.OfKind(OpKind::Line))
    if (op.state.penColor == resmat::colors::Yellow) yellow.push_back(op);
  ASSERT_EQ(yellow.size(), 10u);
  EXPECT_EQ(yellow[4].points[1], Pixel(10, 10, s));  // half way: the right-most point
  EXPECT_EQ(yellow[9].points[1], Pixel(0, 20, s));
}

TEST(SectionDrawing, OnlyTipoCIsAnArcAsInTheCalculation) {
  Segment odd = ByEnds(1, 2, 0, 0, 10, 10, "c", 0, 10);
  odd.tipo = "C";
  RecordingCanvas c;
  DrawSection(c, Model({odd}), Centres(5, 5, 5, 5));
  std::size_t yellow = 0;
  for (const DrawOp& op : c.OfKind(OpKind::Line)) yellow += op.state.penColor == resmat::colors::Yellow;
  EXPECT_EQ(yellow, 1u);
}

TEST(SectionDrawing, EmptySectionDrawsAxesAndCentresAtTheFallbackScale) {
  RecordingCanvas c;
  const SectionModel empty;
  EXPECT_EQ(SectionScale(empty, SectionResults{}), 5.0);
  DrawSection(c, empty, SectionResults{});
  EXPECT_TRUE(c.OfKind(OpKind::FillRect).empty());
  EXPECT_EQ(c.Texts("C.G.").size(), 1u);
  EXPECT_EQ(c.Texts("C.C.").size(), 1u);
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{80, 325}));
}

TEST(FitScale, EachDirectionLimitsByItsOwnRoom) {
  const PixelBox box{0, 0, 200, 100};
  const Point origin{50, 80};
  EXPECT_DOUBLE_EQ(FitScale({{10, 0, 0, 0, 0, 0}}, origin, box), 15.0);   // 150 px right
  EXPECT_DOUBLE_EQ(FitScale({{-10, 0, 5, 0, 0, 0}}, origin, box), 4.5);   // 45 px left of the reach
  EXPECT_DOUBLE_EQ(FitScale({{0, 8, 0, 0, 0, 0}}, origin, box), 10.0);    // 80 px up
  EXPECT_DOUBLE_EQ(FitScale({{0, -2, 0, 0, 0, 10}}, origin, box), 5.0);   // 10 px down after the reach
  EXPECT_DOUBLE_EQ(FitScale({{10, 0, 0, 0, 0, 0}, {0, -2, 0, 0, 0, 10}}, origin, box), 5.0);
  // Nothing away from the origin, or reaches that cannot fit at all: the fallback.
  EXPECT_DOUBLE_EQ(FitScale({{0, 0, 90, 90, 90, 90}}, origin, box), 5.0);
  EXPECT_DOUBLE_EQ(FitScale({{0, -1, 0, 0, 0, 40}}, origin, box), 5.0);
  EXPECT_DOUBLE_EQ(FitScale({{NAN, INFINITY, 0, 0, 0, 0}}, origin, box), 5.0);
}

}  // namespace
}  // namespace thinwall
