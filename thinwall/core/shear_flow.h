#pragma once
// The shear flow of a transverse load in an open thin-walled section, from
// the first moments of the part cut off at each point.
#include <array>
#include <vector>

#include "thinwall/core/section.h"
#include "thinwall/core/section_geometry.h"
#include "thinwall/core/section_tree.h"

namespace thinwall {

// First moments about the centroid: Qx = ∫(x − XG) dA, Qy = ∫(y − YG) dA.
struct FirstMoments {
  double Qx = 0, Qy = 0;
};

// A point of a segment's centre line and the unit tangent there, pointing
// from the segment's start towards its end.
struct CentreLinePoint {
  double x = 0, y = 0, tx = 0, ty = 0;
};

// Length of the centre line of a segment (an arc: radius times span).
double CentreLineLength(const Segment& segment);
// The point at fraction f (0 start, 1 end) of the centre line's length.
CentreLinePoint PointOn(const Segment& segment, double f);

// Built from a validated section and its properties (XG, YG, Iy, Iz, Iyz).
class ShearFlowField {
 public:
  ShearFlowField(const SectionModel& model, const SectionResults& properties);
  // The same with the centre lines measured and the tree walked already.
  ShearFlowField(const SectionModel& model, const SectionResults& properties,
                 std::vector<SegmentGeometry> geometry, const SectionTree& tree);

  // The piece that still holds the segment's start (end) node when segment k
  // (1-based) is taken away; zero at a free edge.
  FirstMoments AtStart(int k) const { return atStart_[k - 1]; }
  FirstMoments AtEnd(int k) const { return atEnd_[k - 1]; }

  // First moments of everything on the start side of the point at fraction f
  // of segment k: the start piece plus the segment's own part up to f.
  FirstMoments Before(int k, double f) const;

  // Shear flow (force per length) at fraction f of segment k for a horizontal
  // load Vy and a vertical load Vx through the shear centre; positive from the
  // segment's start towards its end.
  double Flow(int k, double f, double Vy, double Vx) const;

  // The flow of largest magnitude along segment k, signed, and the fraction
  // of the centre line where it is first reached, for Vy alone, Vx alone and
  // both together: the flow is quadratic along a straight segment and a sum
  // of θ, sin θ and cos θ along an arc, so only the ends and the points where
  // it is stationary count.
  struct Peak {
    double flow = 0, f = 0;
  };
  std::array<Peak, 3> PeaksOf(int k, double Vy, double Vx) const;

 private:
  FirstMoments PartMoments(int k, double f0, double f1) const;
  // An arc's part between angles whose sines and cosines are known.
  FirstMoments ArcPart(int k, double dPhi, double s0, double c0, double s1, double c1) const;
  // The first moments before fraction f of arc k, where the angle's sine and
  // cosine are known.
  FirstMoments ArcBefore(int k, double f, double sn, double cs) const;
  double FlowOf(FirstMoments q, double Vy, double Vx) const;
  // A coordinate's offset from the true centroid: the difference with XG is
  // exact for a point of a section far from the origin, the rest is small.
  double FromXG(double x) const { return (x - XG_) - restX_; }
  double FromYG(double y) const { return (y - YG_) - restY_; }

  SectionModel model_;
  std::vector<SegmentGeometry> geometry_;
  double XG_, YG_, Iy_, Iz_, Iyz_, delta_;
  double restX_ = 0, restY_ = 0;  // the true centroid less (XG, YG)
  std::vector<FirstMoments> atStart_, atEnd_;
};

}  // namespace thinwall
