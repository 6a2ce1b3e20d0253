#include "triax/core/mohr_three_circles.h"

#include <algorithm>

#include "common/core/figure.h"
#include "common/core/numbers.h"

namespace triax {

using resmat::Canvas;
using resmat::Round;
namespace colors = resmat::colors;

namespace {
constexpr int kOriginX = 240;
constexpr int kOriginY = 200;
}  // namespace

double MohrScale(double p1, double p2, double p3, double pn, double pt) {
  (void)p2;  // the inner circles lie inside the outer one
  const double r13 = (static_cast<long double>(p1) - p3) / 2;
  resmat::PlotReach extent;
  extent.left = std::max({0.0, -p3, -pn});
  extent.right = std::max({0.0, p1, pn});
  extent.up = std::max({0.0, r13, pt});
  extent.down = std::max({0.0, r13, -pt});
  // Room about the origin, leaving space for the value texts written to the
  // right of the marks and for the return button over the lower left corner.
  resmat::PlotReach room;
  room.left = kOriginX - 10;
  room.right = kMohrWidth - kOriginX - 90;
  room.up = kOriginY - 10;
  room.down = kMohrHeight - kOriginY - 35;
  return resmat::FitScale(extent, room, r13);
}

void DrawMohrThreeCircles(Canvas& c, const TriaxialStateData& data) {
  c.SetPenColor(colors::Black);
  c.SetPenWidth(1);

  c.MoveTo(240, 200);
  c.LineTo(500, 200);
  c.Polyline({{500, 205}, {500, 195}, {508, 200}, {500, 205}});
  c.MoveTo(50, 200);
  c.LineTo(240, 200);
  c.LineTo(240, 50);
  c.Polyline({{235, 50}, {240, 42}, {245, 50}, {235, 50}});
  c.MoveTo(240, 200);
  c.LineTo(240, 350);

  c.SetFont("greekc", 15);
  c.SetBrushColor(colors::Red);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.TextOut(508, 200, "s");
  c.TextOut(220, 35, "t");

  const double p1 = resmat::StrToFloat(data.principal1);
  const double p2 = resmat::StrToFloat(data.principal2);
  const double p3 = resmat::StrToFloat(data.principal3);
  const double pn = resmat::StrToFloat(data.planeNormal);
  const double pt = resmat::StrToFloat(data.planeShear);

  const long double k = MohrScale(p1, p2, p3, pn, pt);
  const long double l1 = p1, l2 = p2, l3 = p3;
  const long long r12 = Round(k * ((l1 - l2) / 2));
  const long long r23 = Round(k * ((l2 - l3) / 2));
  const long long r13 = Round(k * ((l1 - l3) / 2));
  const long long c12 = Round(k * ((l1 + l2) / 2)) + kOriginX;
  const long long c23 = Round(k * ((l3 + l2) / 2)) + kOriginX;
  const long long c13 = Round(k * ((l1 + l3) / 2)) + kOriginX;
  const long long xP = kOriginX + Round(k * pn);
  const long long yP = kOriginY - Round(k * pt);

  auto mark = [&c](long long x, const char* index, long long signX, const std::string& value) {
    c.SetPenColor(colors::Lime);
    c.Ellipse(x - 2, 198, x + 2, 202);
    c.SetFont("greekc", 15);
    c.TextOut(x, 200, "s");
    c.SetFont("arial", 8);
    c.TextOut(x + 13, 212, index);
    c.TextOut(signX + 20, 208, "=");
    c.TextOut(signX + 30, 208, value);
  };

  c.SetPenColor(colors::Blue);
  c.Ellipse(c13 - r13, 200 - r13, c13 + r13, 200 + r13);
  mark(c13 - r13, "3", c13 - r13, data.principal3);

  c.SetPenColor(colors::Yellow);
  c.Ellipse(c23 - r23, 200 - r23, c23 + r23, 200 + r23);
  // The p2 mark is placed from the p2-p3 circle, its value from the p1-p2 one.
  mark(c23 + r23, "2", c12 - r12, data.principal2);

  c.SetPenColor(colors::Yellow);
  c.Ellipse(c12 - r12, 200 - r12, c12 + r12, 200 + r12);
  mark(c12 + r12, "1", c12 + r12, data.principal1);

  c.SetPenColor(colors::Fuchsia);
  c.Ellipse(xP - 2, yP - 2, xP + 2, yP + 2);
  c.SetFont("arial", 15);
  c.TextOut(xP + 10, yP - 10, "P");

  c.SetPenStyle(resmat::PenStyle::Dot);
  c.SetPenColor(colors::Black);
  c.MoveTo(xP, yP);
  c.LineTo(240, yP);
  c.SetFontSize(8);
  c.TextOut(200, yP - 10, data.planeNormal);
  c.MoveTo(xP, yP);
  c.LineTo(xP, 200);
  c.TextOut(xP - 10, 210, data.planeShear);

  c.SetPenStyle(resmat::PenStyle::Solid);
}

}  // namespace triax
