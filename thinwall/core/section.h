#pragma once
// The section as read from the segment table, its loads, and what the
// calculation finds. The drawing and the animation read these too.
#include <array>
#include <string>
#include <vector>

namespace thinwall {

inline constexpr int kMaxSegments = 50;
inline constexpr int kMaxNode = 51;

// One row of the segment table, as texts, in column order.
struct SegmentRow {
  std::array<std::string, 12> cells;  // Trecho, início, fim, Xi, Yi, Xf, Yf, pos., Xo, Yo, tipo, e
};

struct Segment {
  int startNode = 0, endNode = 0;
  double Xi = 0, Yi = 0, Xf = 0, Yf = 0, Xo = 0, Yo = 0, e = 0;
  std::string pos;
  bool arc = false;  // "tipo" c (an arc about Xo, Yo) or r (straight)
  bool IsArc() const { return arc; }
};

struct SectionModel {
  int segmentCount = 0;
  std::vector<Segment> segments;  // segments[k - 1] is segment k
};

struct LoadCase {
  double Vy = 0, coordY = 0, Vx = 0, coordX = 0;
};

// Radius, start angle and counterclockwise span (radians) of an arc.
struct ArcGeometry {
  double radius = 0, startAngle = 0, span = 0;
};

// One row of the stress table: a segment's own values at one of its ends,
// as magnitudes. Rows come in table order: 2k - 1 is the start of segment k,
// 2k its end (the last segment's end has no row).
struct StressRow {
  int node = 0;
  double tauVy = 0, tauVz = 0, tauTorsion = 0;
};

// The sectorial coordinate at one node, about the shear centre, normalised
// so that its integral over the section vanishes.
struct NodeOmega {
  int node = 0;
  double omega = 0;
};

// The largest |τ| of the shear flow along one segment, from the horizontal
// load Vy alone, from the vertical load (Vz) alone and from both together,
// each with the distance from the segment's start node along its centre line
// where it is first reached.
struct SegmentMaximum {
  double tauVy = 0, posVy = 0, tauVz = 0, posVz = 0, tau = 0, pos = 0;
};

// What one calculation finds, group by group. A calculation that stops on a
// fault leaves the groups finished before it (groupsDone) and nothing after.
struct SectionResults {
  // 1: area .. imin; 2: shear centre and Mt; 3: the stress rows; 4: principal
  // axes, warping constant, ω at the nodes and the segments' maxima.
  int groupsDone = 0;
  double area = 0, XG = 0, YG = 0, Iy = 0, Iz = 0, Iyz = 0, It = 0, imin = 0;
  // The product of area before rounding noise is set to 0.
  double IyzUnzeroed = 0;
  double Mt = 0, ez = 0, ey = 0;
  // The shear centre itself: (XG - ez, YG - ey).
  double xS = 0, yS = 0;
  // The loads the stresses were found for.
  LoadCase loads;
  std::vector<StressRow> rows;
  // I1 >= I2 about the centroid; alpha in degrees, counterclockwise from X,
  // in (-90, 90], of the axis about which the second moment is I1.
  double I1 = 0, I2 = 0, alpha = 0;
  double Cw = 0;                       // ∫ω² dA
  std::vector<NodeOmega> omega;        // ascending node number
  std::vector<SegmentMaximum> maxima;  // segment k at maxima[k - 1]
};

inline constexpr int kGroupProperties = 1;
inline constexpr int kGroupShearCentre = 2;
inline constexpr int kGroupStresses = 3;
inline constexpr int kGroupWarping = 4;

}  // namespace thinwall
