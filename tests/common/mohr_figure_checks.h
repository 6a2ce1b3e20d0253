#pragma once
// Checks of a recorded figure that hold for any input: everything inside the
// area, labels off each other and off the marks, every colour readable.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/core/label_placement.h"
#include "common/core/mohr_geometry.h"
#include "common/core/recording_canvas.h"

namespace resmat::checks {

// The operations before the first text: everything but the labels.
inline std::vector<DrawOp> GeometryOf(const RecordingCanvas& c) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : c.Ops()) {
    if (op.kind == OpKind::Text) break;
    out.push_back(op);
  }
  return out;
}

// "" when the drawing before the labels of `twice` is that of `opening` at
// twice the size, point by point within `pixels`; else the first difference.
inline std::string TwiceTheGeometry(const RecordingCanvas& opening, const RecordingCanvas& twice,
                                    int pixels) {
  const std::vector<DrawOp> a = GeometryOf(opening), b = GeometryOf(twice);
  if (a.size() != b.size())
    return "operations: " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].points.size() != b[i].points.size())
      return "another operation than " + Describe(a[i]);
    for (std::size_t j = 0; j < a[i].points.size(); ++j)
      if (std::abs(b[i].points[j].x - 2 * a[i].points[j].x) > pixels ||
          std::abs(b[i].points[j].y - 2 * a[i].points[j].y) > pixels)
        return Describe(a[i]) + " at twice the size: " + Describe(b[i]);
  }
  return "";
}

// The texts written, each with its font size times `times`, in order.
inline std::vector<std::pair<std::string, int>> TextsOf(const RecordingCanvas& c, int times) {
  std::vector<std::pair<std::string, int>> out;
  for (const DrawOp& op : c.OfKind(OpKind::Text))
    out.push_back({op.text, op.state.fontSize * times});
  return out;
}

// The box a recorded text takes, by the recording canvas's measure.
inline Rect TextBox(const RecordingCanvas& measure, const DrawOp& op) {
  const Size s = measure.TextSize(op.state, op.text);
  const Point at = op.points.front();
  return {at.x, at.y, at.x + s.width, at.y + s.height};
}

// The pixels an operation covers at most: its points, a text with its box.
inline Rect Extent(const RecordingCanvas& measure, const DrawOp& op) {
  if (op.kind == OpKind::Text) return TextBox(measure, op);
  Rect r{op.points[0].x, op.points[0].y, op.points[0].x + 1, op.points[0].y + 1};
  for (const Point& p : op.points)
    r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x + 1),
         std::max(r.bottom, p.y + 1)};
  if (op.kind == OpKind::FillRect || op.kind == OpKind::Ellipse) {
    r.right -= 1;  // right and bottom edges excluded
    r.bottom -= 1;
  }
  return r;
}

inline std::string Show(const Rect& r) {
  std::ostringstream o;
  o << "[" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "]";
  return o.str();
}

// The first operation that reaches outside the area, described; "" if none.
inline std::string FirstOutside(const RecordingCanvas& canvas, Size area) {
  const Rect inside{0, 0, area.width, area.height};
  for (const DrawOp& op : canvas.Ops()) {
    if (op.kind == OpKind::Text) {
      if (!Contains(inside, TextBox(canvas, op))) return Describe(op);
      continue;
    }
    for (const Point& p : op.points)
      if (p.x < 0 || p.y < 0 || p.x > area.width || p.y > area.height) return Describe(op);
  }
  return {};
}

// Markers (ellipses in the given colours, no larger than `markerSize`) and
// arrowheads (every polyline) of a recorded figure.
inline std::vector<Rect> MarksOf(const RecordingCanvas& canvas,
                                 const std::vector<Color>& markerColours, int markerSize) {
  std::vector<Rect> marks;
  for (const DrawOp& op : canvas.Ops()) {
    if (op.kind == OpKind::Polyline) marks.push_back(BoxOf(op.points));
    if (op.kind != OpKind::Ellipse) continue;
    const Rect box = BoxOf(op.points);
    if (box.Width() > markerSize || box.Height() > markerSize) continue;
    for (const Color& c : markerColours)
      if (op.state.penColor == c) marks.push_back(box);
  }
  return marks;
}

// What is wrong with the labels of a figure, or "": a drawn text outside
// every reported label; two labels whose anchors stand at least a label's
// height apart on each other; a label on a marker or an arrowhead.
inline std::string LabelFault(const RecordingCanvas& canvas, const LabelLayout& layout,
                              const std::vector<Rect>& marks) {
  for (const DrawOp& op : canvas.Ops()) {
    if (op.kind != OpKind::Text) continue;
    const Rect box = TextBox(canvas, op);
    bool reported = false;
    for (const PlacedLabel& l : layout.labels) reported = reported || Contains(l.box, box);
    if (!reported) return "text not among the labels: " + Describe(op);
  }
  int height = 0;
  for (const PlacedLabel& l : layout.labels) height = std::max(height, l.box.Height());
  const auto& labels = layout.labels;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (const Rect& m : marks)
      if (Overlaps(labels[i].box, m)) return "'" + labels[i].text + "' on the mark " + Show(m);
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const double apart = std::hypot(labels[i].anchor.x - labels[j].anchor.x,
                                      labels[i].anchor.y - labels[j].anchor.y);
      if (apart >= height && Overlaps(labels[i].box, labels[j].box))
        return "'" + labels[i].text + "' " + Show(labels[i].box) + " on '" + labels[j].text + "' " +
               Show(labels[j].box);
    }
  }
  return {};
}

// "" when a reader finds the text `text`, written once, at `at`: its box
// within `reach` pixels of the point, or a leader line drawn from the point
// to its box; otherwise what is wrong.
inline std::string LabelAt(const RecordingCanvas& canvas, const std::string& text, Point at,
                           int reach) {
  const std::vector<DrawOp> ops = canvas.Texts(text);
  if (ops.size() != 1) return "'" + text + "' written " + std::to_string(ops.size()) + " times";
  const Rect box = TextBox(canvas, ops[0]);
  const int dx = std::max({box.left - at.x, 0, at.x - (box.right - 1)});
  const int dy = std::max({box.top - at.y, 0, at.y - (box.bottom - 1)});
  if (std::max(dx, dy) <= reach) return {};
  for (const DrawOp& op : canvas.OfKind(OpKind::Line)) {
    const Point end = op.points[1];
    if (op.points[0] == at && end.x >= box.left - 1 && end.x <= box.right && end.y >= box.top - 1 &&
        end.y <= box.bottom)
      return {};
  }
  std::ostringstream o;
  o << "'" << text << "' at " << Show(box) << ", " << std::max(dx, dy) << " pixels from (" << at.x
    << "," << at.y << ") with no line to it";
  return o.str();
}

// The first two labels of a layout that overlap, whatever their anchors; "".
inline std::string OverlappingLabels(const LabelLayout& layout) {
  const auto& labels = layout.labels;
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      if (Overlaps(labels[i].box, labels[j].box))
        return "'" + labels[i].text + "' " + Show(labels[i].box) + " on '" + labels[j].text + "' " +
               Show(labels[j].box);
  return {};
}

// The first line, outline or text whose colour reads at less than 3:1 on the
// background; "" if none.
inline std::string FaintOp(const RecordingCanvas& canvas, Color background) {
  for (const DrawOp& op : canvas.Ops()) {
    const Color c = op.kind == OpKind::Text ? op.state.fontColor : op.state.penColor;
    if (ContrastRatio(c, background) < 3) return Describe(op);
  }
  return {};
}

namespace detail {
inline bool InPolygon(const std::vector<Point>& poly, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}
inline double Area(const std::vector<Point>& poly) {
  double a = 0;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    a += static_cast<double>(poly[j].x) * poly[i].y - static_cast<double>(poly[i].x) * poly[j].y;
  return std::fabs(a) / 2;
}
}  // namespace detail

// The first line, outline or text of a picture that reads at less than 3:1 on
// what is painted under it: the shapes filled before it (large ones; a small
// filled arrowhead is a mark, not a ground), else the ground. Lines are
// sampled along their length, texts over their box.
inline std::string FaintOnWhatIsUnder(const RecordingCanvas& canvas, Color ground,
                                      double minFillArea = 400) {
  struct Fill {
    std::vector<Point> polygon;
    Color color;
  };
  std::vector<Fill> fills;
  const auto under = [&](double x, double y) {
    Color c = ground;
    for (const Fill& f : fills)
      if (detail::InPolygon(f.polygon, x, y)) c = f.color;
    return c;
  };
  for (const DrawOp& op : canvas.Ops()) {
    std::vector<std::pair<double, double>> samples;
    const auto along = [&samples](Point a, Point b) {
      for (int k = 1; k < 10; ++k)
        samples.push_back({a.x + (b.x - a.x) * k / 10.0, a.y + (b.y - a.y) * k / 10.0});
    };
    Color color = op.state.penColor;
    switch (op.kind) {
      case OpKind::Line:
        along(op.points[0], op.points[1]);
        break;
      case OpKind::Polyline:
      case OpKind::Polygon:
        for (std::size_t i = 0; i + 1 < op.points.size(); ++i)
          along(op.points[i], op.points[i + 1]);
        break;
      case OpKind::Text: {
        color = op.state.fontColor;
        const Rect box = TextBox(canvas, op);
        for (int k = 1; k < 4; ++k)
          for (int m = 1; m < 4; ++m)
            samples.push_back({box.left + box.Width() * k / 4.0, box.top + box.Height() * m / 4.0});
        break;
      }
      default:
        break;
    }
    for (const auto& [x, y] : samples)
      if (ContrastRatio(color, under(x, y)) < 3) return Describe(op);
    const bool filled = op.state.brushStyle == BrushStyle::Solid;
    if (op.kind == OpKind::Polygon && filled && op.state.brushColor != color &&
        ContrastRatio(color, op.state.brushColor) < 3)
      return Describe(op);
    if (op.kind == OpKind::Polygon && filled && detail::Area(op.points) >= minFillArea)
      fills.push_back({op.points, op.state.brushColor});
    if (op.kind == OpKind::FillRect && filled) {
      const Point a = op.points[0], b = op.points[1];
      fills.push_back({{a, {b.x, a.y}, b, {a.x, b.y}}, op.state.brushColor});
    }
  }
  return {};
}

// Centre and radius of a recorded circle.
struct PixelCircle {
  double x = 0, y = 0, r = 0;
};
inline PixelCircle CircleOf(const DrawOp& ellipse) {
  const Point a = ellipse.points[0], b = ellipse.points[1];
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (b.x - a.x) / 2.0};
}
inline double Distance(const PixelCircle& a, const PixelCircle& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace resmat::checks
