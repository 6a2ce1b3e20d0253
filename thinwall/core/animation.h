#pragma once
// The force that crosses the section while the section twists about its shear
// centre: a state machine of two phases driven by timer ticks. The window owns
// the timers and the force picture; this owns positions, angles and frames.
#include <vector>

#include "common/core/canvas.h"
#include "common/core/label_placement.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {

inline constexpr int kTickMilliseconds = 1000;
// Distances in pixels at the opening size; another area scales them by its
// ratio, and the twist per pixel inversely, so that the frames turn alike.
inline constexpr int kForceStep = 20;  // the force's travel a tick
// The force's line of action, from the picture's left edge: where the arrow's
// shaft runs.
inline constexpr int kForceLineOffset = kForceShaft;
inline constexpr int kForceTop = 3;              // the picture's top edge in the area
inline constexpr double kTwistPerPixel = 0.002;  // radians per pixel between force and shear centre
// Where the force picture's left edge starts and where the phases end, from
// the shear centre's column: the run starts 90 px left of it; the first phase
// ends once the edge passes 100 px right of it, the second restarts 40 px left
// of it and ends once the edge passes 200 px left; the force rests 30 px left.
inline constexpr int kForceStart = 90;
inline constexpr int kRightTurn = 100;
inline constexpr int kSecondStart = 40;
inline constexpr int kLeftEnd = 200;
inline constexpr int kForceRest = 30;

enum class AnimationPhase { Idle, MovingRight, MovingLeft };

class Animation {
 public:
  // "Animação": the section at rest and the force 70 px left of the shear
  // centre, moving right. Starting again while a phase runs starts over. The
  // section, turned as far as any frame turns it, and the force's whole run
  // are fitted into `area`, the section below the force.
  void Start(const SectionModel& model, const SectionResults& results,
             resmat::Size area = kAnimationArea);

  // One tick of the running phase: the force moves and the section is drawn
  // twisted; when the phase's end test holds, the section is at rest again and
  // the force placed for the next phase (or the end). Nothing when idle.
  // Returns the angle of the twisted frame it drew (0 when idle).
  double Tick();

  AnimationPhase Phase() const { return phase_; }
  // The force picture's left edge, in pixels of the drawing area.
  int ForceLeft() const { return forceLeft_; }
  // Where the force picture stands now, and its size, in pixels of the area.
  resmat::Rect ForceBox() const;
  // Pixels per section unit.
  double Scale() const { return scale_; }
  resmat::Size Area() const { return area_; }
  // The angle of the picture on view; 0 while the section is at rest.
  double Theta() const { return atRest_ ? 0.0 : theta_; }
  bool AtRest() const { return atRest_; }

  // The shear centre's column (a whole pixel) and the twist for a force
  // picture whose left edge is at `forceLeft`: positive (counterclockwise)
  // while the force is left of the shear centre.
  double ShearCentreColumn() const { return centreColumn_; }
  double ThetaAt(int forceLeft) const;
  resmat::Point ShearCentrePixel() const;
  // The pixel of a section point with the section turned by theta about its
  // shear centre.
  resmat::Point ToPixel(SectionPoint p, double theta) const;

  // The picture on view now.
  void Draw(resmat::Canvas& canvas) const;
  void DrawAtRest(resmat::Canvas& canvas) const;
  // The section twisted by theta about its shear centre. Frames of the first
  // phase draw each arc's first chord to its own start, skipping the point at
  // a tenth of its span.
  void DrawTwisted(resmat::Canvas& canvas, double theta, bool firstPhase) const;
  // The "C.C." label of a frame, kept off the mark and off the force's band.
  resmat::PlacedLabel ShearCentreLabel(const resmat::Canvas& measure) const;

 private:
  // Pixels at this area for the distances above.
  struct Travel {
    int step = kForceStep, shaft = kForceLineOffset, start = kForceStart, turn = kRightTurn,
        back = kSecondStart, end = kLeftEnd, rest = kForceRest;
    int width = kForceWidth, height = kForceHeight, top = kForceTop;
  };
  void Fit(const SectionResults& results);
  resmat::LabelPlacer LabelsOf(const resmat::Canvas& measure) const;
  template <typename ToPixelFn>
  void DrawFrame(resmat::Canvas& c, bool firstPhase, ToPixelFn&& toPixel) const;

  Outlines outlines_;       // of the segments drawn, in order
  std::vector<bool> arcs_;  // which of them are arcs
  double cx_ = 0, cy_ = 0;  // the shear centre, in section units
  resmat::Size area_ = kAnimationArea;
  double ratio_ = 1;
  Travel travel_;
  double scale_ = 5;
  int centreColumn_ = 300;
  double centreRow_ = 300;
  AnimationPhase phase_ = AnimationPhase::Idle;
  int forceLeft_ = 2;
  double theta_ = 0;
  bool atRest_ = true;
  bool firstPhaseFrame_ = false;
};

}  // namespace thinwall
