/*
 * Clamps every coordinate to ±kCoordinateLimit before passing it to the painter's Do hooks, and
 * keeps the pen position across MoveTo and LineTo. Also gives a fixed text measure and the
 * contrast ratio of two colours.
 */
#include "common/core/canvas.h"

#include <algorithm>
#include <cmath>

namespace resmat {

namespace {
double Luminance(Color c) {
  const auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    // Undoes the sRGB curve, so the luminance sums linear light.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
}  // namespace

double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps the ratio finite: black on white gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Canvas::Clamp(long long v) {
  return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

std::vector<Point> Canvas::ClampAll(const std::vector<Point>& points) const {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back({Clamp(p.x), Clamp(p.y)});
  return out;
}

void Canvas::MoveTo(long long x, long long y) { penPosition_ = {Clamp(x), Clamp(y)}; }

void Canvas::LineTo(long long x, long long y) {
  const Point to{Clamp(x), Clamp(y)};
  DoLine(penPosition_, to);
  penPosition_ = to;
}

void Canvas::Polyline(const std::vector<Point>& points) {
  // Fewer than two points draw nothing, and Polygon below needs three.
  if (points.size() >= 2) DoPolyline(ClampAll(points));
}

void Canvas::Ellipse(long long x1, long long y1, long long x2, long long y2) {
  DoEllipse({Clamp(x1), Clamp(y1)}, {Clamp(x2), Clamp(y2)});
}

void Canvas::Polygon(const std::vector<Point>& points) {
  if (points.size() >= 3) DoPolygon(ClampAll(points));
}

void Canvas::FillRect(long long x1, long long y1, long long x2, long long y2) {
  DoFillRect({Clamp(x1), Clamp(y1)}, {Clamp(x2), Clamp(y2)});
}

void Canvas::TextOut(long long x, long long y, const std::string& text) {
  DoText({Clamp(x), Clamp(y)}, text);
}

Size Canvas::DoTextSize(const CanvasState& font, const std::string& text) const {
  // Characters, not bytes: "σ" is one letter. At 96 dots per inch a point is
  // 4/3 pixel; a sans-serif letter averages about 0.6 of the em.
  long long letters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
  const int em = (font.fontSize * 4 + 2) / 3;
  // At size 8, em = (32 + 2) / 3 = 11. One letter is then (66 + 9) / 10 = 7 wide, plus 1 when
  // bold, and the height is (55 + 3) / 4 = 14.
  const int width = static_cast<int>((letters * em * 6 + 9) / 10) + (font.fontBold ? 1 : 0);
  return {width, (em * 5 + 3) / 4};
}

}  // namespace resmat
