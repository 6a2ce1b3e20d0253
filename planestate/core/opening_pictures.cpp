#include "planestate/core/opening_pictures.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/core/numbers.h"

namespace planestate {
namespace {

using resmat::Canvas;
using resmat::Round;

constexpr resmat::Color kGround{204, 229, 255};
constexpr resmat::Color kLetters = resmat::colors::Blue;

// Both pictures are laid out on a 199 × 175 grid and stretched to the box.
class Sketch {
 public:
  Sketch(Canvas& canvas, int width, int height)
      : canvas_(canvas), sx_(width / 199.0), sy_(height / 175.0) {
    canvas_.SetBrushStyle(resmat::BrushStyle::Solid);
    canvas_.SetBrushColor(kGround);
    canvas_.FillRect(0, 0, width, height);
    canvas_.SetPenWidth(1);
  }

  long long X(double x) const { return Round(x * sx_); }
  long long Y(double y) const { return Round(y * sy_); }

  void Line(double x1, double y1, double x2, double y2, bool dashed = false) {
    canvas_.SetPenColor(resmat::colors::Black);
    canvas_.SetPenStyle(dashed ? resmat::PenStyle::Dash : resmat::PenStyle::Solid);
    canvas_.MoveTo(X(x1), Y(y1));
    canvas_.LineTo(X(x2), Y(y2));
    canvas_.SetPenStyle(resmat::PenStyle::Solid);
  }

  // A shaft from (x1, y1) with a filled head at (x2, y2).
  void Arrow(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    const double ux = dx / length, uy = dy / length;
    const double back = 6, side = 3;
    canvas_.SetBrushStyle(resmat::BrushStyle::Solid);
    canvas_.SetBrushColor(resmat::colors::Black);
    canvas_.Polygon({{static_cast<int>(X(x2)), static_cast<int>(Y(y2))},
                     {static_cast<int>(X(x2 - back * ux + side * uy)),
                      static_cast<int>(Y(y2 - back * uy - side * ux))},
                     {static_cast<int>(X(x2 - back * ux - side * uy)),
                      static_cast<int>(Y(y2 - back * uy + side * ux))}});
  }

  void Text(double x, double y, const std::string& text) {
    canvas_.SetFont("arial", 9);
    canvas_.SetFontColor(kLetters);
    canvas_.SetBrushStyle(resmat::BrushStyle::Clear);
    canvas_.TextOut(X(x), Y(y), text);
  }

  // A strain gauge along the unit direction (ux, uy) from `from` to `to`
  // pixels off (x0, y0): the grid of a wire folded four times, as on the
  // foil, across a width of 12.
  void Gauge(double x0, double y0, double ux, double uy, double from, double to) {
    const double nx = -uy, ny = ux;
    const auto at = [&](double along, double across) {
      return std::pair{x0 + along * ux + across * nx, y0 + along * uy + across * ny};
    };
    const double offsets[] = {-4.5, -1.5, 1.5, 4.5};
    for (int i = 0; i < 4; ++i) {
      const auto [x1, y1] = at(from, offsets[i]);
      const auto [x2, y2] = at(to, offsets[i]);
      Line(x1, y1, x2, y2);
      if (i == 3) break;
      // The folds alternate between the two ends.
      const double end = i % 2 == 0 ? to : from;
      const auto [fx1, fy1] = at(end, offsets[i]);
      const auto [fx2, fy2] = at(end, offsets[i + 1]);
      Line(fx1, fy1, fx2, fy2);
    }
  }

  void Arc(double cx, double cy, double radius) {
    canvas_.SetPenColor(resmat::colors::Black);
    canvas_.SetBrushStyle(resmat::BrushStyle::Clear);
    canvas_.Ellipse(X(cx - radius), Y(cy - radius), X(cx + radius), Y(cy + radius));
  }

 private:
  Canvas& canvas_;
  double sx_, sy_;
};

}  // namespace

void DrawPlaneElementPicture(Canvas& canvas, int width, int height) {
  Sketch s(canvas, width, height);
  // The element, with x to the right and z downward from its top-left corner.
  const double l = 55, t = 45, r = 135, b = 125;
  s.Line(l, t, r, t);
  s.Line(r, t, r, b);
  s.Line(r, b, l, b);
  s.Line(l, b, l, t);
  s.Arrow(l + 4, t + 4, l + 28, t + 4);
  s.Text(l + 30, t - 2, "x");
  s.Arrow(l + 4, t + 4, l + 4, t + 28);
  s.Text(l + 8, t + 24, "z");
  // Normal stresses, outward from the four faces.
  s.Arrow(r, 85, r + 28, 85);
  s.Text(r + 30, 76, "σx");
  s.Arrow(l, 85, l - 28, 85);
  s.Text(l - 48, 76, "σx");
  s.Arrow(95, t, 95, t - 28);
  s.Text(99, t - 38, "σz");
  s.Arrow(95, b, 95, b + 28);
  s.Text(99, b + 24, "σz");
  // Shear: down the right face, right along the bottom, left along the top,
  // up the left face.
  s.Arrow(r + 6, 62, r + 6, 108);
  s.Text(r + 10, 98, "τxz");
  s.Arrow(102, b + 6, 130, b + 6);
  s.Text(108, b + 8, "τxz");
  s.Arrow(88, t - 6, 60, t - 6);
  s.Text(58, t - 22, "τxz");
  s.Arrow(l - 6, 120, l - 6, 92);
  s.Text(l - 36, 100, "τxz");
  // The cut from the top face to the right face, the angle at the right face,
  // and the stresses on the upper-right piece.
  s.Line(105, t, r, t + 30, true);
  s.Text(r - 12, t + 32, "θ");
  s.Arrow(120, 60, 106, 74);
  s.Text(98, 70, "σ");
  s.Arrow(126, 58, 114, 46);
  s.Text(110, 28, "τ");
}

void DrawRosettePicture(Canvas& canvas, int width, int height) {
  Sketch s(canvas, width, height);
  // Base c horizontal, α at the left corner, β at the right one.
  const double lx = 30, rx = 170, by = 135, ax = 114, ay = 20;
  s.Line(lx, by, rx, by);
  s.Line(lx, by, ax, ay);
  s.Line(rx, by, ax, ay);
  s.Text(lx + 14, by - 16, "α");
  s.Text(rx - 22, by - 16, "β");
  // Face c: σc down, τc to the left.
  s.Arrow(100, by, 100, by + 26);
  s.Text(104, by + 14, "σc");
  s.Arrow(140, by + 6, 112, by + 6);
  s.Text(128, by + 10, "τc");
  // Face b (left side): σb outward, τb up towards the apex.
  const double bl = std::hypot(ax - lx, ay - by);
  const double btx = (ax - lx) / bl, bty = (ay - by) / bl;  // towards the apex
  const double bnx = bty, bny = -btx;                       // outward
  const double bmx = (lx + ax) / 2, bmy = (by + ay) / 2;
  s.Arrow(bmx, bmy, bmx + 26 * bnx, bmy + 26 * bny);
  s.Text(bmx - 34, bmy - 26, "σb");
  s.Arrow(bmx + 6 * bnx - 14 * btx, bmy + 6 * bny - 14 * bty + 18, bmx + 6 * bnx + 14 * btx,
          bmy + 6 * bny + 14 * bty + 18);
  s.Text(bmx - 40, bmy + 8, "τb");
  // Face a (right side): σa outward, τa down towards the base.
  const double al = std::hypot(rx - ax, by - ay);
  const double atx = (rx - ax) / al, aty = (by - ay) / al;  // towards the base
  const double anx = aty, any = -atx;                       // outward
  const double amx = (rx + ax) / 2, amy = (by + ay) / 2;
  s.Arrow(amx, amy, amx + 26 * anx, amy + 26 * any);
  s.Text(amx + 18, amy - 28, "σa");
  s.Arrow(amx + 6 * anx - 14 * atx, amy + 6 * any - 14 * aty + 22, amx + 6 * anx + 14 * atx,
          amy + 6 * any + 14 * aty + 22);
  s.Text(amx + 20, amy + 14, "τa");
  // The cut rising from the base near the left corner to face a, with the
  // angle at the base and the stresses on it.
  const double cx1 = 60, cy1 = by, cx2 = rx - 0.4 * (rx - ax), cy2 = by - 0.4 * (by - ay);
  s.Line(cx1, cy1, cx2, cy2, true);
  s.Text(cx1 + 16, by - 13, "θ");
  const double mx = cx1 + 0.7 * (cx2 - cx1), my = cy1 + 0.7 * (cy2 - cy1);
  s.Arrow(mx, my, mx + 8, my + 16);
  s.Text(mx + 10, my + 8, "σ");
  s.Arrow(mx - 2, my + 2, mx - 18, my + 10);
  s.Text(mx - 26, my + 6, "τ");
}

void DrawGaugeRosettePicture(Canvas& canvas, int width, int height) {
  Sketch s(canvas, width, height);
  // The rectangular rosette: gauges a, b and c at 0, 45 and 90 degrees from x,
  // turning upward as the plane angle of the usual element does (x to the
  // right, z downward).
  const double ox = 40, oy = 128;
  s.Arrow(ox, oy, ox + 140, oy);
  s.Text(ox + 132, oy + 2, "x");
  s.Arrow(ox, oy, ox, oy + 34);
  s.Text(ox + 5, oy + 22, "z");
  const double c45 = std::sqrt(0.5);
  s.Gauge(ox, oy, 1, 0, 40, 96);
  s.Text(ox + 100, oy - 17, "a");
  s.Gauge(ox, oy, c45, -c45, 40, 96);
  s.Text(ox + 70, oy - 92, "b");
  s.Gauge(ox, oy, 0, -1, 40, 96);
  s.Text(ox + 8, oy - 110, "c");
  // The angle of gauge b, from x to its axis.
  s.Line(ox, oy, ox + 108 * c45, oy - 108 * c45, true);
  s.Text(ox + 24, oy - 20, "θb");
}

}  // namespace planestate
