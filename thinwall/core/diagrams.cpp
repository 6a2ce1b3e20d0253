/*
 * Draws the two value diagrams of a thin-walled section, τ along the walls under the loads or ω at
 * the nodes about the shear centre, and gives their labels. LayOut samples every drawn segment's
 * centre line, evaluates the view's value at each sample, fits the walls with room for the largest
 * ordinate and its text, and gathers node marks, flow arrows and the shear centre into a Layout.
 * PlaceLabels turns that Layout into prioritised labels among obstacles, and Readable keeps only
 * those placed by their points and clear of all kept before. Draw fills the ordinates, then
 * strokes walls, marks, arrows and labels; DiagramLabels runs the same layout and label steps
 * without drawing.
 */
#include "thinwall/core/diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "thinwall/core/palette.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/sectorial.h"
#include "thinwall/core/shear_flow.h"

namespace thinwall {

using resmat::Canvas;
using resmat::CanvasState;
using resmat::LabelPlacer;
using resmat::PlacedLabel;
using resmat::Point;
using resmat::Rect;
using resmat::Size;

namespace {

constexpr int kEdge = 2;        // keeps strokes and labels off the area's border
constexpr int kMark = 2;        // half-size of a node's mark
constexpr int kArrow = 6;       // length of an arrowhead
constexpr int kLabelRoom = 16;  // beyond the largest value, for its text
// Intervals a segment is drawn in: τ is quadratic along a straight wall, τ
// and ω mix θ, sin θ and cos θ along an arc.
constexpr int kStraightIntervals = 16, kArcIntervals = 40;
// The title first, then the maxima, then the values at the ends.
constexpr int kTitleLabel = 3, kMaximumLabel = 2, kValueLabel = 1;

// A point of a centre line with the unit normal to the left of the
// segment's direction and the diagram's value there.
struct Sample {
  double x = 0, y = 0, nx = 0, ny = 0, value = 0;
};

// Unrounded pixel coordinates, so arrowheads and tips round only once, at the end.
struct PixelD {
  double x = 0, y = 0;
};

// Rounds each coordinate through long double and clamps it to the canvas's coordinate range.
Point Rounded(PixelD p) {
  return {Canvas::Clamp(resmat::Round(static_cast<long double>(p.x))),
          Canvas::Clamp(resmat::Round(static_cast<long double>(p.y)))};
}

// Built once by LayOut and only read afterwards, by label placement and by drawing.
struct Layout {
  Size area;
  SectionView view = SectionView::ShearFlow;
  bool hasValues = false;
  // Pixels per section unit, and the pixel (atX, atY) where the section point `at`, the fitted
  // box's lower-left corner, lands.
  double scale = 1, atX = 0, atY = 0;
  SectionPoint at;
  double depth = 0;    // pixels of the largest value
  double largest = 0;  // of |value|
  // One sample list per drawn segment in segment order, so index k-1 belongs to segment k.
  std::vector<std::vector<Sample>> walls;
  // The shear view: the sample of each wall at its maximum.
  std::vector<std::size_t> maximumAt;
  std::vector<std::pair<Point, int>> nodes;  // pixel, node number
  // The shear view's arrows: where on the centre line, which way (pixels).
  struct Arrow {
    PixelD at, dir;
  };
  std::vector<Arrow> arrows;
  Point shearCentre;

  // Canvas y grows downward, so the section's y is subtracted: with at = (0, 0), atX = 40, atY =
  // 300 and scale 10, point (2, 5) lands at (60, 250).
  PixelD Px(double x, double y) const {
    return {static_cast<double>(atX + static_cast<long double>(scale) * (x - at.x)),
            static_cast<double>(atY - static_cast<long double>(scale) * (y - at.y))};
  }
  PixelD Centre(const Sample& s) const { return Px(s.x, s.y); }
  // The end of the value's ordinate, perpendicular to the centre line.
  PixelD Tip(const Sample& s) const {
    const PixelD c = Centre(s);
    // The largest |value| gets `depth` pixels and the rest in proportion; when every value is zero
    // the tips stay on the centre line instead of dividing by zero.
    const double d = largest > 0 ? s.value / largest * depth : 0;
    return {c.x + s.nx * d, c.y - s.ny * d};
  }
};

Sample SampleOf(const Segment& seg, double f, double value) {
  const CentreLinePoint p = PointOn(seg, f);
  // The normal is the tangent turned a quarter turn counterclockwise: tangent (1, 0) gives normal
  // (0, 1).
  return {p.x, p.y, -p.ty, p.tx, value};
}

CanvasState LabelFont(resmat::Color colour, bool bold = false) {
  CanvasState font;
  font.brushStyle = resmat::BrushStyle::Clear;
  font.fontColor = colour;
  font.fontBold = bold;
  return font;
}

// Values are drawn only once results reach the warping group and hold one maximum per drawn
// segment; otherwise just the walls and the title appear.
bool Calculated(const SectionResults& r, const SectionModel& model) {
  return r.groupsDone >= kGroupWarping &&
         r.maxima.size() == static_cast<std::size_t>(DrawnSegmentCount(model));
}

Layout LayOut(SectionView view, const SectionModel& model, const SectionResults& r, Size area) {
  Layout l;
  l.area = area;
  l.view = view;
  l.hasValues = Calculated(r, model);
  const int n = DrawnSegmentCount(model);
  std::optional<ShearFlowField> field;
  // The flow field is built once for all segments, and only for the shear view with values.
  if (l.hasValues && view == SectionView::ShearFlow) field.emplace(model, r);
  for (int k = 1; k <= n; ++k) {
    const Segment& seg = model.segments[static_cast<std::size_t>(k - 1)];
    // Sixteen intervals give the seventeen fractions 0, 1/16, …, 1.
    const int intervals = seg.IsArc() ? kArcIntervals : kStraightIntervals;
    std::vector<double> fs;
    for (int i = 0; i <= intervals; ++i) fs.push_back(static_cast<double>(i) / intervals);
    const double length = CentreLineLength(seg);
    // The maximum's position is a length along the wall; as a fraction it is inserted unless it
    // falls on an end, then sorted so samples stay in order along the wall.
    if (l.hasValues && view == SectionView::ShearFlow && length > 0) {
      // The diagram passes through the segment's maximum.
      const double f = r.maxima[static_cast<std::size_t>(k - 1)].pos / length;
      if (f > 0 && f < 1) fs.push_back(f);
      std::sort(fs.begin(), fs.end());
    }
    std::vector<Sample> wall;
    if (l.hasValues && view == SectionView::ShearFlow) {
      const double f = length > 0 ? r.maxima[static_cast<std::size_t>(k - 1)].pos / length : 0;
      // The index of the fraction nearest the maximum: the inserted one when it lies inside,
      // otherwise the nearer end, so a maximum at position 0 gives index 0.
      l.maximumAt.push_back(static_cast<std::size_t>(std::min_element(fs.begin(), fs.end(),
                                                                      [f](double a, double b) {
                                                                        return std::fabs(a - f) <
                                                                               std::fabs(b - f);
                                                                      }) -
                                                     fs.begin()));
    }
    for (const double f : fs) {
      double value = 0;
      // Shear view: the flow at f under Vy and Vx divided by the segment's e; sectorial view: ω at
      // f; without values every sample is 0.
      if (field)
        value = field->Flow(k, f, r.loads.Vy, r.loads.Vx) / seg.e;
      else if (l.hasValues)
        value = SectorialAt(model, r, k, f);
      // A non-finite value becomes 0 so one bad sample cannot spoil `largest` and with it every
      // ordinate's length.
      if (!std::isfinite(value)) value = 0;
      wall.push_back(SampleOf(seg, f, value));
      l.largest = std::max(l.largest, std::fabs(value));
    }
    l.walls.push_back(std::move(wall));
  }

  // The walls fitted to the area with room for the largest value and its
  // text on every side.
  double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
  const auto add = [&](double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    xmin = std::min(xmin, x), xmax = std::max(xmax, x);
    ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  };
  for (const auto& wall : l.walls)
    for (const Sample& s : wall) add(s.x, s.y);
  const bool showCentre = l.hasValues && view == SectionView::Sectorial;
  // The sectorial view also puts the shear centre in the box, so its mark lands inside the area.
  if (showCentre) add(r.XG - r.ez, r.YG - r.ey);
  // With no finite point the box is the origin alone, so both extents are zero.
  if (xmin > xmax) add(0, 0);
  const int smaller = std::min(area.width, area.height);
  // About 9% of the smaller side, kept between 8 and 60 px: a 400×300 area gives 27 px and a
  // margin of 2 + 27 + 16 = 45.
  l.depth = std::clamp(0.09 * smaller, 8.0, 60.0);
  const double margin = kEdge + l.depth + kLabelRoom;
  const double roomW = std::max(1.0, area.width - 2 * margin);
  const double roomH = std::max(1.0, area.height - 2 * margin);
  const double bw = xmax - xmin, bh = ymax - ymin;
  const double inf = std::numeric_limits<double>::infinity();
  // One scale for both axes keeps the section's shape; a zero extent drops out as infinity, and a
  // section with no extent at all falls back to 1.
  double s = std::min(bw > 0 ? roomW / bw : inf, bh > 0 ? roomH / bh : inf);
  if (!std::isfinite(s) || !(s > 0)) s = 1;
  l.scale = s;
  l.at = {xmin, ymin};
  // Centres the scaled box in the room left inside the margins; atY is measured up from the bottom
  // because canvas y grows downward.
  l.atX = margin + (roomW - s * bw) / 2;
  l.atY = area.height - margin - (roomH - s * bh) / 2;

  for (int k = 1; k <= n; ++k) {
    const Segment& seg = model.segments[static_cast<std::size_t>(k - 1)];
    for (const std::pair<Point, int>& mark :
         {std::pair{Rounded(l.Px(seg.Xi, seg.Yi)), seg.startNode},
          std::pair{Rounded(l.Px(seg.Xf, seg.Yf)), seg.endNode}}) {
      // A node shared by two segments lands on the same pixel with the same number and is marked
      // once.
      if (std::find(l.nodes.begin(), l.nodes.end(), mark) == l.nodes.end()) l.nodes.push_back(mark);
    }
  }
  if (showCentre) l.shearCentre = Rounded(l.Px(r.XG - r.ez, r.YG - r.ey));

  if (l.hasValues && view == SectionView::ShearFlow) {
    for (int k = 1; k <= n; ++k) {
      const Segment& seg = model.segments[static_cast<std::size_t>(k - 1)];
      const SegmentMaximum& m = r.maxima[static_cast<std::size_t>(k - 1)];
      const double length = CentreLineLength(seg);
      // No arrow where the maximum is negligible beside the largest value, is NaN, or the wall has
      // no length.
      if (!(m.tau > 1e-9 * l.largest) || !(length > 0)) continue;
      const double f = std::clamp(m.pos / length, 0.0, 1.0);
      const CentreLinePoint p = PointOn(seg, f);
      const double flow = field->Flow(k, f, r.loads.Vy, r.loads.Vx);
      // The flow's sign at the maximum sets which way along the tangent the arrow points; the y
      // part is negated for the canvas.
      const double sign = flow < 0 ? -1 : 1;
      // Along the centre line, kept off the nodes' marks.
      const double fa =
          std::clamp(f, std::min(0.5, 8 / (s * length)), std::max(0.5, 1 - 8 / (s * length)));
      const CentreLinePoint q = fa == f ? p : PointOn(seg, fa);
      l.arrows.push_back({l.Px(q.x, q.y), {sign * q.tx, -sign * q.ty}});
    }
  }
  return l;
}

// A triangle centred on `at`: the tip half an arrow ahead along the unit `dir`, the base half an
// arrow behind with corners 3 px either side.
std::vector<Point> ArrowHead(const Layout::Arrow& a) {
  const PixelD tip{a.at.x + a.dir.x * kArrow / 2, a.at.y + a.dir.y * kArrow / 2};
  const PixelD base{a.at.x - a.dir.x * kArrow / 2, a.at.y - a.dir.y * kArrow / 2};
  const double w = kArrow / 2.0;
  return {Rounded(tip), Rounded({base.x - a.dir.y * w, base.y + a.dir.x * w}),
          Rounded({base.x + a.dir.y * w, base.y - a.dir.x * w})};
}

// A value the tables show as zero is not written beside the diagram either.
bool PrintsAsZero(double value, double scale) {
  // Compares formatted texts, so a value such as 1e-12 that formats like zero is not written.
  return resmat::FormatResult(value, scale) == resmat::FormatResult(0, 0);
}

// The labels with their fonts, in the order they are added.
struct Labels {
  // Fonts and priorities run parallel to the labels in the order they are added; the obstacles are
  // kept again for Readable.
  LabelPlacer placer;
  std::vector<CanvasState> fonts;
  std::vector<int> priorities;
  std::vector<Rect> obstacles;
};

Labels PlaceLabels(const Canvas& measure, const Layout& l, const SectionModel& model,
                   const SectionResults& r) {
  Labels out{LabelPlacer(measure, Rect{kEdge, kEdge, l.area.width - kEdge, l.area.height - kEdge}),
             {},
             {},
             {}};
  // A value reads by the point it belongs to, or not at all.
  out.placer.KeepNearAnchors();
  const auto obstacle = [&out](const Rect& box) {
    out.placer.AddObstacle(box);
    out.obstacles.push_back(box);
  };
  // Node marks, arrowheads and the shear-centre mark are obstacles both for placement and for the
  // readability pass.
  for (const auto& [p, node] : l.nodes) obstacle(resmat::Around(p, kMark));
  for (const Layout::Arrow& a : l.arrows) obstacle(BoundsOf(ArrowHead(a)));
  if (l.hasValues && l.view == SectionView::Sectorial) obstacle(resmat::Around(l.shearCentre, 3));
  std::vector<std::pair<std::string, Point>> written;
  const auto add = [&out, &written](const std::string& text, Point at, Point anchor, int priority,
                                    const CanvasState& font) {
    // The same value at the same place once: where a chain of walls joins,
    // both ends carry the flow that runs through.
    for (const auto& [t, p] : written)
      if (t == text && std::abs(p.x - anchor.x) <= 3 && std::abs(p.y - anchor.y) <= 3) return;
    written.push_back({text, anchor});
    out.placer.Add(text, at, anchor, priority, font);
    out.fonts.push_back(font);
    out.priorities.push_back(priority);
  };

  const bool shear = l.view == SectionView::ShearFlow;
  const CanvasState titleFont = LabelFont(shear ? palette::kShearText : palette::kOmegaTitle, true);
  const std::string title =
      resmat::Translate(shear ? "τ das cargas Vy e Vz" : "ω em relação ao C.C.");
  // The title is anchored at its own position with the highest priority; without values it is the
  // only label.
  add(title, {kEdge + 4, kEdge + 2}, {kEdge + 4, kEdge + 2}, kTitleLabel, titleFont);
  if (!l.hasValues) return out;

  const auto tipOf = [&l](const Sample& s) { return Rounded(l.Tip(s)); };
  const ShownScales scales = ScalesOf(r);
  if (shear) {
    const int n = static_cast<int>(l.walls.size());
    for (int k = 1; k <= n; ++k) {
      const std::vector<Sample>& wall = l.walls[static_cast<std::size_t>(k - 1)];
      const Segment& seg = model.segments[static_cast<std::size_t>(k - 1)];
      const SegmentMaximum& m = r.maxima[static_cast<std::size_t>(k - 1)];
      const double length = CentreLineLength(seg);
      const double fMax = length > 0 ? m.pos / length : 0;
      // A maximum is written only strictly inside the wall; at an end the end's own label carries
      // it.
      const bool inside = fMax > 1e-6 && fMax < 1 - 1e-6;
      if (inside && !PrintsAsZero(m.tau, scales.stress)) {
        const Point tip = tipOf(wall[l.maximumAt[static_cast<std::size_t>(k - 1)]]);
        add(resmat::FormatResult(m.tau, scales.stress), {tip.x + 4, tip.y - 14}, tip, kMaximumLabel,
            LabelFont(palette::kShearMaximum, true));
      }
      for (const Sample* end : {&wall.front(), &wall.back()}) {
        if (PrintsAsZero(end->value, scales.stress)) continue;
        const Point tip = tipOf(*end);
        // End values are written as magnitudes.
        add(resmat::FormatResult(std::fabs(end->value), scales.stress), {tip.x + 4, tip.y - 14},
            tip, kValueLabel, LabelFont(palette::kShearText));
      }
    }
  } else {
    add(resmat::Translate("C.C."), {l.shearCentre.x + 5, l.shearCentre.y + 3}, l.shearCentre,
        kMaximumLabel, LabelFont(palette::kShearCentreText));
    // ω is written only at nodes the layout marked, coloured by its sign.
    for (const NodeOmega& w : r.omega) {
      const auto it = std::find_if(l.nodes.begin(), l.nodes.end(),
                                   [&w](const auto& m) { return m.second == w.node; });
      if (it == l.nodes.end()) continue;
      const Point p = it->first;
      const resmat::Color colour =
          w.omega < 0 ? palette::kOmegaNegativeLine : palette::kOmegaPositiveText;
      add(resmat::FormatResult(w.omega, scales.omega), {p.x + 4, p.y - 15}, p, kValueLabel,
          LabelFont(colour));
    }
  }
  return out;
}

// Placed, then those that found no free place left out: a value written over
// another reads as neither. Taken in the order the placer placed them.
std::vector<std::size_t> Readable(const std::vector<PlacedLabel>& placed,
                                  const std::vector<int>& priorities,
                                  const std::vector<Rect>& obstacles) {
  std::vector<std::size_t> order(placed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Highest priority first; the stable sort keeps equal priorities in the order the placer placed
  // them.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return priorities[a] > priorities[b]; });
  std::vector<std::size_t> kept;
  std::vector<Rect> taken = obstacles;
  for (const std::size_t i : order) {
    const Rect& box = placed[i].box;
    // Far from its point, a value would need a line back to it, which in a
    // diagram full of lines reads as one more.
    if (placed[i].leader && priorities[i] != kTitleLabel) continue;
    // A box is checked against the obstacles and every label kept so far.
    if (std::any_of(taken.begin(), taken.end(),
                    [&box](const Rect& t) { return resmat::Overlaps(box, t); }))
      continue;
    taken.push_back(box);
    kept.push_back(i);
  }
  // Back to placement order, so the indices pick placed labels and their fonts alike.
  std::sort(kept.begin(), kept.end());
  return kept;
}

struct Written {
  std::vector<PlacedLabel> labels;
  std::vector<CanvasState> fonts;
};

Written WrittenLabels(const Canvas& measure, const Layout& l, const SectionModel& model,
                      const SectionResults& r) {
  const Labels labels = PlaceLabels(measure, l, model, r);
  const std::vector<PlacedLabel> placed = labels.placer.Place();
  Written out;
  // Each kept index refers to both the placed label and its font.
  for (const std::size_t i : Readable(placed, labels.priorities, labels.obstacles)) {
    out.labels.push_back(placed[i]);
    out.fonts.push_back(labels.fonts[i]);
  }
  return out;
}

void Draw(Canvas& c, const Layout& l, const SectionModel& model, const SectionResults& r) {
  c.SetState({});
  const bool shear = l.view == SectionView::ShearFlow;
  // The ordinates, filled, in runs of one sign.
  for (const std::vector<Sample>& wall : l.walls) {
    std::vector<Sample> run;
    const auto flush = [&] {
      const bool any =
          std::any_of(run.begin(), run.end(), [](const Sample& x) { return x.value != 0; });
      // A run needs two samples and a nonzero value to make a polygon; its colour in the sectorial
      // view follows the sign of its sum.
      if (run.size() >= 2 && any) {
        double sum = 0;
        for (const Sample& s : run) sum += s.value;
        const bool negative = sum < 0;
        std::vector<Point> polygon;
        // Centre-line points forward, then tips backward, close the filled ordinate.
        for (const Sample& s : run) polygon.push_back(Rounded(l.Centre(s)));
        for (auto it = run.rbegin(); it != run.rend(); ++it) polygon.push_back(Rounded(l.Tip(*it)));
        c.SetPenWidth(1);
        c.SetBrushStyle(resmat::BrushStyle::Solid);
        if (shear) {
          c.SetPenColor(palette::kShearOutline);
          c.SetBrushColor(palette::kShearFill);
        } else {
          c.SetPenColor(negative ? palette::kOmegaNegativeLine : palette::kOmegaPositiveLine);
          c.SetBrushColor(negative ? palette::kOmegaNegativeFill : palette::kOmegaPositiveFill);
        }
        c.Polygon(polygon);
      }
      run.clear();
    };
    for (std::size_t i = 0; i < wall.size(); ++i) {
      if (i > 0) {
        const Sample& a = wall[i - 1];
        const Sample& b = wall[i];
        if ((a.value < 0 && b.value > 0) || (a.value > 0 && b.value < 0)) {
          // Where the value changes sign the run ends, on the centre line.
          const double t = a.value / (a.value - b.value);
          Sample zero{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.nx + t * (b.nx - a.nx),
                      a.ny + t * (b.ny - a.ny), 0};
          run.push_back(zero);
          flush();
          run.push_back(zero);
        }
      }
      run.push_back(wall[i]);
      // An interior zero sample closes the run and starts the next from the same point; end
      // samples need not, as the run begins or is flushed there anyway.
      if (wall[i].value == 0 && i > 0 && i + 1 < wall.size()) {
        // A zero on a sample ends the run there too.
        flush();
        run.push_back(wall[i]);
      }
    }
    flush();
  }

  // The walls over their diagrams, each node marked.
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetPenColor(palette::kDiagramWall);
  c.SetPenWidth(2);
  // Walls are stroked after the fills so they lie on top of them.
  for (const std::vector<Sample>& wall : l.walls) {
    std::vector<Point> line;
    for (const Sample& s : wall) line.push_back(Rounded(l.Centre(s)));
    c.Polyline(line);
  }
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(palette::kNodeMark);
  for (const auto& [p, node] : l.nodes)
    c.FillRect(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);

  c.SetPenWidth(1);
  c.SetPenColor(palette::kArrow);
  c.SetBrushColor(palette::kArrow);
  for (const Layout::Arrow& a : l.arrows) c.Polygon(ArrowHead(a));
  if (l.hasValues && l.view == SectionView::Sectorial) {
    c.SetPenColor(palette::kMarkOutline);
    c.SetBrushColor(palette::kShearCentre);
    const Point s = l.shearCentre;
    c.Ellipse(s.x - 3, s.y - 3, s.x + 3, s.y + 3);
  }

  const Written written = WrittenLabels(c, l, model, r);
  for (std::size_t i = 0; i < written.labels.size(); ++i) {
    const PlacedLabel& p = written.labels[i];
    CanvasState font = written.fonts[i];
    // After Readable only a title can carry a leader; the line runs from the anchor to the nearest
    // pixel inside the label's box.
    if (p.leader) {
      font.penColor = font.fontColor;
      font.penWidth = 1;
      font.penStyle = resmat::PenStyle::Solid;
      c.SetState(font);
      c.MoveTo(p.anchor.x, p.anchor.y);
      c.LineTo(std::clamp(p.anchor.x, p.box.left, p.box.right - 1),
               std::clamp(p.anchor.y, p.box.top, p.box.bottom - 1));
    }
    c.SetState(font);
    c.TextOut(p.box.left, p.box.top, p.text);
  }
}

}  // namespace

void DrawShearFlow(Canvas& canvas, const SectionModel& model, const SectionResults& results,
                   Size area) {
  Draw(canvas, LayOut(SectionView::ShearFlow, model, results, area), model, results);
}

void DrawSectorial(Canvas& canvas, const SectionModel& model, const SectionResults& results,
                   Size area) {
  Draw(canvas, LayOut(SectionView::Sectorial, model, results, area), model, results);
}

void DrawView(Canvas& canvas, SectionView view, const SectionModel& model,
              const SectionResults& results, Size area) {
  // The plain section view is drawn by DrawSection; the two value views go through the layout
  // here.
  switch (view) {
    case SectionView::Section:
      DrawSection(canvas, model, results, area);
      return;
    case SectionView::ShearFlow:
      DrawShearFlow(canvas, model, results, area);
      return;
    case SectionView::Sectorial:
      DrawSectorial(canvas, model, results, area);
      return;
  }
}

std::vector<PlacedLabel> DiagramLabels(const Canvas& measure, SectionView view,
                                       const SectionModel& model, const SectionResults& results,
                                       Size area) {
  // The same labels Draw writes for this view, placed with `measure` for text sizes but without
  // drawing.
  if (view == SectionView::Section) return SectionLabels(measure, model, results, area);
  return WrittenLabels(measure, LayOut(view, model, results, area), model, results).labels;
}

}  // namespace thinwall
