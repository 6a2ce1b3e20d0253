#include "planestate/core/mohr_plot.h"

#include <gtest/gtest.h>

#include <random>

#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"

namespace planestate {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;
namespace colors = resmat::colors;

constexpr Calculator kUsual = Calculator::PlaneState;
constexpr Calculator kRosette = Calculator::Rosette;

// The worked example of the circle with its pole.
PlaneStateData WorkedExample() {
  return {kUsual, "120.711", "-20.711", "100", "50", "31.699", "68.301"};
}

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
  EXPECT_EQ(ellipses[0].state.penColor, colors::Yellow);
  EXPECT_EQ(ellipses[1].points, (std::vector<Point>{{358, 197}, {364, 203}}));  // σ1
  EXPECT_EQ(ellipses[2].points, (std::vector<Point>{{216, 197}, {222, 203}}));  // σ2
  EXPECT_EQ(ellipses[3].points, (std::vector<Point>{{269, 129}, {275, 135}}));  // P
  EXPECT_EQ(ellipses[3].state.penColor, colors::Fuchsia);
  EXPECT_EQ(ellipses[4].points, (std::vector<Point>{{337, 247}, {343, 253}}));  // pole
  EXPECT_EQ(ellipses[4].state.penColor, colors::Red);

  const auto lines = canvas.OfKind(OpKind::Line);
  // Axes (4 segments), P's two projections, the pole line, the σ arrow's
  // shaft and head side, the τ arrow's shaft and head side.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[4].points, (std::vector<Point>{{272, 132}, {240, 132}}));
  EXPECT_EQ(lines[4].state.penStyle, resmat::PenStyle::Dot);
  EXPECT_EQ(lines[5].points, (std::vector<Point>{{272, 132}, {272, 200}}));
  EXPECT_EQ(lines[6].points, (std::vector<Point>{{272, 132}, {340, 250}}));
  EXPECT_EQ(lines[6].state.penColor, colors::Red);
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
  EXPECT_EQ(TextAt(canvas, "P", 0), (Point{272, 112}));
  EXPECT_EQ(TextAt(canvas, "120.711"), (Point{391, 208}));
  EXPECT_EQ(TextAt(canvas, "-20.711"), (Point{249, 208}));
  EXPECT_EQ(TextAt(canvas, "31.699"), (Point{200, 122}));
  EXPECT_EQ(TextAt(canvas, "68.301"), (Point{262, 185}));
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
  for (const auto& [s1, s2, c] :
       {std::tuple{"32.5", "-27.5", 242}, std::tuple{"33.5", "-26.5", 244}}) {
    RecordingCanvas canvas;
    DrawMohrCircle(canvas, {kUsual, s1, s2, "10", "20", "5", "10"});
    const auto circle = canvas.OfKind(OpKind::Ellipse).at(0);
    EXPECT_EQ((circle.points[0].x + circle.points[1].x) / 2, c);
    EXPECT_EQ(circle.points[1].x - circle.points[0].x, 60);  // one pixel per unit
  }
}

TEST(DrawMohrCircle, ArrowFormsFollowTheSigns) {
  // σn = 0: the normal arrow's head at A (no separate head line); τn = 0: no
  // shear shaft, the open head at D.
  RecordingCanvas canvas;
  DrawMohrCircle(canvas, {kUsual, "60", "-60", "0", "60", "0", "0"});
  const auto lines = canvas.OfKind(OpKind::Line);
  EXPECT_EQ(lines.size(), 8u);  // axes 4, projections 2, pole line, σ shaft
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

INSTANTIATE_TEST_SUITE_P(
    Cases, MohrFaults,
    ::testing::Values(
        FailCase{
            "EmptyBox", {kUsual, "", "1", "1", "1", "1", "1"}, "'' não é um número válido.", 0},
        FailCase{"ShearsCancel",
                 {kUsual, "100", "-100", "50", "30", "20", "-30"},
                 resmat::kDivisionByZero,
                 4},
        FailCase{
            "AllZero", {kRosette, "0", "0", "0", "0", "0", "0"}, resmat::kInvalidOperation, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawPrincipalStresses, WorkedExampleDrawsItsCoordinates) {
  RecordingCanvas canvas;
  DrawPrincipalStresses(canvas, WorkedExample());
  const auto lines = canvas.OfKind(OpKind::Line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{340, 250}, {361, 200}}));
  EXPECT_EQ(lines[0].state.penColor, colors::Fuchsia);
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
  for (const auto& [sigma1, outward] : {std::pair{"0.5", false}, std::pair{"0.6", true}}) {
    RecordingCanvas canvas;
    // A large circle keeps one pixel per unit, so 0.5 rounds to the origin.
    DrawPrincipalStresses(canvas, {kUsual, sigma1, "-100", "-50", "40", "-50", "-40"});
    // The outward head adds a line from B1; the inward one is a bare polyline.
    EXPECT_EQ(canvas.OfKind(OpKind::Line).size(), outward ? 6u : 5u) << sigma1;
  }
}

TEST(DrawPrincipalStresses, ZeroReferenceShearStopsAfterThePoleLines) {
  RecordingCanvas canvas;
  const std::string message = resmat::DrawGuarded(canvas, [](resmat::Canvas& c) {
    DrawPrincipalStresses(c, {kUsual, "100", "50", "100", "0", "75", "25"});
  });
  EXPECT_EQ(message, resmat::kInvalidOperation);
  EXPECT_EQ(canvas.OfKind(OpKind::Line).size(), 2u);
  EXPECT_TRUE(canvas.OfKind(OpKind::Polyline).empty());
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
    const auto f = [](double v) { return resmat::FormatFloat("0.000", v); };
    const PlaneStateData data{
        i % 2 ? kUsual : kRosette, f(c + r), f(c - r), f(x), f(t), f(sn), f(tn)};
    RecordingCanvas canvas;
    const std::string fault = resmat::DrawGuarded(canvas, [&](resmat::Canvas& cv) {
      DrawMohrCircle(cv, data);
      DrawPrincipalStresses(cv, data);
    });
    if (!fault.empty()) continue;  // a shear that rounds to zero in the texts
    Point lo, hi;
    ASSERT_TRUE(canvas.Bounds(lo, hi));
    EXPECT_GE(lo.x, 0);
    EXPECT_GE(lo.y, 0);
    EXPECT_LE(hi.x, kPlotWidth);
    EXPECT_LE(hi.y, kPlotClearHeight);
    const auto circle = canvas.OfKind(OpKind::Ellipse).at(0).points;
    const int radius = (circle[1].x - circle[0].x) / 2;
    const MohrNumbers n{resmat::StrToFloat(data.sigma1),     resmat::StrToFloat(data.sigma2),
                        resmat::StrToFloat(data.sigmaRef),   resmat::StrToFloat(data.tauRef),
                        resmat::StrToFloat(data.sigmaPlane), resmat::StrToFloat(data.tauPlane)};
    const double k = MohrScale(n, data.calculator == kUsual ? 240 : 140);
    if (k != 1) {
      ++scaled;
      // Fitted, not shrunk away: the figure reaches near an edge of its frame.
      EXPECT_TRUE(hi.x > 400 || lo.x < 120 || hi.y > 260 || lo.y < 90 || radius >= 30)
          << data.sigma1 << " " << data.sigma2;
    } else {
      EXPECT_GE(radius, 30);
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

}  // namespace
}  // namespace planestate
