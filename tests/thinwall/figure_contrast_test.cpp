// Every text and line thinwall draws reads on what it is drawn on: texts at
// least 4.5:1, lines at least 3:1, over the aqua drawing area or over the
// diagrams' fills: the still drawing, both diagrams, the animation's frames
// and the input panel's pictures, in both languages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/figure.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/common/contrast_checks.h"
#include "tests/thinwall/random_section.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/palette.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"

namespace thinwall {
namespace {

using resmat::RecordingCanvas;
using resmat::checks::UnreadableOp;

struct Calculated {
  SectionModel model;
  SectionResults results;
};

// Reads a data file from the suite's test data folder, calculates it with its own loads and node
// count, and returns the model and section results; a calculation that does not finish fails the
// test with its fault, but whatever it holds is still returned.
Calculated FromFile(const std::string& name) {
  const SectionFile file = ReadSectionFile(std::string(THINWALL_TEST_DATA) + "/" + name);
  SectionCalculation calculation =
      Calculate(file.loads, file.rows, resmat::StrToInt(file.countText));
  EXPECT_TRUE(calculation.Finished()) << name << ": " << calculation.fault;
  return {std::move(calculation.model), std::move(calculation.section)};
}

// Data files of the suite: an arc, a channel, an angle of unequal legs (whose
// principal axes are drawn), a zigzag of many nodes, lipped semicircles.
const char* const kFiles[] = {"example.txt", "channel.txt", "angle_1x100.txt", "zigzag_25.txt",
                              "lipped_semicircle.txt"};

// One figure to check: a name for the failure message, the colour it is drawn on, and the drawing
// to record onto a canvas.
struct Figure {
  std::string name;
  resmat::Color ground;
  std::function<void(resmat::Canvas&)> draw;
};

// Builds the list of figures: each data file in three views at three area sizes plus its
// animation, then random sections, then the input panel's pictures and a drawing that fails.
std::vector<Figure> Figures() {
  std::vector<Figure> figures;
  const resmat::Color aqua = palette::kBackground;
  for (const char* file : kFiles) {
    const Calculated c = FromFile(file);
    // With five files, three views and three areas this makes 45 still figures, plus five
    // animations below.
    for (const auto& [view, name] : {std::pair{SectionView::Section, "section"},
                                     {SectionView::ShearFlow, "shear"},
                                     {SectionView::Sectorial, "omega"}})
      for (const resmat::Size area : {kStillArea, kAnimationArea, resmat::Size{900, 700}})
        figures.push_back({std::string(file) + " " + name + " " + std::to_string(area.width), aqua,
                           [c, view, area](resmat::Canvas& canvas) {
                             DrawView(canvas, view, c.model, c.results, area);
                           }});
    // The animation: the section at rest, then frames of both phases.
    figures.push_back({std::string(file) + " animation", aqua, [c](resmat::Canvas& canvas) {
                         Animation animation;
                         animation.Start(c.model, c.results);
                         animation.Draw(canvas);
                         // Ticks at most 40 times, stopping early once the animation is back to
                         // Idle; every frame is drawn onto the same recording canvas, so each
                         // frame's texts and lines are checked.
                         for (int i = 0; i < 40 && animation.Phase() != AnimationPhase::Idle; ++i) {
                           animation.Tick();
                           animation.Draw(canvas);
                         }
                       }});
  }
  // Random sections, their principal axes at any angle.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Calculated c;
    c.model = testing::RandomSection(seed, 2 + static_cast<int>(seed % 6));
    // A random section that ComputeSection rejects with a Fault is skipped, not drawn.
    try {
      ComputeSection(c.model, {1, 0, 1, 0}, c.results);
    } catch (const resmat::Fault&) {
      continue;
    }
    for (const SectionView view :
         {SectionView::Section, SectionView::ShearFlow, SectionView::Sectorial})
      figures.push_back(
          {"random " + std::to_string(seed) + " view " + std::to_string(static_cast<int>(view)),
           aqua, [c, view](resmat::Canvas& canvas) {
             DrawView(canvas, view, c.model, c.results, kAnimationArea);
           }});
  }
  figures.push_back({"force", aqua, [](resmat::Canvas& canvas) {
                       DrawForcePicture(canvas, kForceWidth, kForceHeight, 30, 3);
                     }});
  // The title picture is checked against navy and the example figure against white, the grounds
  // they sit on, not the aqua.
  figures.push_back({"title", resmat::colors::Navy,
                     [](resmat::Canvas& canvas) { DrawTitlePicture(canvas, 161, 129); }});
  figures.push_back({"example", resmat::colors::White,
                     [](resmat::Canvas& canvas) { DrawExampleFigure(canvas, 153, 129); }});
  figures.push_back({"fault", aqua, [](resmat::Canvas& canvas) {
                       // The drawing throws at once, so what is checked is only what DrawGuarded
                       // puts on the canvas when a drawing fails.
                       resmat::DrawGuarded(canvas, [](resmat::Canvas&) {
                         throw resmat::MathFault("Divisão por zero.");
                       });
                     }});
  return figures;
}

class ThinwallFigureContrast : public ::testing::TestWithParam<resmat::Language> {
 protected:
  // The decimal separator is fixed and the parameter's language set before any figure is built;
  // TearDown puts Portuguese back so later tests start from it.
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    resmat::SetLanguage(GetParam());
  }
  void TearDown() override { resmat::SetLanguage(resmat::Language::Portuguese); }
};

TEST_P(ThinwallFigureContrast, EveryTextAndLineReadsOnWhatIsUnderIt) {
  int texts = 0;
  for (const Figure& figure : Figures()) {
    RecordingCanvas canvas;
    figure.draw(canvas);
    // UnreadableOp gives an empty string when every op reads on the figure's ground, otherwise a
    // description printed beside the figure's name.
    texts += static_cast<int>(canvas.OfKind(resmat::OpKind::Text).size());
    EXPECT_EQ(UnreadableOp(canvas, figure.ground), "") << figure.name;
  }
  EXPECT_GT(texts, 500);  // the figures were drawn, with their labels
}

INSTANTIATE_TEST_SUITE_P(Languages, ThinwallFigureContrast,
                         ::testing::Values(resmat::Language::Portuguese, resmat::Language::English),
                         [](const auto& info) {
                           // Names each instance by its language, so the log shows which language
                           // failed.
                           return std::string(
                               info.param == resmat::Language::English ? "English" : "Portuguese");
                         });

}  // namespace
}  // namespace thinwall
