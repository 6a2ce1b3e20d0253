// The opening windows' pictures: every line and letter readable on what it
// is drawn over (the complaint: yellow εx and εy on a pale blue face).
#include "triax/core/opening_pictures.h"

#include <gtest/gtest.h>

#include "common/core/recording_canvas.h"
#include "tests/common/mohr_figure_checks.h"

namespace triax {
namespace {

using resmat::RecordingCanvas;

TEST(OpeningPictures, EveryLineAndLetterReadsOnWhatItIsDrawnOver) {
  for (const auto draw : {&DrawStressElementPicture, &DrawStrainCubePicture}) {
    RecordingCanvas canvas;
    draw(canvas);
    ASSERT_FALSE(canvas.Ops().empty());
    EXPECT_EQ(resmat::checks::FaintOnWhatIsUnder(canvas, kPictureGround), "");
  }
}

// The check sees a faint letter: the cube's front face as it was, with its
// yellow εx.
TEST(OpeningPictures, TheCheckFindsAYellowLetterOnAPaleFace) {
  RecordingCanvas canvas;
  canvas.SetBrushStyle(resmat::BrushStyle::Solid);
  canvas.SetBrushColor({150, 170, 200});
  canvas.Polygon({{50, 80}, {150, 80}, {150, 180}, {50, 180}});
  canvas.SetFontColor(resmat::colors::Yellow);
  canvas.SetFont("arial", 13);
  canvas.TextOut(90, 118, "\xCE\xB5");
  EXPECT_NE(resmat::checks::FaintOnWhatIsUnder(canvas, kPictureGround), "");
}

}  // namespace
}  // namespace triax
