#pragma once
// The diagrams students draw over a section: the shear stress of the loads
// and the sectorial coordinate ω along every wall, each drawn perpendicular to
// the centre line at a scale that fits the area, filled, with its values.
#include <vector>

#include "common/core/canvas.h"
#include "common/core/label_placement.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {

// τ of both loads together along every wall, drawn on the left of each
// segment's direction where the flow runs from its start to its end and on
// the right where it runs back; arrows on the centre lines show where it
// runs; values at the segments' ends and at their maxima. Needs a
// calculation that reached ω and the maxima; otherwise only the walls show.
void DrawShearFlow(resmat::Canvas& canvas, const SectionModel& model, const SectionResults& results,
                   resmat::Size area = kStillArea);

// ω about the shear centre along every wall, positive on the left of each
// segment's direction, the two signs shaded differently; values at the nodes.
void DrawSectorial(resmat::Canvas& canvas, const SectionModel& model, const SectionResults& results,
                   resmat::Size area = kStillArea);

// The section, the shear flow or ω, as chosen.
void DrawView(resmat::Canvas& canvas, SectionView view, const SectionModel& model,
              const SectionResults& results, resmat::Size area = kStillArea);

// The labels a diagram writes, where it writes them (those that found no
// free place are left out), measured on `measure`.
std::vector<resmat::PlacedLabel> DiagramLabels(const resmat::Canvas& measure, SectionView view,
                                               const SectionModel& model,
                                               const SectionResults& results,
                                               resmat::Size area = kStillArea);

}  // namespace thinwall
