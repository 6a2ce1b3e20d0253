#include "common/core/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/core/recording_canvas.h"

namespace resmat {
namespace {

constexpr Rect kArea{0, 0, 546, 403};

CanvasState Font(int points = 8) {
  CanvasState s;
  s.fontSize = points;
  s.fontColor = colors::Blue;
  return s;
}

TEST(TextSize, TheRecordingMeasureCountsLettersNotBytes) {
  RecordingCanvas canvas;
  const Size sigma = canvas.TextSize(Font(), "σ1=10");
  EXPECT_EQ(sigma, canvas.TextSize(Font(), "s1=10"));
  EXPECT_GT(canvas.TextSize(Font(12), "s1=10").width, sigma.width);
  EXPECT_GT(sigma.height, 0);
}

TEST(LabelPlacer, AFreeLabelStaysWhereTheFigureWroteIt) {
  RecordingCanvas canvas;
  LabelPlacer placer(canvas, kArea);
  placer.Add("C.G.", {100, 80}, {96, 84}, 1, Font());
  const auto placed = placer.Place();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].box.left, 100);
  EXPECT_EQ(placed[0].box.top, 80);
  EXPECT_FALSE(placed[0].leader);

  placer.Draw(canvas);
  const auto texts = canvas.Texts("C.G.");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].points[0], (Point{100, 80}));
  EXPECT_EQ(texts[0].state.fontColor, colors::Blue);
}

TEST(LabelPlacer, TheLowerPriorityMovesOffTheOtherNearItsAnchor) {
  RecordingCanvas canvas;
  LabelPlacer placer(canvas, kArea);
  placer.Add("z", {200, 100}, {200, 100}, 0, Font());  // an axis letter
  placer.Add("3", {200, 100}, {198, 102}, 5, Font());  // a node number
  const auto placed = placer.Place();
  EXPECT_EQ(placed[1].box.left, 200);  // the node keeps its place
  EXPECT_EQ(placed[1].box.top, 100);
  EXPECT_FALSE(Overlaps(placed[0].box, placed[1].box));
  EXPECT_FALSE(placed[0].leader);
  EXPECT_LT(std::abs(placed[0].box.left - 200) + std::abs(placed[0].box.top - 100), 40);
}

TEST(LabelPlacer, LabelsKeepOffMarkersAndInsideTheArea) {
  RecordingCanvas canvas;
  LabelPlacer placer(canvas, kArea);
  placer.AddObstacle(Around({300, 200}, 4));
  placer.Add("C.C.", {298, 198}, {300, 200}, 1, Font());
  placer.Add("σ1=1140.530", {530, 390}, {540, 395}, 1, Font());
  placer.Add("τ", {-20, -5}, {0, 0}, 0, Font());
  for (const PlacedLabel& p : placer.Place()) {
    EXPECT_TRUE(Contains(kArea, p.box)) << p.text;
    EXPECT_FALSE(Overlaps(p.box, Around({300, 200}, 4))) << p.text;
  }
}

TEST(LabelPlacer, CoincidentAnchorsStackWithLeadersAndStayInside) {
  RecordingCanvas canvas;
  LabelPlacer placer(canvas, Rect{0, 0, 200, 150});
  for (int i = 0; i < 30; ++i)
    placer.Add("σ" + std::to_string(i) + "=-20.711", {100, 75}, {100, 75}, i % 3, Font());
  const auto placed = placer.Place();
  for (const PlacedLabel& p : placed) EXPECT_TRUE(Contains(Rect{0, 0, 200, 150}, p.box));
  EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [](const auto& p) { return p.leader; }));
  placer.Draw(canvas);
  EXPECT_EQ(canvas.OfKind(OpKind::Text).size(), 30u);
  EXPECT_FALSE(canvas.OfKind(OpKind::Line).empty());  // the leaders
}

TEST(LabelPlacer, AGroupMovesAsOneBoxAndKeepsItsPartsTogether) {
  RecordingCanvas canvas;
  LabelPlacer placer(canvas, kArea);
  // A mark's label made of a letter, its index and a value, in two fonts.
  const std::vector<LabelPart> parts = {
      {"s", {300, 200}, Font(15)}, {"1", {313, 212}, Font()}, {"=120.711", {320, 208}, Font()}};
  placer.AddObstacle(Around({310, 215}, 3));  // something under the index
  placer.AddGroup(parts, {300, 200}, 1);
  const auto placed = placer.Place();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].text, "s1=120.711");
  const Size letter = canvas.TextSize(Font(15), "s");
  const Size index = canvas.TextSize(Font(), "1");
  const Size value = canvas.TextSize(Font(), "=120.711");
  EXPECT_EQ(placed[0].box.Width(), 20 + value.width);
  EXPECT_EQ(placed[0].box.Height(), std::max({letter.height, 12 + index.height, 8 + value.height}));
  EXPECT_FALSE(Overlaps(placed[0].box, Around({310, 215}, 3)));

  placer.Draw(canvas);
  const Point s = canvas.Texts("s").at(0).points[0];
  EXPECT_NE(s, (Point{300, 200}));  // moved off the obstacle
  EXPECT_EQ(s, (Point{placed[0].box.left, placed[0].box.top}));
  EXPECT_EQ(canvas.Texts("1").at(0).points[0], (Point{s.x + 13, s.y + 12}));
  EXPECT_EQ(canvas.Texts("=120.711").at(0).points[0], (Point{s.x + 20, s.y + 8}));
  EXPECT_EQ(canvas.Texts("s").at(0).state.fontSize, 15);
  EXPECT_EQ(canvas.Texts("1").at(0).state.fontSize, 8);
}

// A mark's value that would run across an axis line: by default it goes to
// the free spot nearest where it was wanted, however far from its mark; kept
// near its anchor, it takes the free spot beside the mark.
TEST(LabelPlacer, KeptNearItsAnchorALabelTakesTheClosestFreeRing) {
  RecordingCanvas canvas;
  const Rect axis{240, 42, 241, 350};
  const Point mark{219, 200};
  const std::string text = "s2=-20.711";
  const auto place = [&](bool nearAnchors) {
    LabelPlacer placer(canvas, kArea);
    if (nearAnchors) placer.KeepNearAnchors();
    placer.AddObstacle(axis);
    placer.AddObstacle(Rect{mark.x - 3, mark.y - 3, mark.x + 3, mark.y + 3});
    placer.Add(text, {mark.x + 3, mark.y + 3}, mark, 1, Font(15));
    return placer.Place().at(0);
  };
  const PlacedLabel free = place(false), near = place(true);
  EXPECT_FALSE(Overlaps(free.box, axis));
  EXPECT_FALSE(Overlaps(near.box, axis));
  EXPECT_GE(free.box.left, axis.right);   // across the axis from its mark
  EXPECT_EQ(near.box.right, mark.x - 3);  // beside the mark, on the left
  EXPECT_EQ(near.box.top, mark.y + 3);
}

// Markers drawn larger than the gap: the nearest spots must clear them.
TEST(LabelPlacer, AGapAsWideAsTheMarkersKeepsMovedLabelsBesideThem) {
  RecordingCanvas canvas;
  const Point a{300, 200};
  const Rect marker = Around(a, 6);
  for (const int gap : {3, 7}) {
    LabelPlacer placer(canvas, kArea);
    placer.KeepNearAnchors();
    placer.SetGap(gap);
    placer.AddObstacle(marker);
    placer.AddObstacle(Rect{0, a.y - 1, 546, a.y});  // a line through the marker
    placer.Add("P", a, a, 1, Font(10));
    const PlacedLabel p = placer.Place().at(0);
    EXPECT_FALSE(Overlaps(p.box, marker)) << gap;
    // Only a gap that clears the marker finds a spot in the first ring, right
    // below it; a narrower one pushes the label a ring further out.
    if (gap == 7)
      EXPECT_EQ(p.box.top, a.y + 7);
    else
      EXPECT_GT(p.box.top, a.y + 7);
  }
}

// Random figures: anchors at least a label's height apart, a marker on each.
TEST(LabelPlacer, RandomLabelsNeverOverlapEachOtherOrTheMarkers) {
  std::mt19937 random(20261217);
  RecordingCanvas canvas;
  const int height = canvas.TextSize(Font(), "0").height;
  for (int trial = 0; trial < 2000; ++trial) {
    LabelPlacer placer(canvas, kArea);
    std::vector<Point> anchors;
    std::uniform_int_distribution<int> x(0, kArea.right - 1), y(0, kArea.bottom - 1);
    std::uniform_int_distribution<int> count(1, 12), offset(-12, 12), chars(1, 12);
    const int n = count(random);
    while (static_cast<int>(anchors.size()) < n) {
      const Point a{x(random), y(random)};
      bool apart = true;
      for (const Point& b : anchors)
        apart = apart && std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) >= 2 * height + 8;
      if (apart) anchors.push_back(a);
    }
    std::vector<Rect> markers;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      const Point a = anchors[i];
      markers.push_back(Around(a, 2));
      placer.AddObstacle(markers.back());
      placer.Add(std::string(static_cast<std::size_t>(chars(random)), '8'),
                 {a.x + offset(random), a.y + offset(random)}, a, static_cast<int>(i % 3), Font());
    }
    const auto placed = placer.Place();
    for (std::size_t i = 0; i < placed.size(); ++i) {
      ASSERT_TRUE(Contains(kArea, placed[i].box)) << "trial " << trial;
      for (const Rect& m : markers)
        ASSERT_FALSE(Overlaps(placed[i].box, m)) << "trial " << trial << " label " << i;
      for (std::size_t j = i + 1; j < placed.size(); ++j)
        ASSERT_FALSE(Overlaps(placed[i].box, placed[j].box))
            << "trial " << trial << " labels " << i << ", " << j;
    }
  }
}

}  // namespace
}  // namespace resmat
