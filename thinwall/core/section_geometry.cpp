/*
 * Measures each segment's centre line once: an arc gets its length as radius times span and the
 * sines and cosines of both end angles, while a straight segment gets only its length.
 */
#include "thinwall/core/section_geometry.h"

#include <cmath>

#include "thinwall/core/arc.h"

namespace thinwall {

SegmentGeometry GeometryOf(const Segment& s) {
  SegmentGeometry g;
  if (s.IsArc()) {
    const ArcGeometry arc = ArcOf(s);
    g.radius = arc.radius;
    g.startAngle = arc.startAngle;
    g.span = arc.span;
    g.length = arc.radius * arc.span;
    g.sinA = std::sin(arc.startAngle);
    g.cosA = std::cos(arc.startAngle);
    g.sinB = std::sin(arc.startAngle + arc.span);
    g.cosB = std::cos(arc.startAngle + arc.span);
  } else {
    // Straight segments keep the default arc fields: radius 0, sin 0 and cos 1.
    g.length = std::hypot(s.Xf - s.Xi, s.Yf - s.Yi);
  }
  return g;
}

std::vector<SegmentGeometry> GeometryOf(const SectionModel& model) {
  std::vector<SegmentGeometry> out;
  out.reserve(model.segments.size());
  // Entry k belongs to segments[k], which is how the property sums index it.
  for (const Segment& s : model.segments) out.push_back(GeometryOf(s));
  return out;
}

}  // namespace thinwall
