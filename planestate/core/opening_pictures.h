#pragma once
// The three pictures of the opening window: the element of the usual plane
// state and the triangle of the stress rosette, with their sign conventions,
// and the three gauges of a strain-gauge rosette with their angles.
#include "common/core/canvas.h"

namespace planestate {

// Each fills a box of width × height from its top-left corner.
void DrawPlaneElementPicture(resmat::Canvas& canvas, int width, int height);
void DrawRosettePicture(resmat::Canvas& canvas, int width, int height);
void DrawGaugeRosettePicture(resmat::Canvas& canvas, int width, int height);

}  // namespace planestate
