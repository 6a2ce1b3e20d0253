#pragma once
#include "thinwall/core/section.h"

namespace thinwall {

// An arc runs counterclockwise from its start point about its centre to the
// direction of its end point: radius from the start point, start angle in any
// quadrant, span in [0, 2π) (0 only when both radii point the same way).
// The calculation and the drawing both take the arc from here.
ArcGeometry ArcOf(const Segment& segment);

}  // namespace thinwall
