/*
 * Draws the window's three pictures in code. Each function builds a Stretch that maps a fixed
 * design grid onto the width × height it is given: 110 × 105 for the force, 161 × 129 for the
 * title and 153 × 129 for the example. It then draws in that grid's coordinates. Each starts with
 * SetState({}) so that no pen, brush or font from earlier drawing carries over. Only the force
 * picture is placed at an offset, and only it leaves the background unpainted.
 */
#include "thinwall/core/pictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "thinwall/core/palette.h"

namespace thinwall {

using resmat::Canvas;
using resmat::Point;
namespace colors = resmat::colors;

namespace {

// Maps a design drawn on a `designW` × `designH` grid onto the picture, as a
// stretched bitmap would.
struct Stretch {
  // Pixels per design unit across and down; the two differ when the picture's proportions are not
  // the design's.
  double sx, sy;
  int left = 0, top = 0;
  Stretch(int width, int height, double designW, double designH, int left = 0, int top = 0)
      : sx(width / designW), sy(height / designH), left(left), top(top) {}
  // Scales, rounds, then adds the offset: with width 220 on the 110 grid and left 5, X(20) is 5 +
  // 40 = 45.
  long long X(double x) const { return left + resmat::Round(x * sx); }
  long long Y(double y) const { return top + resmat::Round(y * sy); }
  Point P(double x, double y) const { return {static_cast<int>(X(x)), static_cast<int>(Y(y))}; }
  // Pen widths and font sizes follow the smaller factor, so letters and lines fit the narrower
  // direction, and are at least 1: on 220 × 105, sx 2 and sy 1 give Size(3) = 3.
  int Size(int points) const {
    const double f = std::min(sx, sy);
    return std::max(1, static_cast<int>(resmat::Round(points * f)));
  }
};

}  // namespace

void DrawForcePicture(Canvas& c, int width, int height, int left, int top) {
  const Stretch s(width, height, kForceWidth, kForceHeight, left, top);
  c.SetState({});
  c.SetPenColor(palette::kForce);
  c.SetPenWidth(std::max(1, s.Size(3)));
  // The shaft stops at 88, inside the head drawn from 84 to 102, so no gap shows between them.
  c.MoveTo(s.X(kForceShaft), s.Y(30));
  c.LineTo(s.X(kForceShaft), s.Y(88));
  c.SetPenWidth(1);
  c.SetBrushColor(palette::kForce);
  // The head's pen is 1 pixel wide so that the thick shaft pen does not blunt its point.
  c.Polygon({s.P(kForceShaft - 9, 84), s.P(kForceShaft + 9, 84), s.P(kForceShaft, 102)});
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetFont("arial", s.Size(12));
  c.SetFontBold(true);
  c.SetFontColor(palette::kForce);
  c.TextOut(s.X(kForceShaft - 9), s.Y(4), "Vz");
}

void DrawTitlePicture(Canvas& c, int width, int height) {
  const Stretch s(width, height, 161, 129);
  c.SetState({});
  c.SetBrushColor(colors::Navy);
  c.FillRect(0, 0, width, height);
  // A channel with its shear centre beyond the web.
  c.SetPenColor(colors::Yellow);
  c.SetPenWidth(s.Size(4));
  // The web is at x 40, with the flanges opening to the right.
  c.Polyline({s.P(70, 22), s.P(40, 22), s.P(40, 72), s.P(70, 72)});
  c.SetPenColor(colors::Red);
  c.SetPenWidth(1);
  c.SetBrushColor(colors::Red);
  // A 6-unit dot left of the web, where a channel's shear centre lies.
  c.Ellipse(s.X(25), s.Y(44), s.X(31), s.Y(50));
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetFont("arial", s.Size(8));
  c.SetFontBold(true);
  c.SetFontColor(colors::Aqua);
  c.TextOut(s.X(84), s.Y(24), resmat::Translate("Seções"));
  c.TextOut(s.X(84), s.Y(38), resmat::Translate("delgadas"));
  c.TextOut(s.X(84), s.Y(52), resmat::Translate("abertas"));
  c.SetFontColor(colors::White);
  c.SetFont("arial", s.Size(11));
  c.TextOut(s.X(10), s.Y(90), resmat::Translate("Centro de"));
  c.TextOut(s.X(10), s.Y(106), resmat::Translate("Cisalhamento"));
}

void DrawExampleFigure(Canvas& c, int width, int height) {
  const Stretch s(width, height, 153, 129);
  c.SetState({});
  c.SetBrushColor(colors::White);
  c.FillRect(0, 0, width, height);

  // Axes through the section's origin (the web's foot).
  const double ox = 30, oy = 112;
  c.SetPenColor(colors::Black);
  c.SetPenWidth(1);
  c.MoveTo(s.X(ox), s.Y(oy));
  c.LineTo(s.X(140), s.Y(oy));
  c.Polyline({s.P(140, oy - 3), s.P(146, oy), s.P(140, oy + 3)});
  c.MoveTo(s.X(ox), s.Y(oy));
  c.LineTo(s.X(ox), s.Y(8));
  c.Polyline({s.P(ox - 3, 8), s.P(ox, 2), s.P(ox + 3, 8)});
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetFontColor(palette::kDarkRed);  // pure red reads at 4:1 on white
  c.TextOut(s.X(140), s.Y(oy + 3), "X");
  c.TextOut(s.X(ox - 12), s.Y(0), "Y");

  // The C: top flange, quarter arc, web, quarter arc, bottom flange; seven
  // points numbered from the top flange's tip.
  const double web = 50, r = 14, top = 18, bottom = 106, tip = 110;
  std::vector<Point> centreLine{s.P(tip, top), s.P(web + r, top)};
  // Adds ten points a quarter turn from angle `from`; starting at j = 1 keeps the previous point
  // from being repeated. The sine is subtracted because the picture's y grows downward, so the
  // turn runs counterclockwise on screen.
  auto arc = [&](double cx, double cy, double from) {
    for (int j = 1; j <= 10; ++j) {
      const double t = from + j * (std::numbers::pi / 2) / 10;
      centreLine.push_back(s.P(cx + r * std::cos(t), cy - r * std::sin(t)));
    }
  };
  // With centre (64, 32) and r 14, t from π/2 to π takes x from 64 to 50 and y from 18 to 32.
  arc(web + r, top + r, std::numbers::pi / 2);  // (web + r, top) to (web, top + r)
  centreLine.push_back(s.P(web, (top + bottom) / 2));
  centreLine.push_back(s.P(web, bottom - r));
  arc(web + r, bottom - r, std::numbers::pi);  // (web, bottom - r) to (web + r, bottom)
  centreLine.push_back(s.P(tip, bottom));
  c.SetPenColor(colors::Blue);
  c.SetPenWidth(s.Size(3));
  c.Polyline(centreLine);

  const double mid = (top + bottom) / 2;
  const std::vector<std::pair<double, double>> nodes = {
      {tip, top},        {web + r, top},    {web, top + r}, {web, mid},
      {web, bottom - r}, {web + r, bottom}, {tip, bottom}};
  c.SetPenWidth(1);
  c.SetFont("arial", s.Size(7));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Point p = s.P(nodes[i].first, nodes[i].second);
    c.SetBrushStyle(resmat::BrushStyle::Solid);
    c.SetBrushColor(colors::Black);
    // A 4-pixel square centred on the node.
    c.FillRect(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
    c.SetBrushStyle(resmat::BrushStyle::Clear);
    c.SetFontColor(colors::Black);
    // Numbers on the web go to its left and all others to the right, off the line.
    const bool onWeb = nodes[i].first == web;
    c.TextOut(onWeb ? p.x - s.X(10) : p.x + s.X(2), p.y - s.Y(12),
              resmat::IntToStr(static_cast<long long>(i + 1)));
  }

  // Centroid inside the C, shear centre beyond the web, on the axis of symmetry.
  const Point g = s.P(72, mid), cc = s.P(26, mid);
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(colors::Blue);
  c.Ellipse(g.x - 3, g.y - 3, g.x + 3, g.y + 3);
  c.SetBrushColor(colors::Red);
  c.Ellipse(cc.x - 3, cc.y - 3, cc.x + 3, cc.y + 3);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetFontColor(colors::Blue);
  c.TextOut(g.x - s.X(8), g.y - s.Y(16), "C.G.");
  c.SetFontColor(palette::kDarkRed);
  c.TextOut(cc.x - s.X(18), cc.y + s.Y(4), resmat::Translate("C.C."));
}

}  // namespace thinwall
