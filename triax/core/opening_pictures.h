#pragma once
// The pictures of the opening windows, drawn by code so that they stay crisp.
#include "common/core/canvas.h"

namespace triax {

// The ground the pictures are drawn on.
inline constexpr resmat::Color kPictureGround = resmat::colors::White;

// The tetrahedron element: axes x, y, z, the stresses on its three coordinate
// faces and, on the oblique face, the axes r, s, t with their stresses. Drawn
// for a 299 x 248 picture.
void DrawStressElementPicture(resmat::Canvas& canvas);
inline constexpr int kStressPictureWidth = 299;
inline constexpr int kStressPictureHeight = 248;

// A shaded cube with axes x, y, z and the normal strains on its faces. Drawn
// for a 244 x 209 picture.
void DrawStrainCubePicture(resmat::Canvas& canvas);
inline constexpr int kStrainPictureWidth = 244;
inline constexpr int kStrainPictureHeight = 209;

}  // namespace triax
