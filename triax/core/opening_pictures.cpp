#include "triax/core/opening_pictures.h"

#include <cmath>
#include <string>

namespace triax {

using resmat::Canvas;
using resmat::Color;
using resmat::Point;
namespace colors = resmat::colors;

namespace {

// The pictures' colours, each readable on what it is drawn over: the ground,
// the shaded faces.
namespace palette {
constexpr Color kLines = colors::Black;
constexpr Color kLetters = colors::Black;
// The tetrahedron.
constexpr Color kObliqueFace{205, 220, 240};
constexpr Color kObliqueEdges = colors::Navy;
constexpr Color kHiddenEdges{100, 100, 100};  // a dark grey
constexpr Color kNormalStresses{192, 0, 0};   // a dark red
constexpr Color kShearStresses = colors::Blue;
constexpr Color kObliqueAxes = colors::Green;
// The cube: the top lightest, the side darkest, so a yellow letter reads on
// the front and on the side, a dark red one on the top, and the black edges
// and axes on all three.
constexpr Color kFrontFace{94, 112, 150};
constexpr Color kTopFace{200, 215, 235};
constexpr Color kSideFace{80, 100, 135};
constexpr Color kStrainOnSides = colors::Yellow;
constexpr Color kStrainOnTop{176, 0, 0};
}  // namespace palette

// A line with a head at `to`.
void Arrow(Canvas& c, Point from, Point to, Color color) {
  c.SetPenColor(color);
  c.SetPenStyle(resmat::PenStyle::Solid);
  c.MoveTo(from.x, from.y);
  c.LineTo(to.x, to.y);
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length;
  const double back = 7, side = 3.5;
  const Point left{static_cast<int>(std::lround(to.x - back * ux + side * uy)),
                   static_cast<int>(std::lround(to.y - back * uy - side * ux))};
  const Point right{static_cast<int>(std::lround(to.x - back * ux - side * uy)),
                    static_cast<int>(std::lround(to.y - back * uy + side * ux))};
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(color);
  c.Polygon({to, left, right});
  c.SetBrushStyle(resmat::BrushStyle::Clear);
}

// A Greek letter in the Greek font with its index below and to the right.
void Symbol(Canvas& c, int x, int y, const std::string& letter, const std::string& index) {
  c.SetFontColor(palette::kLetters);
  c.SetFont("greekc", 11);
  c.TextOut(x, y, letter);
  c.SetFont("arial", 7);
  c.TextOut(x + 9, y + 9, index);
}

void AxisLabel(Canvas& c, int x, int y, const std::string& name) {
  c.SetFontColor(palette::kLetters);
  c.SetFont("arial", 10);
  c.SetFontBold(true);
  c.TextOut(x, y, name);
  c.SetFontBold(false);
}

}  // namespace

void DrawStressElementPicture(Canvas& c) {
  // Corner O at the origin; the edges run along -x (towards the viewer, down
  // and left), y (right) and z (up).
  const Point o{150, 150}, a{88, 196}, b{238, 150}, z{150, 58};
  c.SetPenWidth(1);

  // Coordinate axes beyond the element.
  c.SetPenStyle(resmat::PenStyle::Solid);
  Arrow(c, a, {52, 223}, palette::kLines);
  Arrow(c, b, {285, 150}, palette::kLines);
  Arrow(c, z, {150, 14}, palette::kLines);
  AxisLabel(c, 40, 222, "x");
  AxisLabel(c, 284, 134, "y");
  AxisLabel(c, 158, 8, "z");

  // The oblique face, shaded, and the edges; the hidden ones dotted.
  c.SetPenColor(palette::kObliqueEdges);
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(palette::kObliqueFace);
  c.Polygon({a, b, z});
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.SetPenStyle(resmat::PenStyle::Dot);
  c.SetPenColor(palette::kHiddenEdges);
  c.MoveTo(o.x, o.y);
  c.LineTo(a.x, a.y);
  c.MoveTo(o.x, o.y);
  c.LineTo(b.x, b.y);
  c.MoveTo(o.x, o.y);
  c.LineTo(z.x, z.y);
  c.SetPenStyle(resmat::PenStyle::Solid);

  // Stresses on the coordinate faces, drawn on the negative faces of the element.
  Arrow(c, {132, 150}, {104, 150}, palette::kNormalStresses);  // the face normal to y
  Symbol(c, 84, 130, "s", "y");
  Arrow(c, {170, 172}, {170, 205}, palette::kNormalStresses);  // the face normal to z
  Symbol(c, 176, 200, "s", "z");
  Arrow(c, {118, 118}, {134, 106}, palette::kNormalStresses);  // the face normal to x
  Symbol(c, 100, 86, "s", "x");
  Arrow(c, {160, 172}, {126, 172}, palette::kShearStresses);
  Symbol(c, 118, 174, "t", "yz");
  Arrow(c, {140, 118}, {140, 92}, palette::kShearStresses);
  Symbol(c, 120, 66, "t", "xz");
  Arrow(c, {120, 140}, {104, 158}, palette::kShearStresses);
  Symbol(c, 64, 150, "t", "xy");

  // The oblique face's axes r (its normal), s and t, and its stresses.
  const Point g{(a.x + b.x + z.x) / 3, (a.y + b.y + z.y) / 3};
  Arrow(c, g, {g.x + 62, g.y - 46}, palette::kObliqueAxes);
  Arrow(c, g, {g.x + 58, g.y + 26}, palette::kObliqueAxes);
  Arrow(c, g, {g.x - 6, g.y - 58}, palette::kObliqueAxes);
  AxisLabel(c, g.x + 64, g.y - 62, "r");
  AxisLabel(c, g.x + 62, g.y + 22, "s");
  AxisLabel(c, g.x - 16, g.y - 70, "t");
  Symbol(c, g.x + 30, g.y - 48, "s", "r");
  Symbol(c, g.x + 24, g.y + 20, "t", "rs");
  Symbol(c, g.x + 4, g.y - 44, "t", "rt");
}

void DrawStrainCubePicture(Canvas& c) {
  // Oblique view: front face, top and right side, each its own shade.
  const int x0 = 50, y0 = 80, side = 100, dx = 45, dy = -35;
  const Point f1{x0, y0}, f2{x0 + side, y0}, f3{x0 + side, y0 + side}, f4{x0, y0 + side};
  const Point b1{x0 + dx, y0 + dy}, b2{x0 + side + dx, y0 + dy}, b3{x0 + side + dx, y0 + side + dy};
  c.SetPenColor(palette::kLines);
  c.SetPenWidth(1);
  c.SetPenStyle(resmat::PenStyle::Solid);
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(palette::kFrontFace);
  c.Polygon({f1, f2, f3, f4});
  c.SetBrushColor(palette::kTopFace);
  c.Polygon({f1, b1, b2, f2});
  c.SetBrushColor(palette::kSideFace);
  c.Polygon({f2, b2, b3, f3});
  c.SetBrushStyle(resmat::BrushStyle::Clear);

  // Axes from the hidden corner behind the front face's lower left.
  const Point origin{x0 + dx, y0 + side + dy};
  c.SetPenStyle(resmat::PenStyle::Dot);
  c.MoveTo(origin.x, origin.y);
  c.LineTo(b1.x, b1.y);
  c.MoveTo(origin.x, origin.y);
  c.LineTo(b3.x, b3.y);
  c.MoveTo(origin.x, origin.y);
  c.LineTo(f4.x, f4.y);
  Arrow(c, f4, {f4.x - 34, f4.y + 26}, palette::kLines);
  Arrow(c, b3, {b3.x + 40, b3.y}, palette::kLines);
  Arrow(c, b1, {b1.x, b1.y - 30}, palette::kLines);
  AxisLabel(c, f4.x - 46, f4.y + 18, "x");
  AxisLabel(c, b3.x + 42, b3.y - 16, "y");
  AxisLabel(c, b1.x + 6, b1.y - 36, "z");

  // The normal strains, on the faces they stretch.
  auto strain = [&c](int x, int y, const char* index, Color color) {
    c.SetFontColor(color);
    c.SetFont("arial", 13);
    c.SetFontBold(true);
    c.TextOut(x, y, "\xCE\xB5");  // epsilon
    c.SetFontBold(false);
    c.SetFont("arial", 8);
    c.TextOut(x + 10, y + 13, index);
  };
  strain(x0 + 40, y0 + 38, "x", palette::kStrainOnSides);
  strain(x0 + side + 14, y0 + 30, "y", palette::kStrainOnSides);
  strain(x0 + 52, y0 - 26, "z", palette::kStrainOnTop);
}

}  // namespace triax
