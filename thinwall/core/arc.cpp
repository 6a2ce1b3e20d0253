/*
 * Builds an arc's radius, start angle and counterclockwise span from its start, end and centre
 * points.
 */
#include "thinwall/core/arc.h"

#include <cmath>
#include <numbers>

namespace thinwall {

ArcGeometry ArcOf(const Segment& s) {
  const double ux = s.Xi - s.Xo, uy = s.Yi - s.Yo;  // start radius
  const double vx = s.Xf - s.Xo, vy = s.Yf - s.Yo;  // end radius
  ArcGeometry arc;
  arc.radius = std::hypot(ux, uy);
  arc.startAngle = std::atan2(uy, ux);
  // atan2 of cross and dot products gives the signed angle in (-π, π]; a clockwise −π/2 becomes
  // 3π/2.
  double span = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  if (span < 0) span += 2 * std::numbers::pi;
  arc.span = span;
  return arc;
}

}  // namespace thinwall
