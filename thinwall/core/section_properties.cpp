#include "thinwall/core/section_properties.h"

#include <cmath>

#include "common/core/faults.h"

namespace thinwall {

using resmat::Divide;
using resmat::SquareRoot;

namespace {

// Integrals over the centre lines, about the input axes.
struct Sums {
  long double S0 = 0, SX = 0, SY = 0, SXX = 0, SYY = 0, SXY = 0, ST = 0;
};

void AddArc(const Segment& s, const SegmentGeometry& g, Sums& sum) {
  const long double e = s.e, r = g.radius, beta = g.span, xo = s.Xo, yo = s.Yo;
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

void AddStraight(const Segment& s, const SegmentGeometry& g, Sums& sum) {
  const long double dx = static_cast<long double>(s.Xf) - s.Xi;
  const long double dy = static_cast<long double>(s.Yf) - s.Yi;
  const long double e = s.e, L = g.length;
  const long double xm = (static_cast<long double>(s.Xi) + s.Xf) / 2;
  const long double ym = (static_cast<long double>(s.Yi) + s.Yf) / 2;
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

}  // namespace

void ComputeProperties(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                       SectionResults& results) {
  Sums sum;
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    s.IsArc() ? AddArc(s, geometry[k], sum) : AddStraight(s, geometry[k], sum);
  }

  const double XG = static_cast<double>(Divide(sum.SX, sum.S0));
  const double YG = static_cast<double>(Divide(sum.SY, sum.S0));
  const double area = static_cast<double>(sum.S0);
  const double It = static_cast<double>(sum.ST);
  const double Iy = static_cast<double>(sum.SYY - sum.S0 * YG * YG);
  const double Iz = static_cast<double>(sum.SXX - sum.S0 * XG * XG);
  double Iyz = static_cast<double>(sum.SXY - sum.S0 * XG * YG);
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
