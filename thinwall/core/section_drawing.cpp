#include "thinwall/core/section_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "thinwall/core/arc.h"
#include "thinwall/core/palette.h"

namespace thinwall {

using resmat::Canvas;
using resmat::CanvasState;
using resmat::LabelPlacer;
using resmat::Point;
using resmat::Rect;
using resmat::Size;

double AreaRatio(Size area, Size opening) {
  if (opening.width <= 0 || opening.height <= 0) return 1;
  const double r = std::min(static_cast<double>(area.width) / opening.width,
                            static_cast<double>(area.height) / opening.height);
  return std::max(r, 0.0);
}

SectionPoint ShearCentreOf(const SectionResults& results) {
  return {results.XG - results.ez, results.YG - results.ey};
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

Point SectionFrame::ToPixel(double x, double y) const {
  const long double px = atX + static_cast<long double>(scale) * (x - at.x);
  const long double py = atY - static_cast<long double>(scale) * (y - at.y);
  return {Canvas::Clamp(resmat::Round(px)), Canvas::Clamp(resmat::Round(py))};
}

namespace {

constexpr int kMark = 3;  // half-size of node, centroid and shear-centre marks
constexpr int kEdge = 2;  // keeps strokes and labels off the area's border
// The input's origin counts as inside the area this far from its border, so
// that the arrowheads drawn from it fit too.
constexpr int kOriginInset = 6;

// Room kept about the section at the opening size: on the left for the
// centroid's "y" axis, at the bottom for the X axis and its letter, at the top
// for the numbers of the highest nodes. The section's box then starts where
// the input's origin stood.
constexpr double kRoomLeft = 100, kRoomRight = 15, kRoomTop = 17, kRoomBottom = 40;
constexpr double kFallbackScale = 5;  // a section with no extent at all

// Lengths at the opening size, in pixels.
constexpr double kXAxisLength = 180;
constexpr double kYAxisTop = 30;  // the Y axis ends this far below the top
constexpr double kShortestAxis = 24;
constexpr double kCentroidAxisBeyond = 50;  // "y" ends this far left of the section
constexpr double kZAxisLength = 80;
constexpr double kOrientationInset = 14;
constexpr double kOrientationLength = 28;

// The centres first, the node numbers next, the axis letters last.
constexpr int kCentreLabel = 2, kNodeLabel = 1, kAxisLabel = 0;

int Scaled(double pixels, double ratio) {
  return static_cast<int>(resmat::Round(static_cast<long double>(pixels) * ratio));
}

struct Box {
  double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin;
  double ymin = xmin, ymax = -xmin;
  void Add(SectionPoint p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  bool Empty() const { return xmin > xmax; }
};

SectionFrame FitFrame(const Box& content, Size area, double ratio) {
  Box b = content;
  if (b.Empty()) b.Add({0, 0});
  const double left = kRoomLeft * ratio, right = area.width - kRoomRight * ratio;
  const double top = kRoomTop * ratio, bottom = area.height - kRoomBottom * ratio;
  const double roomW = std::max(1.0, right - left), roomH = std::max(1.0, bottom - top);
  const double inf = std::numeric_limits<double>::infinity();
  const double bw = b.xmax - b.xmin, bh = b.ymax - b.ymin;
  const double sw = bw > 0 ? roomW / bw : inf, sh = bh > 0 ? roomH / bh : inf;
  double s = std::min(sw, sh);
  const bool heightLimits = std::isfinite(sh) && sh <= sw;
  if (!std::isfinite(s) || !(s > 0)) s = kFallbackScale;
  SectionFrame f;
  f.scale = s;
  f.at = {b.xmin, b.ymin};
  // The room the limiting side leaves over on the other is shared on both
  // sides of it: the section stands in the middle of the whole area.
  const double slackW = heightLimits ? std::max(0.0, roomW - s * bw) : 0;
  const double slackH = heightLimits ? 0 : std::max(0.0, roomH - s * bh);
  f.atX = left + slackW / 2;
  f.atY = bottom - slackH / 2;
  return f;
}

struct NodeMark {
  Point p;
  int node = 0;
};

// Two arrows from `from`: one right to `xEnd`, one up to `yTop`, heads 8 px long.
struct ArrowPair {
  Point from;
  int xEnd = 0, yTop = 0;
  std::vector<Point> XHead() const {
    return {{xEnd, from.y + 4}, {xEnd, from.y - 4}, {xEnd + 8, from.y}, {xEnd, from.y + 4}};
  }
  std::vector<Point> YHead() const {
    return {{from.x + 4, yTop}, {from.x - 4, yTop}, {from.x, yTop - 8}, {from.x + 4, yTop}};
  }
};

// Everything the still drawing places, in pixels.
struct StillLayout {
  Size area;
  double ratio = 1;
  SectionFrame frame;
  Outlines outlines;
  std::vector<NodeMark> nodes;
  Point g, cc;
  // The input's X and Y axes from its origin when that lies inside the area
  // with room for both, else the same arrows, short, as an orientation mark
  // in the bottom left corner.
  ArrowPair axes;
  int yEnd = 0, zTip = 0;  // the ends of the centroid's "y" and "z" axes
  // The principal axes through the centroid, 1 and 2, each from end to end,
  // when they are not the centroid's own.
  bool principal = false;
  std::array<std::array<Point, 2>, 2> principalAxes{};
};

// The line through `from` in the direction (dx, dy) (pixels), out to `reach`
// pixels each way and cut where it would leave the area.
std::array<Point, 2> LineThrough(Point from, double dx, double dy, double reach, Size area) {
  const double lo = kEdge, hiX = area.width - 1 - kEdge, hiY = area.height - 1 - kEdge;
  std::array<Point, 2> ends{};
  for (int side = 0; side < 2; ++side) {
    const double sx = side == 0 ? dx : -dx, sy = side == 0 ? dy : -dy;
    double t = reach;
    if (sx > 1e-12) t = std::min(t, (hiX - from.x) / sx);
    if (sx < -1e-12) t = std::min(t, (lo - from.x) / sx);
    if (sy > 1e-12) t = std::min(t, (hiY - from.y) / sy);
    if (sy < -1e-12) t = std::min(t, (lo - from.y) / sy);
    t = std::max(t, 0.0);
    ends[static_cast<std::size_t>(side)] = {static_cast<int>(std::floor(from.x + t * sx + 0.5)),
                                            static_cast<int>(std::floor(from.y + t * sy + 0.5))};
  }
  return ends;
}

std::vector<Point> YAxisHead(Point g, int yEnd) {
  return {{yEnd, g.y - 5}, {yEnd, g.y + 5}, {yEnd - 10, g.y}, {yEnd, g.y - 5}};
}
std::vector<Point> ZAxisHead(Point g, int tip) {
  return {{g.x + 5, tip - 10}, {g.x - 5, tip - 10}, {g.x, tip}, {g.x + 5, tip - 10}};
}

StillLayout LayOut(const SectionModel& model, const SectionResults& results, Size area) {
  StillLayout l;
  l.area = area;
  l.ratio = AreaRatio(area, kStillArea);
  l.outlines = OutlinesOf(model);
  const SectionPoint centroid{results.XG, results.YG}, shearCentre = ShearCentreOf(results);

  Box content;
  for (std::size_t k = 0; k < l.outlines.size(); ++k) {
    for (const SectionPoint& p : l.outlines[k]) content.Add(p);
    const Segment& seg = model.segments[k];
    content.Add({seg.Xf, seg.Yf});
  }
  content.Add(centroid);
  content.Add(shearCentre);
  l.frame = FitFrame(content, area, l.ratio);
  const SectionFrame& f = l.frame;

  // Every node once, at each place its number stands for.
  for (std::size_t k = 0; k < l.outlines.size(); ++k) {
    const Segment& seg = model.segments[k];
    for (const NodeMark n : {NodeMark{f.ToPixel(seg.Xi, seg.Yi), seg.startNode},
                             NodeMark{f.ToPixel(seg.Xf, seg.Yf), seg.endNode}}) {
      const bool known = std::any_of(l.nodes.begin(), l.nodes.end(), [&](const NodeMark& m) {
        return m.node == n.node && m.p == n.p;
      });
      if (!known) l.nodes.push_back(n);
    }
  }
  l.g = f.ToPixel(centroid);
  l.cc = f.ToPixel(shearCentre);

  const int w = area.width, h = area.height;
  const double ox = f.atX - f.scale * f.at.x, oy = f.atY + f.scale * f.at.y;
  bool originInView = false;
  if (std::isfinite(ox) && std::isfinite(oy) && ox >= kOriginInset && ox <= w - kOriginInset &&
      oy >= kOriginInset && oy <= h - kOriginInset) {
    const Point o = f.ToPixel(0, 0);
    const ArrowPair axes{o, std::min(o.x + Scaled(kXAxisLength, l.ratio), w - kEdge - 9),
                         std::max(Scaled(kYAxisTop, l.ratio), kEdge + 9)};
    const int shortest = std::max(12, Scaled(kShortestAxis, l.ratio));
    if (axes.xEnd - o.x >= shortest && o.y - axes.yTop >= shortest) {
      l.axes = axes;
      originInView = true;
    }
  }
  if (!originInView) {
    const int inset = std::max(kOriginInset, Scaled(kOrientationInset, l.ratio));
    const int length = std::max(8, Scaled(kOrientationLength, l.ratio));
    const Point m{inset, h - inset};
    l.axes = {m, m.x + length, m.y - length};
  }

  // The centroid's "y" points left past the section, "z" down; both keep
  // their heads inside the area.
  const int sectionLeft = static_cast<int>(resmat::Round(f.atX));
  l.yEnd = std::max(sectionLeft - Scaled(kCentroidAxisBeyond, l.ratio), kEdge + 11);
  l.zTip = std::max(l.g.y + 10, std::min(l.g.y + Scaled(kZAxisLength, l.ratio), h - 11));

  const bool insideArea =
      l.g.x >= kEdge && l.g.x < w - kEdge && l.g.y >= kEdge && l.g.y < h - kEdge;
  if (results.groupsDone >= kGroupWarping && results.alpha != 0 && insideArea) {
    // As far as the section reaches from the centroid, and a little beyond.
    double reach = 0;
    for (const std::vector<SectionPoint>& outline : l.outlines)
      for (const SectionPoint& p : outline) {
        const Point q = f.ToPixel(p);
        reach = std::max(reach, std::hypot(q.x - l.g.x, q.y - l.g.y));
      }
    reach += Scaled(20, l.ratio);
    const double a = results.alpha * std::numbers::pi / 180;
    l.principal = true;
    // Section y points up, pixels down.
    l.principalAxes[0] = LineThrough(l.g, std::cos(a), -std::sin(a), reach, area);
    l.principalAxes[1] = LineThrough(l.g, -std::sin(a), -std::cos(a), reach, area);
  }
  return l;
}

CanvasState LabelFont(resmat::Color colour) {
  CanvasState font;
  font.brushStyle = resmat::BrushStyle::Clear;
  font.fontColor = colour;
  return font;
}

// The labels where the drawing would write them, each naming its point; the
// marks and arrowheads they must keep off.
LabelPlacer PlaceLabels(const Canvas& measure, const StillLayout& l) {
  LabelPlacer placer(measure, Rect{kEdge, kEdge, l.area.width - kEdge, l.area.height - kEdge});
  for (const NodeMark& n : l.nodes) placer.AddObstacle(resmat::Around(n.p, kMark));
  placer.AddObstacle(resmat::Around(l.g, kMark));
  placer.AddObstacle(resmat::Around(l.cc, kMark));
  placer.AddObstacle(BoundsOf(l.axes.XHead()));
  placer.AddObstacle(BoundsOf(l.axes.YHead()));
  placer.AddObstacle(BoundsOf(YAxisHead(l.g, l.yEnd)));
  placer.AddObstacle(BoundsOf(ZAxisHead(l.g, l.zTip)));

  placer.Add("C.G.", {l.g.x - 10, l.g.y - 20}, l.g, kCentreLabel, LabelFont(palette::kCentroid));
  placer.Add(resmat::Translate("C.C."), {l.cc.x - 20, l.cc.y + 5}, l.cc, kCentreLabel,
             LabelFont(palette::kShearCentreText));
  for (const NodeMark& n : l.nodes)
    placer.Add(resmat::IntToStr(n.node), {n.p.x + 5, n.p.y - 15}, n.p, kNodeLabel,
               LabelFont(palette::kNodeNumber));
  const ArrowPair& a = l.axes;
  placer.Add("X", {a.xEnd + 10, a.from.y + 8}, {a.xEnd + 8, a.from.y}, kAxisLabel,
             LabelFont(palette::kAxisLetters));
  placer.Add("Y", {a.from.x - 15, a.yTop - 12}, {a.from.x, a.yTop - 8}, kAxisLabel,
             LabelFont(palette::kAxisLetters));
  placer.Add("y", {l.yEnd - 5, l.g.y - 20}, {l.yEnd - 10, l.g.y}, kAxisLabel,
             LabelFont(palette::kCentroid));
  placer.Add("z", {l.g.x + 5, l.zTip - 5}, {l.g.x, l.zTip}, kAxisLabel,
             LabelFont(palette::kCentroid));
  // Named in words: a bare "1" or "2" beside a line reads as a node's number.
  if (l.principal)
    for (std::size_t i = 0; i < 2; ++i) {
      const Point end = l.principalAxes[i][0];
      placer.Add(resmat::Translate(i == 0 ? "eixo 1" : "eixo 2"), {end.x + 3, end.y - 14}, end,
                 kAxisLabel, LabelFont(palette::kPrincipalAxes));
    }
  return placer;
}

void DrawArrows(Canvas& c, const ArrowPair& a) {
  c.SetPenColor(palette::kAxes);
  c.SetPenWidth(1);
  c.MoveTo(a.from.x, a.from.y);
  c.LineTo(a.xEnd, a.from.y);
  c.Polyline(a.XHead());
  c.MoveTo(a.from.x, a.from.y);
  c.LineTo(a.from.x, a.yTop);
  c.Polyline(a.YHead());
}

void DrawWalls(Canvas& c, const StillLayout& l) {
  c.SetPenColor(palette::kWall);
  c.SetPenWidth(3);
  for (const std::vector<SectionPoint>& outline : l.outlines)
    TraceOutline(c, outline, [&](SectionPoint p) { return l.frame.ToPixel(p); });
}

void DrawNodeMarks(Canvas& c, const StillLayout& l) {
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(palette::kNodeMark);
  for (const NodeMark& n : l.nodes)
    c.FillRect(n.p.x - kMark, n.p.y - kMark, n.p.x + kMark, n.p.y + kMark);
}

void DrawDot(Canvas& c, Point p, resmat::Color fill) {
  c.SetPenColor(palette::kMarkOutline);
  c.SetPenWidth(1);
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(fill);
  c.Ellipse(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);
}

void DrawCentroid(Canvas& c, const StillLayout& l) {
  const Point g = l.g;
  DrawDot(c, g, palette::kCentroid);
  c.SetPenColor(palette::kAxes);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.MoveTo(g.x, g.y);
  c.LineTo(l.yEnd, g.y);
  c.Polyline(YAxisHead(g, l.yEnd));
  c.MoveTo(g.x, g.y);
  c.LineTo(g.x, l.zTip - 10);
  c.Polyline(ZAxisHead(g, l.zTip));
}

}  // namespace

SectionFrame StillFrame(const SectionModel& model, const SectionResults& results, Size area) {
  return LayOut(model, results, area).frame;
}

std::vector<resmat::PlacedLabel> SectionLabels(const Canvas& measure, const SectionModel& model,
                                               const SectionResults& results, Size area) {
  return PlaceLabels(measure, LayOut(model, results, area)).Place();
}

void DrawSectionStatement(Canvas& canvas, const SectionModel& model,
                          const std::vector<std::string>& legend,
                          const std::function<std::string(double)>& number, Size area) {
  canvas.SetState({});
  StillLayout l;
  l.area = area;
  l.ratio = AreaRatio(area, kStillArea);
  l.outlines = OutlinesOf(model);
  Box content;
  for (const auto& outline : l.outlines)
    for (const SectionPoint& p : outline) content.Add(p);
  // Room on the left and below for the dimension lines, above for the legend.
  const int lineHeight = canvas.TextSize("Mg").height + 2;
  const double top = lineHeight * (static_cast<double>(legend.size()) + 0.5);
  const double left = 56, right = area.width - 16.0, bottom = area.height - 40.0;
  if (content.Empty()) content.Add({0, 0});
  const double bw = content.xmax - content.xmin, bh = content.ymax - content.ymin;
  const double roomW = std::max(1.0, right - left), roomH = std::max(1.0, bottom - top);
  double scale = std::min(bw > 0 ? roomW / bw : 1e300, bh > 0 ? roomH / bh : 1e300);
  if (!(scale > 0) || scale >= 1e300) scale = kFallbackScale;
  SectionFrame& f = l.frame;
  f.scale = scale;
  f.at = {content.xmin, content.ymin};
  f.atX = left + std::max(0.0, roomW - scale * bw) / 2;
  f.atY = bottom - std::max(0.0, roomH - scale * bh) / 2;
  for (std::size_t k = 0; k < l.outlines.size(); ++k) {
    const Segment& seg = model.segments[k];
    l.nodes.push_back({f.ToPixel(seg.Xi, seg.Yi), seg.startNode});
    l.nodes.push_back({f.ToPixel(seg.Xf, seg.Yf), seg.endNode});
  }
  DrawWalls(canvas, l);
  DrawNodeMarks(canvas, l);

  // A dimension line: the line, a tick at each end, the number beside it.
  canvas.SetPenColor(palette::kAxes);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  const Point low = f.ToPixel(content.xmin, content.ymin);
  const Point high = f.ToPixel(content.xmax, content.ymax);
  if (bw > 0) {
    const long long y = low.y + 22;
    canvas.MoveTo(low.x, y);
    canvas.LineTo(high.x, y);
    for (const long long x : {low.x, high.x}) {
      canvas.MoveTo(x, y - 5);
      canvas.LineTo(x, y + 6);
    }
    const std::string text = number(bw);
    const Size size = canvas.TextSize(text);
    canvas.TextOut((low.x + high.x - size.width) / 2, y + 2, text);
  }
  if (bh > 0) {
    const long long x = low.x - 22;
    canvas.MoveTo(x, low.y);
    canvas.LineTo(x, high.y);
    for (const long long y : {low.y, high.y}) {
      canvas.MoveTo(x - 5, y);
      canvas.LineTo(x + 6, y);
    }
    const std::string text = number(bh);
    const Size size = canvas.TextSize(text);
    canvas.TextOut(std::max<long long>(kEdge, x - 4 - size.width),
                   (low.y + high.y - size.height) / 2, text);
  }
  canvas.SetFontColor(resmat::Color{0, 0, 0});
  for (std::size_t i = 0; i < legend.size(); ++i)
    canvas.TextOut(6, 4 + static_cast<long long>(i) * lineHeight, legend[i]);
}

void DrawSection(Canvas& canvas, const SectionModel& model, const SectionResults& results,
                 Size area) {
  canvas.SetState({});  // the area's own font, a black pen
  const StillLayout l = LayOut(model, results, area);
  DrawArrows(canvas, l.axes);
  DrawWalls(canvas, l);
  DrawNodeMarks(canvas, l);
  if (l.principal) {
    canvas.SetPenColor(palette::kPrincipalAxes);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(resmat::PenStyle::Dash);
    for (const std::array<Point, 2>& axis : l.principalAxes) {
      canvas.MoveTo(axis[0].x, axis[0].y);
      canvas.LineTo(axis[1].x, axis[1].y);
    }
    canvas.SetPenStyle(resmat::PenStyle::Solid);
  }
  DrawCentroid(canvas, l);
  DrawDot(canvas, l.cc, palette::kShearCentre);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  PlaceLabels(canvas, l).Draw(canvas);
}

}  // namespace thinwall
