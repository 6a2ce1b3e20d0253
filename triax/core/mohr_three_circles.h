#pragma once
// Mohr's three circles of the state the calculator shows, with the point of the
// given plane and its projections on the axes.
#include "common/core/canvas.h"
#include "common/core/mohr_geometry.h"

namespace triax {

// The five results the figure draws, as the calculation computed them; its
// labels write them as the calculator's boxes do.
struct TriaxialStateData {
  double principal1 = 0, principal2 = 0, principal3 = 0;
  double planeNormal = 0, planeShear = 0;
  // Strains: ε on the abscissa, γ/2 on the ordinate, and the plane's shear
  // the engineering shear γnt, so the point stands at half of it.
  bool strain = false;
};

// The drawing the figure is laid out for.
inline constexpr int kMohrWidth = 546;
inline constexpr int kMohrHeight = 403;

// The figure's colours, every one readable on the background it is drawn on.
namespace mohr_colors {
inline constexpr resmat::Color kBackground = resmat::colors::BtnFace;
inline constexpr resmat::Color kAxes = resmat::colors::Black;
inline constexpr resmat::Color kOuterCircle = resmat::colors::Blue;
inline constexpr resmat::Color kInnerCircles{125, 100, 0};  // a dark yellow
inline constexpr resmat::Color kPrincipalMarks{0, 120, 0};  // a dark lime
inline constexpr resmat::Color kPlanePoint{170, 0, 170};    // a dark fuchsia
inline constexpr resmat::Color kProjections = resmat::colors::Black;
inline constexpr resmat::Color kText = resmat::colors::WindowText;
}  // namespace mohr_colors

// Pixels per unit at the opening size: 1 where the figure fits the drawing and
// its outer circle has a radius of at least 30 pixels, otherwise the largest
// scale at which it fits. `pt` is the ordinate of the plane's point.
double MohrScale(double p1, double p2, double p3, double pn, double pt);

// Draws the figure into an area of the given size (at the opening size as laid
// out, otherwise zoomed by the smaller of the width and height ratios); a value
// that is not finite raises its arithmetic fault once the axes are drawn.
// `layout`, when given, receives where the labels went.
void DrawMohrThreeCircles(resmat::Canvas& canvas, const TriaxialStateData& data,
                          resmat::Size area = {kMohrWidth, kMohrHeight},
                          resmat::LabelLayout* layout = nullptr);

}  // namespace triax
