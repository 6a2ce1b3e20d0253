#include "thinwall/core/animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/numbers.h"

namespace thinwall {

using resmat::Canvas;
using resmat::Point;
namespace colors = resmat::colors;

namespace {

double ScaleFor(const Outlines& outlines, SectionPoint c) {
  // Every frame turns the section about its shear centre, so the disc through
  // its farthest point holds them all.
  double radius = 0;
  for (const std::vector<SectionPoint>& outline : outlines)
    for (const SectionPoint& p : outline)
      radius = std::max(radius, std::hypot(p.x - c.x, p.y - c.y));
  if (!std::isfinite(radius)) radius = 0;
  const std::vector<Reach> reaches = {
      PenReach({c.x + radius, c.y}), PenReach({c.x - radius, c.y}), PenReach({c.x, c.y + radius}),
      PenReach({c.x, c.y - radius}), ShearCentreReach(c),
  };
  return FitScale(reaches, kAnimationOrigin, kAnimationBox);
}

}  // namespace

double AnimationScale(const SectionModel& model, const SectionResults& results) {
  return ScaleFor(OutlinesOf(model), ShearCentreOf(results));
}

void Animation::Start(const SectionModel& model, const SectionResults& results) {
  // The section does not change while it turns: its outlines are taken once.
  outlines_ = OutlinesOf(model);
  arcs_.assign(outlines_.size(), false);
  for (std::size_t k = 0; k < outlines_.size(); ++k) arcs_[k] = model.segments[k].IsArc();
  const SectionPoint centre = ShearCentreOf(results);
  cx_ = centre.x;
  cy_ = centre.y;
  scale_ = ScaleFor(outlines_, centre);
  phase_ = AnimationPhase::MovingRight;
  atRest_ = true;
  theta_ = 0;
  forceLeft_ = static_cast<int>(resmat::Round(ShearCentreColumn() - 90));
}

double Animation::ShearCentreColumn() const { return cx_ * scale_ + kAnimationOrigin.x; }

double Animation::ThetaAt(int forceLeft) const {
  return kTwistPerPixel * (ShearCentreColumn() - forceLeft - kForceLineOffset);
}

double Animation::Tick() {
  if (phase_ == AnimationPhase::Idle) return 0;
  const bool right = phase_ == AnimationPhase::MovingRight;
  forceLeft_ += right ? kForceStep : -kForceStep;
  theta_ = ThetaAt(forceLeft_);
  atRest_ = false;
  firstPhaseFrame_ = right;
  const double drawn = theta_;
  if (right && forceLeft_ > kRightTurn) {
    phase_ = AnimationPhase::MovingLeft;
    forceLeft_ = static_cast<int>(resmat::Round(ShearCentreColumn() - 40));
    atRest_ = true;
  } else if (!right && forceLeft_ < kLeftEnd) {
    phase_ = AnimationPhase::Idle;
    // The force comes to rest 10 px left of the shear centre.
    forceLeft_ = static_cast<int>(resmat::Round(ShearCentreColumn() - 30));
    atRest_ = true;
  }
  return drawn;
}

void Animation::Draw(Canvas& canvas) const {
  if (atRest_)
    DrawAtRest(canvas);
  else
    DrawTwisted(canvas, theta_, firstPhaseFrame_);
}

namespace {

// The section in the animation's red pen, each point through `toPixel`.
// Frames of the first phase draw each arc's first chord to its own start.
template <typename ToPixelFn>
void DrawOutlines(Canvas& c, const Outlines& outlines, const std::vector<bool>& arcs,
                  bool firstPhase, ToPixelFn&& toPixel) {
  c.SetState({});
  c.SetPenColor(colors::Red);
  c.SetPenWidth(3);
  for (std::size_t k = 0; k < outlines.size(); ++k) {
    if (firstPhase && arcs[k]) {
      std::vector<SectionPoint> outline = outlines[k];
      outline[1] = outline[0];
      TraceOutline(c, outline, toPixel);
    } else {
      TraceOutline(c, outlines[k], toPixel);
    }
  }
}

}  // namespace

void Animation::DrawAtRest(Canvas& c) const {
  DrawOutlines(c, outlines_, arcs_, false,
               [&](SectionPoint p) { return ToPixel(p.x, p.y, scale_, kAnimationOrigin); });
  DrawShearCentreMark(c, ToPixel(cx_, cy_, scale_, kAnimationOrigin));
}

void Animation::DrawTwisted(Canvas& c, double theta, bool firstPhase) const {
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  DrawOutlines(c, outlines_, arcs_, firstPhase, [&](SectionPoint p) {
    const double dx = p.x - cx_, dy = p.y - cy_;
    const double x = (cosT * dx - sinT * dy) + cx_;
    const double y = (sinT * dx + cosT * dy) + cy_;
    return ToPixel(x, y, scale_, kAnimationOrigin);
  });
  // The mark stays where the section turns about.
  DrawShearCentreMark(c, ToPixel(cx_, cy_, scale_, kAnimationOrigin));
}

}  // namespace thinwall
