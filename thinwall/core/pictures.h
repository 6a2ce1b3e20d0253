#pragma once
// The window's pictures, drawn by code so that they stay crisp at any size:
// the force of the animation, the title and the example section of the input
// panel. Each fills the width × height it is given.
#include "common/core/canvas.h"

namespace thinwall {

// Size of the force picture, and where its arrow's shaft runs: on the force's
// line of action, so that the section is at rest when the arrow is over its
// shear centre.
inline constexpr int kForceWidth = 110;
inline constexpr int kForceHeight = 105;
inline constexpr int kForceShaft = 20;

// A blue arrow pointing down with the label "Vz" above it; no background. The
// picture's top-left corner is at (left, top).
void DrawForcePicture(resmat::Canvas& canvas, int width, int height, int left = 0, int top = 0);

// The title panel: a small channel section and the program's subject.
void DrawTitlePicture(resmat::Canvas& canvas, int width, int height);

// A C-shaped section of seven numbered points with two quarter-circle arcs,
// its "C.G." and "C.C." and the X and Y axes.
void DrawExampleFigure(resmat::Canvas& canvas, int width, int height);

}  // namespace thinwall
