/*
 * Checks the three opening pictures by drawing each into a RecordingCanvas, which keeps every
 * drawing operation, and then inspecting what it recorded. The first fill must cover the whole
 * box, and every other recorded point must lie strictly inside it. The expected labels must
 * appear, exactly two lines across the element and rosette pictures must be dashed, and
 * FaintOnWhatIsUnder must report nothing against white.
 */
#include "planestate/core/opening_pictures.h"

#include <gtest/gtest.h>

#include "common/core/recording_canvas.h"
#include "tests/common/mohr_figure_checks.h"

namespace planestate {
namespace {

using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;

// The pictures fill their box with the ground and keep everything inside it,
// at the size of the opening window and stretched.
TEST(OpeningPictures, StayInsideTheirBoxAtAnySize) {
  for (const auto draw :
       {&DrawPlaneElementPicture, &DrawRosettePicture, &DrawGaugeRosettePicture}) {
    // 199x175 is paired with its double, 398x350, so both the window size and a stretched picture
    // are checked.
    for (const auto& [w, h] : {std::pair{199, 175}, std::pair{398, 350}}) {
      RecordingCanvas canvas;
      draw(canvas, w, h);
      const auto fills = canvas.OfKind(OpKind::FillRect);
      ASSERT_FALSE(fills.empty());
      // The ground is the first FillRect and must run exactly from the origin to (w, h).
      EXPECT_EQ(fills[0].points, (std::vector<Point>{{0, 0}, {w, h}}));
      // Everything but the ground, text by its anchor.
      for (const auto& op : canvas.Ops()) {
        // Fills are skipped because the ground itself reaches (w, h), which the strict upper
        // bounds below would reject.
        if (op.kind == OpKind::FillRect) continue;
        for (const Point& p : op.points) {
          EXPECT_TRUE(p.x >= 0 && p.x < w && p.y >= 0 && p.y < h)
              << resmat::Describe(op) << " in " << w << "x" << h;
        }
      }
    }
  }
}

TEST(OpeningPictures, NameTheirStresses) {
  RecordingCanvas element, triangle;
  DrawPlaneElementPicture(element, 199, 175);
  DrawRosettePicture(triangle, 199, 175);
  for (const char* text : {"σx", "σz", "τxz", "θ", "σ", "τ", "x", "z"})
    EXPECT_FALSE(element.Texts(text).empty()) << text;
  for (const char* text : {"σa", "σb", "σc", "τa", "τb", "τc", "α", "β", "θ"})
    EXPECT_FALSE(triangle.Texts(text).empty()) << text;
  // The two cuts are dashed.
  int dashed = 0;
  for (const auto& op : element.OfKind(OpKind::Line))
    dashed += op.state.penStyle == resmat::PenStyle::Dash;
  for (const auto& op : triangle.OfKind(OpKind::Line))
    dashed += op.state.penStyle == resmat::PenStyle::Dash;
  // The count is summed over both pictures, so this asks for two dashed lines in total, not two in
  // each.
  EXPECT_EQ(dashed, 2);

  RecordingCanvas gauges;
  DrawGaugeRosettePicture(gauges, 199, 175);
  for (const char* text : {"a", "b", "c", "x", "z", "θb"})
    EXPECT_FALSE(gauges.Texts(text).empty()) << text;
}

TEST(OpeningPictures, EveryLineAndLetterReadsOnItsGround) {
  for (const auto draw :
       {&DrawPlaneElementPicture, &DrawRosettePicture, &DrawGaugeRosettePicture}) {
    RecordingCanvas canvas;
    draw(canvas, 199, 175);
    // Expecting the empty string means the check may report nothing for any of the three pictures.
    EXPECT_EQ(resmat::checks::FaintOnWhatIsUnder(canvas, resmat::colors::White), "");
  }
}

}  // namespace
}  // namespace planestate
