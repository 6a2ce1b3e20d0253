#include "thinwall/core/animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/numbers.h"

namespace thinwall {

using resmat::Canvas;
using resmat::Point;
namespace colors = resmat::colors;

double AnimationScale(const SectionModel& model, const SectionResults& results) {
  const double cx = results.XG - results.ez, cy = results.YG - results.ey;
  // Every frame turns the section about its shear centre, so the disc through
  // its farthest point holds them all.
  double radius = 0;
  const int n = DrawnSegmentCount(model);
  for (int k = 0; k < n; ++k)
    for (const SectionPoint& p : OutlineOf(model.segments[static_cast<std::size_t>(k)]))
      radius = std::max(radius, std::hypot(p.x - cx, p.y - cy));
  if (!std::isfinite(radius)) radius = 0;
  constexpr int kPen = 2;
  const std::vector<Reach> reaches = {
      {cx + radius, cy, kPen, kPen, kPen, kPen}, {cx - radius, cy, kPen, kPen, kPen, kPen},
      {cx, cy + radius, kPen, kPen, kPen, kPen}, {cx, cy - radius, kPen, kPen, kPen, kPen},
      {cx, cy, 20, 6, 3, 18},  // the mark and "C.C." below-left of it
  };
  return FitScale(reaches, kAnimationOrigin, kAnimationBox);
}

void Animation::Start(const SectionModel& model, const SectionResults& results) {
  model_ = model;
  model_.segmentCount = DrawnSegmentCount(model);
  cx_ = results.XG - results.ez;
  cy_ = results.YG - results.ey;
  scale_ = AnimationScale(model, results);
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

void Animation::DrawShearCentreMark(Canvas& c) const {
  const Point p = ToPixel(cx_, cy_, scale_, kAnimationOrigin);
  c.SetFontColor(colors::Red);
  c.SetBrushStyle(resmat::BrushStyle::Clear);
  c.TextOut(p.x - 20, p.y + 5, "C.C.");
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(colors::Red);
  c.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
}

void Animation::DrawAtRest(Canvas& c) const {
  c.SetState({});
  c.SetPenColor(colors::Red);
  c.SetPenWidth(3);
  for (int k = 0; k < model_.segmentCount; ++k) {
    const std::vector<SectionPoint> outline = OutlineOf(model_.segments[static_cast<std::size_t>(k)]);
    const Point start = ToPixel(outline[0].x, outline[0].y, scale_, kAnimationOrigin);
    c.MoveTo(start.x, start.y);
    for (std::size_t j = 1; j < outline.size(); ++j) {
      const Point p = ToPixel(outline[j].x, outline[j].y, scale_, kAnimationOrigin);
      c.LineTo(p.x, p.y);
    }
  }
  DrawShearCentreMark(c);
}

void Animation::DrawTwisted(Canvas& c, double theta, bool firstPhase) const {
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  auto rotated = [&](SectionPoint p) {
    const double dx = p.x - cx_, dy = p.y - cy_;
    const double x = (cosT * dx - sinT * dy) + cx_;
    const double y = (sinT * dx + cosT * dy) + cy_;
    return ToPixel(x, y, scale_, kAnimationOrigin);
  };
  c.SetState({});
  c.SetPenColor(colors::Red);
  c.SetPenWidth(3);
  for (int k = 0; k < model_.segmentCount; ++k) {
    const Segment& seg = model_.segments[static_cast<std::size_t>(k)];
    std::vector<SectionPoint> outline = OutlineOf(seg);
    if (firstPhase && seg.IsArc()) outline[1] = outline[0];
    const Point start = rotated(outline[0]);
    c.MoveTo(start.x, start.y);
    for (std::size_t j = 1; j < outline.size(); ++j) {
      const Point p = rotated(outline[j]);
      c.LineTo(p.x, p.y);
    }
  }
  DrawShearCentreMark(c);
}

}  // namespace thinwall
