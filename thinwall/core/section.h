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
  std::string pos, tipo;
  bool IsArc() const { return tipo == "c"; }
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

// What one calculation finds, group by group. A calculation that stops on a
// fault leaves the groups finished before it (groupsDone) and nothing after.
struct SectionResults {
  // 1: area .. imin; 2: shear centre and Mt; 3: the stress rows.
  int groupsDone = 0;
  double area = 0, XG = 0, YG = 0, Iy = 0, Iz = 0, Iyz = 0, It = 0, imin = 0;
  double Mt = 0, ez = 0, ey = 0;
  // The shear centre itself: (XG - ez, YG - ey).
  double xS = 0, yS = 0;
  std::vector<StressRow> rows;
};

inline constexpr int kGroupProperties = 1;
inline constexpr int kGroupShearCentre = 2;
inline constexpr int kGroupStresses = 3;

}  // namespace thinwall
