// The still drawing of a section, operation by operation: the fitted frame,
// every node, the arcs, the centroid and shear centre, the axes, the labels;
// and over random sections anywhere and of any size, that the picture fills
// the area, stays inside it and keeps its labels readable.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/common/mohr_figure_checks.h"
#include "tests/thinwall/random_section.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/palette.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;
using resmat::Rect;
using resmat::Size;
using resmat::checks::Extent;
using resmat::checks::TextBox;

using testing::ByEnds;
using testing::Centres;
using testing::Model;

// The example semicircle: XG = 2R/π from the centre, the shear centre at 4R/π.
constexpr auto Example = testing::ExampleSemicircle;
constexpr auto ExampleCentres = testing::ExampleSemicircleCentres;

std::vector<DrawOp> Walls(const RecordingCanvas& c) {
  std::vector<DrawOp> walls;
  for (const DrawOp& op : c.OfKind(OpKind::Line))
    if (op.state.penColor == palette::kWall) walls.push_back(op);
  return walls;
}

bool HasLine(const RecordingCanvas& c, Point a, Point b, resmat::Color colour) {
  for (const DrawOp& op : c.OfKind(OpKind::Line))
    if (op.points[0] == a && op.points[1] == b && op.state.penColor == colour) return true;
  return false;
}

TEST(SectionDrawing, ExampleCoordinateForCoordinate) {
  RecordingCanvas c;
  DrawSection(c, Example(), ExampleCentres());
  // The box from (0, 0) to (12.732, 20) fills the height between 17 px from
  // the top and 40 px from the bottom: (360 - 17 - 40) / 20. Its 192.9 px of
  // width stand in the middle of the 198 px between 100 px from the left and
  // 15 px from the right: the section's corner, here the origin, at
  // (102.55, 320).
  const SectionFrame f = StillFrame(Example(), ExampleCentres());
  EXPECT_DOUBLE_EQ(f.scale, 303.0 / 20);
  EXPECT_EQ(f.ToPixel(0, 0), (Point{103, 320}));

  const auto marks = c.OfKind(OpKind::FillRect);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].points, (std::vector<Point>{{100, 317}, {106, 323}}));
  EXPECT_EQ(marks[1].points, (std::vector<Point>{{251, 165}, {257, 171}}));
  EXPECT_EQ(marks[2].points, (std::vector<Point>{{100, 14}, {106, 20}}));
  ASSERT_EQ(c.Texts("1").size(), 1u);
  EXPECT_EQ(c.Texts("1")[0].points[0], (Point{108, 305}));
  EXPECT_EQ(c.Texts("2")[0].points[0], (Point{259, 153}));
  EXPECT_EQ(c.Texts("3")[0].points[0], (Point{108, 2}));
  // Centroid (6.366, 10) at (199, 168), shear centre (12.732, 10) at (295, 168).
  ASSERT_EQ(c.Texts("C.G.").size(), 1u);
  EXPECT_EQ(c.Texts("C.G.")[0].points[0], (Point{189, 148}));
  EXPECT_EQ(c.Texts("C.G.")[0].state.fontColor, palette::kCentroid);
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{275, 173}));
  EXPECT_EQ(c.Texts("C.C.")[0].state.fontColor, palette::kShearCentreText);
  const auto dots = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].points, (std::vector<Point>{{196, 165}, {202, 171}}));
  EXPECT_EQ(dots[0].state.brushColor, palette::kCentroid);
  EXPECT_EQ(dots[1].points, (std::vector<Point>{{292, 165}, {298, 171}}));
  EXPECT_EQ(dots[1].state.brushColor, palette::kShearCentre);
}

TEST(SectionDrawing, ExampleKeepsTheAxesAndTheCentroidalAxes) {
  RecordingCanvas c;
  DrawSection(c, Example(), ExampleCentres());
  EXPECT_TRUE(HasLine(c, {103, 320}, {283, 320}, palette::kAxes));  // X axis
  EXPECT_TRUE(HasLine(c, {103, 320}, {103, 30}, palette::kAxes));   // Y axis, to height 30
  EXPECT_TRUE(
      HasLine(c, {199, 168}, {53, 168}, palette::kAxes));  // "y" to 50 px left of the section
  EXPECT_TRUE(HasLine(c, {199, 168}, {199, 238}, palette::kAxes));  // "z" 70 px down
  const auto heads = c.OfKind(OpKind::Polyline);
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_EQ(heads[0].points, (std::vector<Point>{{283, 324}, {283, 316}, {291, 320}, {283, 324}}));
  EXPECT_EQ(heads[1].points, (std::vector<Point>{{107, 30}, {99, 30}, {103, 22}, {107, 30}}));
  EXPECT_EQ(heads[2].points, (std::vector<Point>{{53, 163}, {53, 173}, {43, 168}, {53, 163}}));
  EXPECT_EQ(heads[3].points, (std::vector<Point>{{204, 238}, {194, 238}, {199, 248}, {204, 238}}));
  EXPECT_EQ(c.Texts("X")[0].points[0], (Point{293, 328}));
  EXPECT_EQ(c.Texts("Y")[0].points[0], (Point{88, 18}));
  EXPECT_EQ(c.Texts("y")[0].points[0], (Point{48, 148}));
  // "z" would start at (204, 243), on the column of the right corner of its
  // own arrowhead (194..204, 238..248): it moves just below the tip instead.
  EXPECT_EQ(c.Texts("z")[0].points[0], (Point{202, 251}));
}

struct DrawingCase {
  std::string name;
  SectionModel model;
  SectionResults results;
  double scale;  // by hand: the side of the box that fills its room
  // Points the arcs must pass at half their span, in section units.
  std::vector<std::pair<double, double>> arcMiddles;
};

// The case by its name in the test log.
void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

class SectionDrawingCases : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(SectionDrawingCases, MarksEveryNodeTracesTheArcsAndStaysInside) {
  const DrawingCase& tc = GetParam();
  const SectionFrame f = StillFrame(tc.model, tc.results);
  EXPECT_NEAR(f.scale, tc.scale, 1e-9 * tc.scale);
  RecordingCanvas c;
  DrawSection(c, tc.model, tc.results);

  // A mark and a number at both ends of every segment, once a node.
  const auto& segs = tc.model.segments;
  std::vector<std::pair<Point, int>> nodes;
  for (const Segment& seg : segs)
    for (const auto& node : {std::pair{f.ToPixel(seg.Xi, seg.Yi), seg.startNode},
                             std::pair{f.ToPixel(seg.Xf, seg.Yf), seg.endNode}})
      if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
  const auto marks = c.OfKind(OpKind::FillRect);
  ASSERT_EQ(marks.size(), nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Point p = nodes[i].first;
    EXPECT_EQ(marks[i].points, (std::vector<Point>{{p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}}));
    EXPECT_EQ(marks[i].state.brushColor, palette::kNodeMark);
    EXPECT_EQ(c.Texts(resmat::IntToStr(nodes[i].second)).size(), 1u)
        << "number of node " << nodes[i].second;
  }

  // The centre lines, width 3; an arc in ten chords ending at its end point,
  // every chord end on the circle, the middle one where the arc runs.
  const std::vector<DrawOp> walls = Walls(c);
  std::size_t next = 0, arcIndex = 0;
  for (const Segment& seg : segs) {
    const std::size_t chords = seg.IsArc() ? 10 : 1;
    ASSERT_LE(next + chords, walls.size());
    EXPECT_EQ(walls[next].points[0], f.ToPixel(seg.Xi, seg.Yi));
    EXPECT_EQ(walls[next + chords - 1].points[1], f.ToPixel(seg.Xf, seg.Yf));
    EXPECT_EQ(walls[next].state.penWidth, 3);
    if (seg.IsArc()) {
      const Point centre = f.ToPixel(seg.Xo, seg.Yo);
      const double r = std::hypot(seg.Xi - seg.Xo, seg.Yi - seg.Yo) * f.scale;
      // The chord's end and the centre are each rounded to a whole pixel.
      for (std::size_t j = 0; j < chords; ++j) {
        const Point p = walls[next + j].points[1];
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), r, 1.5);
      }
      ASSERT_LT(arcIndex, tc.arcMiddles.size());
      const auto [mx, my] = tc.arcMiddles[arcIndex++];
      const Point mid = walls[next + 4].points[1];
      const Point want = f.ToPixel(mx, my);
      EXPECT_LE(std::abs(mid.x - want.x) + std::abs(mid.y - want.y), 2) << "arc " << arcIndex;
    }
    next += chords;
  }
  EXPECT_EQ(next, walls.size());

  ASSERT_EQ(c.Texts("C.G.").size(), 1u);
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  const auto dots = c.OfKind(OpKind::Ellipse);
  ASSERT_EQ(dots.size(), 2u);
  const Point g = f.ToPixel(tc.results.XG, tc.results.YG);
  const Point cc = f.ToPixel(tc.results.XG - tc.results.ez, tc.results.YG - tc.results.ey);
  EXPECT_EQ(dots[0].points[0], (Point{g.x - 3, g.y - 3}));
  EXPECT_EQ(dots[1].points[0], (Point{cc.x - 3, cc.y - 3}));

  // Everything, texts with their box, inside the part the results panel
  // leaves free.
  const Rect area{0, 0, kLeftPartWidth, kAreaHeight};
  for (const DrawOp& op : c.Ops()) EXPECT_TRUE(resmat::Contains(area, Extent(c, op))) << op;
}

SectionModel Channel() {
  return Model({ByEnds(1, 2, 10, 20, 0, 20), ByEnds(2, 3, 0, 20, 0, 0), ByEnds(3, 4, 0, 0, 10, 0)});
}
// Channel b = 10, h = 20: XG = b²/(2b + h) = 2.5, shear centre 3b²/(h + 6b) =
// 3.75 beyond the web.
SectionResults ChannelCentres() { return Centres(2.5, 10, -3.75, 10); }

// A quarter arc below-left of its centre, then a straight run.
SectionModel LowerLeft() {
  return Model({ByEnds(5, 7, -10, 0, 0, -10, "c", 0, 0), ByEnds(7, 9, 0, -10, 10, -10)});
}

// A T: flange halves 1-2 and 2-3, web 2-4 entered last, so that node 3 ends
// a segment that is not the last one.
SectionModel Tee() {
  return Model(
      {ByEnds(1, 2, -10, 20, 0, 20), ByEnds(2, 3, 0, 20, 10, 20), ByEnds(2, 4, 0, 20, 0, 0)});
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SectionDrawingCases,
    ::testing::Values(
        DrawingCase{
            "example",
            Example(),
            ExampleCentres(),
            303.0 / 20,
            {{10 * std::cos(-std::numbers::pi / 4), 10 + 10 * std::sin(-std::numbers::pi / 4)},
             {10 * std::cos(std::numbers::pi / 4), 10 + 10 * std::sin(std::numbers::pi / 4)}}},
        // From the shear centre 3.75 left of the web to the flanges' tips the
        // box is 13.75 wide and fills the 313 - 100 - 15 px of the width.
        DrawingCase{"channel", Channel(), ChannelCentres(), 198 / 13.75, {}},
        // 20 wide, 20 high: the width limits, 198 / 20.
        DrawingCase{"tee", Tee(), Centres(0, 15, 0, 20), 198.0 / 20, {}},
        // 20 wide, 10 high: the width limits, 198 / 20.
        DrawingCase{
            "lower_left",
            LowerLeft(),
            Centres(-1.2, -6.5, -4, -4),
            198.0 / 20,
            {{10 * std::cos(1.25 * std::numbers::pi), 10 * std::sin(1.25 * std::numbers::pi)}}}),
    [](const auto& info) { return info.param.name; });

TEST(SectionDrawing, TheTeeNumbersTheEndOfItsMiddleSegment) {
  RecordingCanvas c;
  DrawSection(c, Tee(), Centres(0, 15, 0, 20));
  const SectionFrame f = StillFrame(Tee(), Centres(0, 15, 0, 20));
  const Point node3 = f.ToPixel(10, 20);
  bool marked = false;
  for (const DrawOp& op : c.OfKind(OpKind::FillRect))
    marked |= op.points[0] == Point{node3.x - 3, node3.y - 3};
  EXPECT_TRUE(marked);
  ASSERT_EQ(c.Texts("3").size(), 1u);
  EXPECT_EQ(c.OfKind(OpKind::FillRect).size(), 4u);  // node 2, shared by three segments, once
}

// The same channel anywhere and in any unit is the same picture; only the
// input's axes tell where it lies.
struct Placement {
  std::string name;
  double factor, dx, dy;
  bool originInView;
};
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class ChannelAnywhere : public ::testing::TestWithParam<Placement> {};

SectionModel Moved(const SectionModel& m, const Placement& p) {
  return testing::Translated(testing::Scaled(m, p.factor), p.dx, p.dy);
}
SectionResults Moved(const SectionResults& r, const Placement& p) {
  return Centres(r.XG * p.factor + p.dx, r.YG * p.factor + p.dy, (r.XG - r.ez) * p.factor + p.dx,
                 (r.YG - r.ey) * p.factor + p.dy);
}

TEST_P(ChannelAnywhere, DrawsTheSectionAsAtTheOrigin) {
  const Placement& p = GetParam();
  RecordingCanvas home, moved;
  DrawSection(home, Channel(), ChannelCentres());
  DrawSection(moved, Moved(Channel(), p), Moved(ChannelCentres(), p));

  // Walls, marks and dots where they were, give or take a pixel of rounding.
  for (const OpKind kind : {OpKind::FillRect, OpKind::Ellipse}) {
    const auto a = home.OfKind(kind), b = moved.OfKind(kind);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < a[i].points.size(); ++j) {
        EXPECT_NEAR(a[i].points[j].x, b[i].points[j].x, 1) << b[i];
        EXPECT_NEAR(a[i].points[j].y, b[i].points[j].y, 1) << b[i];
      }
  }
  const auto a = Walls(home), b = Walls(moved);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      EXPECT_NEAR(a[i].points[j].x, b[i].points[j].x, 1);
      EXPECT_NEAR(a[i].points[j].y, b[i].points[j].y, 1);
    }

  // The X and Y axes from the origin where it lies in the area, otherwise a
  // short pair of arrows in the bottom left corner.
  const SectionFrame f = StillFrame(Moved(Channel(), p), Moved(ChannelCentres(), p));
  const auto lines = moved.OfKind(OpKind::Line);
  ASSERT_GE(lines.size(), 2u);
  const Point from = lines[0].points[0];
  if (p.originInView) {
    EXPECT_EQ(from, f.ToPixel(0, 0));
    EXPECT_GT(lines[0].points[1].x - from.x, 60);
  } else {
    EXPECT_EQ(from, (Point{14, 346}));
    EXPECT_EQ(lines[0].points[1], (Point{42, 346}));
    EXPECT_EQ(lines[1].points[1], (Point{14, 318}));
  }
  EXPECT_EQ(lines[0].state.penColor, palette::kAxes);
  EXPECT_EQ(moved.Texts("X").size(), 1u);
  EXPECT_EQ(moved.Texts("Y").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Places, ChannelAnywhere,
                         ::testing::Values(Placement{"first_quadrant", 1, 0, 0, true},
                                           Placement{"second_quadrant", 1, -30, 10, false},
                                           // x -20..-10, y -40..-20: once 10 px in a corner
                                           Placement{"third_quadrant", 1, -20, -40, false},
                                           Placement{"fourth_quadrant", 1, 15, -35, false},
                                           Placement{"centred_on_the_origin", 1, -5, -10, true},
                                           Placement{"thousandths", 1e-4, 0, 0, true},
                                           Placement{"millions", 1e5, -3e5, 2e5, true},
                                           Placement{"far_from_the_origin", 1, 1e8, -1e8, false},
                                           Placement{"tiny_and_far", 5e-5, -1e8, 1e8, false}),
                         [](const auto& info) { return info.param.name; });

TEST(SectionDrawing, AnotherAreaScalesByTheSmallerRatio) {
  RecordingCanvas opening, twice, wider;
  DrawSection(opening, Example(), ExampleCentres());
  DrawSection(twice, Example(), ExampleCentres(), {2 * kLeftPartWidth, 2 * kAreaHeight});
  // Wider only: the height still limits the section and the ratio is 1; the
  // section stands in the middle of the wider room, 313 / 2 px to the right.
  DrawSection(wider, Example(), ExampleCentres(), {2 * kLeftPartWidth, kAreaHeight});
  EXPECT_DOUBLE_EQ(StillFrame(Example(), ExampleCentres(), {626, 720}).scale, 2 * 303.0 / 20);

  const auto a = Walls(opening), b = Walls(twice), w = Walls(wider);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_EQ(a.size(), w.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < 2; ++j) {
      EXPECT_NEAR(b[i].points[j].x, 2 * a[i].points[j].x, 1);
      EXPECT_NEAR(b[i].points[j].y, 2 * a[i].points[j].y, 1);
      EXPECT_NEAR(w[i].points[j].x, a[i].points[j].x + kLeftPartWidth / 2.0, 1);
      EXPECT_EQ(w[i].points[j].y, a[i].points[j].y);
    }
  // The axes' lengths double with it.
  EXPECT_TRUE(HasLine(twice, {205, 640}, {565, 640}, palette::kAxes));
  EXPECT_TRUE(HasLine(twice, {205, 640}, {205, 60}, palette::kAxes));
  EXPECT_TRUE(HasLine(wider, {259, 320}, {439, 320}, palette::kAxes));
}

TEST(SectionDrawing, ArcWiderThanAQuarterIsDrawnThroughItsWholeSpan) {
  // A semicircle as one arc about (0, 10), counterclockwise from (0, 0) to (0, 20).
  const SectionModel m = Model({ByEnds(1, 2, 0, 0, 0, 20, "c", 0, 10)});
  RecordingCanvas c;
  DrawSection(c, m, ExampleCentres());
  const SectionFrame f = StillFrame(m, ExampleCentres());
  const std::vector<DrawOp> walls = Walls(c);
  ASSERT_EQ(walls.size(), 10u);
  EXPECT_EQ(walls[4].points[1], f.ToPixel(10, 10));  // half way: the right-most point
  EXPECT_EQ(walls[9].points[1], f.ToPixel(0, 20));
}

TEST(SectionDrawing, EmptySectionDrawsAxesAndCentresMidHeight) {
  RecordingCanvas c;
  const SectionModel empty;
  // Nothing has an extent: the fallback scale, the lone point in the middle
  // of the room's height at its left side.
  const SectionFrame f = StillFrame(empty, SectionResults{});
  EXPECT_EQ(f.scale, 5.0);
  EXPECT_EQ(f.ToPixel(0, 0), (Point{100, 168}));
  DrawSection(c, empty, SectionResults{});
  EXPECT_TRUE(c.OfKind(OpKind::FillRect).empty());
  EXPECT_EQ(c.Texts("C.G.").size(), 1u);
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{80, 173}));
}

TEST(SectionDrawing, EveryColourReadsOnTheAqua) {
  RecordingCanvas c;
  DrawSection(c, Tee(), Centres(0, 15, 0, 20));
  for (const DrawOp& op : c.Ops()) {
    const resmat::Color colour = op.kind == OpKind::Text ? op.state.fontColor
                                 : op.kind == OpKind::FillRect || op.kind == OpKind::Ellipse
                                     ? op.state.brushColor
                                     : op.state.penColor;
    EXPECT_GE(resmat::ContrastRatio(colour, palette::kBackground), 3.0) << op;
  }
  EXPECT_GE(resmat::ContrastRatio(palette::kForce, palette::kBackground), 3.0);
  EXPECT_GE(resmat::ContrastRatio(palette::kTurningWall, palette::kBackground), 3.0);
}

// Random open sections, scaled from about 1e-3 to 1e6 across and moved into
// any quadrant, onto the origin or up to 1e8 away, drawn into areas of
// several sizes.
struct RandomFigure {
  SectionModel model;
  SectionResults results;
  Size area;
};

RandomFigure MakeRandomFigure(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  RandomFigure fig;
  const SectionModel base =
      testing::RandomSection(seed * 2654435761u, 1 + static_cast<int>(rng() % 12));
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (const Segment& s : base.segments)
    for (const auto& [x, y] : {std::pair{s.Xi, s.Yi}, std::pair{s.Xf, s.Yf}}) {
      xmin = std::min(xmin, x), xmax = std::max(xmax, x);
      ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
  const double factor = std::pow(10.0, -4 + 9 * unit(rng));
  double dx = 0, dy = 0;
  switch (rng() % 3) {
    case 0:  // onto the origin
      dx = -(xmin + xmax) / 2 * factor, dy = -(ymin + ymax) / 2 * factor;
      break;
    case 1: {  // any quadrant, up to 1e8 away
      const double far = std::pow(10.0, 8 * unit(rng));
      dx = (rng() % 2 ? far : -far) * unit(rng), dy = (rng() % 2 ? far : -far) * unit(rng);
      break;
    }
    default:  // as generated, about the origin
      break;
  }
  fig.model = testing::Translated(testing::Scaled(base, factor), dx, dy);
  try {
    ComputeSection(fig.model, LoadCase{1, 0, 1, 0}, fig.results);
  } catch (const resmat::Fault&) {
    // A straight section has no shear centre: the drawing marks the centroid twice.
  }
  const Size areas[] = {
      kStillArea, {2 * kLeftPartWidth, 2 * kAreaHeight}, {500, 360}, {313, 600}, {260, 300}};
  fig.area = areas[rng() % std::size(areas)];
  return fig;
}

class RandomSections : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomSections, FillTheAreaStayInsideAndKeepLabelsApart) {
  int overlapsChecked = 0;
  for (unsigned seed = GetParam() * 1000; seed < GetParam() * 1000 + 1000; ++seed) {
    const RandomFigure fig = MakeRandomFigure(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    RecordingCanvas c;
    DrawSection(c, fig.model, fig.results, fig.area);
    const Rect area{0, 0, fig.area.width, fig.area.height};
    for (const DrawOp& op : c.Ops()) ASSERT_TRUE(resmat::Contains(area, Extent(c, op))) << op;

    // The box of the centre lines and both centres spans 60 % of the width or
    // of the height.
    Rect box = Extent(c, Walls(c).front());
    for (const DrawOp& op : Walls(c))
      box = {std::min(box.left, Extent(c, op).left), std::min(box.top, Extent(c, op).top),
             std::max(box.right, Extent(c, op).right), std::max(box.bottom, Extent(c, op).bottom)};
    for (const DrawOp& dot : c.OfKind(OpKind::Ellipse)) {
      const Point centre{dot.points[0].x + 3, dot.points[0].y + 3};
      box = {std::min(box.left, centre.x), std::min(box.top, centre.y),
             std::max(box.right, centre.x + 1), std::max(box.bottom, centre.y + 1)};
    }
    EXPECT_TRUE(box.Width() >= 0.6 * fig.area.width || box.Height() >= 0.6 * fig.area.height)
        << box.Width() << " x " << box.Height();

    // The labels written are the placed ones.
    const std::vector<resmat::PlacedLabel> labels =
        SectionLabels(c, fig.model, fig.results, fig.area);
    const auto texts = c.OfKind(OpKind::Text);
    ASSERT_EQ(texts.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(texts[i].text, labels[i].text);
      EXPECT_EQ(TextBox(c, texts[i]), labels[i].box);
    }

    // Labels whose anchors lie a label's height apart never overlap; no label
    // sits on a mark or an arrowhead.
    std::vector<Rect> marks;
    for (const OpKind kind : {OpKind::FillRect, OpKind::Ellipse, OpKind::Polyline})
      for (const DrawOp& op : c.OfKind(kind)) marks.push_back(Extent(c, op));
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const int height = labels[i].box.Height();
      for (const Rect& m : marks)
        EXPECT_FALSE(resmat::Overlaps(labels[i].box, m)) << labels[i].text;
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const double apart = std::hypot(labels[i].anchor.x - labels[j].anchor.x,
                                        labels[i].anchor.y - labels[j].anchor.y);
        if (apart < height) continue;
        ++overlapsChecked;
        EXPECT_FALSE(resmat::Overlaps(labels[i].box, labels[j].box))
            << "'" << labels[i].text << "' and '" << labels[j].text << "'";
      }
    }
  }
  EXPECT_GT(overlapsChecked, 10000);
}

INSTANTIATE_TEST_SUITE_P(Thousands, RandomSections, ::testing::Range(1u, 4u));

}  // namespace
}  // namespace thinwall
