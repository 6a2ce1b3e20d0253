#include "common/core/figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/faults.h"

namespace resmat {

std::string DrawGuarded(Canvas& canvas, const std::function<void(Canvas&)>& draw) {
  try {
    draw(canvas);
    return {};
  } catch (const Fault& fault) {
    canvas.SetFont("arial", 9);
    // A dark red, readable on every figure's background.
    canvas.SetFontColor(kFaultTextColor);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut(8, 6, fault.what());
    return fault.what();
  }
}

double FitScale(const PlotReach& extent, const PlotReach& room, double largestRadius,
                double minRadius, double spread) {
  double scale = std::numeric_limits<double>::infinity();
  const double reaches[] = {extent.left, extent.right, extent.up, extent.down};
  const double rooms[] = {room.left, room.right, room.up, room.down};
  for (int i = 0; i < 4; ++i)
    if (std::isfinite(reaches[i]) && reaches[i] > 0) scale = std::min(scale, rooms[i] / reaches[i]);
  if (!std::isfinite(scale) || scale <= 0) return 1;
  if (scale >= 1 && largestRadius >= minRadius) return 1;
  if (spread < 0) spread = 2 * largestRadius;
  // From half the scale for a point to the whole of it for a figure as large
  // as the smallest circle shown at its own size: no jump between the two.
  const double size = std::isfinite(spread) ? spread * scale / (2 * minRadius) : 1;
  return scale * (1 + std::clamp(size, 0.0, 1.0)) / 2;
}

}  // namespace resmat
