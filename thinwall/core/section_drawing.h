#pragma once
// The still drawing of a calculated section: axes, the centre lines, the
// numbered nodes, the centroid with its axes and the shear centre.
#include <cstddef>
#include <vector>

#include "common/core/canvas.h"
#include "thinwall/core/section.h"

namespace thinwall {

// The drawing area, in its own pixels.
inline constexpr int kAreaWidth = 621;
inline constexpr int kAreaHeight = 360;
// The results panel covers the area from this column on while it is shown.
inline constexpr int kLeftPartWidth = 313;
inline constexpr resmat::Point kSectionOrigin{100, 320};
inline constexpr int kArcChords = 10;

// A rectangle of pixels, edges included.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// What the figures may use: the left part for the still drawing, the whole
// area for the animation; a small margin keeps rounding inside.
inline constexpr PixelBox kSectionBox{2, 2, kLeftPartWidth - 3, kAreaHeight - 3};
inline constexpr PixelBox kAnimationBox{2, 2, kAreaWidth - 3, kAreaHeight - 3};

// A point in section units and how far, in pixels, what is drawn about it
// reaches beyond it (marks, labels, the pen's width).
struct Reach {
  double x = 0, y = 0;
  int left = 0, right = 0, up = 0, down = 0;
};

// The largest scale (pixels per unit, > 0) at which every reach lies inside
// the box when the section's origin is drawn at `origin`. Reaches that cannot
// fit even at the origin do not limit it; with nothing away from the origin
// the scale is 5.
double FitScale(const std::vector<Reach>& reaches, resmat::Point origin, const PixelBox& box);

struct SectionPoint {
  double x = 0, y = 0;
};

// The shear centre in section units, (XG - ez, YG - ey): where both figures
// mark it and the animation turns the section.
SectionPoint ShearCentreOf(const SectionResults& results);

// Room the width-3 pen takes about a point it draws through.
inline constexpr int kPenReach = 2;  // half the width, rounded up
Reach PenReach(SectionPoint p);
// The shear-centre mark with "C.C." below-left of it.
Reach ShearCentreReach(SectionPoint p);

// The points a segment is drawn through: its start, then its end, or for an
// arc the ends of its ten chords (the same start angle and span as the
// calculation).
std::vector<SectionPoint> OutlineOf(const Segment& segment);

// The segments 1..segmentCount that the model holds.
int DrawnSegmentCount(const SectionModel& model);

// The outlines of those segments, in order: a figure takes them once, fits
// its scale to them and draws them.
using Outlines = std::vector<std::vector<SectionPoint>>;
Outlines OutlinesOf(const SectionModel& model);

// The scale of the still drawing: section, node numbers, centroid and shear
// centre inside the left part of the area about kSectionOrigin.
double SectionScale(const SectionModel& model, const SectionResults& results);

// Pixel of a section point at scale s about an origin: the product first, then
// rounding halves to even.
resmat::Point ToPixel(double x, double y, double s, resmat::Point origin);

// A segment's outline as one stroke of the current pen: a move to its first
// point, then a line to each of the others, every point through `toPixel`.
template <typename ToPixelFn>
void TraceOutline(resmat::Canvas& canvas, const std::vector<SectionPoint>& outline,
                  ToPixelFn&& toPixel) {
  const resmat::Point start = toPixel(outline[0]);
  canvas.MoveTo(start.x, start.y);
  for (std::size_t j = 1; j < outline.size(); ++j) {
    const resmat::Point p = toPixel(outline[j]);
    canvas.LineTo(p.x, p.y);
  }
}

// The red shear-centre mark at pixel p, labelled "C.C.".
void DrawShearCentreMark(resmat::Canvas& canvas, resmat::Point p);

void DrawSection(resmat::Canvas& canvas, const SectionModel& model, const SectionResults& results);

}  // namespace thinwall
