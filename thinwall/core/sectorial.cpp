#include "thinwall/core/sectorial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/core/faults.h"

namespace thinwall {

long double SectorialIncrement(const Segment& s, const SegmentGeometry& g, long double XG,
                               long double YG, PoleOffset pole) {
  if (s.IsArc()) {
    // ω(θ) − ω(a) = r²(θ − a) + r·u·(sin θ − sin a) − r·v·(cos θ − cos a),
    // (u, v) the arc's centre from the pole.
    const long double r = g.radius, u = (s.Xo - XG) - pole.dx, v = (s.Yo - YG) - pole.dy;
    return r * r * g.span + r * u * (g.sinB - g.sinA) - r * v * (g.cosB - g.cosA);
  }
  const long double xs = (s.Xi - XG) - pole.dx, ys = (s.Yi - YG) - pole.dy;
  const long double xe = (s.Xf - XG) - pole.dx, ye = (s.Yf - YG) - pole.dy;
  return xs * ye - ys * xe;
}

std::vector<long double> SectorialWalk(const SectionModel& model,
                                       const std::vector<SegmentGeometry>& geometry,
                                       const SectionTree& tree, long double XG, long double YG,
                                       PoleOffset pole) {
  std::vector<long double> omega(kMaxNode + 1, 0);
  for (const int node : tree.order) {
    if (node == tree.root) continue;
    const int k = tree.viaSegment[node], from = tree.parent[node];
    const Segment& s = model.segments[k];
    const long double step = SectorialIncrement(s, geometry[k], XG, YG, pole);
    omega[node] = omega[from] + (s.startNode == from ? step : -step);
  }
  return omega;
}

namespace {

// ∫ of 1, φ, φ², sin θ, cos θ, φ·sin θ, φ·cos θ, sin²θ, cos²θ and sin θ·cos θ
// over φ = θ − a from 0 to the span: the basis in which ω along an arc is
// c0 + c1·φ + p·sin θ + q·cos θ.
struct ArcMoments {
  long double J0, J1, J2, Js, Jc, J1s, J1c, Jss, Jcc, Jsc;
};

ArcMoments MomentsOf(const SegmentGeometry& g) {
  const long double b = g.span, sa = g.sinA, ca = g.cosA, sb = g.sinB, cb = g.cosB;
  const long double dSin2 = 2 * (sb * cb - sa * ca);  // sin 2b − sin 2a
  ArcMoments m{};
  m.J0 = b;
  m.J1 = b * b / 2;
  m.J2 = b * b * b / 3;
  m.Js = ca - cb;
  m.Jc = sb - sa;
  m.J1s = -b * cb + (sb - sa);
  m.J1c = b * sb + (cb - ca);
  m.Jss = b / 2 - dSin2 / 4;
  m.Jcc = b / 2 + dSin2 / 4;
  m.Jsc = (sb * sb - sa * sa) / 2;
  return m;
}

// ω along an arc in that basis, from its value at the start.
struct ArcOmega {
  long double c0, c1, p, q;
};

ArcOmega ArcOmegaOf(const Segment& s, const SegmentGeometry& g, long double XG, long double YG,
                    PoleOffset pole, long double omegaStart) {
  const long double r = g.radius, u = (s.Xo - XG) - pole.dx, v = (s.Yo - YG) - pole.dy;
  const long double p = r * u, q = -r * v;
  return {omegaStart - p * g.sinA - q * g.cosA, r * r, p, q};
}

}  // namespace

Warping WarpingOf(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                  const SectionTree& tree, const SectionResults& results,
                  const std::vector<long double>& aboutCentroid, WarpingTerms* terms) {
  const long double XG = results.XG, YG = results.YG;
  const long double ez = results.ez, ey = results.ey;
  // The shear centre is (XG − ez, YG − ey).
  const PoleOffset pole{-ez, -ey};
  std::vector<long double> omega = aboutCentroid;
  if (!model.segments.empty()) {
    // Each node's place, from the segment that reaches it in the walk.
    const Segment& first = model.segments[0];
    for (const int node : tree.order) {
      if (node == tree.root) continue;
      const Segment& s = model.segments[static_cast<std::size_t>(tree.viaSegment[node])];
      const bool atEnd = s.endNode == node;
      const long double dx = static_cast<long double>(atEnd ? s.Xf : s.Xi) - first.Xi;
      const long double dy = static_cast<long double>(atEnd ? s.Yf : s.Yi) - first.Yi;
      omega[node] += ez * dy - ey * dx;
    }
  }

  // The mean first, then the integral of the square of what is left of ω:
  // ∫ω² dA − A·mean² would cancel digits.
  long double area = 0, first = 0;
  std::vector<ArcMoments> moments(model.segments.size());
  std::vector<double> integral;
  if (terms) integral.reserve(model.segments.size());
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    const SegmentGeometry& g = geometry[k];
    const long double t = s.e;
    const long double firstBefore = first;
    if (s.IsArc()) {
      const ArcMoments& m = moments[k] = MomentsOf(g);
      const ArcOmega w = ArcOmegaOf(s, g, XG, YG, pole, omega[s.startNode]);
      area += t * g.radius * m.J0;
      first += t * g.radius * (w.c0 * m.J0 + w.c1 * m.J1 + w.p * m.Js + w.q * m.Jc);
    } else {
      const long double A = t * g.length;
      area += A;
      first += A * (omega[s.startNode] + omega[s.endNode]) / 2;
    }
    if (terms) integral.push_back(static_cast<double>(first - firstBefore));
  }
  const long double mean = resmat::Divide(first, area);
  if (terms) {
    terms->aboutShearCentre = omega;
    terms->mean = static_cast<double>(mean);
    terms->integral = std::move(integral);
    terms->cw.clear();
  }
  for (const int node : tree.order) omega[node] -= mean;

  long double Cw = 0;
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    const SegmentGeometry& g = geometry[k];
    const long double t = s.e;
    const long double before = Cw;
    if (s.IsArc()) {
      const ArcMoments& m = moments[k];
      const ArcOmega w = ArcOmegaOf(s, g, XG, YG, pole, omega[s.startNode]);
      Cw += t * g.radius *
            (w.c0 * w.c0 * m.J0 + w.c1 * w.c1 * m.J2 + w.p * w.p * m.Jss + w.q * w.q * m.Jcc +
             2 * (w.c0 * w.c1 * m.J1 + w.c0 * w.p * m.Js + w.c0 * w.q * m.Jc + w.c1 * w.p * m.J1s +
                  w.c1 * w.q * m.J1c + w.p * w.q * m.Jsc));
    } else {
      const long double ws = omega[s.startNode], we = omega[s.endNode];
      Cw += t * g.length * (ws * ws + ws * we + we * we) / 3;
    }
    if (terms) terms->cw.push_back(static_cast<double>(Cw - before));
  }

  Warping out;
  // A square integrated in pieces may come out below 0 by rounding alone.
  out.Cw = static_cast<double>(std::max(Cw, 0.0L));
  resmat::CheckFinite(out.Cw);
  std::vector<int> nodes(tree.order.begin(), tree.order.end());
  std::sort(nodes.begin(), nodes.end());
  out.omega.reserve(nodes.size());
  for (const int node : nodes) out.omega.push_back({node, static_cast<double>(omega[node])});
  for (const NodeOmega& w : out.omega) resmat::CheckFinite(w.omega);
  return out;
}

double SectorialAt(const SectionModel& model, const SectionResults& results, int k, double f) {
  const Segment& s = model.segments[static_cast<std::size_t>(k - 1)];
  const auto at = [&results](int node) {
    const auto it =
        std::lower_bound(results.omega.begin(), results.omega.end(), node,
                         [](const NodeOmega& n, int wanted) { return n.node < wanted; });
    return it != results.omega.end() && it->node == node ? it->omega : 0.0;
  };
  const double ws = at(s.startNode);
  if (!s.IsArc()) return ws + f * (at(s.endNode) - ws);
  if (f == 1) return at(s.endNode);
  const SegmentGeometry g = GeometryOf(s);
  const long double r = g.radius, u = (s.Xo - results.XG) + results.ez,
                    v = (s.Yo - results.YG) + results.ey;
  const long double phi = f * g.span, theta = g.startAngle + phi;
  return static_cast<double>(ws + r * r * phi + r * u * (std::sin(theta) - g.sinA) -
                             r * v * (std::cos(theta) - g.cosA));
}

PrincipalAxes PrincipalAxesOf(double Iy, double Iz, double Iyz) {
  const long double half = (static_cast<long double>(Iy) + Iz) / 2;
  const long double diff = (static_cast<long double>(Iy) - Iz) / 2;
  const long double radius = std::hypot(diff, static_cast<long double>(Iyz));
  PrincipalAxes out;
  out.I1 = static_cast<double>(half + radius);
  out.I2 = static_cast<double>(half - radius);
  // A strip has no second moment about its own line; rounding may leave a
  // tiny negative one.
  if (out.I2 < 0 && out.I2 >= -1e-12 * std::fabs(out.I1)) out.I2 = 0;
  if (out.I1 - out.I2 <= 1e-9 * (out.I1 + out.I2)) return out;
  // The second moment about the axis at θ from X is
  // (Iy + Iz)/2 + (Iy − Iz)/2·cos 2θ − Iyz·sin 2θ: largest at this θ.
  double alpha = std::atan2(-2.0 * Iyz, Iy - Iz) * 90 / std::numbers::pi;
  if (alpha <= -90) alpha += 180;
  out.alpha = alpha + 0.0;  // never −0
  return out;
}

}  // namespace thinwall
