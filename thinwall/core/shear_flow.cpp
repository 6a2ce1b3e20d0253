#include "thinwall/core/shear_flow.h"

#include <cmath>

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
    const double r = g.radius, u = s.Xo - XG_, v = s.Yo - YG_;
    const double s0 = f0 == 0 ? g.sinA : std::sin(g.startAngle + f0 * g.span);
    const double c0 = f0 == 0 ? g.cosA : std::cos(g.startAngle + f0 * g.span);
    const double s1 = f1 == 1 ? g.sinB : std::sin(g.startAngle + f1 * g.span);
    const double c1 = f1 == 1 ? g.cosB : std::cos(g.startAngle + f1 * g.span);
    const double dPhi = (f1 - f0) * g.span;
    return {s.e * r * (u * dPhi + r * (s1 - s0)), s.e * r * (v * dPhi - r * (c1 - c0))};
  }
  const double dx = s.Xf - s.Xi, dy = s.Yf - s.Yi;
  const double fm = (f0 + f1) / 2;
  const double area = s.e * g.length * (f1 - f0);
  return {area * (s.Xi + fm * dx - XG_), area * (s.Yi + fm * dy - YG_)};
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
  const FirstMoments q = Before(k, f);
  const double horizontal = Iy_ * q.Qx - Iyz_ * q.Qy;
  const double vertical = Iz_ * q.Qy - Iyz_ * q.Qx;
  return -(Vy * horizontal + Vx * vertical) / delta_;
}

}  // namespace thinwall
