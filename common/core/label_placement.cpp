/*
 * Places text labels near anchor points inside an area, without covering obstacles or each other.
 * Callers add obstacles and labels (single texts, or groups of parts measured as one box), may set
 * the gap and ask for the nearest ring first, then call Place or Draw. Place handles the labels
 * from the highest priority down. It tries the wanted position and then rings of eight spots
 * around the anchor, keeps the first spot with no overlap or else the least overlapped one, and
 * marks labels set far from their anchor for a leader line. Draw calls Place, paints the leaders
 * and the texts, and restores the canvas state it found.
 */
#include "common/core/label_placement.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace resmat {

bool Overlaps(const Rect& a, const Rect& b) {
  // Rects are half-open: edges that only touch do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Rect Around(Point p, int reach) {
  // The +1 makes the right and bottom edges exclusive, so Around({5, 5}, 2) is {3, 3, 8, 8}, five
  // pixels a side.
  return {p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1};
}

Rect BoundsOf(const std::vector<Point>& points) {
  // Needs at least one point; each point counts as a one-pixel box.
  Rect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
  for (const Point& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x + 1);
    r.bottom = std::max(r.bottom, p.y + 1);
  }
  return r;
}

namespace {

// Rings of spots around the anchor: each ring a label-height further out.
constexpr int kRings = 10;

Rect At(Point topLeft, Size size) {
  return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}

// Moved inside the area where it fits; a label wider than the area keeps its
// left edge on the area's.
Rect Inside(Rect box, const Rect& area) {
  // First shifted left if it runs past the right edge, then pushed right if it now starts left of
  // the area: a box 0..150 in an area 10..100 becomes -50..100 and then 10..160. The same is then
  // done vertically.
  const int dx = box.right > area.right ? area.right - box.right : 0;
  box.left += dx;
  box.right += dx;
  if (box.left < area.left) {
    box.right += area.left - box.left;
    box.left = area.left;
  }
  const int dy = box.bottom > area.bottom ? area.bottom - box.bottom : 0;
  box.top += dy;
  box.bottom += dy;
  if (box.top < area.top) {
    box.bottom += area.top - box.top;
    box.top = area.top;
  }
  return box;
}

long long OverlapArea(const Rect& a, const Rect& b) {
  // long long, so the product of two large extents cannot overflow; a zero or negative extent
  // means no overlap.
  const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

long long Distance2(const Rect& a, const Rect& b) {
  // Squared distance between top-left corners, used only to order the spots.
  const long long dx = a.left - b.left;
  const long long dy = a.top - b.top;
  return dx * dx + dy * dy;
}

// Far enough from its anchor that a reader needs a line to connect them.
bool NeedsLeader(const Rect& box, Point anchor, Size size, int gap) {
  // dx and dy are the distances from the anchor to the box's nearest edge, 0 when the anchor lies
  // within the box on that axis; a leader is needed only beyond the first ring, farther than the
  // gap plus one label height.
  const int dx = anchor.x < box.left     ? box.left - anchor.x
                 : anchor.x >= box.right ? anchor.x - box.right + 1
                                         : 0;
  const int dy = anchor.y < box.top       ? box.top - anchor.y
                 : anchor.y >= box.bottom ? anchor.y - box.bottom + 1
                                          : 0;
  return std::max(dx, dy) > gap + size.height;
}

}  // namespace

LabelPlacer::LabelPlacer(const Canvas& canvas, Rect area) : area_(area), measure_(canvas) {}

void LabelPlacer::AddObstacle(const Rect& box) { obstacles_.push_back(box); }

void LabelPlacer::KeepNearAnchors() { nearAnchors_ = true; }

// A negative gap is stored as 0.
void LabelPlacer::SetGap(int pixels) { gap_ = std::max(0, pixels); }

void LabelPlacer::Add(const std::string& text, Point at, Point anchor, int priority,
                      const CanvasState& font) {
  // One part at the box's corner; its size is measured now, in the given font.
  requests_.push_back(
      {{{text, {0, 0}, font}}, at, anchor, priority, measure_.TextSize(font, text)});
}

void LabelPlacer::AddGroup(const std::vector<LabelPart>& parts, Point anchor, int priority) {
  if (parts.empty()) return;
  Rect box{};
  // The group's box is the union of its parts' boxes.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Size size = measure_.TextSize(parts[i].font, parts[i].text);
    const Rect part = At(parts[i].at, size);
    box = i == 0 ? part
                 : Rect{std::min(box.left, part.left), std::min(box.top, part.top),
                        std::max(box.right, part.right), std::max(box.bottom, part.bottom)};
  }
  Request r{{}, {box.left, box.top}, anchor, priority, {box.Width(), box.Height()}};
  // Parts are kept relative to the box's corner, so Place can move the group as a whole.
  for (const LabelPart& p : parts)
    r.parts.push_back({p.text, {p.at.x - box.left, p.at.y - box.top}, p.font});
  requests_.push_back(std::move(r));
}

std::vector<PlacedLabel> LabelPlacer::Place() const {
  std::vector<std::size_t> order(requests_.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so labels of equal priority are placed in the order they were added.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return requests_[a].priority > requests_[b].priority;
  });

  // Each placed box is added to taken, so later labels avoid it.
  std::vector<Rect> taken = obstacles_;
  // Indexed by request, so the result keeps the order of adding whatever the priorities; Draw
  // relies on this to pair placed[i] with requests_[i].
  std::vector<PlacedLabel> placed(requests_.size());
  for (const std::size_t i : order) {
    const Request& r = requests_[i];
    const Size size = r.size;
    const Rect wanted = At(r.at, size);

    // Spot 0 is the wanted place, marked as ring -1; it is followed by kRings rings of eight
    // spots, 81 spots in all.
    std::vector<Rect> spots{Inside(wanted, area_)};
    std::vector<int> rings{-1};
    for (int ring = 0; ring < kRings; ++ring) {
      // Each ring lies one label height further out than the one before.
      const int gap = gap_ + ring * size.height;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          // dx > 0 puts the label right of the anchor past the gap, dx < 0 puts it left, and 0
          // centres it on the anchor; y works the same way.
          const int x = dx > 0   ? r.anchor.x + gap
                        : dx < 0 ? r.anchor.x - gap - size.width
                                 : r.anchor.x - size.width / 2;
          const int y = dy > 0   ? r.anchor.y + gap
                        : dy < 0 ? r.anchor.y - gap - size.height
                                 : r.anchor.y - size.height / 2;
          spots.push_back(Inside(At({x, y}, size), area_));
          rings.push_back(ring);
        }
    }
    // Nearest to where the figure wanted it first (closest ring first where
    // asked); the wanted place wins a tie.
    std::vector<std::size_t> byNearness(spots.size());
    std::iota(byNearness.begin(), byNearness.end(), 0);
    // The sort starts after index 0, so the wanted place always stays first.
    std::stable_sort(byNearness.begin() + 1, byNearness.end(), [&](std::size_t a, std::size_t b) {
      if (nearAnchors_ && rings[a] != rings[b]) return rings[a] < rings[b];
      return Distance2(spots[a], wanted) < Distance2(spots[b], wanted);
    });

    const auto clash = [&taken](const Rect& spot) {
      long long sum = 0;
      for (const Rect& t : taken) sum += OverlapArea(spot, t);
      return sum;
    };
    Rect best = spots.front();
    long long bestClash = clash(best);
    // Stops at the first spot with no overlap; otherwise it keeps the least total overlap, and
    // because of the strict < an earlier spot wins a tie.
    for (const std::size_t k : byNearness) {
      if (bestClash == 0) break;
      const Rect& spot = spots[k];
      const long long c = clash(spot);
      if (c < bestClash) {
        best = spot;
        bestClash = c;
      }
    }
    taken.push_back(best);
    std::string text;
    for (const Part& p : r.parts) text += p.text;
    // A leader is drawn only when the label has left its wanted place and lies beyond the first
    // ring.
    placed[i] = {text, best, r.anchor, best != wanted && NeedsLeader(best, r.anchor, size, gap_)};
  }
  return placed;
}

void LabelPlacer::Draw(Canvas& canvas) const {
  const CanvasState before = canvas.State();
  const std::vector<PlacedLabel> placed = Place();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PlacedLabel& p = placed[i];
    const std::vector<Part>& parts = requests_[i].parts;
    if (p.leader) {
      // The leader takes the first part's font colour and is drawn one pixel wide and solid.
      CanvasState state = parts.front().font;
      state.penColor = state.fontColor;
      state.penWidth = 1;
      state.penStyle = PenStyle::Solid;
      canvas.SetState(state);
      // The leader ends at the point of the box nearest the anchor.
      const int x = std::clamp(p.anchor.x, p.box.left, p.box.right - 1);
      const int y = std::clamp(p.anchor.y, p.box.top, p.box.bottom - 1);
      canvas.MoveTo(p.anchor.x, p.anchor.y);
      canvas.LineTo(x, y);
    }
    for (const Part& part : parts) {
      canvas.SetState(part.font);
      canvas.TextOut(p.box.left + part.offset.x, p.box.top + part.offset.y, part.text);
    }
  }
  // Each part set its own font, so the state found on entry is restored here.
  canvas.SetState(before);
}

}  // namespace resmat
