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
// The diagrams: τ of the loads in orange, ω positive in red and negative in
// blue; the fills light, their outlines and values dark enough to read.
inline constexpr resmat::Color kShearFill{255, 200, 120};
inline constexpr resmat::Color kShearOutline{170, 80, 0};
inline constexpr resmat::Color kShearMaximum{150, 0, 0};
inline constexpr resmat::Color kArrow = resmat::colors::Black;
inline constexpr resmat::Color kOmegaTitle = resmat::colors::Navy;
inline constexpr resmat::Color kOmegaPositiveFill{255, 175, 175};
inline constexpr resmat::Color kOmegaPositiveLine{170, 0, 0};
inline constexpr resmat::Color kOmegaNegativeFill{175, 175, 255};
inline constexpr resmat::Color kOmegaNegativeLine{0, 0, 160};
// The principal axes of the section drawing.
inline constexpr resmat::Color kPrincipalAxes{90, 0, 130};

}  // namespace thinwall::palette
