#pragma once
#include <vector>

#include "thinwall/core/section.h"
#include "thinwall/core/section_geometry.h"

namespace thinwall {

// Area, centroid, second moments, product of area (0 where it is rounding noise),
// torsion constant and minimum radius of gyration into results (group 1).
// An empty section, or one with no area, raises "Operação de ponto flutuante
// inválida." and writes nothing. geometry: GeometryOf(model).
void ComputeProperties(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                       SectionResults& results);

}  // namespace thinwall
