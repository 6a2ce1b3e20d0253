#pragma once
// The sectorial coordinate ω of an open section: walked along its tree about
// a pole, it gives the shear centre (about the centroid) and the warping
// constant (about the shear centre).
#include <vector>

#include "thinwall/core/section.h"
#include "thinwall/core/section_geometry.h"
#include "thinwall/core/section_tree.h"

namespace thinwall {

// A pole given by its offset from the centroid (XG, YG): offsets keep their
// digits where the section lies far from the origin.
struct PoleOffset {
  long double dx = 0, dy = 0;
};

// dω = (x − xP)·dy − (y − yP)·dx from the segment's start to its end.
long double SectorialIncrement(const Segment& segment, const SegmentGeometry& geometry,
                               long double XG, long double YG, PoleOffset pole);

// ω at every node number (0 at the tree's root, 0 at numbers not in use),
// walked from the root about the pole.
std::vector<long double> SectorialWalk(const SectionModel& model,
                                       const std::vector<SegmentGeometry>& geometry,
                                       const SectionTree& tree, long double XG, long double YG,
                                       PoleOffset pole);

// The sectorial coordinate about the shear centre, normalised so that
// ∫ω dA = 0, at every node of the section, and Cw = ∫ω² dA, both exact on
// straight segments and arcs. `results` holds the centroid and the shear
// centre (ez, ey); `aboutCentroid` is the walk about the centroid
// (SectorialWalk with no offset), which the one about the shear centre
// differs from by ez·(y − y₀) − ey·(x − x₀), (x₀, y₀) the root.
struct Warping {
  std::vector<NodeOmega> omega;  // ascending node number
  double Cw = 0;
};
// The terms behind the warping, kept for the working: ω about the shear
// centre at every node number before its mean is taken out, the mean, and
// each segment's ∫ω dA (of that ω) and share of Cw.
struct WarpingTerms {
  std::vector<long double> aboutShearCentre;
  double mean = 0;
  std::vector<double> integral, cw;
};
Warping WarpingOf(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                  const SectionTree& tree, const SectionResults& results,
                  const std::vector<long double>& aboutCentroid, WarpingTerms* terms = nullptr);

// ω at fraction f of segment k's centre line (1-based), from the normalised
// values at the nodes in results.omega: linear along a straight segment, its
// closed form along an arc.
double SectorialAt(const SectionModel& model, const SectionResults& results, int k, double f);

// I1 >= I2 and the angle (degrees, in (−90, 90]) of I1's axis from X, from
// the second moments about the horizontal (Iy) and vertical (Iz) centroidal
// axes and the product of area; 0 where I1 and I2 agree to 1e-9.
struct PrincipalAxes {
  double I1 = 0, I2 = 0, alpha = 0;
};
PrincipalAxes PrincipalAxesOf(double Iy, double Iz, double Iyz);

}  // namespace thinwall
