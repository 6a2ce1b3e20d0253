#include "thinwall/core/shear_flow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "thinwall/core/arc.h"
#include "thinwall/core/section_tree.h"

namespace thinwall {

namespace {

FirstMoments operator+(FirstMoments a, FirstMoments b) { return {a.Qx + b.Qx, a.Qy + b.Qy}; }

}  // namespace

double CentreLineLength(const Segment& s) { return GeometryOf(s).length; }

CentreLinePoint PointOn(const Segment& s, double f) {
  if (s.IsArc()) {
    const ArcGeometry arc = ArcOf(s);
    const double theta = arc.startAngle + f * arc.span;
    const double c = std::cos(theta), sn = std::sin(theta);
    return {s.Xo + arc.radius * c, s.Yo + arc.radius * sn, -sn, c};
  }
  const double dx = s.Xf - s.Xi, dy = s.Yf - s.Yi;
  const double length = std::hypot(dx, dy);
  return {s.Xi + f * dx, s.Yi + f * dy, dx / length, dy / length};
}

ShearFlowField::ShearFlowField(const SectionModel& model, const SectionResults& properties)
    : ShearFlowField(model, properties, GeometryOf(model), WalkSection(model)) {}

ShearFlowField::ShearFlowField(const SectionModel& model, const SectionResults& properties,
                               std::vector<SegmentGeometry> geometry, const SectionTree& tree)
    : model_(model),
      geometry_(std::move(geometry)),
      XG_(properties.XG),
      YG_(properties.YG),
      Iy_(properties.Iy),
      Iz_(properties.Iz),
      Iyz_(properties.Iyz),
      delta_(properties.Iy * properties.Iz - properties.Iyz * properties.Iyz) {
  const std::size_t n = model_.segments.size();
  atStart_.assign(n, {});
  atEnd_.assign(n, {});
  if (n == 0) return;
  std::vector<FirstMoments> own(n);
  for (std::size_t k = 0; k < n; ++k) own[k] = PartMoments(static_cast<int>(k) + 1, 0, 1);
  // XG as a double is off the true centroid by its rounding, which far from
  // the origin is a visible part of the section's size. The section's own
  // first moments about XG measure that rounding; taken about the centroid it
  // gives, every part's first moment keeps its digits.
  long double area = 0, Qx = 0, Qy = 0;
  for (std::size_t k = 0; k < n; ++k) {
    area += static_cast<long double>(model_.segments[k].e) * geometry_[k].length;
    Qx += own[k].Qx;
    Qy += own[k].Qy;
  }
  if (area > 0 && std::isfinite(static_cast<double>(Qx / area)) &&
      std::isfinite(static_cast<double>(Qy / area))) {
    restX_ = static_cast<double>(Qx / area);
    restY_ = static_cast<double>(Qy / area);
    for (std::size_t k = 0; k < n; ++k) own[k] = PartMoments(static_cast<int>(k) + 1, 0, 1);
  }

  // below[node]: everything beyond node, away from the root. Summed segment by
  // segment (never as a total minus a part) so that a free edge gets exactly 0.
  std::vector<FirstMoments> below(kMaxNode + 1);
  for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
    const int node = *it;
    if (node == tree.root) continue;
    const int parent = tree.parent[node];
    below[parent] = below[parent] + own[tree.viaSegment[node]] + below[node];
  }
  // towardRoot[node]: the piece holding the parent of node when the segment
  // that reaches node is taken away.
  std::vector<FirstMoments> towardRoot(kMaxNode + 1);
  for (const int node : tree.order) {
    if (node == tree.root) continue;
    const int parent = tree.parent[node], via = tree.viaSegment[node];
    FirstMoments piece;
    for (const int k : tree.SegmentsAt(parent)) {
      if (k == via) continue;
      const Segment& s = model_.segments[k];
      const int other = s.startNode == parent ? s.endNode : s.startNode;
      piece = piece + own[k] + (other == tree.parent[parent] ? towardRoot[parent] : below[other]);
    }
    towardRoot[node] = piece;
  }
  for (const int node : tree.order) {
    if (node == tree.root) continue;
    const int k = tree.viaSegment[node];
    const bool reachedAtEnd = model_.segments[k].endNode == node;
    (reachedAtEnd ? atEnd_ : atStart_)[k] = below[node];
    (reachedAtEnd ? atStart_ : atEnd_)[k] = towardRoot[node];
  }
}

// First moments about the centroid of the part of segment k between
// fractions f0 and f1 of its centre line.
FirstMoments ShearFlowField::PartMoments(int k, double f0, double f1) const {
  const Segment& s = model_.segments[k - 1];
  const SegmentGeometry& g = geometry_[k - 1];
  if (s.IsArc()) {
    const double s0 = f0 == 0 ? g.sinA : std::sin(g.startAngle + f0 * g.span);
    const double c0 = f0 == 0 ? g.cosA : std::cos(g.startAngle + f0 * g.span);
    const double s1 = f1 == 1 ? g.sinB : std::sin(g.startAngle + f1 * g.span);
    const double c1 = f1 == 1 ? g.cosB : std::cos(g.startAngle + f1 * g.span);
    return ArcPart(k, (f1 - f0) * g.span, s0, c0, s1, c1);
  }
  const double dx = s.Xf - s.Xi, dy = s.Yf - s.Yi;
  const double fm = (f0 + f1) / 2;
  const double area = s.e * g.length * (f1 - f0);
  return {area * (FromXG(s.Xi) + fm * dx), area * (FromYG(s.Yi) + fm * dy)};
}

FirstMoments ShearFlowField::ArcPart(int k, double dPhi, double s0, double c0, double s1,
                                     double c1) const {
  const Segment& s = model_.segments[k - 1];
  const double r = geometry_[k - 1].radius, u = FromXG(s.Xo), v = FromYG(s.Yo);
  return {s.e * r * (u * dPhi + r * (s1 - s0)), s.e * r * (v * dPhi - r * (c1 - c0))};
}

FirstMoments ShearFlowField::Before(int k, double f) const {
  // From whichever end is nearer, so that both ends are exact: the whole
  // section's first moments vanish, so the part before the point is minus the
  // part after it.
  if (f == 0) return AtStart(k);
  if (f <= 0.5) return AtStart(k) + PartMoments(k, 0, f);
  const FirstMoments after = f == 1 ? AtEnd(k) : AtEnd(k) + PartMoments(k, f, 1);
  return {-after.Qx, -after.Qy};
}

double ShearFlowField::Flow(int k, double f, double Vy, double Vx) const {
  return FlowOf(Before(k, f), Vy, Vx);
}

FirstMoments ShearFlowField::ArcBefore(int k, double f, double sn, double cs) const {
  // As Before, from whichever end is nearer.
  const SegmentGeometry& g = geometry_[k - 1];
  if (f <= 0.5) return AtStart(k) + ArcPart(k, f * g.span, g.sinA, g.cosA, sn, cs);
  const FirstMoments after = AtEnd(k) + ArcPart(k, (1 - f) * g.span, sn, cs, g.sinB, g.cosB);
  return {-after.Qx, -after.Qy};
}

double ShearFlowField::FlowOf(FirstMoments q, double Vy, double Vx) const {
  const double horizontal = Iy_ * q.Qx - Iyz_ * q.Qy;
  const double vertical = Iz_ * q.Qy - Iyz_ * q.Qx;
  return -(Vy * horizontal + Vx * vertical) / delta_;
}

std::array<ShearFlowField::Peak, 3> ShearFlowField::PeaksOf(int k, double Vy, double Vx) const {
  const Segment& s = model_.segments[k - 1];
  const SegmentGeometry& g = geometry_[k - 1];
  const FirstMoments atStart = Before(k, 0), atEnd = Before(k, 1);
  const double loads[3][2] = {{Vy, 0}, {0, Vx}, {Vy, Vx}};
  std::array<Peak, 3> peaks;
  for (int i = 0; i < 3; ++i) {
    const double vy = loads[i][0], vx = loads[i][1];
    // dq/ds = −t·(a·(x − XG) + b·(y − YG))/Δ.
    const double a = vy * Iy_ - vx * Iyz_, b = vx * Iz_ - vy * Iyz_;
    // Compared by −(a·Qx + b·Qy), the flow times Δ: one division, for the
    // place that wins.
    struct Candidate {
      double f, measure;
      FirstMoments q;
    };
    const auto candidate = [a, b](double f, FirstMoments q) {
      return Candidate{f, std::fabs(a * q.Qx + b * q.Qy), q};
    };
    Candidate found[4];
    int count = 0;
    found[count++] = candidate(0, atStart);
    if (s.IsArc()) {
      // a·r·cos θ + b·r·sin θ = −(a·u + b·v): at most two angles, found as
      // points of the circle without taking an angle first.
      const double r = g.radius, u = FromXG(s.Xo), v = FromYG(s.Yo);
      double n = std::sqrt(a * a + b * b);
      if (!std::isfinite(n) || (n == 0 && (a != 0 || b != 0))) n = std::hypot(a, b);
      const double c = n > 0 && r > 0 ? -(a * u + b * v) / (r * n) : 2;
      if (std::fabs(c) <= 1) {
        const double h = std::sqrt(std::max(0.0, 1 - c * c));
        const double ax = a / n, ay = b / n;
        Candidate inside[2];
        int m = 0;
        for (const double sign : {1.0, -1.0}) {
          const double cs = c * ax - sign * h * ay, sn = c * ay + sign * h * ax;
          // Inside the arc, told by the sides of its end radii, before its
          // angle from the start radius is taken.
          const double fromStart = g.cosA * sn - g.sinA * cs;
          const double toEnd = cs * g.sinB - sn * g.cosB;
          const bool within =
              g.span <= std::numbers::pi ? fromStart > 0 && toEnd > 0 : fromStart > 0 || toEnd > 0;
          if (!within) continue;
          double phi = std::atan2(fromStart, g.cosA * cs + g.sinA * sn);
          if (phi < 0) phi += 2 * std::numbers::pi;
          if (!(phi > 0 && phi < g.span)) continue;
          const double f = phi / g.span;
          inside[m++] = candidate(f, ArcBefore(k, f, sn, cs));
        }
        if (m == 2 && inside[1].f < inside[0].f) std::swap(inside[0], inside[1]);
        for (int j = 0; j < m; ++j) found[count++] = inside[j];
      }
    } else {
      const double dx = s.Xf - s.Xi, dy = s.Yf - s.Yi;
      const double slope = a * dx + b * dy;
      if (slope != 0) {
        const double f = -(a * FromXG(s.Xi) + b * FromYG(s.Yi)) / slope;
        if (f > 0 && f < 1) found[count++] = candidate(f, Before(k, f));
      }
    }
    found[count++] = candidate(1, atEnd);
    // In order along the segment: a later place must be larger beyond
    // rounding to take the first one's place.
    int best = 0;
    for (int j = 1; j < count; ++j)
      if (found[j].measure > found[best].measure * (1 + 1e-9)) best = j;
    const Peak peak{FlowOf(found[best].q, vy, vx), found[best].f};
    peaks[static_cast<std::size_t>(i)] = peak;
  }
  return peaks;
}

}  // namespace thinwall
