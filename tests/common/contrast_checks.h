#pragma once
// The contrast of every text and line of a recorded figure against what it is
// drawn on: a text at least 4.5:1 against the ground under each part of it,
// a line at least 3:1 against the ground on one side of it at least (a line
// along the edge of a fill stands out from the ground beyond the edge). The
// ground is the figure's background, or the fills painted before: rectangles,
// and polygons and ellipses drawn with a solid brush, of at least
// `kLeastGround` square pixels: a smaller fill is a mark (a node, a dot, an
// arrowhead) that a line may start from, not a ground (labels keep off marks,
// which the figures' label tests check).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/recording_canvas.h"

namespace resmat::checks {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3.0;
inline constexpr double kLeastGround = 100;

// What a figure has painted so far, point by point.
class PaintedGround {
 public:
  explicit PaintedGround(Color background) : background_(background) {}

  // Takes the fill of an operation, if it paints a ground.
  void Add(const DrawOp& op) {
    if (AreaOf(op) < kLeastGround) return;
    const bool solid = op.state.brushStyle == BrushStyle::Solid;
    switch (op.kind) {
      case OpKind::FillRect:  // fills whatever the brush's style
        fills_.push_back({Shape::Rect, op.points, op.state.brushColor});
        break;
      case OpKind::Polygon:
        if (solid) fills_.push_back({Shape::Polygon, op.points, op.state.brushColor});
        break;
      case OpKind::Ellipse:
        if (solid) fills_.push_back({Shape::Ellipse, op.points, op.state.brushColor});
        break;
      default:
        break;
    }
  }

  // The colour on top at (x, y): the last fill that covers it, else the
  // background.
  Color At(double x, double y) const {
    for (auto it = fills_.rbegin(); it != fills_.rend(); ++it)
      if (Covers(*it, x, y)) return it->color;
    return background_;
  }

 private:
  enum class Shape { Rect, Polygon, Ellipse };
  struct Fill {
    Shape shape;
    std::vector<Point> points;
    Color color;
  };

  static double AreaOf(const DrawOp& op) {
    const std::vector<Point>& p = op.points;
    switch (op.kind) {
      case OpKind::FillRect:
      case OpKind::Ellipse: {
        const double w = std::abs(p[1].x - p[0].x), h = std::abs(p[1].y - p[0].y);
        return op.kind == OpKind::Ellipse ? 3.141592653589793 * w * h / 4 : w * h;
      }
      case OpKind::Polygon: {
        double a = 0;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
          a += static_cast<double>(p[j].x) * p[i].y - static_cast<double>(p[i].x) * p[j].y;
        return std::fabs(a) / 2;
      }
      default:
        return 0;
    }
  }

  static bool Covers(const Fill& f, double x, double y) {
    const Point a = f.points.front();
    switch (f.shape) {
      case Shape::Rect: {
        const Point b = f.points[1];
        return x >= std::min(a.x, b.x) && x < std::max(a.x, b.x) && y >= std::min(a.y, b.y) &&
               y < std::max(a.y, b.y);
      }
      case Shape::Ellipse: {
        const Point b = f.points[1];
        const double rx = std::abs(b.x - a.x) / 2.0, ry = std::abs(b.y - a.y) / 2.0;
        if (rx <= 0 || ry <= 0) return false;
        const double dx = (x - (a.x + b.x) / 2.0) / rx, dy = (y - (a.y + b.y) / 2.0) / ry;
        return dx * dx + dy * dy <= 1;
      }
      case Shape::Polygon: {
        bool in = false;
        const std::vector<Point>& p = f.points;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
          const double xi = p[i].x, yi = p[i].y, xj = p[j].x, yj = p[j].y;
          if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
      }
    }
    return false;
  }

  Color background_;
  std::vector<Fill> fills_;
};

namespace detail {
inline std::string Rgb(Color c) {
  return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
inline std::string Faint(const DrawOp& op, Color on, double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", ratio);
  return Describe(op) + " on " + Rgb(on) + ": " + text + ":1";
}
}  // namespace detail

// The first text or line of `canvas` that reads below its least contrast on
// what was painted under it, described with the colour under it and the
// ratio; "" when every one reads. `background` is what the figure is drawn
// on. Texts are measured by the recording canvas.
inline std::string UnreadableOp(const RecordingCanvas& canvas, Color background) {
  PaintedGround ground(background);
  for (const DrawOp& op : canvas.Ops()) {
    if (op.kind == OpKind::Text) {
      const Size size = canvas.TextSize(op.state, op.text);
      const Point at = op.points.front();
      for (int i = 1; i < 4; ++i)
        for (int j = 1; j < 4; ++j) {
          const Color under = ground.At(at.x + size.width * i / 4.0, at.y + size.height * j / 4.0);
          const double ratio = ContrastRatio(op.state.fontColor, under);
          if (ratio < kTextContrast) return detail::Faint(op, under, ratio);
        }
      continue;
    }
    // The segments a line, an outline or a polyline draws.
    std::vector<std::pair<Point, Point>> segments;
    const std::vector<Point>& p = op.points;
    switch (op.kind) {
      case OpKind::Line:
      case OpKind::Polyline:
        for (std::size_t i = 0; i + 1 < p.size(); ++i) segments.push_back({p[i], p[i + 1]});
        break;
      case OpKind::Polygon:
        for (std::size_t i = 0; i < p.size(); ++i)
          segments.push_back({p[i], p[(i + 1) % p.size()]});
        break;
      case OpKind::Ellipse: {
        // The outline, as a polygon of many sides.
        const double cx = (p[0].x + p[1].x) / 2.0, cy = (p[0].y + p[1].y) / 2.0;
        const double rx = std::abs(p[1].x - p[0].x) / 2.0, ry = std::abs(p[1].y - p[0].y) / 2.0;
        std::vector<Point> ring;
        for (int k = 0; k < 24; ++k) {
          const double t = k * 6.283185307179586 / 24;
          ring.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t))),
                          static_cast<int>(std::lround(cy + ry * std::sin(t)))});
        }
        for (std::size_t i = 0; i < ring.size(); ++i)
          segments.push_back({ring[i], ring[(i + 1) % ring.size()]});
        break;
      }
      default:
        break;
    }
    const double half = std::max(1, op.state.penWidth) / 2.0 + 1;
    for (const auto& [a, b] : segments) {
      const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      const double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 1;
      for (int k = 0; k <= 4; ++k) {
        const double x = a.x + dx * k / 4, y = a.y + dy * k / 4;
        const Color left = ground.At(x + nx * half, y + ny * half);
        const Color right = ground.At(x - nx * half, y - ny * half);
        const double ratio = std::max(ContrastRatio(op.state.penColor, left),
                                      ContrastRatio(op.state.penColor, right));
        if (ratio < kLineContrast) return detail::Faint(op, left, ratio);
      }
    }
    ground.Add(op);
  }
  return {};
}

}  // namespace resmat::checks
