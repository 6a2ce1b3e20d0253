#include "thinwall/core/section_properties.h"

#include <algorithm>
#include <cmath>

#include "common/core/faults.h"

namespace thinwall {

using resmat::Divide;
using resmat::SquareRoot;

namespace {

// Integrals over the centre lines about a point of the section: far from the
// drawing's origin, sums about the origin would cancel most of their digits.
struct Sums {
  long double S0 = 0, SX = 0, SY = 0, SXX = 0, SYY = 0, SXY = 0, ST = 0;
};

// The point the sums are taken about. A double's offset from it is exact in
// long double as long as the two are of like magnitude.
struct Pole {
  long double x = 0, y = 0;
};

void AddArc(const Segment& s, const SegmentGeometry& g, Pole p, Sums& sum) {
  const long double e = s.e, r = g.radius, beta = g.span, xo = s.Xo - p.x, yo = s.Yo - p.y;
  const long double sa = g.sinA, ca = g.cosA, sb = g.sinB, cb = g.cosB;
  const long double dSin = sb - sa, dCos = cb - ca;
  const long double dSin2 = 2 * (sb * cb - sa * ca);                    // sin 2b − sin 2a
  const long double dCos2 = (cb * cb - sb * sb) - (ca * ca - sa * sa);  // cos 2b − cos 2a
  sum.S0 += e * r * beta;
  sum.SX += e * r * r * dSin + e * r * xo * beta;
  sum.SY += e * r * yo * beta - e * r * r * dCos;
  sum.SXX += 2 * e * r * r * xo * dSin + e * r * beta * (xo * xo + r * r / 2) +
             (e * r * r * r / 4) * dSin2;
  sum.SYY += e * r * beta * (yo * yo + r * r / 2) - 2 * e * r * r * yo * dCos +
             (e * r * r * r / 4) * -dSin2;
  sum.SXY += e * r * xo * yo * beta - e * r * r * xo * dCos + e * r * r * yo * dSin -
             (e * r * r * r / 4) * dCos2;
  sum.ST += e * e * e * r * beta / 3;
}

void AddStraight(const Segment& s, const SegmentGeometry& g, Pole p, Sums& sum) {
  const long double xi = s.Xi - p.x, yi = s.Yi - p.y, xf = s.Xf - p.x, yf = s.Yf - p.y;
  const long double dx = xf - xi, dy = yf - yi;
  const long double e = s.e, L = g.length;
  const long double xm = (xi + xf) / 2, ym = (yi + yf) / 2;
  const long double A = e * L;
  sum.S0 += A;
  sum.SX += A * xm;
  sum.SY += A * ym;
  sum.SXX += A * dx * dx / 12 + A * xm * xm;
  sum.SYY += A * dy * dy / 12 + A * ym * ym;
  // The segment's own product of area, t·L·Δx·Δy/12: largest at 45°.
  sum.SXY += A * dx * dy / 12 + A * xm * ym;
  sum.ST += e * e * e * L / 3;
}

Sums SumsAbout(const SectionModel& model, const std::vector<SegmentGeometry>& geometry, Pole p) {
  Sums sum;
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    s.IsArc() ? AddArc(s, geometry[k], p, sum) : AddStraight(s, geometry[k], p, sum);
  }
  return sum;
}

// The middle of the box around the segments' end points.
Pole BoxCentre(const SectionModel& model) {
  if (model.segments.empty()) return {};
  double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
  for (const Segment& s : model.segments) {
    xMin = std::min({xMin, s.Xi, s.Xf});
    xMax = std::max({xMax, s.Xi, s.Xf});
    yMin = std::min({yMin, s.Yi, s.Yf});
    yMax = std::max({yMax, s.Yi, s.Yf});
  }
  return {(static_cast<long double>(xMin) + xMax) / 2, (static_cast<long double>(yMin) + yMax) / 2};
}

}  // namespace

void ComputeProperties(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                       SectionResults& results, PropertyTerms* terms) {
  // The centroid about the box's centre, then the moments about the centroid
  // itself, so that no sum has to cancel a large parallel-axis term.
  const Pole box = BoxCentre(model);
  const Sums first = SumsAbout(model, geometry, box);
  const Pole centroid{box.x + Divide(first.SX, first.S0), box.y + Divide(first.SY, first.S0)};
  const Sums sum = SumsAbout(model, geometry, centroid);
  // What is left of the first moments about the centroid is rounding; it
  // still gets its parallel-axis share.
  const long double dx = sum.SX / sum.S0, dy = sum.SY / sum.S0;

  const double XG = static_cast<double>(centroid.x + dx);
  const double YG = static_cast<double>(centroid.y + dy);
  const double area = static_cast<double>(sum.S0);
  const double It = static_cast<double>(sum.ST);
  const double Iy = static_cast<double>(sum.SYY - sum.S0 * dy * dy);
  const double Iz = static_cast<double>(sum.SXX - sum.S0 * dx * dx);
  double Iyz = static_cast<double>(sum.SXY - sum.S0 * dx * dy);
  // Coordinates near the end of the double range square beyond it.
  for (const double value : {area, Iy, Iz, Iyz, It}) resmat::CheckFinite(value);

  const long double half = (static_cast<long double>(Iy) + Iz) / 2;
  const long double diff = (static_cast<long double>(Iy) - Iz) / 2;
  long double Imin = half - SquareRoot(diff * diff + static_cast<long double>(Iyz) * Iyz);
  // A strip has no bending stiffness about its own line; rounding alone may
  // leave a tiny negative value there.
  if (Imin < 0 && Imin >= -1e-12L * std::fabs(static_cast<long double>(Iy) + Iz)) Imin = 0;
  const double imin = static_cast<double>(SquareRoot(Divide(Imin, sum.S0)));

  // Only rounding noise is a zero product: beside one large moment a small
  // product is still real (an angle with a short leg), and zeroing it would
  // move the shear centre with the unit of length. A symmetric section then
  // shows and uses exactly 0.
  if (terms) {
    // Each segment's share about the same centroid the sums were taken about.
    terms->segments.clear();
    terms->segments.reserve(model.segments.size());
    for (std::size_t k = 0; k < model.segments.size(); ++k) {
      Sums one;
      const Segment& s = model.segments[k];
      s.IsArc() ? AddArc(s, geometry[k], centroid, one)
                : AddStraight(s, geometry[k], centroid, one);
      terms->segments.push_back({static_cast<double>(one.SYY), static_cast<double>(one.SXX),
                                 static_cast<double>(one.SXY), static_cast<double>(one.ST)});
    }
    terms->Imin = static_cast<double>(Imin);
  }
  results.IyzUnzeroed = Iyz;
  if (std::fabs(Iyz) <= 1e-10 * (Iy + Iz)) Iyz = 0;

  results.area = area;
  results.XG = XG;
  results.YG = YG;
  results.Iy = Iy;
  results.Iz = Iz;
  results.Iyz = Iyz;
  results.It = It;
  results.imin = imin;
  results.groupsDone = kGroupProperties;
}

}  // namespace thinwall
