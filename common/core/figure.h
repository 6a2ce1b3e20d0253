#pragma once
#include <functional>
#include <string>

#include "common/core/canvas.h"

namespace resmat {

// Draws a figure. A fault stops the drawing where it happened; what was drawn
// stays and the message is written inside the figure (a message box from a
// paint would come back on every repaint). Returns the message, or "".
std::string DrawGuarded(Canvas& canvas, const std::function<void(Canvas&)>& draw);
inline constexpr Color kFaultTextColor{176, 0, 0};

// Pixels per unit of a plot drawn about a fixed origin. `extent*` are the
// figure's reaches from the origin in units (>= 0), `room*` the pixels the
// drawing offers on each side. One pixel per unit where everything fits and
// the largest circle has a radius of at least `minRadius` pixels; otherwise the
// largest scale at which everything fits. A figure that stays small at that
// scale (its `spread`, the largest distance between two of its points in
// units, under two `minRadius`; a state of equal principal values has none)
// would stand at the very edge of the room with its labels crowded against
// it: it is drawn nearer the origin instead, halfway for a point.
// `spread` < 0 takes the largest circle's diameter.
struct PlotReach {
  double left = 0, right = 0, up = 0, down = 0;
};
double FitScale(const PlotReach& extent, const PlotReach& room, double largestRadius,
                double minRadius = 30, double spread = -1);

}  // namespace resmat
