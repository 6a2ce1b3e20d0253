// The animation driven tick by tick: positions, angles, frames and the end
// state, without timers; and over random sections and areas, that every frame
// and the force stay inside the area.
#include "thinwall/core/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/thinwall/random_section.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/palette.h"
#include "thinwall/core/section_calc.h"

namespace thinwall {
namespace {

using resmat::DrawOp;
using resmat::OpKind;
using resmat::Point;
using resmat::RecordingCanvas;
using resmat::Rect;

using testing::ByEnds;
using testing::Centres;
using testing::Model;
// The example semicircle, shear centre 4R/π from its centre.
constexpr auto Example = testing::ExampleSemicircle;
constexpr auto ExampleCentres = testing::ExampleSemicircleCentres;

// A channel with its shear centre 3.75 beyond the web.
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
    EXPECT_EQ(op.state.penColor, palette::kTurningWall);
    EXPECT_EQ(op.state.penWidth, 3);
  }
  ASSERT_EQ(c.Texts("C.C.").size(), 1u);
  const Point s = a.ShearCentrePixel();
  EXPECT_EQ(s, a.ToPixel({40 / std::numbers::pi, 10}, 0));
  EXPECT_EQ(c.Texts("C.C.")[0].points[0], (Point{s.x - 20, s.y + 5}));
  EXPECT_TRUE(c.OfKind(OpKind::FillRect).empty());  // no node marks
}

// From L0, phase one takes the smallest k >= 1 with L0 + 20k beyond 100 px
// right of the shear centre's column; from L1 = column - 40, phase two the
// smallest k >= 1 with L1 - 20k beyond 200 px left of it.
template <typename Done>
int Ticks(int start, int step, Done done) {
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
  const int ticks1 = Ticks(l0, 20, [&](int l) { return l > column + 100; });
  EXPECT_EQ(ticks1, 10);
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
  for (std::size_t i = 1; i < thetas.size(); ++i)
    EXPECT_NEAR(thetas[i] - thetas[i - 1], -0.04, 1e-12);
  // The force's line passes the shear centre between the third and the fourth tick.
  EXPECT_GT(thetas[2], 0);
  EXPECT_LT(thetas[3], 0);

  ASSERT_EQ(a.Phase(), AnimationPhase::MovingLeft);
  EXPECT_TRUE(a.AtRest());
  EXPECT_EQ(a.ForceLeft(), resmat::Round(column - 40));
  EXPECT_TRUE(SameOps(Frame(a), Rest(a)));

  const int l1 = a.ForceLeft();
  const int ticks2 = Ticks(l1, -20, [&](int l) { return l < column - 200; });
  EXPECT_EQ(ticks2, 9);
  thetas.clear();
  for (int k = 1; k <= ticks2; ++k) {
    ASSERT_EQ(a.Phase(), AnimationPhase::MovingLeft) << "tick " << k;
    thetas.push_back(a.Tick());
    if (k < ticks2) {
      EXPECT_EQ(a.ForceLeft(), l1 - 20 * k);
    }
  }
  for (std::size_t i = 1; i < thetas.size(); ++i)
    EXPECT_NEAR(thetas[i] - thetas[i - 1], 0.04, 1e-12);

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
  const Point s = a.ShearCentrePixel();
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
  const int column = static_cast<int>(a.ShearCentreColumn());
  ASSERT_EQ(column, a.ShearCentreColumn());
  EXPECT_EQ(a.ThetaAt(column - kForceLineOffset), 0);
  EXPECT_GT(a.ThetaAt(column - kForceLineOffset - 1), 0);  // force to the left: counterclockwise
  EXPECT_LT(a.ThetaAt(column - kForceLineOffset + 1), 0);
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

TEST(Animation, ScaleFitsTheWidestTurnBelowTheForce) {
  // A strip 20 long turning about its middle: the frames turn it from -0.26
  // (the first phase's last tick, 130 px right of where it started) to 0.4
  // (the second phase's last, 220 px left of the shear centre's column), so
  // it spans 20 across and 20·sin 0.4 = 7.79 in height. The width limits:
  // 621 less 6 px each side and one for the whole-pixel column, over 20.
  const SectionModel strip = Model({ByEnds(1, 2, -10, 0, 10, 0)});
  Animation a;
  a.Start(strip, Centres(0, 0, 0, 0));
  EXPECT_NEAR(a.Scale(), 608.0 / 20, 1e-12);
  EXPECT_EQ(a.ShearCentreColumn(), 311);  // the middle of the area, half a pixel right
  // Centred in the height below the force's arrow (3 + 105 + 4 .. 354).
  EXPECT_EQ(a.ShearCentrePixel().y, 233);
}

TEST(Animation, AnotherAreaScalesEveryDistanceAndKeepsTheAngles) {
  Animation opening, twice;
  opening.Start(Example(), ExampleCentres());
  twice.Start(Example(), ExampleCentres(), {2 * kAreaWidth, 2 * kAreaHeight});
  EXPECT_EQ(twice.ForceBox().Width(), 2 * kForceWidth);
  EXPECT_EQ(twice.ForceBox().Height(), 2 * kForceHeight);
  EXPECT_EQ(twice.ForceBox().top, 2 * kForceTop);
  EXPECT_EQ(twice.ForceLeft(), twice.ShearCentreColumn() - 180);
  // Twice as large, but for the margins that stay a few pixels.
  EXPECT_NEAR(twice.Scale(), 2 * opening.Scale(), 0.03 * opening.Scale());
  int ticks = 0;
  while (opening.Phase() != AnimationPhase::Idle) {
    ASSERT_EQ(twice.Phase(), opening.Phase()) << "tick " << ticks;
    EXPECT_NEAR(twice.Tick(), opening.Tick(), 1e-12);
    EXPECT_EQ(twice.ForceLeft() - twice.ShearCentreColumn(),
              2 * (opening.ForceLeft() - opening.ShearCentreColumn()));
    ++ticks;
  }
  EXPECT_EQ(twice.Phase(), AnimationPhase::Idle);
  EXPECT_EQ(ticks, 19);
}

// Random open sections from about 1e-3 to 1e6 across, anywhere, in areas of
// several sizes: every frame of the whole run, the force included, stays in
// the area; the C.C. label keeps off its mark and out of the force's band;
// what the frames sweep, with the shear centre they turn about, fills 60 % of
// the width or of the height below the force.
class RandomAnimations : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomAnimations, EveryFrameAndTheForceStayInsideAndTheSectionFillsTheRoom) {
  for (unsigned seed = GetParam() * 500; seed < GetParam() * 500 + 500; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const double factor = std::pow(10.0, -4 + 9 * unit(rng));
    const double far = rng() % 2 ? std::pow(10.0, 8 * unit(rng)) : 0;
    const SectionModel model = testing::Translated(
        testing::Scaled(testing::RandomSection(seed * 40503u, 1 + static_cast<int>(rng() % 12)),
                        factor),
        far * (unit(rng) - 0.5), far * (unit(rng) - 0.5));
    SectionResults results;
    try {
      ComputeSection(model, LoadCase{1, 0, 1, 0}, results);
    } catch (const resmat::Fault&) {
    }
    const resmat::Size areas[] = {
        kAnimationArea, {2 * kAreaWidth, 2 * kAreaHeight}, {900, 360}, {621, 600}};
    const resmat::Size area = areas[rng() % std::size(areas)];
    Animation a;
    a.Start(model, results, area);
    const Rect whole{0, 0, area.width, area.height};
    Rect swept{area.width, area.height, 0, 0};
    int frames = 0;
    do {
      RecordingCanvas c;
      a.Draw(c);
      const Rect force = a.ForceBox();
      ASSERT_TRUE(resmat::Contains(whole, force)) << force.left;
      for (const DrawOp& op : c.Ops()) {
        for (const Point& p : op.points) {
          ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < area.width && p.y < area.height) << op;
          if (op.kind != OpKind::Line) continue;
          EXPECT_GE(p.y, force.bottom) << op;  // below the force
          swept = {std::min(swept.left, p.x), std::min(swept.top, p.y),
                   std::max(swept.right, p.x + 1), std::max(swept.bottom, p.y + 1)};
        }
      }
      const auto texts = c.OfKind(OpKind::Text);
      ASSERT_EQ(texts.size(), 1u);
      const resmat::Size size = c.TextSize(texts[0].state, texts[0].text);
      const Rect label{texts[0].points[0].x, texts[0].points[0].y,
                       texts[0].points[0].x + size.width, texts[0].points[0].y + size.height};
      EXPECT_TRUE(resmat::Contains(whole, label));
      EXPECT_GT(label.top, force.bottom);
      const auto dot = c.OfKind(OpKind::Ellipse);
      ASSERT_EQ(dot.size(), 1u);
      EXPECT_FALSE(resmat::Overlaps(label, {dot[0].points[0].x - 1, dot[0].points[0].y - 1,
                                            dot[0].points[1].x + 1, dot[0].points[1].y + 1}));
      const Point centre{dot[0].points[0].x + 3, dot[0].points[0].y + 3};
      swept = {std::min(swept.left, centre.x), std::min(swept.top, centre.y),
               std::max(swept.right, centre.x + 1), std::max(swept.bottom, centre.y + 1)};
      a.Tick();
    } while (a.Phase() != AnimationPhase::Idle && ++frames < 100);
    EXPECT_EQ(frames, 18);
    const int room = area.height - a.ForceBox().bottom;
    EXPECT_TRUE(swept.Width() >= 0.6 * area.width || swept.Height() >= 0.6 * room)
        << swept.Width() << " x " << swept.Height();
  }
}

INSTANTIATE_TEST_SUITE_P(Thousands, RandomAnimations, ::testing::Range(1u, 5u));

}  // namespace
}  // namespace thinwall
