#pragma once
// The colours of thinwall's drawing area, in one place: the still drawing, the
// animation and the force picture. Every line and text keeps a contrast of at
// least 3:1 against the aqua it is drawn on.
#include "common/core/canvas.h"

namespace thinwall::palette {

inline constexpr resmat::Color kBackground = resmat::colors::Aqua;
inline constexpr resmat::Color kAxes = resmat::colors::Black;
inline constexpr resmat::Color kAxisLetters = resmat::colors::Red;
// The section's yellow, darkened until it reads on aqua (pure yellow has 1.2:1).
inline constexpr resmat::Color kWall{128, 128, 0};
inline constexpr resmat::Color kNodeMark = resmat::colors::Black;
inline constexpr resmat::Color kNodeNumber = resmat::colors::Red;
inline constexpr resmat::Color kCentroid = resmat::colors::Blue;
inline constexpr resmat::Color kMarkOutline = resmat::colors::Black;
inline constexpr resmat::Color kShearCentre = resmat::colors::Red;
inline constexpr resmat::Color kTurningWall = resmat::colors::Red;
inline constexpr resmat::Color kForce = resmat::colors::Blue;

}  // namespace thinwall::palette
