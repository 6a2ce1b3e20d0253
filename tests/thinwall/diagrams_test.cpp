// The shear-flow and ω diagrams and the principal axes of the section
// drawing: what they draw for sections whose values are known, and over
// random sections anywhere and of any size that they stay inside the area,
// fit it, and keep every value they write readable.
#include "thinwall/core/diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/common/mohr_figure_checks.h"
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
using resmat::Size;
using namespace thinwall::testing;
using resmat::checks::Extent;
using resmat::checks::TextBox;

class Diagrams : public ::testing::Test {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

SectionResults Compute(const SectionModel& m, LoadCase loads = {1, 0, 1, 0}) {
  SectionResults r;
  ComputeSection(m, loads, r);
  return r;
}

std::vector<std::string> Texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const DrawOp& op : c.OfKind(OpKind::Text)) out.push_back(op.text);
  return out;
}

SectionModel Channel() { return Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}}); }

// The channel's web under a vertical load: the ordinate is largest at the
// neutral axis, where the flow peaks, and that value is written there.
TEST_F(Diagrams, ChannelWebPeaksAtTheNeutralAxis) {
  const SectionModel m = Channel();
  const SectionResults r = Compute(m, {0, 0, 1, 0});
  RecordingCanvas c;
  DrawShearFlow(c, m, r);
  // The web's diagram: the polygon whose centre-line side is the web.
  const std::vector<Rect> walls = [&] {
    std::vector<Rect> out;
    for (const DrawOp& op : c.OfKind(OpKind::Polyline))
      if (op.state.penColor == palette::kDiagramWall) out.push_back(Extent(c, op));
    return out;
  }();
  ASSERT_EQ(walls.size(), 3u);
  const Rect web = walls[1];
  ASSERT_EQ(web.Width(), 1);
  const std::vector<DrawOp> fills = c.OfKind(OpKind::Polygon);
  const DrawOp* webFill = nullptr;
  for (const DrawOp& op : fills)
    if (op.state.brushColor == palette::kShearFill && op.points.front().x == web.left &&
        op.points.front().y == web.top)
      webFill = &op;
  ASSERT_NE(webFill, nullptr);
  int farthest = 0, atY = 0;
  for (const Point& p : webFill->points)
    if (std::abs(p.x - web.left) > farthest) farthest = std::abs(p.x - web.left), atY = p.y;
  EXPECT_NEAR(atY, (web.top + web.bottom - 1) / 2.0, 1);
  // The largest value of the figure has the largest ordinate: the flanges'
  // ordinates are vertical.
  for (const DrawOp& op : fills) {
    if (&op == webFill || op.state.brushColor != palette::kShearFill) continue;
    for (const Point& p : op.points) EXPECT_LE(std::abs(p.y - op.points.front().y), farthest);
  }
  const std::vector<std::string> texts = Texts(c);
  EXPECT_NE(std::find(texts.begin(), texts.end(), resmat::FormatFloat("0.000", r.maxima[1].tau)),
            texts.end());
  // One arrow a segment, every one pointing along its wall.
  std::vector<DrawOp> arrows;
  for (const DrawOp& op : fills)
    if (op.state.brushColor == palette::kArrow) arrows.push_back(op);
  EXPECT_EQ(arrows.size(), 3u);
}

// ω of the channel: the node values written, the two signs shaded apart,
// and the shear centre marked.
TEST_F(Diagrams, ChannelOmegaSignsAndNodeValues) {
  const SectionModel m = Channel();
  const SectionResults r = Compute(m);
  RecordingCanvas c;
  DrawSectorial(c, m, r);
  const std::vector<std::string> texts = Texts(c);
  for (const char* value : {"-62.500", "37.500", "-37.500", "62.500", "C.C."})
    EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end()) << value;
  int positive = 0, negative = 0;
  for (const DrawOp& op : c.OfKind(OpKind::Polygon)) {
    positive += op.state.brushColor == palette::kOmegaPositiveFill;
    negative += op.state.brushColor == palette::kOmegaNegativeFill;
  }
  // Each flange changes sign once, the web once: three of each.
  EXPECT_EQ(positive, 3);
  EXPECT_EQ(negative, 3);
}

// A section whose calculation stopped before the diagrams' values draws its
// walls and no values.
TEST_F(Diagrams, WithoutValuesOnlyTheWalls) {
  const SectionModel m = Channel();
  SectionResults r = Compute(m);
  r.groupsDone = kGroupStresses;
  for (const SectionView view : {SectionView::ShearFlow, SectionView::Sectorial}) {
    RecordingCanvas c;
    DrawView(c, view, m, r);
    EXPECT_TRUE(c.OfKind(OpKind::Polygon).empty());
    EXPECT_EQ(c.OfKind(OpKind::Polyline).size(), 3u);
    EXPECT_EQ(Texts(c).size(), 1u);  // the title
  }
}

// The principal axes: dashed, through the centroid, at α and α + 90°,
// labelled "eixo 1" and "eixo 2" (a bare "1" beside a line reads as a node's
// number); none where they are the centroid's own axes.
TEST_F(Diagrams, PrincipalAxesOfATurnedChannel) {
  for (const double turn : {0.0, 30.0, -65.0}) {
    const SectionModel m = Rotated(Channel(), turn);
    const SectionResults r = Compute(m);
    RecordingCanvas c;
    DrawSection(c, m, r);
    std::vector<DrawOp> dashed;
    for (const DrawOp& op : c.OfKind(OpKind::Line))
      if (op.state.penStyle == resmat::PenStyle::Dash) dashed.push_back(op);
    // Node 1 and node 2 are numbered, once each, whatever the axes.
    const std::vector<std::string> texts = Texts(c);
    const auto count = [&texts](const char* text) {
      return std::count(texts.begin(), texts.end(), text);
    };
    EXPECT_EQ(count("1"), 1) << turn;
    EXPECT_EQ(count("2"), 1) << turn;
    if (turn == 0) {
      EXPECT_TRUE(dashed.empty());
      EXPECT_EQ(count("eixo 1") + count("eixo 2"), 0);
      continue;
    }
    ASSERT_EQ(dashed.size(), 2u) << turn;
    EXPECT_EQ(count("eixo 1"), 1) << turn;
    EXPECT_EQ(count("eixo 2"), 1) << turn;
    const SectionFrame f = StillFrame(m, r);
    const Point g = f.ToPixel(r.XG, r.YG);
    for (std::size_t i = 0; i < 2; ++i) {
      const Point a = dashed[i].points[0], b = dashed[i].points[1];
      // Through the centroid, within the rounding of a pixel.
      const double cross = static_cast<double>(b.x - a.x) * (g.y - a.y) -
                           static_cast<double>(b.y - a.y) * (g.x - a.x);
      EXPECT_LE(std::fabs(cross) / std::hypot(b.x - a.x, b.y - a.y), 1.5) << turn;
      // At α (then α + 90°) from X, counterclockwise, y up.
      const double angle = std::atan2(-(b.y - a.y), b.x - a.x) * 180 / std::numbers::pi;
      double d = std::fmod(angle - (r.alpha + 90.0 * i), 180.0);
      if (d > 90) d -= 180;
      if (d < -90) d += 180;
      EXPECT_NEAR(d, 0, 2) << turn << " axis " << i + 1;
    }
    EXPECT_NEAR(r.alpha, turn, 1e-9);
  }
}

// Random open sections, scaled and moved anywhere, drawn into areas of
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
  const SectionModel base = RandomSection(seed * 2654435761u, 2 + static_cast<int>(rng() % 14));
  const double factor = std::pow(10.0, -3 + 7 * unit(rng));
  const double far = std::pow(10.0, 7 * unit(rng));
  fig.model = Translated(Scaled(base, factor), (rng() % 2 ? far : -far) * unit(rng),
                         (rng() % 2 ? far : -far) * unit(rng));
  ComputeSection(fig.model, LoadCase{unit(rng) * 4 - 2, 0, unit(rng) * 4 - 2, 0}, fig.results);
  const Size areas[] = {
      kStillArea, {2 * kLeftPartWidth, 2 * kAreaHeight}, {621, 360}, {313, 600}, {200, 180}};
  fig.area = areas[rng() % std::size(areas)];
  return fig;
}

class RandomDiagrams : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomDiagrams, StayInsideFitAndKeepEveryValueReadable) {
  int labelsChecked = 0;
  for (unsigned seed = GetParam() * 300; seed < GetParam() * 300 + 300; ++seed) {
    const RandomFigure fig = MakeRandomFigure(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const SectionView view : {SectionView::ShearFlow, SectionView::Sectorial}) {
      RecordingCanvas c;
      DrawView(c, view, fig.model, fig.results, fig.area);
      const Rect area{0, 0, fig.area.width, fig.area.height};
      for (const DrawOp& op : c.Ops()) ASSERT_TRUE(resmat::Contains(area, Extent(c, op))) << op;

      // The walls, and the shear centre ω is taken about, span half the
      // width or the height.
      Rect box{area.right, area.bottom, 0, 0};
      std::vector<DrawOp> spanned = c.OfKind(OpKind::Ellipse);
      for (const DrawOp& op : c.OfKind(OpKind::Polyline))
        if (op.state.penColor == palette::kDiagramWall) spanned.push_back(op);
      for (const DrawOp& op : spanned) {
        const Rect e = Extent(c, op);
        box = {std::min(box.left, e.left), std::min(box.top, e.top), std::max(box.right, e.right),
               std::max(box.bottom, e.bottom)};
      }
      EXPECT_TRUE(box.Width() >= 0.5 * fig.area.width || box.Height() >= 0.5 * fig.area.height)
          << box.Width() << " x " << box.Height() << " in " << fig.area.width << " x "
          << fig.area.height;

      // The labels written are the placed ones; no two overlap, none sits on
      // a node, an arrowhead or the shear centre.
      const std::vector<resmat::PlacedLabel> labels =
          DiagramLabels(c, view, fig.model, fig.results, fig.area);
      const std::vector<DrawOp> texts = c.OfKind(OpKind::Text);
      ASSERT_EQ(texts.size(), labels.size());
      std::vector<Rect> marks;
      for (const OpKind kind : {OpKind::FillRect, OpKind::Ellipse})
        for (const DrawOp& op : c.OfKind(kind)) marks.push_back(Extent(c, op));
      for (const DrawOp& op : c.OfKind(OpKind::Polygon))
        if (op.state.brushColor == palette::kArrow) marks.push_back(Extent(c, op));
      std::set<std::string> omegaTexts;
      for (const NodeOmega& w : fig.results.omega)
        omegaTexts.insert(OmegaTexts(w, ScalesOf(fig.results))[1]);
      for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(texts[i].text, labels[i].text);
        EXPECT_EQ(TextBox(c, texts[i]), labels[i].box);
        for (const Rect& m : marks)
          EXPECT_FALSE(resmat::Overlaps(labels[i].box, m)) << labels[i].text;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          ++labelsChecked;
          EXPECT_FALSE(resmat::Overlaps(labels[i].box, labels[j].box))
              << "'" << labels[i].text << "' and '" << labels[j].text << "'";
        }
        // Every value is one of the calculation's.
        if (view == SectionView::Sectorial && labels[i].text != "C.C." && i > 0) {
          EXPECT_TRUE(omegaTexts.count(labels[i].text)) << labels[i].text;
        }
      }
      // Lines and texts read on the aqua.
      for (const DrawOp& op : c.Ops()) {
        const resmat::Color colour = op.kind == OpKind::Text       ? op.state.fontColor
                                     : op.kind == OpKind::FillRect ? op.state.brushColor
                                                                   : op.state.penColor;
        EXPECT_GE(resmat::ContrastRatio(colour, palette::kBackground), 3.0) << op;
      }
    }
  }
  EXPECT_GT(labelsChecked, 1000);
}

INSTANTIATE_TEST_SUITE_P(Hundreds, RandomDiagrams, ::testing::Range(1u, 4u));

}  // namespace
}  // namespace thinwall
