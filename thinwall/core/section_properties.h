#pragma once
#include <vector>

#include "thinwall/core/section.h"
#include "thinwall/core/section_geometry.h"

namespace thinwall {

// One segment's share of the second moments about the section's centroid
// and of the torsion constant, as the sums take it.
struct SegmentMoments {
  double Iy = 0, Iz = 0, Iyz = 0, It = 0;
};
// The terms behind the properties, kept for the working: each segment's
// share, and the minimum second moment before its root is taken.
struct PropertyTerms {
  std::vector<SegmentMoments> segments;
  double Imin = 0;
};

// Area, centroid, second moments, product of area (0 where it is rounding noise),
// torsion constant and minimum radius of gyration into results (group 1).
// An empty section, or one with no area, raises "Operação de ponto flutuante
// inválida." and writes nothing. geometry: GeometryOf(model).
// With `terms`, the terms behind them too.
void ComputeProperties(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                       SectionResults& results, PropertyTerms* terms = nullptr);

}  // namespace thinwall
