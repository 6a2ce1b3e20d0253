#pragma once
// The still drawing of a calculated section: the centre lines, every node
// marked and numbered, the centroid with its axes, the shear centre and the
// X, Y axes of the input, fitted to whatever area it is given.
#include <cstddef>
#include <functional>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/label_placement.h"
#include "thinwall/core/section.h"

namespace thinwall {

// The drawing area of the main window at its opening size, in its own pixels.
inline constexpr int kAreaWidth = 621;
inline constexpr int kAreaHeight = 360;
// The results panel covers the area from this column on while it is shown.
inline constexpr int kLeftPartWidth = 313;
// What each figure may use at the opening size: the still drawing the part
// the results panel leaves free, the animation the whole area.
inline constexpr resmat::Size kStillArea{kLeftPartWidth, kAreaHeight};
inline constexpr resmat::Size kAnimationArea{kAreaWidth, kAreaHeight};
inline constexpr int kArcChords = 10;

// What the drawing area shows: the section, the shear flow of the loads or
// the sectorial coordinate ω.
enum class SectionView { Section, ShearFlow, Sectorial };

// How much larger than at its opening size a figure is drawn in `area`: the
// smaller of the width and height ratios, so that it keeps its proportions.
double AreaRatio(resmat::Size area, resmat::Size opening);

struct SectionPoint {
  double x = 0, y = 0;
};

// The shear centre in section units, (XG - ez, YG - ey): where both figures
// mark it and the animation turns the section.
SectionPoint ShearCentreOf(const SectionResults& results);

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

// Section units to pixels: the section point `at` lands on the (unrounded)
// pixel (atX, atY), `scale` pixels a unit, the section's y pointing up.
// Offsets are taken from a point of the section, so a section far from its
// origin keeps its digits.
struct SectionFrame {
  double scale = 5;
  SectionPoint at;
  double atX = 0, atY = 0;
  // Rounding halves to even; far points are clamped to what a painter takes.
  resmat::Point ToPixel(double x, double y) const;
  resmat::Point ToPixel(SectionPoint p) const { return ToPixel(p.x, p.y); }
};

// The still drawing's frame: the box of the centre lines, the centroid and the
// shear centre at one scale for x and y, as large as the area allows with room
// left for the axes and labels, centred in the direction that does not limit
// it: the figure uses the whole area, whatever its shape.
SectionFrame StillFrame(const SectionModel& model, const SectionResults& results,
                        resmat::Size area = kStillArea);

// Every label of the still drawing where it is written: node numbers,
// "C.G.", "C.C." and the axis letters, measured on `measure`.
std::vector<resmat::PlacedLabel> SectionLabels(const resmat::Canvas& measure,
                                               const SectionModel& model,
                                               const SectionResults& results,
                                               resmat::Size area = kStillArea);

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

// The section as a statement shows it, giving nothing away: its walls and
// nodes, the centre lines' overall width and height as dimension lines with
// their numbers (`number` writes them), and `legend` (lines such as "h = 200
// mm") in the upper left corner. Inside (0, 0)-(area).
void DrawSectionStatement(resmat::Canvas& canvas, const SectionModel& model,
                          const std::vector<std::string>& legend,
                          const std::function<std::string(double)>& number, resmat::Size area);

// Draws inside (0, 0)-(area.width, area.height).
void DrawSection(resmat::Canvas& canvas, const SectionModel& model, const SectionResults& results,
                 resmat::Size area = kStillArea);

}  // namespace thinwall
