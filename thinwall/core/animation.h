#pragma once
// The force that crosses the section while the section twists about its shear
// centre: a state machine of two phases driven by timer ticks. The window owns
// the timers and the force picture; this owns positions, angles and frames.
#include <vector>

#include "common/core/canvas.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {

inline constexpr resmat::Point kAnimationOrigin{300, 300};
inline constexpr int kTickMilliseconds = 1000;
inline constexpr int kForceStep = 20;        // pixels the force moves a tick
// The force's line of action, from the picture's left edge: where the arrow's
// shaft runs.
inline constexpr int kForceLineOffset = kForceShaft;
inline constexpr double kTwistPerPixel = 0.002;  // radians per pixel between force and shear centre
// The phases end once the picture's left edge passes these columns.
inline constexpr int kRightTurn = 400;
inline constexpr int kLeftEnd = 100;

enum class AnimationPhase { Idle, MovingRight, MovingLeft };

class Animation {
 public:
  // "Animação": the section at rest and the force 70 px left of the shear
  // centre, moving right. Starting again while a phase runs starts over.
  void Start(const SectionModel& model, const SectionResults& results);

  // One tick of the running phase: the force moves and the section is drawn
  // twisted; when the phase's end test holds, the section is at rest again and
  // the force placed for the next phase (or the end). Nothing when idle.
  // Returns the angle of the twisted frame it drew (0 when idle).
  double Tick();

  AnimationPhase Phase() const { return phase_; }
  // The force picture's left edge, in pixels of the drawing area.
  int ForceLeft() const { return forceLeft_; }
  // Pixels per section unit, fitted around the animation's origin.
  double Scale() const { return scale_; }
  // The angle of the picture on view; 0 while the section is at rest.
  double Theta() const { return atRest_ ? 0.0 : theta_; }
  bool AtRest() const { return atRest_; }

  // The shear centre's column (unrounded) and the twist for a force picture
  // whose left edge is at `forceLeft`: positive (counterclockwise) while the
  // force is left of the shear centre.
  double ShearCentreColumn() const;
  double ThetaAt(int forceLeft) const;

  // The picture on view now.
  void Draw(resmat::Canvas& canvas) const;
  void DrawAtRest(resmat::Canvas& canvas) const;
  // The section twisted by theta about its shear centre. Frames of the first
  // phase draw each arc's first chord to its own start, skipping the point at
  // a tenth of its span.
  void DrawTwisted(resmat::Canvas& canvas, double theta, bool firstPhase) const;

 private:
  Outlines outlines_;       // of the segments drawn, in order
  std::vector<bool> arcs_;  // which of them are arcs
  double cx_ = 0, cy_ = 0;  // the shear centre, in section units
  double scale_ = 5;
  AnimationPhase phase_ = AnimationPhase::Idle;
  int forceLeft_ = 2;
  double theta_ = 0;
  bool atRest_ = true;
  bool firstPhaseFrame_ = false;
};

// The animation's scale: the section turning about its shear centre (a disc
// about it) and the shear-centre mark inside the whole area about
// kAnimationOrigin.
double AnimationScale(const SectionModel& model, const SectionResults& results);

}  // namespace thinwall
