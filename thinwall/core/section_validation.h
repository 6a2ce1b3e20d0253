#pragma once
#include <vector>

#include "thinwall/core/section.h"
#include "thinwall/core/section_geometry.h"

namespace thinwall {

// The calculation handles one open section: at least one segment, each of
// positive thickness and non-zero length, arcs whose end lies on their circle,
// one node number for one point (within 0.1 % of the section's size), all
// segments in one piece and no closed loop.
// Anything else raises an InputFault with a Portuguese message naming the
// segment or node. geometry: GeometryOf(model).
void ValidateSection(const SectionModel& model, const std::vector<SegmentGeometry>& geometry);

}  // namespace thinwall
