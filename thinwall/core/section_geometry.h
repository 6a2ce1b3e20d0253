#pragma once
// Each segment's centre line measured once per calculation: every pass of the
// calculation reads these instead of taking angles and lengths again.
#include <vector>

#include "thinwall/core/section.h"

namespace thinwall {

struct SegmentGeometry {
  double length = 0;  // of the centre line
  // Arcs only (ArcOf): radius, start angle a, span, and sin/cos of a and of
  // the end angle b = a + span.
  double radius = 0, startAngle = 0, span = 0;
  double sinA = 0, cosA = 1, sinB = 0, cosB = 1;
};

SegmentGeometry GeometryOf(const Segment& segment);
std::vector<SegmentGeometry> GeometryOf(const SectionModel& model);

}  // namespace thinwall
