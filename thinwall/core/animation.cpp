#include "thinwall/core/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "thinwall/core/palette.h"

namespace thinwall {

using resmat::Canvas;
using resmat::Point;
using resmat::Rect;

namespace {

constexpr int kMargin = 6;  // the width-3 pen and the shear-centre mark stay this far inside
constexpr int kMark = 3;
constexpr int kMarkReach = kMark + 1;  // with its outline of the width-3 pen
constexpr int kEdge = 2;
constexpr double kBelowForce = 4;  // gap between the force's arrowhead and the section
constexpr double kFallbackScale = 5;

int Scaled(double pixels, double ratio) {
  return static_cast<int>(resmat::Round(static_cast<long double>(pixels) * ratio));
}

// The force picture's left edges over a whole run, from the shear centre's
// column: the start, every tick of both phases, the restart and the rest.
std::vector<int> ForceOffsets(int step, int start, int turn, int back, int end, int rest) {
  std::vector<int> at{-start};
  int left = -start;
  do {
    left += step;
    at.push_back(left);
  } while (left <= turn);
  at.push_back(left = -back);
  do {
    left -= step;
    at.push_back(left);
  } while (left >= -end);
  at.push_back(-rest);
  return at;
}

}  // namespace

void Animation::Start(const SectionModel& model, const SectionResults& results, resmat::Size area) {
  // The section does not change while it turns: its outlines are taken once.
  outlines_ = OutlinesOf(model);
  arcs_.assign(outlines_.size(), false);
  for (std::size_t k = 0; k < outlines_.size(); ++k) arcs_[k] = model.segments[k].IsArc();
  area_ = area;
  ratio_ = AreaRatio(area, kAnimationArea);
  if (!(ratio_ > 0)) ratio_ = 1;
  Fit(results);
  phase_ = AnimationPhase::MovingRight;
  atRest_ = true;
  theta_ = 0;
  forceLeft_ = centreColumn_ - travel_.start;
}

void Animation::Fit(const SectionResults& results) {
  const double k = ratio_;
  Travel& t = travel_;
  t.step = std::max(1, Scaled(kForceStep, k));
  t.shaft = Scaled(kForceLineOffset, k);
  t.start = Scaled(kForceStart, k);
  t.turn = Scaled(kRightTurn, k);
  t.back = Scaled(kSecondStart, k);
  t.end = Scaled(kLeftEnd, k);
  t.rest = Scaled(kForceRest, k);
  t.width = std::max(1, Scaled(kForceWidth, k));
  t.height = std::max(1, Scaled(kForceHeight, k));
  t.top = Scaled(kForceTop, k);

  const SectionPoint centre = ShearCentreOf(results);
  cx_ = centre.x;
  cy_ = centre.y;

  // Every angle a frame will show: the run's positions are fixed distances
  // from the shear centre's column, whatever the scale.
  const std::vector<int> offsets = ForceOffsets(t.step, t.start, t.turn, t.back, t.end, t.rest);
  std::vector<double> angles{0};
  for (const int left : offsets) angles.push_back(kTwistPerPixel / k * (-left - t.shaft));

  // The box, about the shear centre, of the section in every one of them.
  double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  for (const double theta : angles) {
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    for (const std::vector<SectionPoint>& outline : outlines_)
      for (const SectionPoint& p : outline) {
        const double dx = p.x - cx_, dy = p.y - cy_;
        const double x = cosT * dx - sinT * dy, y = sinT * dx + cosT * dy;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        a1 = std::min(a1, x);
        a2 = std::max(a2, x);
        b1 = std::min(b1, y);
        b2 = std::max(b2, y);
      }
  }

  const int w = area_.width, h = area_.height;
  // The force's whole run stays inside the area: it limits the shear
  // centre's column to [lo, hi].
  const auto [minLeft, maxLeft] = std::minmax_element(offsets.begin(), offsets.end());
  const int lo = kEdge - *minLeft, hi = w - kEdge - (*maxLeft + t.width);
  const double top = t.top + t.height + kBelowForce * k, bottom = h - kMargin;

  // A whole pixel for the column: one pixel of the room is kept for rounding.
  const double inf = std::numeric_limits<double>::infinity();
  double s = inf;
  if (a2 > a1) s = std::min(s, (w - 2 * kMargin - 1) / (a2 - a1));
  if (a2 > 0) s = std::min(s, (w - kMargin - lo - 1) / a2);
  if (a1 < 0) s = std::min(s, (hi - kMargin - 1) / -a1);
  if (b2 > b1) s = std::min(s, (bottom - top) / (b2 - b1));
  if (!std::isfinite(s) || !(s > 0)) s = kFallbackScale;
  scale_ = s;

  // Centred across the area as far as the force's run allows; centred in the
  // height below the force.
  const double lower = std::max<double>(lo, kMargin - s * a1);
  const double upper = std::min<double>(hi, w - kMargin - s * a2);
  const double ideal = w / 2.0 - s * (a1 + a2) / 2;
  const double first = std::ceil(lower), last = std::floor(upper);
  const double column =
      first <= last ? std::clamp(std::round(ideal), first, last) : std::round(ideal);
  centreColumn_ = static_cast<int>(std::clamp<double>(column, -resmat::Canvas::kCoordinateLimit,
                                                      resmat::Canvas::kCoordinateLimit));
  centreRow_ = (top + bottom) / 2 + s * (b1 + b2) / 2;
}

double Animation::ThetaAt(int forceLeft) const {
  return kTwistPerPixel / ratio_ * (centreColumn_ - forceLeft - travel_.shaft);
}

Rect Animation::ForceBox() const {
  return {forceLeft_, travel_.top, forceLeft_ + travel_.width, travel_.top + travel_.height};
}

Point Animation::ShearCentrePixel() const {
  return {centreColumn_, Canvas::Clamp(resmat::Round(centreRow_))};
}

Point Animation::ToPixel(SectionPoint p, double theta) const {
  const double dx = p.x - cx_, dy = p.y - cy_;
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  const double x = cosT * dx - sinT * dy, y = sinT * dx + cosT * dy;
  return {Canvas::Clamp(resmat::Round(centreColumn_ + static_cast<long double>(scale_) * x)),
          Canvas::Clamp(resmat::Round(centreRow_ - static_cast<long double>(scale_) * y))};
}

double Animation::Tick() {
  if (phase_ == AnimationPhase::Idle) return 0;
  const bool right = phase_ == AnimationPhase::MovingRight;
  forceLeft_ += right ? travel_.step : -travel_.step;
  theta_ = ThetaAt(forceLeft_);
  atRest_ = false;
  firstPhaseFrame_ = right;
  const double drawn = theta_;
  if (right && forceLeft_ > centreColumn_ + travel_.turn) {
    phase_ = AnimationPhase::MovingLeft;
    forceLeft_ = centreColumn_ - travel_.back;
    atRest_ = true;
  } else if (!right && forceLeft_ < centreColumn_ - travel_.end) {
    phase_ = AnimationPhase::Idle;
    // The force comes to rest 10 px left of the shear centre.
    forceLeft_ = centreColumn_ - travel_.rest;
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

resmat::LabelPlacer Animation::LabelsOf(const Canvas& measure) const {
  const Point p = ShearCentrePixel();
  resmat::LabelPlacer placer(measure, Rect{kEdge, travel_.top + travel_.height + 1,
                                           area_.width - kEdge, area_.height - kEdge});
  placer.AddObstacle(resmat::Around(p, kMarkReach));
  resmat::CanvasState font;
  font.brushStyle = resmat::BrushStyle::Clear;
  font.fontColor = palette::kShearCentreText;
  placer.Add(resmat::Translate("C.C."), {p.x - 20, p.y + 5}, p, 0, font);
  return placer;
}

resmat::PlacedLabel Animation::ShearCentreLabel(const Canvas& measure) const {
  return LabelsOf(measure).Place().front();
}

// The section in the animation's pen, each point through `toPixel`, then the
// shear-centre mark, which does not turn, and its label. Frames of the first
// phase draw each arc's first chord to its own start.
template <typename ToPixelFn>
void Animation::DrawFrame(Canvas& c, bool firstPhase, ToPixelFn&& toPixel) const {
  c.SetState({});
  c.SetPenColor(palette::kTurningWall);
  c.SetPenWidth(3);
  for (std::size_t k = 0; k < outlines_.size(); ++k) {
    if (firstPhase && arcs_[k]) {
      std::vector<SectionPoint> outline = outlines_[k];
      outline[1] = outline[0];
      TraceOutline(c, outline, toPixel);
    } else {
      TraceOutline(c, outlines_[k], toPixel);
    }
  }
  const Point p = ShearCentrePixel();
  c.SetBrushStyle(resmat::BrushStyle::Solid);
  c.SetBrushColor(palette::kShearCentre);
  c.Ellipse(p.x - kMark, p.y - kMark, p.x + kMark, p.y + kMark);
  LabelsOf(c).Draw(c);
}

void Animation::DrawAtRest(Canvas& c) const {
  DrawFrame(c, false, [&](SectionPoint p) { return ToPixel(p, 0); });
}

void Animation::DrawTwisted(Canvas& c, double theta, bool firstPhase) const {
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  DrawFrame(c, firstPhase, [&](SectionPoint p) {
    const double dx = p.x - cx_, dy = p.y - cy_;
    const double x = cosT * dx - sinT * dy, y = sinT * dx + cosT * dy;
    return Point{Canvas::Clamp(resmat::Round(centreColumn_ + static_cast<long double>(scale_) * x)),
                 Canvas::Clamp(resmat::Round(centreRow_ - static_cast<long double>(scale_) * y))};
  });
}

}  // namespace thinwall
