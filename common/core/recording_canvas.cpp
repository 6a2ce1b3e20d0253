/*
 * Records each drawing call as a DrawOp holding its kind, its points, its text and the canvas
 * state current at the call, and lets tests filter, describe and bound those records or draw them
 * again on another canvas. Every Do* override funnels into Add, which snapshots State() when the
 * call is made. Replay restores each snapshot with SetState before it issues the matching Canvas
 * call, so a replayed operation is drawn in the state it was recorded in.
 */
#include "common/core/recording_canvas.h"

#include <algorithm>
#include <sstream>

namespace resmat {

namespace {
// Gives "?" for a value outside the enum, such as an integer cast to OpKind.
const char* KindName(OpKind kind) {
  switch (kind) {
    case OpKind::Line:
      return "Line";
    case OpKind::Polyline:
      return "Polyline";
    case OpKind::Ellipse:
      return "Ellipse";
    case OpKind::Polygon:
      return "Polygon";
    case OpKind::FillRect:
      return "FillRect";
    case OpKind::Text:
      return "Text";
  }
  return "?";
}
}  // namespace

// A Text op shows its font name and size and takes its colour from fontColor; every other kind
// shows penColor. The channels are printed as integers, so a line reads like "Line (0,0) (10,5)
// rgb(0,0,0)".
std::string Describe(const DrawOp& op) {
  std::ostringstream out;
  out << KindName(op.kind);
  for (const Point& p : op.points) out << " (" << p.x << "," << p.y << ")";
  if (op.kind == OpKind::Text)
    out << " \"" << op.text << "\" " << op.state.fontName << " " << op.state.fontSize;
  const Color c = op.kind == OpKind::Text ? op.state.fontColor : op.state.penColor;
  out << " rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const DrawOp& op) { return out << Describe(op); }

void RecordingCanvas::Add(OpKind kind, std::vector<Point> points, std::string text) {
  // The state is copied at the moment of the call, so a later SetState leaves the operations
  // already kept unchanged.
  ops_.push_back({kind, std::move(points), std::move(text), State()});
}

void RecordingCanvas::DoLine(Point from, Point to) { Add(OpKind::Line, {from, to}); }
void RecordingCanvas::DoPolyline(const std::vector<Point>& points) {
  Add(OpKind::Polyline, points);
}
void RecordingCanvas::DoEllipse(Point a, Point b) { Add(OpKind::Ellipse, {a, b}); }
void RecordingCanvas::DoPolygon(const std::vector<Point>& points) { Add(OpKind::Polygon, points); }
void RecordingCanvas::DoFillRect(Point a, Point b) { Add(OpKind::FillRect, {a, b}); }
void RecordingCanvas::DoText(Point at, const std::string& text) { Add(OpKind::Text, {at}, text); }

// Returns copies in drawing order; an empty vector when nothing of that kind was drawn.
std::vector<DrawOp> RecordingCanvas::OfKind(OpKind kind) const {
  std::vector<DrawOp> out;
  std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out),
               [kind](const DrawOp& op) { return op.kind == kind; });
  return out;
}

std::vector<DrawOp> RecordingCanvas::Texts(const std::string& text) const {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops_)
    if (op.kind == OpKind::Text && op.text == text) out.push_back(op);
  return out;
}

// Returns false and leaves both outputs untouched when no operation has a point. The first point
// seeds both corners, so the min/max below start from a drawn value and not from whatever the
// caller passed in.
bool RecordingCanvas::Bounds(Point& topLeft, Point& bottomRight) const {
  bool any = false;
  for (const DrawOp& op : ops_)
    for (const Point& p : op.points) {
      if (!any) {
        topLeft = bottomRight = p;
        any = true;
      }
      topLeft = {std::min(topLeft.x, p.x), std::min(topLeft.y, p.y)};
      bottomRight = {std::max(bottomRight.x, p.x), std::max(bottomRight.y, p.y)};
    }
  return any;
}

}  // namespace resmat

namespace resmat {

// Reads p[0] and p[1] unchecked, so each op must carry the points Add stored for its kind: two for
// Line, Ellipse and FillRect, one for Text. A Line is drawn again as MoveTo followed by LineTo.
void Replay(const std::vector<DrawOp>& ops, Canvas& canvas) {
  for (const DrawOp& op : ops) {
    canvas.SetState(op.state);
    const auto& p = op.points;
    switch (op.kind) {
      case OpKind::Line:
        canvas.MoveTo(p[0].x, p[0].y);
        canvas.LineTo(p[1].x, p[1].y);
        break;
      case OpKind::Polyline:
        canvas.Polyline(p);
        break;
      case OpKind::Ellipse:
        canvas.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case OpKind::Polygon:
        canvas.Polygon(p);
        break;
      case OpKind::FillRect:
        canvas.FillRect(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case OpKind::Text:
        canvas.TextOut(p[0].x, p[0].y, op.text);
        break;
    }
  }
}

}  // namespace resmat
