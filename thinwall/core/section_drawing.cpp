#include "thinwall/core/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/core/numbers.h"
#include "thinwall/core/arc.h"

namespace thinwall {

using resmat::Canvas;
using resmat::Point;
namespace colors = resmat::colors;

namespace {

// Room taken by texts of the drawing font ("MS Sans Serif" 8 pt), generous
// enough for the widest digits.
constexpr int kCharWidth = 7;
constexpr int kTextHeight = 13;
constexpr int kMark = 3;      // half-size of node, centroid and shear-centre marks

int TextWidth(const std::string& text) { return kCharWidth * static_cast<int>(text.size()); }

// A node mark with its number at (+5, -15).
Reach NodeReach(double x, double y, int node) {
  return {x, y, kMark, 5 + TextWidth(resmat::IntToStr(node)), 15, kMark};
}
// "C.G." at (-10, -20), and below at least the head of the "z" axis with its letter.
constexpr int kZHead = 10;
constexpr int kZRoom = kZHead + kTextHeight - 5;  // the tip, then the letter's foot
Reach CentroidReach(double x, double y) { return {x, y, 10, 16, 20, kZRoom}; }

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The largest s at which a point v units from the origin, drawn at
// origin + s*v, keeps `reach` pixels of room before `edge` (edge beyond the
// origin in the direction of v). +inf when v does not limit the scale.
double Bound(double v, int roomToEdge, int reach) {
  if (!std::isfinite(v) || v == 0) return kNoLimit;
  const double room = roomToEdge - reach;
  if (room <= 0) return kNoLimit;  // cannot fit at any scale: leave it to the others
  return room / std::fabs(v);
}

}  // namespace

SectionPoint ShearCentreOf(const SectionResults& results) {
  return {results.XG - results.ez, results.YG - results.ey};
}

Reach PenReach(SectionPoint p) { return {p.x, p.y, kPenReach, kPenReach, kPenReach, kPenReach}; }

// "C.C." at (-20, +5).
Reach ShearCentreReach(SectionPoint p) { return {p.x, p.y, 20, 6, kMark, 5 + kTextHeight}; }

double FitScale(const std::vector<Reach>& reaches, Point origin, const PixelBox& box) {
  double s = kNoLimit;
  for (const Reach& r : reaches) {
    if (r.x > 0) s = std::min(s, Bound(r.x, box.right - origin.x, r.right));
    if (r.x < 0) s = std::min(s, Bound(r.x, origin.x - box.left, r.left));
    // Screen y grows downwards: a positive section y is drawn above the origin.
    if (r.y > 0) s = std::min(s, Bound(r.y, origin.y - box.top, r.up));
    if (r.y < 0) s = std::min(s, Bound(r.y, box.bottom - origin.y, r.down));
  }
  return std::isfinite(s) && s > 0 ? s : 5.0;
}

std::vector<SectionPoint> OutlineOf(const Segment& seg) {
  std::vector<SectionPoint> points{{seg.Xi, seg.Yi}};
  if (!seg.IsArc()) {
    points.push_back({seg.Xf, seg.Yf});
    return points;
  }
  const ArcGeometry arc = ArcOf(seg);
  for (int j = 1; j <= kArcChords; ++j) {
    const double t = arc.startAngle + j * arc.span / kArcChords;
    points.push_back({std::cos(t) * arc.radius + seg.Xo, std::sin(t) * arc.radius + seg.Yo});
  }
  return points;
}

int DrawnSegmentCount(const SectionModel& model) {
  return std::clamp(model.segmentCount, 0, static_cast<int>(model.segments.size()));
}

Outlines OutlinesOf(const SectionModel& model) {
  const int n = DrawnSegmentCount(model);
  Outlines outlines;
  outlines.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    outlines.push_back(OutlineOf(model.segments[static_cast<std::size_t>(k)]));
  return outlines;
}

namespace {

double ScaleFor(const SectionModel& model, const Outlines& outlines,
                const SectionResults& results) {
  std::vector<Reach> reaches;
  const std::size_t n = outlines.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Segment& seg = model.segments[k];
    for (const SectionPoint& p : outlines[k]) reaches.push_back(PenReach(p));
    reaches.push_back(NodeReach(seg.Xi, seg.Yi, seg.startNode));
    if (k == n - 1) reaches.push_back(NodeReach(seg.Xf, seg.Yf, seg.endNode));
  }
  reaches.push_back(CentroidReach(results.XG, results.YG));
  reaches.push_back(ShearCentreReach(ShearCentreOf(results)));
  return FitScale(reaches, kSectionOrigin, kSectionBox);
}

}  // namespace

double SectionScale(const SectionModel& model, const SectionResults& results) {
  return ScaleFor(model, OutlinesOf(model), results);
}

Point ToPixel(double x, double y, double s, Point origin) {
  const long double px = static_cast<long double>(s) * x + origin.x;
  const long double py = origin.y - static_cast<long double>(s) * y;
  return {Canvas::Clamp(resmat::Round(px)), Canvas::Clamp(resmat::Round(py))};
}

namespace {

void DrawAxes(Canvas& c, int ox, int oy) {
  c.SetPenColor(colors::Black);
  c.SetPenWidth(1);
  c.MoveTo(ox, oy);
  c.LineTo(ox + 180, oy);
  c.Polyline({{ox + 180, oy + 4}, {ox + 180, oy - 4}, {ox + 188, oy}, {ox + 180, oy + 4}});
  c.MoveTo(ox, oy);
  c.LineTo(ox, 30);
  c.Polyline({{ox + 4, 30}, {ox - 4, 30}, {ox, 22}, {ox + 4, 30}});
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetFontColor(colors::Red);
  c.TextOut(ox + 190, oy + 8, "X");
  c.TextOut(ox - 15, 18, "Y");
}

void DrawNodeMark(Canvas& c, Point p, int node) {
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(colors::Black);
  c.FillRect(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.TextOut(p.x + 5, p.y - 15, resmat::IntToStr(node));
}

void DrawSegments(Canvas& c, const SectionModel& model, const Outlines& outlines, double s,
                  Point o) {
  c.SetPenColor(colors::Yellow);
  c.SetPenWidth(3);
  const std::size_t n = outlines.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Segment& seg = model.segments[k];
    TraceOutline(c, outlines[k], [&](SectionPoint p) { return ToPixel(p.x, p.y, s, o); });
    DrawNodeMark(c, ToPixel(seg.Xi, seg.Yi, s, o), seg.startNode);
    if (k == n - 1) DrawNodeMark(c, ToPixel(seg.Xf, seg.Yf, s, o), seg.endNode);
  }
}

void DrawCentroid(Canvas& c, Point g, int ox) {
  c.SetPenColor(colors::Black);
  c.SetPenWidth(1);
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(colors::Blue);
  c.Ellipse(g.x - kMark, g.y - kMark, g.x + kMark, g.y + kMark);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetFontColor(colors::Blue);
  c.TextOut(g.x - 10, g.y - 20, "C.G.");
  // "y" points left, to 50 px left of the origin.
  const int yEnd = ox - 50;
  c.MoveTo(g.x, g.y);
  c.LineTo(yEnd, g.y);
  c.LineTo(yEnd, g.y - 5);
  c.MoveTo(yEnd, g.y);
  c.LineTo(yEnd, g.y + 5);
  c.LineTo(ox - 60, g.y);
  c.LineTo(yEnd, g.y - 5);
  c.TextOut(ox - 55, g.y - 20, "y");
  // "z" points down 80 px to its tip, shortened where the area ends so that
  // its letter, 5 px above the tip, stays inside; the head always shows.
  const int tip = std::max(g.y + kZHead, std::min(g.y + 80, kSectionBox.bottom - kTextHeight + 5));
  const int z = tip - 30;
  c.MoveTo(g.x, g.y);
  c.LineTo(g.x, z + 20);
  c.LineTo(g.x + 5, z + 20);
  c.MoveTo(g.x, z + 20);
  c.LineTo(g.x - 5, z + 20);
  c.LineTo(g.x, z + 30);
  c.LineTo(g.x + 5, z + 20);
  c.TextOut(g.x + 5, z + 25, "z");
}

}  // namespace

void DrawShearCentreMark(Canvas& c, Point p) {
  c.SetFontColor(colors::Red);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.TextOut(p.x - 20, p.y + 5, "C.C.");
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(colors::Red);
  c.Ellipse(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);
}

void DrawSection(Canvas& canvas, const SectionModel& model, const SectionResults& results) {
  canvas.SetState({});  // the area's own font, a black pen
  const Point o = kSectionOrigin;
  const Outlines outlines = OutlinesOf(model);
  const double s = ScaleFor(model, outlines, results);
  DrawAxes(canvas, o.x, o.y);
  DrawSegments(canvas, model, outlines, s, o);
  DrawCentroid(canvas, ToPixel(results.XG, results.YG, s, o), o.x);
  const SectionPoint cc = ShearCentreOf(results);
  DrawShearCentreMark(canvas, ToPixel(cc.x, cc.y, s, o));
}

}  // namespace thinwall
