#pragma once
// Sections for the tests, built from geometry rather than typed tables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/faults.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_table.h"

namespace thinwall::testing {

inline constexpr double kDeg = std::numbers::pi / 180;

inline Segment Line(int startNode, int endNode, double xi, double yi, double xf, double yf,
                    double t = 1) {
  Segment s;
  s.startNode = startNode;
  s.endNode = endNode;
  s.Xi = xi, s.Yi = yi, s.Xf = xf, s.Yf = yf, s.e = t;
  s.arc = false;
  s.pos = "n";
  return s;
}

// An arc about (xo, yo) of radius r, counterclockwise from startDeg through spanDeg.
inline Segment Arc(int startNode, int endNode, double xo, double yo, double r, double startDeg,
                   double spanDeg, double t = 1) {
  Segment s;
  s.startNode = startNode;
  s.endNode = endNode;
  s.Xo = xo, s.Yo = yo, s.e = t;
  s.Xi = xo + r * std::cos(startDeg * kDeg);
  s.Yi = yo + r * std::sin(startDeg * kDeg);
  s.Xf = xo + r * std::cos((startDeg + spanDeg) * kDeg);
  s.Yf = yo + r * std::sin((startDeg + spanDeg) * kDeg);
  s.arc = true;
  s.pos = "n";
  return s;
}

// A segment as the table gives it: its end points and, for an arc ("c"), its
// centre.
inline Segment ByEnds(int startNode, int endNode, double xi, double yi, double xf, double yf,
                      const char* tipo = "r", double xo = 0, double yo = 0) {
  Segment s = Line(startNode, endNode, xi, yi, xf, yf);
  s.Xo = xo, s.Yo = yo;
  s.arc = std::string_view(tipo) == "c";
  return s;
}

inline SectionModel Model(std::vector<Segment> segments) {
  SectionModel m;
  m.segmentCount = static_cast<int>(segments.size());
  m.segments = std::move(segments);
  if (!m.segments.empty()) m.segments[0].pos = "s";
  return m;
}

// A chain of straight segments through the points, nodes 1, 2, 3, ...
inline SectionModel Polyline(const std::vector<std::pair<double, double>>& points, double t = 1) {
  std::vector<Segment> segments;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    segments.push_back(Line(static_cast<int>(i) + 1, static_cast<int>(i) + 2, points[i].first,
                            points[i].second, points[i + 1].first, points[i + 1].second, t));
  return Model(segments);
}

// Maps every point of the section. A mirroring map turns arcs clockwise, so
// each arc is then entered from its other end (nodes swapped with it).
inline SectionModel Mapped(SectionModel m,
                           const std::function<std::pair<double, double>(double, double)>& map,
                           bool mirrors) {
  for (Segment& s : m.segments) {
    std::tie(s.Xi, s.Yi) = map(s.Xi, s.Yi);
    std::tie(s.Xf, s.Yf) = map(s.Xf, s.Yf);
    if (s.IsArc()) std::tie(s.Xo, s.Yo) = map(s.Xo, s.Yo);
    if (mirrors && s.IsArc()) {
      std::swap(s.Xi, s.Xf);
      std::swap(s.Yi, s.Yf);
      std::swap(s.startNode, s.endNode);
    }
  }
  return m;
}

inline SectionModel Translated(const SectionModel& m, double dx, double dy) {
  return Mapped(
      m,
      [=](double x, double y) {
        return std::pair{x + dx, y + dy};
      },
      false);
}
inline SectionModel Rotated(const SectionModel& m, double degrees) {
  const double c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
  return Mapped(
      m,
      [=](double x, double y) {
        return std::pair{c * x - s * y, s * x + c * y};
      },
      false);
}
// Every length times factor, the thickness included: the same section in
// another unit.
inline SectionModel Scaled(const SectionModel& m, double factor) {
  SectionModel out = Mapped(
      m,
      [=](double x, double y) {
        return std::pair{x * factor, y * factor};
      },
      false);
  for (Segment& s : out.segments) s.e *= factor;
  return out;
}
// The same section told otherwise: its points numbered from the other end,
// its segments in another order, and its straight walls entered from their
// other end.
inline SectionModel Renumbered(const SectionModel& m) {
  SectionModel out = m;
  for (Segment& s : out.segments) {
    s.startNode = kMaxNode + 1 - s.startNode;
    s.endNode = kMaxNode + 1 - s.endNode;
  }
  return out;
}
inline SectionModel Reordered(const SectionModel& m) {
  SectionModel out = m;
  std::reverse(out.segments.begin(), out.segments.end());
  std::rotate(out.segments.begin(), out.segments.begin() + 1, out.segments.end());
  return out;
}
inline SectionModel StraightWallsReversed(const SectionModel& m) {
  SectionModel out = m;
  for (Segment& s : out.segments)
    if (!s.IsArc()) {
      std::swap(s.Xi, s.Xf);
      std::swap(s.Yi, s.Yf);
      std::swap(s.startNode, s.endNode);
    }
  return out;
}
inline SectionModel MirroredX(const SectionModel& m) {  // x -> -x
  return Mapped(
      m,
      [](double x, double y) {
        return std::pair{-x, y};
      },
      true);
}

// A calculated section's centroid and shear centre, all the figures read.
inline SectionResults Centres(double xg, double yg, double xs, double ys) {
  SectionResults r;
  r.XG = xg, r.YG = yg, r.xS = xs, r.yS = ys;
  r.ez = xg - xs, r.ey = yg - ys;
  r.groupsDone = kGroupStresses;
  return r;
}

// The window's example, a semicircle of radius 10 about (0, 10) as two
// quarter arcs: XG = 2R/π from the centre, the shear centre at 4R/π.
inline SectionModel ExampleSemicircle() {
  return Model({ByEnds(1, 2, 0, 0, 10, 10, "c", 0, 10), ByEnds(2, 3, 10, 10, 0, 20, "c", 0, 10)});
}
inline SectionResults ExampleSemicircleCentres() {
  return Centres(20 / std::numbers::pi, 10, 40 / std::numbers::pi, 10);
}

// The rows of a model as the table would hold them, each in its segment's
// slot.
inline std::vector<SegmentRow> RowsOf(const SectionModel& m) {
  const auto text = [](double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return std::string(buffer);
  };
  std::vector<SegmentRow> rows;
  for (std::size_t k = 0; k < m.segments.size(); ++k) {
    const Segment& s = m.segments[k];
    rows.push_back({{std::to_string(k + 1), std::to_string(s.startNode), std::to_string(s.endNode),
                     text(s.Xi), text(s.Yi), text(s.Xf), text(s.Yf), k == 0 ? "s" : "n", text(s.Xo),
                     text(s.Yo), s.IsArc() ? "c" : "r", text(s.e)}});
  }
  return rows;
}

// The message of the fault f raises, or "(no fault)".
template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const resmat::Fault& fault) {
    return fault.what();
  }
  return "(no fault)";
}

}  // namespace thinwall::testing
