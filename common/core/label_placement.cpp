#include "common/core/label_placement.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace resmat {

bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

Rect Around(Point p, int reach) {
  return {p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1};
}

namespace {

// Rings of spots around the anchor: each ring a label-height further out.
constexpr int kRings = 6;
constexpr int kGap = 3;

Rect At(Point topLeft, Size size) {
  return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}

// Moved inside the area where it fits; a label wider than the area keeps its
// left edge on the area's.
Rect Inside(Rect box, const Rect& area) {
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
  const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

long long Distance2(const Rect& a, const Rect& b) {
  const long long dx = a.left - b.left;
  const long long dy = a.top - b.top;
  return dx * dx + dy * dy;
}

// Far enough from its anchor that a reader needs a line to connect them.
bool NeedsLeader(const Rect& box, Point anchor, Size size) {
  const int dx = anchor.x < box.left     ? box.left - anchor.x
                 : anchor.x >= box.right ? anchor.x - box.right + 1
                                         : 0;
  const int dy = anchor.y < box.top       ? box.top - anchor.y
                 : anchor.y >= box.bottom ? anchor.y - box.bottom + 1
                                          : 0;
  return std::max(dx, dy) > kGap + size.height;
}

}  // namespace

LabelPlacer::LabelPlacer(const Canvas& canvas, Rect area) : area_(area), measure_(canvas) {}

void LabelPlacer::AddObstacle(const Rect& box) { obstacles_.push_back(box); }

void LabelPlacer::Add(const std::string& text, Point at, Point anchor, int priority,
                      const CanvasState& font) {
  requests_.push_back({text, at, anchor, priority, font, measure_.TextSize(font, text)});
}

std::vector<PlacedLabel> LabelPlacer::Place() const {
  std::vector<std::size_t> order(requests_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return requests_[a].priority > requests_[b].priority;
  });

  std::vector<Rect> taken = obstacles_;
  std::vector<PlacedLabel> placed(requests_.size());
  for (const std::size_t i : order) {
    const Request& r = requests_[i];
    const Size size = r.size;
    const Rect wanted = At(r.at, size);

    std::vector<Rect> spots{Inside(wanted, area_)};
    for (int ring = 0; ring < kRings; ++ring) {
      const int gap = kGap + ring * size.height;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          const int x = dx > 0   ? r.anchor.x + gap
                        : dx < 0 ? r.anchor.x - gap - size.width
                                 : r.anchor.x - size.width / 2;
          const int y = dy > 0   ? r.anchor.y + gap
                        : dy < 0 ? r.anchor.y - gap - size.height
                                 : r.anchor.y - size.height / 2;
          spots.push_back(Inside(At({x, y}, size), area_));
        }
    }
    // Nearest to where the figure wanted it first; the wanted place wins a tie.
    std::stable_sort(spots.begin() + 1, spots.end(), [&wanted](const Rect& a, const Rect& b) {
      return Distance2(a, wanted) < Distance2(b, wanted);
    });

    const auto clash = [&taken](const Rect& spot) {
      long long sum = 0;
      for (const Rect& t : taken) sum += OverlapArea(spot, t);
      return sum;
    };
    Rect best = spots.front();
    long long bestClash = clash(best);
    for (const Rect& spot : spots) {
      if (bestClash == 0) break;
      const long long c = clash(spot);
      if (c < bestClash) {
        best = spot;
        bestClash = c;
      }
    }
    taken.push_back(best);
    placed[i] = {r.text, best, r.anchor, best != wanted && NeedsLeader(best, r.anchor, size)};
  }
  return placed;
}

void LabelPlacer::Draw(Canvas& canvas) const {
  const CanvasState before = canvas.State();
  const std::vector<PlacedLabel> placed = Place();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PlacedLabel& p = placed[i];
    CanvasState state = requests_[i].font;
    if (p.leader) {
      state.penColor = state.fontColor;
      state.penWidth = 1;
      state.penStyle = PenStyle::Solid;
      canvas.SetState(state);
      const int x = std::clamp(p.anchor.x, p.box.left, p.box.right - 1);
      const int y = std::clamp(p.anchor.y, p.box.top, p.box.bottom - 1);
      canvas.MoveTo(p.anchor.x, p.anchor.y);
      canvas.LineTo(x, y);
    }
    canvas.SetState(state);
    canvas.TextOut(p.box.left, p.box.top, p.text);
  }
  canvas.SetState(before);
}

}  // namespace resmat
