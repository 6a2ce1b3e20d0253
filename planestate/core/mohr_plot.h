#pragma once
// Mohr's circle of a plane state with the point of the given plane, the pole
// and the stress arrows, and the pole construction of the principal stresses.
#include <string>

#include "common/core/canvas.h"
#include "common/core/mohr_geometry.h"
#include "planestate/core/calculator.h"

namespace planestate {

// The state the Mohr window draws: the numbers of a calculation. The figure
// writes them as the calculator's result boxes do.
struct PlaneStateData {
  Calculator calculator = Calculator::PlaneState;  // sets the origin of the plot
  double sigma1 = 0, sigma2 = 0;
  double sigmaRef = 0, tauRef = 0;      // the reference face (x face, or face c)
  double sigmaPlane = 0, tauPlane = 0;  // the given plane
};

// A stress of the state as its calculator's boxes write it (against the
// state's size, as every stress result is).
std::string ShownStress(const PlaneStateData& data, double stress);

// The size of the drawing surface the figure is laid out for; the buttons
// cover it from y = 376 down.
inline constexpr int kPlotWidth = 546;
inline constexpr int kPlotHeight = 403;
inline constexpr int kPlotClearHeight = 376;

// The figure's colours, every one readable on the background it is drawn on.
namespace mohr_colors {
inline constexpr resmat::Color kBackground = resmat::colors::BtnFace;
inline constexpr resmat::Color kAxes = resmat::colors::Black;
inline constexpr resmat::Color kCircle{125, 100, 0};        // a dark yellow
inline constexpr resmat::Color kPrincipalMarks{0, 120, 0};  // a dark lime
inline constexpr resmat::Color kPlanePoint{170, 0, 170};    // a dark fuchsia
inline constexpr resmat::Color kProjections = resmat::colors::Black;
inline constexpr resmat::Color kPole{192, 0, 0};  // a dark red: the pole and its line
inline constexpr resmat::Color kArrows = resmat::colors::ActiveCaption;
inline constexpr resmat::Color kPrincipalLines{170, 0, 170};  // a dark fuchsia
inline constexpr resmat::Color kText = resmat::colors::WindowText;
}  // namespace mohr_colors

// Pixels per unit of stress at the opening size: 1 where the whole figure fits
// and the circle's radius is at least 30 pixels, else the largest scale at
// which it fits.
struct MohrNumbers {
  double sigma1 = 0, sigma2 = 0, sigmaRef = 0, tauRef = 0, sigmaPlane = 0, tauPlane = 0;
};
double MohrScale(const MohrNumbers& numbers, int originX);

// Every figure is drawn into an area of the given size: at the opening size as
// laid out, otherwise zoomed by the smaller of the width and height ratios.
// `layout`, when given, receives where the labels went.
inline constexpr resmat::Size kPlotSize{kPlotWidth, kPlotHeight};

// The figure of the paint event. A number that is not finite stops it with
// the fault after what was drawn before. Where P stands on the pole, or level
// with it, the arrows follow the limit of the pole line (see PoleLineAngle).
void DrawMohrCircle(resmat::Canvas& canvas, const PlaneStateData& data,
                    resmat::Size area = kPlotSize, resmat::LabelLayout* layout = nullptr);

// The pole lines and arrows of σ1 and σ2, drawn over the figure with the
// drawing state the figure left, their labels clear of the figure's, about the
// origin of the same calculator. A principal point on the pole (τr = 0) sets
// its arrow by the tangent there; a point circle puts σ1 on the x face.
void DrawPrincipalStresses(resmat::Canvas& canvas, const PlaneStateData& data,
                           resmat::Size area = kPlotSize, resmat::LabelLayout* layout = nullptr);

// The Mohr window's figure: the circle and, where `principal` asks for
// it, the construction over it, drawn even where the circle stopped at a
// fault. The circle's fault is raised after the construction; the
// construction's own fault stops only the construction, and its message goes
// to `principalFault` when one is given.
void DrawMohrFigure(resmat::Canvas& canvas, const PlaneStateData& data, bool principal,
                    std::string* principalFault = nullptr);
void DrawMohrFigure(resmat::Canvas& canvas, const PlaneStateData& data, bool principal,
                    resmat::Size area, std::string* principalFault = nullptr,
                    resmat::LabelLayout* layout = nullptr);

}  // namespace planestate
