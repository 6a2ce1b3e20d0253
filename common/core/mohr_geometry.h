#pragma once
// What the Mohr figures share: the zoom from the drawing they were laid out for
// to the area they are given, how far a result text may lie from the number it
// stands for, and points put back on their circles where only that rounding
// keeps them off.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/label_placement.h"
#include "common/core/numbers.h"

namespace resmat {

// A figure laid out for `opening` pixels drawn into `area`: every length grows
// by the smaller of the width and height ratios, so it keeps its shape. At the
// opening size the factor is exactly 1 and every coordinate stays as laid out.
class FigureZoom {
 public:
  FigureZoom(Size opening, Size area)
      : factor_(std::max(0.0, std::min(static_cast<double>(area.width) / opening.width,
                                       static_cast<double>(area.height) / opening.height))) {}
  double Factor() const { return factor_; }
  // A length or position of the layout, in pixels of the area.
  long long Px(long double layoutPixels) const { return Round(factor_ * layoutPixels); }
  int Points(int points) const { return static_cast<int>(std::max(1LL, Round(factor_ * points))); }

 private:
  double factor_;
};

// Half a unit of the last digit a number text writes after its decimal
// separator ("120.711": 0.0005; "1.234E+20": 0.0005E+20); 0 for a text
// without decimals, which is taken as exact.
inline long double TextTolerance(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  int decimals = 0;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++decimals;
      ++i;
    }
  }
  if (decimals == 0) return 0;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && exponent < 100000)
      exponent = exponent * 10 + (text[i++] - '0');
    if (negative) exponent = -exponent;
  }
  return 0.5L * std::pow(10.0L, exponent - decimals);
}

// A point of the σ-τ (or ε-γ/2) plane, in units of the values.
struct UnitPoint {
  long double x = 0, y = 0;
};

namespace mohr_detail {
// The point at `distance` from the centre (c, 0) in the direction of p; a
// point at the centre goes straight up (or down, if it lies below).
inline UnitPoint AtDistance(UnitPoint p, long double c, long double distance) {
  const long double dx = p.x - c, dy = p.y;
  const long double d = std::hypot(dx, dy);
  if (d == 0 || !std::isfinite(d)) return {c, std::signbit(p.y) ? -distance : distance};
  return {c + dx * (distance / d), dy * (distance / d)};
}
}  // namespace mohr_detail

// The point on the circle about (c, 0) where it lies within `slack` of it.
inline UnitPoint OntoCircle(UnitPoint p, long double c, long double radius, long double slack) {
  const long double d = std::hypot(p.x - c, p.y);
  if (std::fabs(d - radius) <= slack && d != radius) return mohr_detail::AtDistance(p, c, radius);
  return p;
}
// Inside or on the circle: a point outside by no more than `slack` goes onto it.
inline UnitPoint IntoCircle(UnitPoint p, long double c, long double radius, long double slack) {
  const long double d = std::hypot(p.x - c, p.y);
  if (d > radius && d - radius <= slack) return mohr_detail::AtDistance(p, c, radius);
  return p;
}
// Outside or on the circle: a point inside by no more than `slack` goes onto it.
inline UnitPoint OutOfCircle(UnitPoint p, long double c, long double radius, long double slack) {
  const long double d = std::hypot(p.x - c, p.y);
  if (d < radius && radius - d <= slack) return mohr_detail::AtDistance(p, c, radius);
  return p;
}

// How the labels of a figure were laid out, for tests that check the placing
// against the drawn marks: every label with its anchor, and the boxes the
// labels had to keep off (markers, arrowheads, axis lines).
struct LabelLayout {
  std::vector<PlacedLabel> labels;
  std::vector<Rect> obstacles;
};

// The labels of one figure, placed in one step once everything else is drawn,
// and the marks they keep off.
class FigureLabels {
 public:
  // `gap`: the least distance of a moved label from its anchor.
  FigureLabels(const Canvas& measure, Rect area, int gap)
      : measure_(measure), placer_(measure, area) {
    placer_.KeepNearAnchors();
    placer_.SetGap(gap);
  }
  // A mark of this figure: a marker, an arrowhead, an axis line.
  void Obstacle(const Rect& box) {
    placer_.AddObstacle(box);
    obstacles_.push_back(box);
  }
  // Something drawn before, by another step, that the labels keep off too.
  void KeepOff(const Rect& box) { placer_.AddObstacle(box); }
  Size TextSize(const CanvasState& font, const std::string& text) const {
    return measure_.TextSize(font, text);
  }
  void Add(const std::string& text, Point at, Point anchor, int priority, const CanvasState& font) {
    placer_.Add(text, at, anchor, priority, font);
  }
  void AddGroup(const std::vector<LabelPart>& parts, Point anchor, int priority) {
    placer_.AddGroup(parts, anchor, priority);
  }
  std::vector<PlacedLabel> Place() const { return placer_.Place(); }
  const std::vector<Rect>& Obstacles() const { return obstacles_; }
  // Writes the labels and reports the layout where asked.
  void Draw(Canvas& canvas, LabelLayout* layout) const {
    placer_.Draw(canvas);
    if (layout) *layout = {placer_.Place(), obstacles_};
  }

 private:
  const Canvas& measure_;
  LabelPlacer placer_;
  std::vector<Rect> obstacles_;
};

// The texts of a point's projections: each at the axis it is read on, on the
// far side of that axis from the point, so that its dotted line leads into
// the text instead of running through it, and centred on the line unless that
// would lay it across the other axis. `foot` is where the projection meets
// the axis, `origin` where the axes cross, `size` the text's box, `gap` the
// room kept from the axes.
namespace mohr_detail {
// The start of a text of `length` centred on `at`, moved off `axis` to the
// side of `towards` where it would cross it.
inline long long CentredOff(long long at, long long length, long long axis, long long towards,
                            int gap) {
  const long long start = at - length / 2;
  if (start + length <= axis - gap || start >= axis + gap) return start;
  return towards >= axis ? axis + gap : axis - gap - length;
}
}  // namespace mohr_detail
// Beside the ordinate axis, level with the point.
inline Point BesideOrdinateAxis(Point foot, Point origin, long long pointX, Size size, int gap) {
  const long long x = pointX >= foot.x ? static_cast<long long>(foot.x) - gap - size.width
                                       : static_cast<long long>(foot.x) + gap;
  // Above the abscissa axis for a point on it.
  const long long towards = foot.y == origin.y ? origin.y - 1 : foot.y;
  const long long y = mohr_detail::CentredOff(foot.y, size.height, origin.y, towards, gap);
  return {Canvas::Clamp(x), Canvas::Clamp(y)};
}
// Beside the abscissa axis, under (or over) the point.
inline Point BesideAbscissaAxis(Point foot, Point origin, long long pointY, Size size, int gap) {
  const long long y = pointY <= foot.y ? static_cast<long long>(foot.y) + gap
                                       : static_cast<long long>(foot.y) - gap - size.height;
  const long long x = mohr_detail::CentredOff(foot.x, size.width, origin.x, foot.x, gap);
  return {Canvas::Clamp(x), Canvas::Clamp(y)};
}
// "τ = 12.500": a coordinate's symbol and its value as the figure writes it.
inline std::string Coordinate(const std::string& symbol, const std::string& value) {
  return symbol + " = " + value;
}

// The half-open box of a mark drawn through these points.
inline Rect BoxOf(const std::vector<Point>& points) {
  Rect r{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const Point& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

}  // namespace resmat
