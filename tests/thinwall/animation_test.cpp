// The animation driven tick by tick: positions, angles, frames and the end
// state, without timers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/animation.h"

namespace thinwall {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;

using testing::ByEnds;
using testing::Centres;
using testing::Model;
// The example semicircle, shear centre 4R/π from its centre.
constexpr auto Example = testing::ExampleSemicircle;
constexpr auto ExampleCentres = testing::ExampleSemicircleCentres;

// A channel whose shear centre lies on the animation's origin column.
SectionModel Channel() {
  return Model({ByEnds(1, 2, 13.75, 20, 3.75, 20), ByEnds(2, 3, 3.75, 20, 3.75, 0),
                ByEnds(3, 4, 3.75, 0, 13.75, 0)});
}
SectionResults ChannelCentres() { return Centres(6.25, 10, 0, 10); }

std::vector<DrawOp> Frame(const Animation& a) {
  RecordingCanvas c;
  a.Draw(c);
  return c.Ops();
}
std::vector<DrawOp> Rest(const Animation& a) {
  RecordingCanvas c;
  a.DrawAtRest(c);
  return c.Ops();
}
bool SameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].points != b[i].points || a[i].text != b[i].text ||
        !(a[i].state == b[i].state))
      return false;
  return true;
}

TEST(Animation, StartsAtRestWithTheForce70PixelsLeftOfTheShearCentre) {
  Animation a;
  EXPECT_EQ(a.Phase(), AnimationPhase::Idle);
  a.Start(Example(), ExampleCentres());
  EXPECT_EQ(a.Phase(), AnimationPhase::MovingRight);
  EXPECT_TRUE(a.AtRest());
  EXPECT_EQ(a.ForceLeft(), resmat::Round(a.ShearCentreColumn() - 90));
  EXPECT_NEAR(a.ThetaAt(a.ForceLeft()), 0.14, 0.001);
  // At rest: red width-3 centre lines, twenty chords, the C.C. mark.
  RecordingCanvas c;
  a.Draw(c);
  EXPECT_EQ(c.OfKind(OpKind::Line).size(), 20u);
  for (const DrawOp& op : c.OfKind(OpKind::Line)) {
    EXPECT_EQ(op.state.penColor, resmat::colors::Red);
    EXPECT_EQ(op.state.penWidth, 3);
  }
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  const Point s = ToPixel(40 / std::numbers::pi, 10, a.Scale(), kAnimationOrigin);
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{s.x - 20, s.y + 5}));
  EXPECT_TRUE(c.OfKind(OpKind::FillRect).empty());  // no node marks
}

// From L0, phase one takes the smallest k >= 1 with L0 + 20k > 400; from
// L1 = shear centre - 40, phase two the smallest k >= 1 with L1 - 20k < 100.
int Ticks(int start, int step, bool (*done)(int)) {
  for (int k = 1;; ++k)
    if (done(start + step * k)) return k;
}

struct PhaseCase {
  const char* name;
  SectionModel model;
  SectionResults results;
};

// The case by its name in the test log.
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class AnimationPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(AnimationPhases, EachTickTurnsBy004AndThePhasesEndWhereTheirTestsSay) {
  Animation a;
  a.Start(GetParam().model, GetParam().results);
  const double column = a.ShearCentreColumn();

  const int l0 = a.ForceLeft();
  const int ticks1 = Ticks(l0, 20, [](int l) { return l > 400; });
  std::vector<double> thetas;
  for (int k = 1; k <= ticks1; ++k) {
    ASSERT_EQ(a.Phase(), AnimationPhase::MovingRight) << "tick " << k;
    thetas.push_back(a.Tick());
    if (k < ticks1) {
      EXPECT_EQ(a.ForceLeft(), l0 + 20 * k);
      EXPECT_FALSE(a.AtRest());
      EXPECT_DOUBLE_EQ(a.Theta(), thetas.back());
    }
  }
  EXPECT_NEAR(thetas[0], 0.1, 0.001 + 1e-12);  // 50 px left of the shear centre
  for (std::size_t i = 1; i < thetas.size(); ++i) EXPECT_NEAR(thetas[i] - thetas[i - 1], -0.04, 1e-12);
  // The force's line passes the shear centre between the third and the fourth tick.
  EXPECT_GT(thetas[2], 0);
  EXPECT_LT(thetas[3], 0);

  ASSERT_EQ(a.Phase(), AnimationPhase::MovingLeft);
  EXPECT_TRUE(a.AtRest());
  EXPECT_EQ(a.ForceLeft(), resmat::Round(column - 40));
  EXPECT_TRUE(SameOps(Frame(a), Rest(a)));

  const int l1 = a.ForceLeft();
  const int ticks2 = Ticks(l1, -20, [](int l) { return l < 100; });
  thetas.clear();
  for (int k = 1; k <= ticks2; ++k) {
    ASSERT_EQ(a.Phase(), AnimationPhase::MovingLeft) << "tick " << k;
    thetas.push_back(a.Tick());
    if (k < ticks2) {
      EXPECT_EQ(a.ForceLeft(), l1 - 20 * k);
    }
  }
  for (std::size_t i = 1; i < thetas.size(); ++i) EXPECT_NEAR(thetas[i] - thetas[i - 1], 0.04, 1e-12);

  // The end: nothing runs, the section at rest, the force's line 10 px left
  // of the shear centre.
  EXPECT_EQ(a.Phase(), AnimationPhase::Idle);
  EXPECT_TRUE(a.AtRest());
  EXPECT_EQ(a.Theta(), 0);
  EXPECT_EQ(a.ForceLeft(), resmat::Round(column - 30));
  EXPECT_NEAR(a.ForceLeft() + kForceLineOffset, column - 10, 0.5);
  const auto end = Frame(a);
  EXPECT_TRUE(SameOps(end, Rest(a)));
  EXPECT_EQ(a.Tick(), 0);
  EXPECT_EQ(a.ForceLeft(), resmat::Round(column - 30));
  EXPECT_TRUE(SameOps(Frame(a), end));
}

INSTANTIATE_TEST_SUITE_P(Sections, AnimationPhases,
                         ::testing::Values(PhaseCase{"example", Example(), ExampleCentres()},
                                           PhaseCase{"channel", Channel(), ChannelCentres()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Animation, TwistedFramesTurnEveryPointAboutTheShearCentre) {
  Animation a;
  a.Start(Example(), ExampleCentres());
  const Point s = ToPixel(40 / std::numbers::pi, 10, a.Scale(), kAnimationOrigin);
  RecordingCanvas restCanvas;
  a.DrawAtRest(restCanvas);
  const auto restLines = restCanvas.OfKind(OpKind::Line);
  for (int tick = 0; tick < 3; ++tick) {
    a.Tick();
    RecordingCanvas c;
    a.Draw(c);
    const auto lines = c.OfKind(OpKind::Line);
    ASSERT_EQ(lines.size(), restLines.size());
    // Node 1 at (0, 0): same distance from the shear centre, turned by θ
    // (counterclockwise on the screen, whose y grows downwards).
    const Point p0 = restLines[0].points[0], p1 = lines[0].points[0];
    const double a0 = std::atan2(-(p0.y - s.y), p0.x - s.x);
    const double a1 = std::atan2(-(p1.y - s.y), p1.x - s.x);
    EXPECT_NEAR(std::hypot(p1.x - s.x, p1.y - s.y), std::hypot(p0.x - s.x, p0.y - s.y), 1.0);
    EXPECT_NEAR(a1 - a0, a.Theta(), 0.01) << "tick " << tick;
    ASSERT_EQ(c.Texts("C.C.").size(), 1u);
    EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{s.x - 20, s.y + 5}));  // the mark does not turn
  }
}

TEST(Animation, NoTwistWhereTheForcesLineMeetsTheShearCentre) {
  Animation a;
  a.Start(Channel(), ChannelCentres());
  ASSERT_DOUBLE_EQ(a.ShearCentreColumn(), 300);
  EXPECT_EQ(a.ThetaAt(300 - kForceLineOffset), 0);
  EXPECT_GT(a.ThetaAt(300 - kForceLineOffset - 1), 0);  // force to the left: counterclockwise
  EXPECT_LT(a.ThetaAt(300 - kForceLineOffset + 1), 0);
  RecordingCanvas twisted, rest;
  a.DrawTwisted(twisted, 0, false);
  a.DrawAtRest(rest);
  EXPECT_TRUE(SameOps(twisted.Ops(), rest.Ops()));
}

TEST(Animation, FirstPhaseSkipsTheArcsFirstChordSecondDrawsItStraightOnesAlike) {
  Animation arcs;
  arcs.Start(Example(), ExampleCentres());
  RecordingCanvas first, second;
  arcs.DrawTwisted(first, 0.1, true);
  arcs.DrawTwisted(second, 0.1, false);
  const auto f = first.OfKind(OpKind::Line), s = second.OfKind(OpKind::Line);
  ASSERT_EQ(f.size(), 20u);
  ASSERT_EQ(s.size(), 20u);
  EXPECT_EQ(f[0].points[0], f[0].points[1]);  // an empty first chord
  EXPECT_NE(s[0].points[0], s[0].points[1]);
  EXPECT_EQ(f[1].points[1], s[1].points[1]);  // from the second chord on they agree
  EXPECT_EQ(f[9].points[1], s[9].points[1]);

  Animation straight;
  straight.Start(Channel(), ChannelCentres());
  RecordingCanvas a, b;
  straight.DrawTwisted(a, -0.2, true);
  straight.DrawTwisted(b, -0.2, false);
  EXPECT_TRUE(SameOps(a.Ops(), b.Ops()));
}

TEST(Animation, StartingAgainMidPhaseStartsOver) {
  Animation a;
  a.Start(Example(), ExampleCentres());
  const int l0 = a.ForceLeft();
  a.Tick();
  a.Tick();
  a.Start(Example(), ExampleCentres());
  EXPECT_EQ(a.Phase(), AnimationPhase::MovingRight);
  EXPECT_EQ(a.ForceLeft(), l0);
  EXPECT_TRUE(a.AtRest());
}

TEST(Animation, EveryFrameStaysInsideTheArea) {
  for (const auto& [model, results] :
       {std::pair{Example(), ExampleCentres()}, std::pair{Channel(), ChannelCentres()}}) {
    Animation a;
    a.Start(model, results);
    int frames = 0;
    do {
      RecordingCanvas c;
      a.Draw(c);
      for (const DrawOp& op : c.Ops())
        for (const Point& p : op.points) {
          EXPECT_GE(p.x, 0) << op;
          EXPECT_GE(p.y, 0) << op;
          EXPECT_LT(p.x, kAreaWidth) << op;
          EXPECT_LT(p.y + (op.kind == OpKind::Text ? 13 : 0), kAreaHeight) << op;
        }
      a.Tick();
    } while (a.Phase() != AnimationPhase::Idle && ++frames < 100);
    EXPECT_LT(frames, 100);
  }
}

TEST(Animation, ScaleFitsTheTurningSectionAroundItsOrigin) {
  // The channel turns within r = |(13.75, 20) - (0, 10)| of its shear centre
  // (0, 10), so the disc reaches r - 10 units below the origin, where the area
  // has 357 - 300 - 2 px (the pen's half-width).
  const double r = std::hypot(13.75, 10);
  EXPECT_NEAR(AnimationScale(Channel(), ChannelCentres()), 55 / (r - 10), 1e-12);
}

}  // namespace
}  // namespace thinwall
