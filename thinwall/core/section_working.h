#pragma once
// The working of a section with its own numbers, in a textbook's order: the
// segment table with the centroid, each segment's second moments about it
// (own and parallel-axis terms, the arcs' closed forms), the torsion
// constant, imin and the principal axes; the sectorial walk to the shear
// centre, ω about it with its mean taken out and Cw; Mt; the first moments
// behind each nodal stress; each segment's largest stress. Built from the
// values the calculation kept on its way (SectionTrace), only when a working
// is asked for.
#include <vector>

#include "common/core/working.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_geometry.h"
#include "thinwall/core/section_properties.h"
#include "thinwall/core/section_tree.h"
#include "thinwall/core/sectorial.h"
#include "thinwall/core/shear_flow.h"

namespace thinwall {

// What the calculation found on its way to the results, kept only for the
// working: filled group by group as far as the calculation got.
struct SectionTrace {
  std::vector<SegmentGeometry> geometry;
  PropertyTerms properties;  // group 1
  SectionTree tree;
  std::vector<long double> omegaAboutCentroid;  // by node number
  // Each segment's ∫ω·(x − XG) dA and ∫ω·(y − YG) dA, and the sums the
  // shear centre was found from.
  std::vector<double> Iwx, Iwy;
  double IwxSum = 0, IwySum = 0;
  double delta = 0;  // Iy·Iz − Iyz²
  // The first moments of the pieces at each segment's start and end.
  std::vector<FirstMoments> atStart, atEnd;
  WarpingTerms warping;  // group 4
};

// The inputs (each segment's coordinates and thickness, the loads) and the
// steps of the groups `results` finished.
void AddSectionSteps(resmat::Working& working, const SectionModel& model,
                     const SectionResults& results, const SectionTrace& trace);

}  // namespace thinwall
