#include "planestate/core/mohr_plot.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <utility>

#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/core/opening_pictures.h"
#include "tests/common/contrast_checks.h"
#include "tests/common/mohr_figure_checks.h"

namespace planestate {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;
namespace colors = resmat::colors;
namespace palette = mohr_colors;
namespace checks = resmat::checks;

constexpr Calculator kUsual = Calculator::PlaneState;
constexpr Calculator kRosette = Calculator::Rosette;

// The worked example of the circle with its pole.
PlaneStateData WorkedExample() { return {kUsual, 120.711, -20.711, 100, 50, 31.699, 68.301}; }

std::vector<std::vector<Point>> PointsOf(const std::vector<DrawOp>& ops) {
  std::vector<std::vector<Point>> out;
  for (const auto& op : ops) out.push_back(op.points);
  return out;
}

Point TextAt(const RecordingCanvas& canvas, const std::string& text, std::size_t index = 0) {
  const auto texts = canvas.Texts(text);
  if (texts.size() <= index) {
    ADD_FAILURE() << "no text " << text << " #" << index;
    return {};
  }
  return texts[index].points.front();
}

TEST(DrawMohrCircle, WorkedExampleDrawsItsCoordinates) {
  RecordingCanvas canvas;
  DrawMohrCircle(canvas, WorkedExample());
  const auto ellipses = canvas.OfKind(OpKind::Ellipse);
  ASSERT_EQ(ellipses.size(), 5u);
  EXPECT_EQ(ellipses[0].points, (std::vector<Point>{{219, 129}, {361, 271}}));  // the circle
  EXPECT_EQ(ellipses[0].state.penColor, palette::kCircle);
  EXPECT_EQ(ellipses[1].points, (std::vector<Point>{{358, 197}, {364, 203}}));  // σ1
  EXPECT_EQ(ellipses[2].points, (std::vector<Point>{{216, 197}, {222, 203}}));  // σ2
  EXPECT_EQ(ellipses[3].points, (std::vector<Point>{{269, 129}, {275, 135}}));  // P
  EXPECT_EQ(ellipses[3].state.penColor, palette::kPlanePoint);
  EXPECT_EQ(ellipses[4].points, (std::vector<Point>{{337, 247}, {343, 253}}));  // pole
  EXPECT_EQ(ellipses[4].state.penColor, palette::kPole);

  const auto lines = canvas.OfKind(OpKind::Line);
  // Axes (4 segments), P's two projections, the pole line, the σ arrow's
  // shaft and head side, the τ arrow's shaft and head side.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[4].points, (std::vector<Point>{{272, 132}, {240, 132}}));
  EXPECT_EQ(lines[4].state.penStyle, resmat::PenStyle::Dot);
  EXPECT_EQ(lines[5].points, (std::vector<Point>{{272, 132}, {272, 200}}));
  EXPECT_EQ(lines[6].points, (std::vector<Point>{{272, 132}, {340, 250}}));
  EXPECT_EQ(lines[6].state.penColor, palette::kPole);
  EXPECT_EQ(lines[7].points, (std::vector<Point>{{320, 183}, {349, 166}}));
  EXPECT_EQ(lines[7].state.penColor, colors::ActiveCaption);
  EXPECT_EQ(lines[8].points, (std::vector<Point>{{349, 166}, {347, 162}}));
  EXPECT_EQ(lines[9].points, (std::vector<Point>{{322, 199}, {307, 173}}));
  EXPECT_EQ(lines[10].points, (std::vector<Point>{{322, 199}, {318, 201}}));

  const auto polylines = PointsOf(canvas.OfKind(OpKind::Polyline));
  ASSERT_EQ(polylines.size(), 4u);
  EXPECT_EQ(polylines[2], (std::vector<Point>{{347, 162}, {356, 162}, {351, 170}, {349, 166}}));
  EXPECT_EQ(polylines[3], (std::vector<Point>{{318, 201}, {326, 206}, {326, 197}, {322, 199}}));

  EXPECT_EQ(TextAt(canvas, "s", 3), (Point{339, 136}));  // σP after the axis letter and σ1, σ2
  EXPECT_EQ(TextAt(canvas, "P", 1), (Point{349, 146}));
  EXPECT_EQ(TextAt(canvas, "t", 1), (Point{312, 158}));
  EXPECT_EQ(TextAt(canvas, "P", 2), (Point{319, 168}));
  EXPECT_EQ(TextAt(canvas, "Polo"), (Point{350, 245}));
  // P's coordinates at the axes they are read on: τ level with P, ending 4
  // pixels before the τ axis; σ under the σ axis, on the far side from P,
  // centred under P but for the τ axis, which it keeps 4 pixels off.
  EXPECT_EQ(TextAt(canvas, "\u03c4 = 68.301"), (Point{170, 125}));
  EXPECT_EQ(TextAt(canvas, "\u03c3 = 31.699"), (Point{244, 204}));
  // Moved labels. "P" at (272, 112) covered the top row of its own marker
  // (269..275, 129..135) and goes up and right to the nearest free spot.
  EXPECT_EQ(TextAt(canvas, "P", 0), (Point{275, 111}));
  // "σ1=120.711" at (361, 200) covered the corner of σ1's mark (358 .. 364,
  // 197 .. 203): 3 pixels right and down.
  EXPECT_EQ(TextAt(canvas, "s", 1), (Point{364, 203}));
  EXPECT_EQ(TextAt(canvas, "120.711"), (Point{394, 211}));
  // "σ2=-20.711" at (219, 200) ran across the τ axis at x = 240: it goes below
  // and to the left of its mark.
  EXPECT_EQ(TextAt(canvas, "s", 2), (Point{139, 203}));
  EXPECT_EQ(TextAt(canvas, "-20.711"), (Point{169, 211}));
  // All written once the lines are drawn, over them.
  EXPECT_EQ(canvas.Ops().back().text, "Polo");
}

TEST(DrawMohrCircle, AxesFollowTheCalculator) {
  for (const auto& [calculator, ox, sAt, tAt] :
       {std::tuple{kUsual, 240, Point{508, 200}, Point{220, 35}},
        std::tuple{kRosette, 140, Point{515, 185}, Point{150, 35}}}) {
    RecordingCanvas canvas;
    PlaneStateData data = WorkedExample();
    data.calculator = calculator;
    DrawMohrCircle(canvas, data);
    const auto lines = canvas.OfKind(OpKind::Line);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{ox, 200}, {500, 200}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{50, 200}, {ox, 200}}));
    EXPECT_EQ(lines[2].points, (std::vector<Point>{{ox, 200}, {ox, 50}}));
    EXPECT_EQ(lines[3].points, (std::vector<Point>{{ox, 200}, {ox, 350}}));
    EXPECT_EQ(TextAt(canvas, "s"), sAt);
    EXPECT_EQ(TextAt(canvas, "t"), tAt);
    // The rosette's is the same figure 100 pixels to the left.
    EXPECT_EQ(canvas.OfKind(OpKind::Ellipse)[0].points[0].x, 219 - (240 - ox));
  }
}

TEST(DrawMohrCircle, MeanEndingInAHalfRoundsToEven) {
  for (const auto& [s1, s2, c] : {std::tuple{32.5, -27.5, 242}, std::tuple{33.5, -26.5, 244}}) {
    RecordingCanvas canvas;
    DrawMohrCircle(canvas, {kUsual, s1, s2, 10, 20, 5, 10});
    const auto circle = canvas.OfKind(OpKind::Ellipse).at(0);
    EXPECT_EQ((circle.points[0].x + circle.points[1].x) / 2, c);
    EXPECT_EQ(circle.points[1].x - circle.points[0].x, 60);  // one pixel per unit
  }
}

TEST(DrawMohrCircle, ArrowFormsFollowTheSigns) {
  // σn = 0: the normal arrow's head at A (no separate head line); τn = 0: no
  // shear shaft, the open head at D.
  RecordingCanvas canvas;
  DrawMohrCircle(canvas, {kUsual, 60, -60, 0, 60, 0, 0});
  int arrowLines = 0;
  for (const DrawOp& line : canvas.OfKind(OpKind::Line))
    arrowLines += line.state.penColor == palette::kArrows;
  EXPECT_EQ(arrowLines, 1);  // the σ shaft alone
  EXPECT_EQ(canvas.OfKind(OpKind::Polyline).size(), 4u);
}

struct FailCase {
  const char* name;
  PlaneStateData data;
  const char* message;
  std::size_t ellipses;  // drawn before the fault
};
void PrintTo(const FailCase& c, std::ostream* out) { *out << c.name; }

class MohrFaults : public ::testing::TestWithParam<FailCase> {};

TEST_P(MohrFaults, StopWhereTheFaultHappensAndWriteIt) {
  RecordingCanvas canvas;
  const std::string message =
      resmat::DrawGuarded(canvas, [&](resmat::Canvas& c) { DrawMohrCircle(c, GetParam().data); });
  EXPECT_EQ(message, GetParam().message);
  EXPECT_EQ(canvas.OfKind(OpKind::Ellipse).size(), GetParam().ellipses);
  EXPECT_EQ(canvas.Texts(GetParam().message).size(), 1u);
  EXPECT_TRUE(canvas.Texts("Polo").empty());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// After the axes, before the circle: a number that is not finite has no place.
INSTANTIATE_TEST_SUITE_P(
    Cases, MohrFaults,
    ::testing::Values(
        FailCase{"NotANumber", {kUsual, kNaN, 1, 1, 1, 1, 1}, resmat::kInvalidOperation, 0},
        FailCase{
            "InfinitePlane", {kRosette, 1, -1, 1, 0, kInfinity, 0}, resmat::kInvalidOperation, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The arrows of a recorded figure, by colour and order: shafts as lines,
// heads as polylines.
struct Vec {
  double x = 0, y = 0;
};
Vec Along(Point from, Point to) { return {double(to.x - from.x), double(to.y - from.y)}; }
// |cos| of the angle between two directions: 0 square, 1 parallel.
double Cosine(Vec u, Vec v) {
  return std::fabs(u.x * v.x + u.y * v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
}
std::vector<DrawOp> ArrowOps(const RecordingCanvas& canvas, OpKind kind) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : canvas.OfKind(kind))
    if (op.state.penColor == palette::kArrows) out.push_back(op);
  return out;
}
// The normal-stress shaft (A to B) and the shear head (base to tip) of the
// circle's arrows.
std::pair<Vec, Vec> PlaneArrows(const RecordingCanvas& circle) {
  const auto lines = ArrowOps(circle, OpKind::Line);
  const auto heads = ArrowOps(circle, OpKind::Polyline);
  if (lines.empty() || heads.size() != 2) {
    ADD_FAILURE() << "the plane's arrows are missing";
    return {};
  }
  return {Along(lines[0].points[0], lines[0].points[1]),
          Along(heads[1].points[3], heads[1].points[1])};
}
// The σ1 and σ2 shafts of the construction drawn alone.
std::pair<Vec, Vec> PrincipalShafts(const RecordingCanvas& construction) {
  const auto lines = ArrowOps(construction, OpKind::Line);
  if (lines.size() < 3) {
    ADD_FAILURE() << "the principal arrows are missing";
    return {};
  }
  // σ1's shaft, its head's side line where the head is outward, σ2's shaft.
  const DrawOp& second = lines.size() == 4 ? lines[2] : lines[1];
  return {Along(lines[0].points[0], lines[0].points[1]), Along(second.points[0], second.points[1])};
}

// States where the pole line has no length or no slope: the given plane on
// the pole, a reference face that is a principal plane, a point circle. The
// figure and the construction draw every arrow and the pole, each arrow along
// the face that carries its stress.
struct LimitCase {
  const char* name;
  PlaneStateData data;
  Vec normal;          // the σP shaft's direction, up to its sense
  Vec sigma1, sigma2;  // the principal shafts'
};
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

PlaneStateData Calculated(const char* x, const char* z, const char* t, const char* teta) {
  resmat::SetDecimalSeparator('.');
  const Calculation calculation = CalculatePlaneState({x, z, t, teta, "200000", "0.3"});
  const std::optional<PlaneStateData> figure = FigureState(Calculator::PlaneState, calculation);
  if (!figure) {
    ADD_FAILURE() << "no figure";
    return {};
  }
  return *figure;
}

class MohrLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MohrLimits, DrawTheArrowsAndThePole) {
  const LimitCase& c = GetParam();
  std::string principalFault;
  RecordingCanvas figure;
  const std::string fault = resmat::DrawGuarded(
      figure, [&](resmat::Canvas& cv) { DrawMohrFigure(cv, c.data, true, &principalFault); });
  EXPECT_EQ(fault, "");
  EXPECT_EQ(principalFault, "");
  EXPECT_EQ(figure.Texts("Polo").size(), 1u);
  // Circle, the two principal marks, P and the pole.
  EXPECT_EQ(figure.OfKind(OpKind::Ellipse).size(), 5u);
  // Two axis heads, the σP and τP heads, the σ1 and σ2 heads.
  EXPECT_EQ(figure.OfKind(OpKind::Polyline).size(), 6u);

  RecordingCanvas circle, construction;
  DrawMohrCircle(circle, c.data);
  DrawPrincipalStresses(construction, c.data);
  const auto [normal, shear] = PlaneArrows(circle);
  EXPECT_GT(Cosine(normal, c.normal), 0.99);
  EXPECT_LT(Cosine(normal, shear), 0.2);  // τP along the plane
  const auto [sigma1, sigma2] = PrincipalShafts(construction);
  EXPECT_GT(Cosine(sigma1, c.sigma1), 0.99);
  EXPECT_GT(Cosine(sigma2, c.sigma2), 0.99);
}

constexpr Vec kAlongX{1, 0}, kAlongZ{0, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, MohrLimits,
    ::testing::Values(
        // P on the pole: the tangent there, at 45 degrees, sets the arrows.
        LimitCase{"PlaneOnThePole",
                  Calculated("100", "0", "-50", "45"),
                  {1, -1},
                  {50, -20.711},
                  {50, 120.711}},
        // τxz = 0 with σx = σ1: the x face carries σ1, the z face σ2.
        LimitCase{"XFaceCarriesSigma1",
                  Calculated("100", "0", "0", "30"),
                  {0.866, -0.5},
                  kAlongX,
                  kAlongZ},
        // τxz = 0 with σx = σ2: the other way round.
        LimitCase{"XFaceCarriesSigma2",
                  Calculated("0", "100", "0", "10"),
                  {0.985, -0.174},
                  kAlongZ,
                  kAlongX},
        // A point circle: every face principal; σ1 on the x face.
        LimitCase{"Hydrostatic", Calculated("100", "100", "0", "0"), kAlongX, kAlongX, kAlongZ},
        LimitCase{"AllZero", {kRosette, 0, 0, 0, 0, 0, 0}, kAlongX, kAlongX, kAlongZ},
        // τn + τr = 0, σn ≠ σr: the pole line is horizontal.
        LimitCase{
            "ShearsCancel", {kUsual, 100, -100, 50, 30, 20, -30}, kAlongZ, {30, 50}, {30, -150}},
        LimitCase{
            "ReferenceFaceOnSigma1", {kUsual, 100, 50, 100, 0, 75, 25}, {1, -1}, kAlongX, kAlongZ}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawPrincipalStresses, WorkedExampleDrawsItsCoordinates) {
  RecordingCanvas canvas;
  DrawPrincipalStresses(canvas, WorkedExample());
  const auto lines = canvas.OfKind(OpKind::Line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{340, 250}, {361, 200}}));
  EXPECT_EQ(lines[0].state.penColor, palette::kPrincipalLines);
  EXPECT_EQ(lines[1].points, (std::vector<Point>{{340, 250}, {219, 200}}));
  EXPECT_EQ(lines[2].points, (std::vector<Point>{{365, 231}, {411, 250}}));
  EXPECT_EQ(lines[2].state.penColor, colors::ActiveCaption);
  EXPECT_EQ(lines[3].points, (std::vector<Point>{{411, 250}, {413, 245}}));
  EXPECT_EQ(lines[4].points, (std::vector<Point>{{286, 240}, {267, 286}}));
  EXPECT_EQ(lines[5].points, (std::vector<Point>{{286, 240}, {291, 242}}));
  const auto polylines = PointsOf(canvas.OfKind(OpKind::Polyline));
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_EQ(polylines[0], (std::vector<Point>{{413, 245}, {418, 253}, {409, 255}, {411, 250}}));
  EXPECT_EQ(polylines[1], (std::vector<Point>{{291, 242}, {289, 233}, {281, 238}, {286, 240}}));
  EXPECT_EQ(TextAt(canvas, "s", 0), (Point{423, 248}));
  EXPECT_EQ(TextAt(canvas, "1"), (Point{433, 260}));
  EXPECT_EQ(TextAt(canvas, "s", 1), (Point{247, 286}));
  EXPECT_EQ(TextAt(canvas, "2"), (Point{257, 296}));
}

TEST(DrawPrincipalStresses, SignTestIsOnTheRoundedPoint) {
  for (const auto& [sigma1, outward] : {std::pair{0.5, false}, std::pair{0.6, true}}) {
    RecordingCanvas canvas;
    // A large circle keeps one pixel per unit, so 0.5 rounds to the origin.
    DrawPrincipalStresses(canvas, {kUsual, sigma1, -100, -50, 40, -50, -40});
    // The outward head adds a line from B1; the inward one is a bare polyline.
    EXPECT_EQ(canvas.OfKind(OpKind::Line).size(), outward ? 6u : 5u) << sigma1;
  }
}

// Stresses far too small or too large for one pixel per unit still give a
// readable figure inside the drawing.
TEST(MohrScale, ScaledFiguresStayInsideTheDrawing) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> unit(-1, 1), exponent(-3, 6);
  int scaled = 0;
  for (int i = 0; i < 3000; ++i) {
    const double magnitude = std::pow(10.0, exponent(rng));
    const double x = magnitude * unit(rng), z = magnitude * unit(rng), t = magnitude * unit(rng);
    const double c = (x + z) / 2, r = std::hypot((x - z) / 2, t);
    const double theta = unit(rng) * 3.14159;
    const double sn = (x - z) / 2 * std::cos(2 * theta) + c - t * std::sin(2 * theta);
    const double tn = (x - z) / 2 * std::sin(2 * theta) + t * std::cos(2 * theta);
    const PlaneStateData data{i % 2 ? kUsual : kRosette, c + r, c - r, x, t, sn, tn};
    RecordingCanvas canvas;
    const std::string fault = resmat::DrawGuarded(canvas, [&](resmat::Canvas& cv) {
      DrawMohrCircle(cv, data);
      DrawPrincipalStresses(cv, data);
    });
    ASSERT_EQ(fault, "") << data.sigma1 << " " << data.sigma2 << " " << data.tauRef;
    Point lo, hi;
    ASSERT_TRUE(canvas.Bounds(lo, hi));
    EXPECT_GE(lo.x, 0);
    EXPECT_GE(lo.y, 0);
    EXPECT_LE(hi.x, kPlotWidth);
    EXPECT_LE(hi.y, kPlotClearHeight);
    const auto circle = canvas.OfKind(OpKind::Ellipse).at(0).points;
    const int radius = (circle[1].x - circle[0].x) / 2;
    const MohrNumbers n{data.sigma1, data.sigma2,     data.sigmaRef,
                        data.tauRef, data.sigmaPlane, data.tauPlane};
    const double k = MohrScale(n, data.calculator == kUsual ? 240 : 140);
    if (k != 1) {
      ++scaled;
      // Fitted, not shrunk away: the figure reaches near an edge of its frame.
      EXPECT_TRUE(hi.x > 400 || lo.x < 120 || hi.y > 260 || lo.y < 90 || radius >= 30)
          << data.sigma1 << " " << data.sigma2;
    } else if (data.sigma1 != data.sigma2) {
      EXPECT_GE(radius, 30);
    } else {
      EXPECT_EQ(radius, 0);  // a point circle
    }
  }
  EXPECT_GT(scaled, 1000);
}

TEST(MohrScale, SmallAndLargeStressesShowAReadableCircle) {
  for (const char* value : {"0.5", "5000"}) {
    const double v = resmat::StrToFloat(value);
    const MohrNumbers n{v, -v, 0, v, 0, v};
    const double k = MohrScale(n, 240);
    EXPECT_GE(v * k, 30) << value;
    EXPECT_LE(v * k, 150) << value;
  }
}

// The collisions the figure was reported with: "σ2=-20.711" across the τ axis
// and the τn value over it (the worked example); a large σ1 running into the
// axis letter; the construction over the figure's labels.
TEST(DrawMohrFigure, TheReportedCollisionsAreGone) {
  const Calculation large = CalculatePlaneState({"1120", "-20", "150", "30", "2100", "0.3"});
  const std::optional<PlaneStateData> largeFigure = FigureState(Calculator::PlaneState, large);
  ASSERT_TRUE(largeFigure);
  ASSERT_EQ(large.Text("sigma1").substr(0, 3), "113");
  for (const PlaneStateData& data : {WorkedExample(), *largeFigure}) {
    RecordingCanvas canvas;
    resmat::LabelLayout layout;
    DrawMohrFigure(canvas, data, true, kPlotSize, nullptr, &layout);
    const auto marks = checks::MarksOf(
        canvas, {palette::kPrincipalMarks, palette::kPlanePoint, palette::kPole}, 8);
    EXPECT_EQ(checks::LabelFault(canvas, layout, marks), "") << data.sigma1;
    EXPECT_EQ(checks::FirstOutside(canvas, kPlotSize), "") << data.sigma1;
    for (const resmat::PlacedLabel& l : layout.labels)
      EXPECT_FALSE(resmat::Overlaps(l.box, {240, 50, 241, 350})) << l.text << " on the τ axis";
  }
}

TEST(DrawMohrFigure, EveryLineAndTextReadsOnTheBackground) {
  for (const PlaneStateData& data :
       {WorkedExample(), PlaneStateData{kRosette, 10, -300, -50, -120, -250, -80}}) {
    RecordingCanvas canvas;
    DrawMohrFigure(canvas, data, true);
    EXPECT_EQ(checks::FaintOp(canvas, palette::kBackground), "") << data.sigma1;
  }
}

// The construction drawn on its own over a painted figure cannot move the
// figure's labels: its own keep off them and off the figure's marks.
TEST(DrawPrincipalStresses, ItsLabelsKeepOffTheFigureUnderneath) {
  // The construction's σ2 label would stand on the figure's "σ2=-25.620".
  const PlaneStateData data{kUsual, 105.620, -25.620, -25, 9, 100.892, -24.458};
  RecordingCanvas figure, construction;
  resmat::LabelLayout underneath, own;
  DrawMohrCircle(figure, data, kPlotSize, &underneath);
  DrawPrincipalStresses(construction, data, kPlotSize, &own);
  ASSERT_EQ(own.labels.size(), 2u);
  for (const resmat::PlacedLabel& mine : own.labels) {
    for (const resmat::PlacedLabel& theirs : underneath.labels)
      EXPECT_FALSE(resmat::Overlaps(mine.box, theirs.box)) << mine.text << " on " << theirs.text;
    for (const resmat::Rect& mark : underneath.obstacles)
      EXPECT_FALSE(resmat::Overlaps(mine.box, mark)) << mine.text;
  }
}

TEST(DrawMohrFigure, AnotherAreaZoomsByTheSmallerRatio) {
  RecordingCanvas opening, tall, twice;
  DrawMohrFigure(opening, WorkedExample(), true);
  DrawMohrFigure(tall, WorkedExample(), true, {kPlotWidth, 3 * kPlotHeight});  // the width decides
  DrawMohrFigure(twice, WorkedExample(), true, {2 * kPlotWidth + 31, 2 * kPlotHeight});
  ASSERT_EQ(tall.Ops().size(), opening.Ops().size());
  for (std::size_t i = 0; i < opening.Ops().size(); ++i)
    EXPECT_EQ(tall.Ops()[i].points, opening.Ops()[i].points) << opening.Ops()[i];

  // The drawing before the labels, point by point; then the same texts at
  // twice the size (placed by the same rules, not necessarily at twice the
  // place: the text measure is not exactly proportional).
  // Whole pixels: a point of an arrowhead adds up to four rounded lengths,
  // each of which may round the other way at twice the size.
  EXPECT_EQ(checks::TwiceTheGeometry(opening, twice, 4), "");
  EXPECT_EQ(checks::TextsOf(twice, 1), checks::TextsOf(opening, 2));
}

// Random plane states through the calculator, as the program draws them:
// general, hydrostatic, uniaxial, pure shear; magnitudes from 1e-4 to 1e9;
// either origin; any area.
TEST(DrawMohrFigureProperty, AnyPlaneStateDrawsAReadableFigure) {
  resmat::SetDecimalSeparator('.');
  std::mt19937 rng(404);
  std::uniform_real_distribution<double> unit(-1, 1), exponent(-4, 9), angle(-180, 180);
  std::uniform_int_distribution<int> family(0, 5), coin(0, 1);
  std::uniform_int_distribution<int> width(300, 1800), height(220, 1400);
  const auto g = [](double x) {
    std::ostringstream o;
    o.precision(17);
    o << x;
    return o.str();
  };
  int drawn = 0, faulted = 0;
  for (int i = 0; i < 4000; ++i) {
    const double m = std::pow(10.0, exponent(rng));
    double x = m * unit(rng), z = m * unit(rng), t = m * unit(rng);
    switch (family(rng)) {
      case 0:
        z = x, t = 0;
        break;  // hydrostatic
      case 1:
        z = 0, t = 0;
        break;  // uniaxial
      case 2:
        z = -x, t = 0;
        break;  // pure shear, in the axes
      case 3:
        x = z = 0;
        break;  // pure shear
      default:
        break;
    }
    const double teta = coin(rng) ? angle(rng) : 0;
    const Calculation calculation = CalculatePlaneState({g(x), g(z), g(t), g(teta), "2100", "0.3"});
    const std::optional<PlaneStateData> figure = FigureState(Calculator::PlaneState, calculation);
    if (!figure) continue;
    PlaneStateData data = *figure;
    if (coin(rng)) data.calculator = kRosette;  // the rosette's origin
    const resmat::Size area = coin(rng) ? kPlotSize : resmat::Size{width(rng), height(rng)};
    const bool principal = coin(rng) == 1;

    RecordingCanvas canvas;
    resmat::LabelLayout layout;
    std::string fault;
    try {
      DrawMohrFigure(canvas, data, principal, area, nullptr, &layout);
    } catch (const resmat::Fault& f) {
      fault = f.what();
    }
    ++drawn;
    if (!fault.empty()) ++faulted;
    std::ostringstream what;
    what << (data.calculator == kRosette ? "rosette" : "usual") << " " << data.sigma1 << " "
         << data.sigma2 << " ref " << data.sigmaRef << " " << data.tauRef << " plane "
         << data.sigmaPlane << " " << data.tauPlane << " in " << area.width << "x" << area.height
         << (principal ? " principal" : "");
    ASSERT_EQ(checks::FirstOutside(canvas, area), "") << what.str();
    const int markerSize = static_cast<int>(6 * resmat::FigureZoom(kPlotSize, area).Factor()) + 2;
    const auto marks = checks::MarksOf(
        canvas, {palette::kPrincipalMarks, palette::kPlanePoint, palette::kPole}, markerSize);
    ASSERT_EQ(checks::LabelFault(canvas, layout, marks), "") << what.str();
    ASSERT_EQ(checks::FaintOp(canvas, palette::kBackground), "") << what.str();

    // P and the pole on the circle.
    std::vector<DrawOp> circle, points;
    for (const DrawOp& op : canvas.OfKind(OpKind::Ellipse)) {
      if (op.state.penColor == palette::kCircle) circle.push_back(op);
      if (op.state.penColor == palette::kPlanePoint || op.state.penColor == palette::kPole)
        points.push_back(op);
    }
    ASSERT_EQ(circle.size(), 1u) << what.str();
    ASSERT_GE(points.size(), 1u) << what.str();
    const auto c = checks::CircleOf(circle[0]);
    for (const DrawOp& p : points)
      ASSERT_NEAR(checks::Distance(checks::CircleOf(p), c), c.r, 1.5) << what.str();
  }
  EXPECT_GT(drawn, 3000);
  EXPECT_EQ(faulted, 0);
}

// Random circles with the limits made exact: a reference face that is a
// principal plane (τr = 0), the given plane on the pole or on the reference
// face, a point circle; stresses from 1e-4 (shown as zeros) to some 5e11,
// where every result still shows its three decimals. No
// fault; each arrow square to its pole line, or to the tangent at the pole
// where the line has no length; the principal arrows square to each other.
TEST(DrawMohrFigureProperty, ArrowsFollowThePoleLineOrItsLimit) {
  std::mt19937 rng(2026);
  std::uniform_real_distribution<double> unit(-1, 1), exponent(-4, 11.5), turn(-3.14159, 3.14159);
  std::uniform_int_distribution<int> pick(0, 3), coin(0, 1);
  std::uniform_int_distribution<int> width(300, 1800), height(220, 1400);
  // The stresses to the three decimals the results show.
  const auto f = [](double v) { return resmat::StrToFloat(resmat::FormatFloat("0.000", v)); };
  const resmat::Size big{4 * kPlotWidth, 4 * kPlotHeight};  // small rounding of the directions
  int limits = 0;
  for (int i = 0; i < 3000; ++i) {
    const double m = std::pow(10.0, exponent(rng));
    const double c = m * unit(rng), radius = pick(rng) == 0 ? 0 : m * std::fabs(unit(rng));
    const int refKind = pick(rng), planeKind = pick(rng);
    const double phi = refKind == 0 ? 0 : refKind == 1 ? 3.14159265358979 : turn(rng);
    const double psi = turn(rng);
    PlaneStateData data{coin(rng) ? kUsual : kRosette,
                        f(c + radius),
                        f(c - radius),
                        f(c + radius * std::cos(phi)),
                        refKind < 2 ? 0 : f(radius * std::sin(phi)),
                        f(c + radius * std::cos(psi)),
                        f(radius * std::sin(psi))};
    if (planeKind == 0) {  // on the pole
      data.sigmaPlane = data.sigmaRef;
      data.tauPlane = -data.tauRef;
    } else if (planeKind == 1) {  // the reference face itself
      data.sigmaPlane = data.sigmaRef;
      data.tauPlane = data.tauRef;
    }
    std::ostringstream what;
    what << data.sigma1 << " " << data.sigma2 << " ref " << data.sigmaRef << " " << data.tauRef
         << " plane " << data.sigmaPlane << " " << data.tauPlane;

    // The figure with the construction in any area: drawn whole and readable.
    const resmat::Size area = coin(rng) ? kPlotSize : resmat::Size{width(rng), height(rng)};
    what << " in " << area.width << "x" << area.height;
    RecordingCanvas figure;
    resmat::LabelLayout layout;
    std::string principalFault;
    ASSERT_NO_THROW(DrawMohrFigure(figure, data, true, area, &principalFault, &layout))
        << what.str();
    ASSERT_EQ(principalFault, "") << what.str();
    ASSERT_EQ(figure.Texts("Polo").size(), 1u) << what.str();
    ASSERT_EQ(checks::FirstOutside(figure, area), "") << what.str();
    const int markerSize = static_cast<int>(6 * resmat::FigureZoom(kPlotSize, area).Factor()) + 2;
    const auto marks = checks::MarksOf(
        figure, {palette::kPrincipalMarks, palette::kPlanePoint, palette::kPole}, markerSize);
    ASSERT_EQ(checks::LabelFault(figure, layout, marks), "") << what.str();

    // The directions, drawn large.
    const double s1 = data.sigma1, s2 = data.sigma2;
    const double sr = data.sigmaRef, tr = data.tauRef;
    const double sn = data.sigmaPlane, tn = data.tauPlane;
    // A line from the pole on the canvas (y down), or its limit.
    const auto line = [&](double dx, double dy, Vec pointCircle) -> Vec {
      if (dx != 0 || dy != 0) return {dx, dy};
      const double rx = sr - (s1 + s2) / 2, ry = tr;
      if (rx != 0 || ry != 0) return {-ry, rx};
      return pointCircle;
    };
    // A line whose run is lost in the rounding to the texts' digits has no
    // direction to check; one of no run at all has its limit.
    const double tolerance = 1e-3 + 1e-12 * m;
    const auto checkable = [&](double dx, double dy) {
      return (dx == 0 && dy == 0) || std::hypot(dx, dy) > 100 * tolerance;
    };
    RecordingCanvas circle, construction;
    DrawMohrCircle(circle, data, big);
    DrawPrincipalStresses(construction, data, big);
    const auto [normal, shear] = PlaneArrows(circle);
    const auto [sigma1, sigma2] = PrincipalShafts(construction);
    if (checkable(sr - sn, tn + tr)) {
      const Vec pole = line(sr - sn, tn + tr, kAlongZ);
      EXPECT_LT(Cosine(normal, pole), 0.05) << what.str();
      EXPECT_GT(Cosine(shear, pole), 0.99) << what.str();
    }
    if (checkable(s1 - sr, -tr)) {
      EXPECT_LT(Cosine(sigma1, line(s1 - sr, -tr, kAlongZ)), 0.05) << what.str();
    }
    if (checkable(s2 - sr, -tr)) {
      EXPECT_LT(Cosine(sigma2, line(s2 - sr, -tr, kAlongX)), 0.05) << what.str();
    }
    // Thales: the two principal lines from a pole on the circle meet square.
    if (radius > 1e4 * tolerance || s1 == s2) {
      EXPECT_LT(Cosine(sigma1, sigma2), 0.05) << what.str();
    }
    limits += (sr == sn && tr == -tn) || tr == 0 || s1 == s2;
  }
  EXPECT_GT(limits, 1500);
}

// Each projection of P carries its own coordinate at the axis it is read on,
// as the calculator's result boxes write it: "τ = <τ>" where the horizontal
// line meets the τ axis, "σ = <σ>" where the vertical one meets the σ axis,
// for P in every quadrant and on either axis.
struct QuadrantCase {
  const char* name;
  const char *x, *z, *t, *teta;
  int sigmaSign, tauSign;  // the quadrant the case is meant for
};
void PrintTo(const QuadrantCase& c, std::ostream* out) { *out << c.name; }

class ProjectionLabels : public ::testing::TestWithParam<QuadrantCase> {};

TEST_P(ProjectionLabels, EachAxisCarriesItsOwnCoordinate) {
  const QuadrantCase& q = GetParam();
  const Calculation calculation = CalculatePlaneState({q.x, q.z, q.t, q.teta, "200000", "0.3"});
  const std::optional<PlaneStateData> figure = FigureState(Calculator::PlaneState, calculation);
  ASSERT_TRUE(figure);
  const PlaneStateData& data = *figure;
  const double sigma = data.sigmaPlane, tau = data.tauPlane;
  ASSERT_EQ((sigma > 0) - (sigma < 0), q.sigmaSign) << data.sigmaPlane;
  ASSERT_EQ((tau > 0) - (tau < 0), q.tauSign) << data.tauPlane;
  for (const bool principal : {false, true})
    for (const Calculator calculator : {kUsual, kRosette}) {
      PlaneStateData shown = data;
      shown.calculator = calculator;
      RecordingCanvas canvas;
      resmat::LabelLayout layout;
      DrawMohrFigure(canvas, shown, principal, kPlotSize, nullptr, &layout);
      const auto point = canvas.OfKind(OpKind::Ellipse).at(3);  // P's marker
      ASSERT_EQ(point.state.penColor, palette::kPlanePoint);
      const Point p = {(point.points[0].x + point.points[1].x) / 2,
                       (point.points[0].y + point.points[1].y) / 2};
      const int ox = calculator == kUsual ? 240 : 140, oy = 200;
      // Beside the axis, as far as a marker's label may stand from its mark.
      constexpr int kReach = 17;
      EXPECT_EQ(checks::LabelAt(canvas, "\u03c4 = " + calculation.Text("tau"), {ox, p.y}, kReach),
                "")
          << principal;
      EXPECT_EQ(checks::LabelAt(canvas, "\u03c3 = " + calculation.Text("sigma"), {p.x, oy}, kReach),
                "")
          << principal;
      EXPECT_EQ(checks::OverlappingLabels(layout), "") << principal;
      EXPECT_EQ(checks::FirstOutside(canvas, kPlotSize), "") << principal;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, ProjectionLabels,
    ::testing::Values(QuadrantCase{"First", "100", "50", "30", "20", 1, 1},
                      QuadrantCase{"Second", "-120", "-40", "-50", "80", -1, 1},
                      QuadrantCase{"Third", "-100", "50", "30", "20", -1, -1},
                      QuadrantCase{"ThirdBothLarge", "-120", "-40", "-50", "30", -1, -1},
                      QuadrantCase{"Fourth", "100", "50", "30", "70", 1, -1},
                      QuadrantCase{"FourthNearTheAxis", "-100", "50", "30", "70", 1, -1},
                      QuadrantCase{"OnTheSigmaAxis", "80", "-60", "0", "0", 1, 0},
                      QuadrantCase{"OnTheTauAxis", "0", "0", "40", "0", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A state of equal principal values is a circle of no radius: drawn halfway
// between the origin and the edge of the room on its side, not at that edge,
// with every label whole and apart, the construction's too, at any size.
struct PointCircleCase {
  const char* name;
  PlaneStateData data;
};
void PrintTo(const PointCircleCase& c, std::ostream* out) { *out << c.name; }

class PointCircle : public ::testing::TestWithParam<PointCircleCase> {};

TEST_P(PointCircle, StandsHalfwayWithItsLabelsWholeAndApart) {
  const PlaneStateData& data = GetParam().data;
  const double value = data.sigma1;
  const int ox = data.calculator == kUsual ? 240 : 140;
  // The room on the point's side: the frame keeps 90 pixels for the arrows.
  const double room = value > 0 ? kPlotWidth - 90 - ox : ox - 90;
  for (const resmat::Size area : {kPlotSize, resmat::Size{2 * kPlotWidth, 2 * kPlotHeight}}) {
    const double zoom = resmat::FigureZoom(kPlotSize, area).Factor();
    RecordingCanvas canvas;
    resmat::LabelLayout layout;
    std::string principalFault;
    DrawMohrFigure(canvas, data, true, area, &principalFault, &layout);
    ASSERT_EQ(principalFault, "");
    const auto circle = canvas.OfKind(OpKind::Ellipse).at(0);
    ASSERT_EQ(circle.state.penColor, palette::kCircle);
    const auto c = checks::CircleOf(circle);
    EXPECT_EQ(c.r, 0);
    EXPECT_NEAR(std::fabs(c.x / zoom - ox) / room, 0.5, 0.02) << area.width;
    EXPECT_EQ(c.y, 200 * zoom);
    EXPECT_EQ(checks::FirstOutside(canvas, area), "") << area.width;
    EXPECT_EQ(checks::OverlappingLabels(layout), "") << area.width;
    const int markerSize = static_cast<int>(6 * zoom) + 2;
    EXPECT_EQ(checks::LabelFault(
                  canvas, layout,
                  checks::MarksOf(canvas,
                                  {palette::kPrincipalMarks, palette::kPlanePoint, palette::kPole},
                                  markerSize)),
              "")
        << area.width;
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, PointCircle,
    ::testing::Values(PointCircleCase{"Hundred", Calculated("100", "100", "0", "0")},
                      PointCircleCase{"MinusHundred", Calculated("-100", "-100", "0", "30")},
                      PointCircleCase{"Thousandth", Calculated("0.001", "0.001", "0", "45")},
                      PointCircleCase{"Million", Calculated("1e6", "1e6", "0", "10")},
                      PointCircleCase{"RosetteMinus",
                                      {kRosette, -50000, -50000, -50000, 0, -50000, 0}},
                      PointCircleCase{"RosettePlus", {kRosette, 7.5, 7.5, 7.5, 0, 7.5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text at least 4.5:1 and every line at least 3:1 on what it is drawn
// on: the window's face for the Mohr figure and its fault, the pictures' own
// ground for the opening pictures.
TEST(PlaneStateFigures, EveryTextAndLineReadsOnWhatIsUnderIt) {
  struct Figure {
    std::string name;
    resmat::Color ground;
    std::function<void(resmat::Canvas&)> draw;
  };
  std::vector<Figure> figures;
  for (const auto& [name, data] :
       {std::pair{"worked", WorkedExample()},
        {"hydrostatic", Calculated("100", "100", "0", "0")},
        {"negative", Calculated("-120", "-40", "-50", "30")},
        {"rosette", PlaneStateData{kRosette, 10, -300, -50, -120, -250, -80}}})
    figures.push_back(
        {name, palette::kBackground, [data](resmat::Canvas& c) { DrawMohrFigure(c, data, true); }});
  figures.push_back({"fault", palette::kBackground, [](resmat::Canvas& c) {
                       resmat::DrawGuarded(c, [](resmat::Canvas& cv) {
                         DrawMohrCircle(cv, {kUsual, kNaN, 1, 1, 1, 1, 1});
                       });
                     }});
  figures.push_back(
      {"element", colors::White, [](resmat::Canvas& c) { DrawPlaneElementPicture(c, 199, 175); }});
  figures.push_back(
      {"rosette", colors::White, [](resmat::Canvas& c) { DrawRosettePicture(c, 199, 175); }});
  figures.push_back(
      {"gauges", colors::White, [](resmat::Canvas& c) { DrawGaugeRosettePicture(c, 199, 175); }});
  for (const Figure& figure : figures) {
    RecordingCanvas canvas;
    figure.draw(canvas);
    ASSERT_FALSE(canvas.OfKind(OpKind::Text).empty()) << figure.name;
    EXPECT_EQ(resmat::checks::UnreadableOp(canvas, figure.ground), "") << figure.name;
  }
}

}  // namespace
}  // namespace planestate
