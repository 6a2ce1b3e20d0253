#include "thinwall/core/section_geometry.h"

#include <cmath>

#include "thinwall/core/arc.h"

namespace thinwall {

std::vector<SegmentGeometry> GeometryOf(const SectionModel& model) {
  std::vector<SegmentGeometry> out(model.segments.size());
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    SegmentGeometry& g = out[k];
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
      g.length = std::hypot(s.Xf - s.Xi, s.Yf - s.Yi);
    }
  }
  return out;
}

}  // namespace thinwall
