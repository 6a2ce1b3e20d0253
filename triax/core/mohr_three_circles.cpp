#include "triax/core/mohr_three_circles.h"

#include <algorithm>
#include <cmath>

#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/numbers.h"

namespace triax {

using resmat::Canvas;
using resmat::Point;
using resmat::Rect;
using resmat::Round;
namespace palette = mohr_colors;

namespace {
constexpr int kOriginX = 240;
constexpr int kOriginY = 200;
// Labels keep above the strip the return button covers, and a pixel or two
// off the sides, where a glyph's edge would be cut.
constexpr int kLabelBottom = 376;
constexpr int kLabelMargin = 2;

// Label priorities: the point and the principal values keep their places
// first, the axis letters move first.
constexpr int kPointLabel = 6;
constexpr int kOuterValueLabel = 5;
constexpr int kMiddleValueLabel = 4;
constexpr int kProjectionLabel = 3;
constexpr int kAxisLetter = 0;

int ToInt(long long v) { return Canvas::Clamp(v); }
Point Pt(long long x, long long y) { return {ToInt(x), ToInt(y)}; }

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
  // How far apart the figure's points lie: equal principal values have none.
  const double spread = std::max(std::max(p1, pn) - std::min(p3, pn), extent.up + extent.down);
  return resmat::FitScale(extent, room, r13, 30, spread);
}

void DrawMohrThreeCircles(Canvas& c, const TriaxialStateData& data, resmat::Size area,
                          resmat::LabelLayout* layout) {
  const resmat::FigureZoom zoom({kMohrWidth, kMohrHeight}, area);
  const auto X = [&zoom](long double v) { return zoom.Px(v); };
  const long long ox = X(kOriginX), oy = X(kOriginY);
  const bool strain = data.strain;

  // Moved labels clear the markers, 2 pixels each side of their point.
  resmat::FigureLabels labels(
      c,
      Rect{kLabelMargin, kLabelMargin, area.width - kLabelMargin,
           static_cast<int>(std::min<long long>(area.height, X(kLabelBottom)))},
      static_cast<int>(std::max<long long>(3, X(3))));
  const auto fontOf = [&c, &zoom](const char* name, int points) {
    resmat::CanvasState s = c.State();
    s.fontName = name;
    s.fontSize = zoom.Points(points);
    s.fontColor = palette::kText;
    s.fontBold = false;
    return s;
  };

  c.SetPenColor(palette::kAxes);
  c.SetPenWidth(zoom.Points(1));
  c.SetPenStyle(resmat::PenStyle::Solid);

  // The axes. Labels keep off the arrowheads and do not cross the lines.
  const std::vector<Point> sigmaHead = {Pt(X(500), X(205)), Pt(X(500), X(195)), Pt(X(508), oy),
                                        Pt(X(500), X(205))};
  const std::vector<Point> tauHead = {Pt(ox - X(5), X(50)), Pt(ox, X(42)), Pt(ox + X(5), X(50)),
                                      Pt(ox - X(5), X(50))};
  c.MoveTo(ox, oy);
  c.LineTo(X(500), oy);
  c.Polyline(sigmaHead);
  c.MoveTo(X(50), oy);
  c.LineTo(ox, oy);
  c.LineTo(ox, X(50));
  c.Polyline(tauHead);
  c.MoveTo(ox, oy);
  c.LineTo(ox, X(350));
  labels.Obstacle(resmat::BoxOf(sigmaHead));
  labels.Obstacle(resmat::BoxOf(tauHead));
  labels.Obstacle(Rect{ToInt(X(50)), ToInt(oy - 1), ToInt(X(500)), ToInt(oy)});
  labels.Obstacle(Rect{ToInt(ox), ToInt(X(50)), ToInt(ox + 1), ToInt(X(350))});

  c.SetFont("greekc", zoom.Points(15));
  c.SetFontColor(palette::kText);
  c.SetBrushColor(resmat::colors::Red);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  // Strains are written in a font with the Greek letters themselves.
  const char* letterFont = strain ? "arial" : "greekc";
  const std::string abscissa = strain ? "\u03b5" : "s";
  const std::string ordinate = strain ? "\u03b3/2" : "t";
  {
    const resmat::CanvasState font = fontOf(letterFont, 15);
    labels.Add(abscissa, Pt(X(508), oy), Pt(X(508), oy), kAxisLetter, font);
    // Written to the left of the axis, ending where "τ" ends.
    const int width = c.TextSize(font, ordinate).width;
    const long long x = std::min(X(220), ox - X(8) - width);
    labels.Add(ordinate, Pt(x, X(35)), Pt(ox, X(42)), kAxisLetter, font);
  }

  try {
    const auto finite = [](double v) { return static_cast<double>(resmat::CheckFinite(v)); };
    const double p1 = finite(data.principal1), p2 = finite(data.principal2),
                 p3 = finite(data.principal3);
    const double pn = finite(data.planeNormal), pt = finite(data.planeShear);
    // The labels read as the result boxes do: each against the state's size.
    const double stateScale = std::max({std::fabs(p1), std::fabs(p2), std::fabs(p3)});
    const auto shown = [stateScale](double v) { return resmat::FormatResult(v, stateScale); };
    // The ordinate of the plane's point: τ, or half the engineering shear.
    const long double py = strain ? static_cast<long double>(pt) / 2 : pt;

    const long double k = zoom.Factor() * MohrScale(p1, p2, p3, pn, static_cast<double>(py));
    const long double l1 = p1, l2 = p2, l3 = p3;
    const long long r12 = Round(k * ((l1 - l2) / 2));
    const long long r23 = Round(k * ((l2 - l3) / 2));
    const long long r13 = Round(k * ((l1 - l3) / 2));
    const long long c12 = Round(k * ((l1 + l2) / 2)) + ox;
    const long long c23 = Round(k * ((l3 + l2) / 2)) + ox;
    const long long c13 = Round(k * ((l1 + l3) / 2)) + ox;

    // The point lies inside the outer circle and, for stresses, outside the
    // inner ones; the calculation's rounding alone may set it a little off,
    // which shows once a small state is scaled up.
    const long double slack =
        1e-7L * std::max({std::fabs(l1), std::fabs(l2), std::fabs(l3),
                          std::fabs(static_cast<long double>(pn)), std::fabs(py)});
    resmat::UnitPoint point{pn, py};
    point = resmat::IntoCircle(point, (l1 + l3) / 2, std::fabs((l1 - l3) / 2), slack);
    if (!strain) {
      point = resmat::OutOfCircle(point, (l2 + l3) / 2, std::fabs((l2 - l3) / 2), slack);
      point = resmat::OutOfCircle(point, (l1 + l2) / 2, std::fabs((l1 - l2) / 2), slack);
    }
    const long long xP = ox + Round(k * point.x);
    const long long yP = oy - Round(k * point.y);

    const auto circle = [&c](resmat::Color color, long long centre, long long radius, long long y) {
      c.SetPenColor(color);
      c.Ellipse(centre - radius, y - radius, centre + radius, y + radius);
    };
    // A principal value: its mark on the axis and the label "σ1=150.000"
    // below and right of it, clear of the mark; the sign and the value stand
    // from `valueX`.
    const auto mark = [&](long long x, const char* index, long long valueX,
                          const std::string& value, int priority) {
      c.SetPenColor(palette::kPrincipalMarks);
      c.Ellipse(x - X(2), oy - X(2), x + X(2), oy + X(2));
      labels.Obstacle(resmat::BoxOf({Pt(x - X(2), oy - X(2)), Pt(x + X(2), oy + X(2))}));
      const long long d = X(3);
      labels.AddGroup({{abscissa, Pt(x + d, oy + d), fontOf(letterFont, 15)},
                       {index, Pt(x + d + X(13), X(212) + d), fontOf("arial", 8)},
                       {"=", Pt(valueX + d + X(20), X(208) + d), fontOf("arial", 8)},
                       {value, Pt(valueX + d + X(30), X(208) + d), fontOf("arial", 8)}},
                      Pt(x, oy), priority);
    };

    circle(palette::kOuterCircle, c13, r13, oy);
    mark(c13 - r13, "3", c13 - r13, shown(p3), kOuterValueLabel);
    circle(palette::kInnerCircles, c23, r23, oy);
    // The p2 mark is placed from the p2-p3 circle, its value from the p1-p2 one.
    mark(c23 + r23, "2", c12 - r12, shown(p2), kMiddleValueLabel);
    circle(palette::kInnerCircles, c12, r12, oy);
    mark(c12 + r12, "1", c12 + r12, shown(p1), kOuterValueLabel);

    c.SetPenColor(palette::kPlanePoint);
    c.Ellipse(xP - X(2), yP - X(2), xP + X(2), yP + X(2));
    labels.Obstacle(resmat::BoxOf({Pt(xP - X(2), yP - X(2)), Pt(xP + X(2), yP + X(2))}));
    labels.Add("P", Pt(xP + X(10), yP - X(10)), Pt(xP, yP), kPointLabel, fontOf("arial", 15));

    c.SetPenStyle(resmat::PenStyle::Dot);
    c.SetPenColor(palette::kProjections);
    c.MoveTo(xP, yP);
    c.LineTo(ox, yP);
    c.MoveTo(xP, yP);
    c.LineTo(xP, oy);
    // The point's coordinates, each at the axis it is read on: the ordinate
    // where the horizontal line meets its axis, the abscissa where the
    // vertical one meets its. Strains name the plane's normal n and tangent
    // t, and the ordinate is half the engineering shear the calculator shows.
    const resmat::CanvasState small = fontOf("arial", 8);
    const int gap = static_cast<int>(X(4));
    const std::string ordinateText =
        strain ? resmat::Coordinate("\u03b3nt/2", shown(static_cast<double>(py)))
               : resmat::Coordinate("\u03c4", shown(pt));
    const std::string abscissaText = resmat::Coordinate(strain ? "\u03b5n" : "\u03c3", shown(pn));
    const Point ordinateFoot = Pt(ox, yP), abscissaFoot = Pt(xP, oy);
    labels.Add(ordinateText,
               resmat::BesideOrdinateAxis(ordinateFoot, Pt(ox, oy), xP,
                                          c.TextSize(small, ordinateText), gap),
               ordinateFoot, kProjectionLabel, small);
    labels.Add(abscissaText,
               resmat::BesideAbscissaAxis(abscissaFoot, Pt(ox, oy), yP,
                                          c.TextSize(small, abscissaText), gap),
               abscissaFoot, kProjectionLabel, small);
  } catch (...) {
    labels.Draw(c, layout);
    throw;
  }
  labels.Draw(c, layout);
  c.SetPenStyle(resmat::PenStyle::Solid);
}

}  // namespace triax
