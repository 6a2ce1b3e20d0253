/*
 * Checks that the recording canvas stores each drawing operation together with the pen, brush and
 * font state in force when it was made. It also checks that the canvas clamps coordinates to
 * Canvas::kCoordinateLimit and that Replay copies a recording into a second canvas unchanged.
 * DrawGuarded must keep what was drawn before a MathFault and add the fault's message as a
 * readable text. FitScale is checked against one fixed room over circles, points and an empty
 * plot, and ContrastRatio against well-known colour pairs.
 */
#include <gtest/gtest.h>

#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/recording_canvas.h"

namespace resmat {
namespace {

// MoveTo records nothing by itself, so the four operations are the two lines, the ellipse and the
// text. Each LineTo starts where the last one ended, which makes the second line run from (30,40).
// The ellipse carries the Dot style set just before it. The second line still carries the Blue
// colour set before the first MoveTo.
TEST(RecordingCanvas, KeepsOperationsWithTheirState) {
  RecordingCanvas canvas;
  canvas.SetPenColor(colors::Blue);
  canvas.MoveTo(10, 20);
  canvas.LineTo(30, 40);
  canvas.LineTo(50, 40);
  canvas.SetPenStyle(PenStyle::Dot);
  canvas.Ellipse(1, 2, 3, 4);
  canvas.SetFont("greekc", 15);
  canvas.TextOut(5, 6, "s");
  ASSERT_EQ(canvas.Ops().size(), 4u);
  EXPECT_EQ(canvas.Ops()[0].points, (std::vector<Point>{{10, 20}, {30, 40}}));
  EXPECT_EQ(canvas.Ops()[1].points, (std::vector<Point>{{30, 40}, {50, 40}}));
  EXPECT_EQ(canvas.Ops()[1].state.penColor, colors::Blue);
  EXPECT_EQ(canvas.Ops()[2].state.penStyle, PenStyle::Dot);
  ASSERT_EQ(canvas.Texts("s").size(), 1u);
  EXPECT_EQ(canvas.Texts("s")[0].state.fontName, "greekc");
  EXPECT_EQ(canvas.Texts("s")[0].points[0], (Point{5, 6}));
}

// Values of ±4e12 fit in a long long but not in a painter's range. Both x ends therefore come out
// at ±kCoordinateLimit, while the in-range y of 7 is kept as given.
TEST(RecordingCanvas, ClampsCoordinatesAPainterCannotTake) {
  RecordingCanvas canvas;
  canvas.MoveTo(-4'000'000'000'000LL, 0);
  canvas.LineTo(4'000'000'000'000LL, 7);
  const auto& line = canvas.Ops().at(0).points;
  EXPECT_EQ(line[0].x, -Canvas::kCoordinateLimit);
  EXPECT_EQ(line[1].x, Canvas::kCoordinateLimit);
  EXPECT_EQ(line[1].y, 7);
}

// The copy must match the original operation by operation, in points, state and text. This covers
// the pen width of 3 and the red brush set before FillRect.
TEST(RecordingCanvas, ReplayDrawsTheSamePicture) {
  RecordingCanvas first, second;
  first.SetPenWidth(3);
  first.MoveTo(1, 1);
  first.LineTo(2, 2);
  first.Polyline({{0, 0}, {1, 1}, {2, 0}});
  first.SetBrushColor(colors::Red);
  first.FillRect(0, 0, 4, 4);
  first.TextOut(3, 3, "C.G.");
  Replay(first.Ops(), second);
  ASSERT_EQ(second.Ops().size(), first.Ops().size());
  for (std::size_t i = 0; i < first.Ops().size(); ++i) {
    EXPECT_EQ(second.Ops()[i].points, first.Ops()[i].points);
    EXPECT_EQ(second.Ops()[i].state, first.Ops()[i].state);
    EXPECT_EQ(second.Ops()[i].text, first.Ops()[i].text);
  }
}

// The lambda draws a line and then throws. The returned message is the fault's text, the line
// stays recorded, and one text operation carrying that message follows it.
TEST(DrawGuarded, KeepsWhatWasDrawnAndWritesTheMessage) {
  RecordingCanvas canvas;
  const std::string message = DrawGuarded(canvas, [](Canvas& c) {
    c.MoveTo(0, 0);
    c.LineTo(5, 5);
    throw MathFault(kDivisionByZero);
  });
  EXPECT_EQ(message, kDivisionByZero);
  ASSERT_EQ(canvas.Ops().size(), 2u);
  EXPECT_EQ(canvas.Ops()[0].kind, OpKind::Line);
  EXPECT_EQ(canvas.Ops()[1].text, kDivisionByZero);
  // Readable on the figures' backgrounds: the window face, aqua, white.
  for (const Color background : {colors::BtnFace, colors::Aqua, colors::White})
    EXPECT_GE(ContrastRatio(canvas.Ops()[1].state.fontColor, background), 3);
  // When the drawing throws nothing, DrawGuarded returns an empty message.
  EXPECT_EQ(DrawGuarded(canvas, [](Canvas&) {}), "");
}

// One FitScale case holds a label, the plot's reach, its radius and the scale expected; PrintTo
// shows only the label in test names.
struct ScaleCase {
  const char* what;
  PlotReach extent;
  double radius;
  double scale;
  friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.what; }
};

class FitScaleCases : public ::testing::TestWithParam<ScaleCase> {};

// Every case is fitted into the same room and must match its expected scale to within 1e-12.
TEST_P(FitScaleCases, Scale) {
  const PlotReach room{190, 260, 150, 150};
  EXPECT_NEAR(FitScale(GetParam().extent, room, GetParam().radius), GetParam().scale, 1e-12)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Plots, FitScaleCases,
    ::testing::Values(
        ScaleCase{"fits, large enough: one pixel a unit", {100, 150, 125, 125}, 125, 1},
        ScaleCase{"too wide: shrinks", {0, 520, 10, 10}, 260, 0.5},
        ScaleCase{"too small a circle: grows to fit", {3, 3, 3, 3}, 3, 50},
        ScaleCase{"nothing to draw", {0, 0, 0, 0}, 0, 1},
        // A point (equal principal values) stands halfway to the edge of its
        // room, with room for its labels all round it.
        ScaleCase{"a point within the room: halfway", {0, 130, 0, 0}, 0, 1},
        ScaleCase{"a point beyond the room: halfway", {0, 520, 0, 0}, 0, 0.25},
        ScaleCase{"a point on the left: halfway", {380, 0, 0, 0}, 0, 0.25},
        // Between a point and a circle shown at its own size, partly.
        ScaleCase{"a circle half the smallest shown: three quarters", {0, 260, 15, 15}, 15, 0.75}));

// Black on white gives 21:1 in either order, and a colour on itself gives 1:1. Yellow on silver
// and aqua on white fall below 3:1, while red on white comes to about 4:1.
TEST(ContrastRatio, MatchesTheKnownPairs) {
  EXPECT_NEAR(ContrastRatio(colors::Black, colors::White), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(colors::White, colors::Black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(colors::Blue, colors::Blue), 1.0, 1e-12);
  EXPECT_LT(ContrastRatio(colors::Yellow, colors::Silver), 3.0);  // the faint circles
  EXPECT_LT(ContrastRatio(colors::Aqua, colors::White), 3.0);
  EXPECT_NEAR(ContrastRatio(colors::Red, colors::White), 4.0, 0.01);
}

}  // namespace
}  // namespace resmat
