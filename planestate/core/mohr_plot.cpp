#include "planestate/core/mohr_plot.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"

namespace planestate {
namespace {

using L = long double;
using resmat::Canvas;
using resmat::Round;
namespace colors = resmat::colors;

constexpr int kOriginY = 200;

// The stress rosette's figure stands 100 pixels to the left of the others.
int OriginXFor(Calculator calculator) { return calculator == Calculator::Rosette ? 140 : 240; }

// The stress points stand inside the axes at one pixel per unit; anchors of
// arrows keep their arrows' reach (up to 90 pixels with labels) inside the
// drawing. A scaled figure keeps every point inside the anchors' frame.
constexpr int kAxesLeft = 50, kAxesRight = 470, kAxesTop = 50, kAxesBottom = 350;
constexpr int kReach = 90;
constexpr int kFrameLeft = kReach, kFrameRight = kPlotWidth - kReach, kFrameTop = kReach,
              kFrameBottom = kPlotClearHeight - kReach;

bool Inside(long long x, long long y, int left, int right, int top, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool FitsAtOnePixelPerUnit(const MohrNumbers& n, int ox) {
  const long long r = Round((static_cast<L>(n.sigma1) - n.sigma2) / 2);
  if (std::fabs((static_cast<L>(n.sigma1) - n.sigma2) / 2) < 30) return false;
  const long long c = Round((static_cast<L>(n.sigma1) + n.sigma2) / 2) + ox;
  const long long xP = ox + Round(n.sigmaPlane), yP = kOriginY - Round(n.tauPlane);
  const long long xQ = ox + Round(n.sigmaRef), yQ = kOriginY + Round(n.tauRef);
  const auto inAxes = [](long long x, long long y) {
    return Inside(x, y, kAxesLeft, kAxesRight, kAxesTop, kAxesBottom);
  };
  const auto inFrame = [](long long x, long long y) {
    return Inside(x, y, kFrameLeft, kFrameRight, kFrameTop, kFrameBottom);
  };
  const long long r1 = std::abs(r);
  if (!inAxes(c - r1, kOriginY - r1) || !inAxes(c + r1, kOriginY + r1)) return false;
  if (!inAxes(ox + Round(n.sigma1), kOriginY) || !inAxes(ox + Round(n.sigma2), kOriginY))
    return false;
  if (!inAxes(xP, yP) || !inAxes(xQ, yQ)) return false;
  // Arrow anchors: the midpoint of P and the pole, and of the pole and each
  // principal point.
  if (!inFrame((xP + xQ) / 2, (yP + yQ) / 2)) return false;
  for (double s : {n.sigma1, n.sigma2})
    if (!inFrame((ox + Round(s) + xQ) / 2, (kOriginY + yQ) / 2)) return false;
  return true;
}

// The figure's numbers, each point drawn at its number as computed (its
// label is made from the same number); one that is not finite stops the
// figure there.
MohrNumbers NumbersOf(const PlaneStateData& data) {
  for (const double v :
       {data.sigma1, data.sigma2, data.sigmaRef, data.tauRef, data.sigmaPlane, data.tauPlane})
    if (!std::isfinite(v)) resmat::ThrowInvalidOperation();
  return {data.sigma1, data.sigma2, data.sigmaRef, data.tauRef, data.sigmaPlane, data.tauPlane};
}

// A number for the scale only: one that is not finite takes no part (the
// figure stops at it anyway).
double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

resmat::Point Pt(long long x, long long y) { return {Canvas::Clamp(x), Canvas::Clamp(y)}; }

// Round(K·sin G) and Round(K·cos G), K in pixels of the layout.
struct Trig {
  double g;
  double zoom = 1;
  long long S(int k) const { return Round(zoom * k * std::sin(static_cast<L>(g))); }
  long long C(int k) const { return Round(zoom * k * std::cos(static_cast<L>(g))); }
};

constexpr L kQuarterTurn = 1.57079632679489661923132169163975144L;

// The angle of a line from the pole, measured from the canvas's downward
// vertical towards +x, from its run (dx, dy) on the canvas (in units; the
// scale is the same both ways). A horizontal line takes the limit ±π/2 by the
// sign of dx. Where the line's two ends meet (the given plane's point on the
// pole, or the pole on a principal point) it is the limit of the chords
// through the pole: the tangent there, square to the radius (rx, ry) from the
// centre to the pole, taken so that a horizontal one sets the normal-stress
// arrow outside the circle. Where the circle is a point, every plane is a
// principal plane with the same stress and no line is singled out: the caller
// names a fixed one in `pointCircle`.
double PoleLineAngle(L dx, L dy, L rx, L ry, double pointCircle) {
  if (std::isnan(dx) || std::isnan(dy) || std::isnan(rx) || std::isnan(ry))
    resmat::ThrowInvalidOperation();
  if (dx == 0 && dy == 0) {
    if (rx == 0 && ry == 0) return pointCircle;
    dx = -ry;
    dy = rx;
  }
  if (dy == 0) return static_cast<double>(dx > 0 ? kQuarterTurn : -kQuarterTurn);
  const L g = std::atan(dx / dy);  // a ratio beyond the range is the same limit
  if (std::isnan(g)) resmat::ThrowInvalidOperation();
  return static_cast<double>(g);
}

}  // namespace

std::string ShownStress(const PlaneStateData& data, double stress) {
  return resmat::FormatResult(stress, std::max(std::fabs(data.sigma1), std::fabs(data.sigma2)));
}

double MohrScale(const MohrNumbers& n, int ox) {
  if (FitsAtOnePixelPerUnit(n, ox)) return 1;
  const L half = std::fabs((static_cast<L>(n.sigma1) - n.sigma2) / 2);
  const auto pos = [](L v) { return static_cast<double>(std::max<L>(0, v)); };
  resmat::PlotReach extent;
  extent.right = pos(std::max({static_cast<L>(n.sigma1), static_cast<L>(n.sigma2),
                               static_cast<L>(n.sigmaPlane), static_cast<L>(n.sigmaRef)}));
  extent.left = pos(-std::min({static_cast<L>(n.sigma1), static_cast<L>(n.sigma2),
                               static_cast<L>(n.sigmaPlane), static_cast<L>(n.sigmaRef)}));
  // The circle reaches its radius above and below the centre on the σ axis.
  extent.up = pos(std::max({half, static_cast<L>(n.tauPlane), -static_cast<L>(n.tauRef)}));
  extent.down = pos(std::max({half, -static_cast<L>(n.tauPlane), static_cast<L>(n.tauRef)}));
  resmat::PlotReach room;
  room.left = ox - kFrameLeft;
  room.right = kFrameRight - ox;
  room.up = kOriginY - kFrameTop;
  room.down = kFrameBottom - kOriginY;
  // How far apart the figure's points lie: a point circle has none.
  const L wide = std::max({static_cast<L>(n.sigma1), static_cast<L>(n.sigma2),
                           static_cast<L>(n.sigmaPlane), static_cast<L>(n.sigmaRef)}) -
                 std::min({static_cast<L>(n.sigma1), static_cast<L>(n.sigma2),
                           static_cast<L>(n.sigmaPlane), static_cast<L>(n.sigmaRef)});
  const double spread =
      static_cast<double>(std::max(wide, static_cast<L>(extent.up) + static_cast<L>(extent.down)));
  // Headroom for rounding to whole pixels.
  const double scale = resmat::FitScale(extent, room, static_cast<double>(half), 30, spread);
  return scale == 1 ? 1 : scale * 0.999;
}

namespace {

// Label priorities: the points keep their places first, the axis letters
// move first.
constexpr int kPointLabel = 6;
constexpr int kMarkLabel = 5;
constexpr int kArrowLabel = 4;
constexpr int kProjectionLabel = 3;
constexpr int kAxisLetter = 0;

// One drawing of the figure into an area: the zoom from the opening layout,
// and the labels, written in one step at the end.
struct Frame {
  Canvas& canvas;
  const resmat::FigureZoom& zoom;
  resmat::FigureLabels& labels;

  long long X(L layoutPixels) const { return zoom.Px(layoutPixels); }
  resmat::CanvasState Font(const char* name, int points) const {
    resmat::CanvasState s = canvas.State();
    s.fontName = name;
    s.fontSize = zoom.Points(points);
    s.fontColor = mohr_colors::kText;
    s.fontBold = false;
    return s;
  }
  // A letter with its index below and to the right, as one label.
  void Symbol(const char* letter, int letterPoints, resmat::Point letterAt, const char* index,
              resmat::Point indexAt, resmat::Point anchor, int priority) {
    labels.AddGroup(
        {{letter, letterAt, Font("greekc", letterPoints)}, {index, indexAt, Font("arial", 8)}},
        anchor, priority);
  }
  void Mark(const std::vector<resmat::Point>& points) { labels.Obstacle(resmat::BoxOf(points)); }
};

// Labels keep a pixel or two off the sides, where a glyph's edge would be cut.
constexpr int kLabelMargin = 2;

resmat::Rect LabelArea(const resmat::FigureZoom& zoom, resmat::Size area) {
  return {kLabelMargin, kLabelMargin, area.width - kLabelMargin,
          static_cast<int>(std::min<long long>(area.height, zoom.Px(kPlotClearHeight)))};
}

// The pole and the given plane's point lie on the circle; the arithmetic, or
// the rounding of numbers taken from texts, may set them a little off, which
// shows once a small state is scaled up. A point within the rounding of the
// texts the figure writes is on the circle for its reader.
L Rounding(const PlaneStateData& data, double stress) {
  return resmat::TextTolerance(ShownStress(data, stress));
}
// The circle's own slack and its centre and radius in units.
struct UnitCircle {
  L centre, radius, slack;
};
UnitCircle CircleOf(const PlaneStateData& data, double sigma1, double sigma2) {
  const L s1 = sigma1, s2 = sigma2;
  return {(s1 + s2) / 2, std::fabs((s1 - s2) / 2),
          Rounding(data, data.sigma1) + Rounding(data, data.sigma2)};
}
resmat::UnitPoint OnCircle(const PlaneStateData& data, const UnitCircle& circle, double x,
                           double y) {
  const L slack = circle.slack + Rounding(data, x) + Rounding(data, y) +
                  1e-7L * std::max({std::fabs(circle.centre) + circle.radius,
                                    std::fabs(static_cast<L>(x)), std::fabs(static_cast<L>(y))});
  return resmat::OntoCircle({x, y}, circle.centre, circle.radius, slack);
}
// The pole: the reference face's point mirrored in the σ axis.
resmat::UnitPoint PoleOf(const PlaneStateData& data, const MohrNumbers& n) {
  return OnCircle(data, CircleOf(data, n.sigma1, n.sigma2), n.sigmaRef, -n.tauRef);
}

// Draws the circle with its marks, P and the pole; its labels go to the frame.
void BuildCircle(Frame& f, const PlaneStateData& data) {
  const int layoutOx = OriginXFor(data.calculator);
  Canvas& canvas = f.canvas;
  const long long ox = f.X(layoutOx), oy = f.X(kOriginY);

  canvas.SetPenColor(mohr_colors::kAxes);
  canvas.SetPenWidth(f.zoom.Points(1));
  canvas.SetPenStyle(resmat::PenStyle::Solid);
  canvas.SetFontColor(mohr_colors::kText);
  const std::vector<resmat::Point> sigmaHead = {Pt(f.X(500), f.X(205)), Pt(f.X(500), f.X(195)),
                                                Pt(f.X(508), oy), Pt(f.X(500), f.X(205))};
  const std::vector<resmat::Point> tauHead = {Pt(ox - f.X(5), f.X(50)), Pt(ox, f.X(42)),
                                              Pt(ox + f.X(5), f.X(50)), Pt(ox - f.X(5), f.X(50))};
  canvas.MoveTo(ox, oy);
  canvas.LineTo(f.X(500), oy);
  canvas.Polyline(sigmaHead);
  canvas.MoveTo(f.X(50), oy);
  canvas.LineTo(ox, oy);
  canvas.LineTo(ox, f.X(50));
  canvas.Polyline(tauHead);
  canvas.MoveTo(ox, oy);
  canvas.LineTo(ox, f.X(350));
  // Labels keep off the arrowheads and do not cross the axes.
  f.Mark(sigmaHead);
  f.Mark(tauHead);
  f.labels.Obstacle(
      {Canvas::Clamp(f.X(50)), Canvas::Clamp(oy - 1), Canvas::Clamp(f.X(500)), Canvas::Clamp(oy)});
  f.labels.Obstacle(
      {Canvas::Clamp(ox), Canvas::Clamp(f.X(50)), Canvas::Clamp(ox + 1), Canvas::Clamp(f.X(350))});
  canvas.SetFont("greekc", f.zoom.Points(15));
  canvas.SetBrushColor(resmat::colors::Red);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  const resmat::CanvasState letters = f.Font("greekc", 15);
  const bool usual = layoutOx == 240;
  f.labels.Add("s", Pt(f.X(usual ? 508 : 515), f.X(usual ? 200 : 185)), Pt(f.X(508), oy),
               kAxisLetter, letters);
  f.labels.Add("t", Pt(f.X(usual ? 220 : 150), f.X(35)), Pt(ox, f.X(42)), kAxisLetter, letters);

  const MohrNumbers n = NumbersOf(data);
  const L k = f.zoom.Factor() * MohrScale(n, layoutOx);

  const long long r = Round(k * ((static_cast<L>(n.sigma1) - n.sigma2) / 2));
  const long long c = Round(k * ((static_cast<L>(n.sigma1) + n.sigma2) / 2)) + ox;
  const resmat::UnitPoint plane =
      OnCircle(data, CircleOf(data, n.sigma1, n.sigma2), n.sigmaPlane, n.tauPlane);
  const resmat::UnitPoint pole = PoleOf(data, n);
  const long long pxN = Round(k * plane.x), pyN = Round(k * plane.y);
  const long long pxR = Round(k * pole.x), pyR = -Round(k * pole.y);
  const long long xP = ox + pxN, yP = oy - pyN;
  const long long xQ = ox + pxR, yQ = oy + pyR;

  canvas.SetPenColor(mohr_colors::kCircle);
  canvas.Ellipse(c - r, oy - r, c + r, oy + r);

  const auto principalMark = [&](long long x, const char* index, const std::string& value) {
    canvas.SetPenColor(mohr_colors::kPrincipalMarks);
    const std::vector<resmat::Point> box = {Pt(x - f.X(3), oy - f.X(3)),
                                            Pt(x + f.X(3), oy + f.X(3))};
    canvas.Ellipse(box[0].x, box[0].y, box[1].x, box[1].y);
    f.Mark(box);
    // Below and right of the mark, clear of it.
    const long long d = f.X(3);
    f.labels.AddGroup({{"s", Pt(x + d, oy + d), f.Font("greekc", 15)},
                       {index, Pt(x + d + f.X(13), f.X(212) + d), f.Font("arial", 8)},
                       {"=", Pt(x + d + f.X(20), f.X(208) + d), f.Font("arial", 8)},
                       {value, Pt(x + d + f.X(30), f.X(208) + d), f.Font("arial", 8)}},
                      Pt(x, oy), kMarkLabel);
  };
  principalMark(c + r, "1", ShownStress(data, n.sigma1));
  principalMark(c - r, "2", ShownStress(data, n.sigma2));

  canvas.SetPenColor(mohr_colors::kPlanePoint);
  const std::vector<resmat::Point> pBox = {Pt(xP - f.X(3), yP - f.X(3)),
                                           Pt(xP + f.X(3), yP + f.X(3))};
  canvas.Ellipse(pBox[0].x, pBox[0].y, pBox[1].x, pBox[1].y);
  f.Mark(pBox);
  f.labels.Add("P", Pt(xP, yP - f.X(20)), Pt(xP, yP), kPointLabel, f.Font("arial", 10));

  canvas.SetPenStyle(resmat::PenStyle::Dot);
  canvas.SetPenColor(mohr_colors::kProjections);
  canvas.MoveTo(xP, yP);
  canvas.LineTo(ox, yP);
  canvas.MoveTo(xP, yP);
  canvas.LineTo(xP, oy);
  // Each projection's coordinate at the axis it is read on: τ where the
  // horizontal line meets the τ axis, σ where the vertical one meets the σ axis.
  const resmat::CanvasState small = f.Font("arial", 8);
  const int gap = static_cast<int>(f.X(4));
  const std::string tauText = resmat::Coordinate("\u03c4", ShownStress(data, n.tauPlane));
  const std::string sigmaText = resmat::Coordinate("\u03c3", ShownStress(data, n.sigmaPlane));
  const resmat::Point tauFoot = Pt(ox, yP), sigmaFoot = Pt(xP, oy);
  f.labels.Add(
      tauText,
      resmat::BesideOrdinateAxis(tauFoot, Pt(ox, oy), xP, f.labels.TextSize(small, tauText), gap),
      tauFoot, kProjectionLabel, small);
  f.labels.Add(sigmaText,
               resmat::BesideAbscissaAxis(sigmaFoot, Pt(ox, oy), yP,
                                          f.labels.TextSize(small, sigmaText), gap),
               sigmaFoot, kProjectionLabel, small);

  canvas.SetPenStyle(resmat::PenStyle::Solid);
  canvas.SetPenColor(mohr_colors::kPole);
  canvas.MoveTo(xP, yP);
  canvas.LineTo(xQ, yQ);

  // The arrows stand at the midpoint of P and the pole, oriented by that line;
  // on a point circle, by the x face's.
  const L centre = (static_cast<L>(n.sigma1) + n.sigma2) / 2;
  const Trig t{
      PoleLineAngle(static_cast<L>(n.sigmaRef) - n.sigmaPlane,
                    static_cast<L>(n.tauPlane) + n.tauRef, n.sigmaRef - centre, n.tauRef, 0),
      f.zoom.Factor()};
  const long long a = t.C(50), b = t.S(50);
  const long long xM = ox + Round(static_cast<L>(pxN + pxR) / 2);
  const long long yM = oy - Round(static_cast<L>(pyN - pyR) / 2);

  const long long xA = xM + Round(static_cast<L>(a) / 3), yA = yM - Round(static_cast<L>(b) / 3);
  const long long xB = xM + a, yB = yM - b;
  canvas.SetPenColor(mohr_colors::kArrows);
  canvas.MoveTo(xA, yA);
  canvas.LineTo(xB, yB);
  std::vector<resmat::Point> head;
  if (n.sigmaPlane > 0) {
    canvas.MoveTo(xB, yB);
    canvas.LineTo(xB - t.S(5), yB - t.C(5));
    head = {Pt(xB - t.S(5), yB - t.C(5)), Pt(xB + t.C(8), yB - t.S(8)),
            Pt(xB + t.S(5), yB + t.C(5)), Pt(xB, yB)};
  } else {
    head = {Pt(xA - t.S(5), yA - t.C(5)), Pt(xA - t.C(8), yA + t.S(8)),
            Pt(xA + t.S(5), yA + t.C(5)), Pt(xA, yA)};
  }
  canvas.Polyline(head);
  f.Mark(head);
  f.Symbol("s", 12, Pt(xB - f.X(10), yB - f.X(30)), "P", Pt(xB, yB - f.X(20)), Pt(xB, yB),
           kArrowLabel);

  const long long xC = xM + t.S(15) + t.C(10), yC = yM + t.C(15) - t.S(10);
  const long long xD = xC - t.S(30), yD = yC - t.C(30);
  if (n.tauPlane > 0) {
    canvas.SetPenColor(mohr_colors::kArrows);
    canvas.MoveTo(xC, yC);
    canvas.LineTo(xD, yD);
    canvas.MoveTo(xC, yC);
    canvas.LineTo(xC - t.C(5), yC + t.S(5));
    head = {Pt(xC - t.C(5), yC + t.S(5)), Pt(xC + t.S(8), yC + t.C(8)),
            Pt(xC + t.C(5), yC - t.S(5)), Pt(xC, yC)};
    canvas.Polyline(head);
    f.Mark(head);
    f.Symbol("t", 12, Pt(xD + f.X(5), yD - f.X(15)), "P", Pt(xD + f.X(12), yD - f.X(5)), Pt(xD, yD),
             kArrowLabel);
  } else {
    const long long xT = xD - t.S(8), yT = yD - t.C(8);
    head = {Pt(xD - t.C(5), yD + t.S(5)), Pt(xT, yT), Pt(xD + t.C(5), yD - t.S(5)), Pt(xD, yD)};
    canvas.Polyline(head);
    f.Mark(head);
    f.Symbol("t", 12, Pt(xT - f.X(5), yT + f.X(5)), "P", Pt(xT + f.X(10), yT + f.X(12)), Pt(xT, yT),
             kArrowLabel);
  }

  canvas.SetPenStyle(resmat::PenStyle::Solid);
  canvas.SetPenColor(mohr_colors::kPole);
  const std::vector<resmat::Point> qBox = {Pt(xQ - f.X(3), yQ - f.X(3)),
                                           Pt(xQ + f.X(3), yQ + f.X(3))};
  canvas.Ellipse(qBox[0].x, qBox[0].y, qBox[1].x, qBox[1].y);
  f.Mark(qBox);
  f.labels.Add(resmat::Translate("Polo"), Pt(xQ + f.X(10), yQ - f.X(5)), Pt(xQ, yQ), kMarkLabel,
               f.Font("arial", 10));
}

// Draws the pole construction of the principal stresses; its labels go to
// the frame.
void BuildPrincipal(Frame& f, const PlaneStateData& data) {
  Canvas& canvas = f.canvas;
  const int layoutOx = OriginXFor(data.calculator);
  const long long ox = f.X(layoutOx), oy = f.X(kOriginY);
  for (const double v : {data.sigmaRef, data.tauRef, data.sigma1, data.sigma2})
    if (!std::isfinite(v)) resmat::ThrowInvalidOperation();
  MohrNumbers n;
  n.sigmaRef = data.sigmaRef;
  n.tauRef = data.tauRef;
  n.sigma1 = data.sigma1;
  n.sigma2 = data.sigma2;
  // The same scale as the figure underneath.
  n.sigmaPlane = FiniteOr(data.sigmaPlane, n.sigmaRef);
  n.tauPlane = FiniteOr(data.tauPlane, -n.tauRef);
  const L layoutScale = MohrScale(n, layoutOx);
  const L k = f.zoom.Factor() * layoutScale;

  // The arrowheads' forms follow the points' signs at the opening size, so
  // that every size draws the same figure.
  const bool sigma1Outward = Round(layoutScale * n.sigma1) > 0;
  const bool sigma2Outward = Round(layoutScale * n.sigma2) > 0;
  const resmat::UnitPoint pole = PoleOf(data, n);
  const L sigmaRef = pole.x, tauRef = -pole.y;
  const long long k1 = Round(k * n.sigma1), k2 = Round(k * n.sigma2);
  const long long xQ = ox + Round(k * sigmaRef), yQ = oy + Round(k * tauRef);
  canvas.SetPenColor(mohr_colors::kPrincipalLines);
  canvas.MoveTo(xQ, yQ);
  canvas.LineTo(ox + k1, oy);
  canvas.MoveTo(xQ, yQ);
  canvas.LineTo(ox + k2, oy);

  const long long midY = oy + Round(k * (tauRef / 2));

  // σ1: the arrow runs perpendicular to the line from the pole to σ1.
  // On a point circle σ1 takes the x face, σ2 the face square to it.
  const L centre = (static_cast<L>(n.sigma1) + n.sigma2) / 2;
  const Trig t1{PoleLineAngle(static_cast<L>(n.sigma1) - n.sigmaRef, -static_cast<L>(n.tauRef),
                              n.sigmaRef - centre, n.tauRef, 0),
                f.zoom.Factor()};
  const long long a1 = t1.C(50), b1 = t1.S(50);
  const long long xA1 =
      ox + Round(k * ((static_cast<L>(n.sigma1) + sigmaRef) / 2)) + Round(static_cast<L>(a1) / 3);
  const long long yA1 = midY - Round(static_cast<L>(b1) / 3);
  const long long xB1 = xA1 + a1, yB1 = yA1 - b1;
  canvas.SetPenColor(mohr_colors::kArrows);
  canvas.MoveTo(xA1, yA1);
  canvas.LineTo(xB1, yB1);
  std::vector<resmat::Point> head;
  if (sigma1Outward) {
    canvas.MoveTo(xB1, yB1);
    canvas.LineTo(xB1 - t1.S(5), yB1 - t1.C(5));
    head = {Pt(xB1 - t1.S(5), yB1 - t1.C(5)), Pt(xB1 + t1.C(8), yB1 - t1.S(8)),
            Pt(xB1 + t1.S(5), yB1 + t1.C(5)), Pt(xB1, yB1)};
    canvas.Polyline(head);
    f.Symbol("s", 12, Pt(xB1 + t1.C(8) + f.X(5), yB1 - t1.S(8) - f.X(5)), "1",
             Pt(xB1 + t1.C(8) + f.X(15), yB1 - t1.S(8) + f.X(7)), head[1], kArrowLabel);
  } else {
    head = {Pt(xA1 - t1.S(5), yA1 - t1.C(5)), Pt(xA1 - t1.C(8), yA1 + t1.S(8)),
            Pt(xA1 + t1.S(5), yA1 + t1.C(5)), Pt(xA1, yA1)};
    canvas.Polyline(head);
    f.Symbol("s", 12, Pt(xA1 - t1.C(8) - f.X(5), yA1 + t1.S(8) + f.X(5)), "1",
             Pt(xA1 - t1.C(8) + f.X(10), yA1 + t1.S(8) + f.X(12)), head[1], kArrowLabel);
  }
  f.Mark(head);

  // σ2: the same offset from the midpoint, the shaft the other way.
  // G2 is the line's angle with its sign turned.
  const Trig t2{-PoleLineAngle(static_cast<L>(n.sigma2) - n.sigmaRef, -static_cast<L>(n.tauRef),
                               n.sigmaRef - centre, n.tauRef, static_cast<double>(-kQuarterTurn)),
                f.zoom.Factor()};
  const long long a2 = t2.C(50), b2 = t2.S(50);
  const long long xA2 =
      ox + Round(k * ((static_cast<L>(n.sigma2) + sigmaRef) / 2)) + Round(static_cast<L>(a2) / 3);
  const long long yA2 = midY - Round(static_cast<L>(b2) / 3);
  const long long xB2 = xA2 - a2, yB2 = yA2 - b2;
  canvas.SetPenColor(mohr_colors::kArrows);
  canvas.MoveTo(xA2, yA2);
  canvas.LineTo(xB2, yB2);
  if (sigma2Outward) {
    canvas.MoveTo(xB2, yB2);
    canvas.LineTo(xB2 - t2.S(5), yB2 + t2.C(5));
    head = {Pt(xB2 - t2.S(5), yB2 + t2.C(5)), Pt(xB2 - t2.C(8), yB2 - t2.S(8)),
            Pt(xB2 + t2.S(5), yB2 - t2.C(5)), Pt(xB2, yB2)};
    canvas.Polyline(head);
    f.Symbol("s", 12, Pt(xB2 - f.X(10), yB2), "2", Pt(xB2, yB2 + f.X(10)), Pt(xB2, yB2),
             kArrowLabel);
  } else {
    canvas.MoveTo(xA2, yA2);
    canvas.LineTo(xA2 - t2.S(5), yA2 + t2.C(5));
    head = {Pt(xA2 - t2.S(5), yA2 + t2.C(5)), Pt(xA2 + t2.C(8), yA2 + t2.S(8)),
            Pt(xA2 + t2.S(5), yA2 - t2.C(5)), Pt(xA2, yA2)};
    canvas.Polyline(head);
    f.Symbol("s", 12, Pt(xB2 - f.X(20), yB2), "2", Pt(xB2 - f.X(10), yB2 + f.X(10)), Pt(xB2, yB2),
             kArrowLabel);
  }
  f.Mark(head);
}

// Runs drawing steps whose labels are placed together, writes them even where
// a step stopped at a fault (which goes on), and reports the layout.
template <typename Build>
void WithLabels(Canvas& canvas, resmat::Size area, resmat::LabelLayout* layout,
                const std::vector<resmat::Rect>& keepOff, Build build) {
  const resmat::FigureZoom zoom({kPlotWidth, kPlotHeight}, area);
  // Moved labels clear the markers, 3 pixels each side of their point.
  resmat::FigureLabels labels(canvas, LabelArea(zoom, area),
                              static_cast<int>(std::max<long long>(3, zoom.Px(3))));
  for (const resmat::Rect& r : keepOff) labels.KeepOff(r);
  Frame frame{canvas, zoom, labels};
  try {
    build(frame);
  } catch (...) {
    labels.Draw(canvas, layout);
    throw;
  }
  labels.Draw(canvas, layout);
}

}  // namespace

void DrawMohrCircle(Canvas& canvas, const PlaneStateData& data, resmat::Size area,
                    resmat::LabelLayout* layout) {
  WithLabels(canvas, area, layout, {}, [&data](Frame& f) { BuildCircle(f, data); });
}

void DrawPrincipalStresses(Canvas& canvas, const PlaneStateData& data, resmat::Size area,
                           resmat::LabelLayout* layout) {
  // The figure underneath, laid out again off screen (measured on this
  // canvas): the construction's labels keep off its labels and marks.
  resmat::LabelLayout circle;
  {
    struct Measure : resmat::RecordingCanvas {
      explicit Measure(const Canvas& real) : real_(real) {}
      resmat::Size DoTextSize(const resmat::CanvasState& font,
                              const std::string& text) const override {
        return real_.TextSize(font, text);
      }
      const Canvas& real_;
    } scratch(canvas);
    try {
      DrawMohrCircle(scratch, data, area, &circle);
    } catch (const resmat::Fault&) {
      // What was laid out before the fault is on the figure all the same.
    }
  }
  std::vector<resmat::Rect> taken = circle.obstacles;
  for (const resmat::PlacedLabel& p : circle.labels) taken.push_back(p.box);
  WithLabels(canvas, area, layout, taken, [&data](Frame& f) { BuildPrincipal(f, data); });
}

void DrawMohrFigure(Canvas& canvas, const PlaneStateData& data, bool principal,
                    std::string* principalFault) {
  DrawMohrFigure(canvas, data, principal, kPlotSize, principalFault);
}

void DrawMohrFigure(Canvas& canvas, const PlaneStateData& data, bool principal, resmat::Size area,
                    std::string* principalFault, resmat::LabelLayout* layout) {
  // One placing for the labels of both, so that none sits on the other's marks.
  WithLabels(canvas, area, layout, {}, [&](Frame& f) {
    std::exception_ptr circleFault;
    try {
      BuildCircle(f, data);
    } catch (const resmat::Fault&) {
      circleFault = std::current_exception();
    }
    if (principal) {
      try {
        BuildPrincipal(f, data);
      } catch (const resmat::Fault& fault) {
        if (principalFault) *principalFault = fault.what();
      }
    }
    if (circleFault) std::rethrow_exception(circleFault);
  });
}

}  // namespace planestate
