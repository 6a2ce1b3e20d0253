#pragma once
// The colours of thinwall's drawing area, in one place: the still drawing, the
// animation and the force picture. Every text keeps a contrast of at least
// 4.5:1 and every line at least 3:1 against what it is drawn on: the aqua, or
// a diagram's fill.
#include "common/core/canvas.h"

namespace thinwall::palette {

inline constexpr resmat::Color kBackground = resmat::colors::Aqua;
inline constexpr resmat::Color kAxes = resmat::colors::Black;
// The texts in red are a darker red than the marks': pure red reads at 3.2:1
// on aqua.
inline constexpr resmat::Color kDarkRed{192, 0, 0};
inline constexpr resmat::Color kAxisLetters = kDarkRed;
// The section's yellow, darkened until it reads on aqua (pure yellow has 1.2:1).
inline constexpr resmat::Color kWall{128, 128, 0};
inline constexpr resmat::Color kNodeMark = resmat::colors::Black;
inline constexpr resmat::Color kNodeNumber = kDarkRed;
inline constexpr resmat::Color kCentroid = resmat::colors::Blue;
inline constexpr resmat::Color kMarkOutline = resmat::colors::Black;
inline constexpr resmat::Color kShearCentre = resmat::colors::Red;  // the dot
// "C.C.", darker still: in the ω diagram it may stand on either sign's fill.
inline constexpr resmat::Color kShearCentreText{140, 0, 0};
inline constexpr resmat::Color kTurningWall = resmat::colors::Red;
inline constexpr resmat::Color kForce = resmat::colors::Blue;
// The diagrams: τ of the loads in orange, ω positive in red and negative in
// blue; the fills light, their outlines and values dark enough to read on the
// fills and on the aqua.
inline constexpr resmat::Color kShearFill{255, 200, 120};
inline constexpr resmat::Color kShearOutline{170, 80, 0};
inline constexpr resmat::Color kShearText{140, 64, 0};  // the title and the values
inline constexpr resmat::Color kShearMaximum{150, 0, 0};
inline constexpr resmat::Color kArrow = resmat::colors::Black;
inline constexpr resmat::Color kOmegaTitle = resmat::colors::Navy;
inline constexpr resmat::Color kOmegaPositiveFill{255, 175, 175};
inline constexpr resmat::Color kOmegaPositiveLine{170, 0, 0};
// The values, darker than the outlines: a value may stand on either sign's fill.
inline constexpr resmat::Color kOmegaPositiveText{140, 0, 0};
inline constexpr resmat::Color kOmegaNegativeFill{175, 175, 255};
inline constexpr resmat::Color kOmegaNegativeLine{0, 0, 160};
// The walls drawn over the diagrams: the section's olive, darker, so that a
// wall reads on every fill it crosses (another wall's diagram, at a joint).
inline constexpr resmat::Color kDiagramWall{96, 96, 0};
// The principal axes of the section drawing.
inline constexpr resmat::Color kPrincipalAxes{90, 0, 130};

}  // namespace thinwall::palette
