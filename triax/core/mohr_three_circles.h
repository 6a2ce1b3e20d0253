#pragma once
// Mohr's three circles of the state the calculator shows, with the point of the
// given plane and its projections on the axes.
#include <string>

#include "common/core/canvas.h"

namespace triax {

// The five result texts the figure reads from the calculator, exactly as shown.
struct TriaxialStateData {
  std::string principal1, principal2, principal3;
  std::string planeNormal, planeShear;
};

// The drawing the figure is made for.
inline constexpr int kMohrWidth = 546;
inline constexpr int kMohrHeight = 403;

// Pixels per unit: 1 where the figure fits the drawing and its outer circle has a
// radius of at least 30 pixels, otherwise the largest scale at which it fits.
double MohrScale(double p1, double p2, double p3, double pn, double pt);

// Draws the figure; a text that is not a number raises its conversion fault
// once the axes are drawn.
void DrawMohrThreeCircles(resmat::Canvas& canvas, const TriaxialStateData& data);

}  // namespace triax
