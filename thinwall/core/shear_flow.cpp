#include "thinwall/core/shear_flow.h"

#include <cmath>

#include "thinwall/core/arc.h"
#include "thinwall/core/section_tree.h"

namespace thinwall {

namespace {

FirstMoments operator+(FirstMoments a, FirstMoments b) { return {a.Qx + b.Qx, a.Qy + b.Qy}; }

// First moments about (XG, YG) of the part of segment s between fractions f0
// and f1 of its centre line.
FirstMoments PartMoments(const Segment& s, double f0, double f1, double XG, double YG) {
  if (s.IsArc()) {
    const ArcGeometry arc = ArcOf(s);
    const double r = arc.radius, u = s.Xo - XG, v = s.Yo - YG;
    const double t0 = arc.startAngle + f0 * arc.span, t1 = arc.startAngle + f1 * arc.span;
    const double dPhi = (f1 - f0) * arc.span;
    return {s.e * r * (u * dPhi + r * (std::sin(t1) - std::sin(t0))),
            s.e * r * (v * dPhi - r * (std::cos(t1) - std::cos(t0)))};
  }
  const double dx = s.Xf - s.Xi, dy = s.Yf - s.Yi;
  const double length = std::hypot(dx, dy);
  const double fm = (f0 + f1) / 2;
  const double area = s.e * length * (f1 - f0);
  return {area * (s.Xi + fm * dx - XG), area * (s.Yi + fm * dy - YG)};
}

}  // namespace

double CentreLineLength(const Segment& s) {
  if (s.IsArc()) {
    const ArcGeometry arc = ArcOf(s);
    return arc.radius * arc.span;
  }
  return std::hypot(s.Xf - s.Xi, s.Yf - s.Yi);
}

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
    : model_(model),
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
  const SectionTree tree = WalkSection(model_);
  std::vector<FirstMoments> own(n);
  for (std::size_t k = 0; k < n; ++k) own[k] = PartMoments(model_.segments[k], 0, 1, XG_, YG_);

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
    for (const int k : tree.segmentsAt[parent]) {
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

FirstMoments ShearFlowField::Before(int k, double f) const {
  const Segment& s = model_.segments[k - 1];
  // From whichever end is nearer, so that both ends are exact: the whole
  // section's first moments vanish, so the part before the point is minus the
  // part after it.
  if (f <= 0.5) return AtStart(k) + PartMoments(s, 0, f, XG_, YG_);
  const FirstMoments after = AtEnd(k) + PartMoments(s, f, 1, XG_, YG_);
  return {-after.Qx, -after.Qy};
}

double ShearFlowField::Flow(int k, double f, double Vy, double Vx) const {
  const FirstMoments q = Before(k, f);
  const long double horizontal = static_cast<long double>(Iy_) * q.Qx - Iyz_ * q.Qy;
  const long double vertical = static_cast<long double>(Iz_) * q.Qy - Iyz_ * q.Qx;
  return static_cast<double>(-(Vy * horizontal + Vx * vertical) / delta_);
}

}  // namespace thinwall
