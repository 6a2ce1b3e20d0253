#pragma once
// A canvas that keeps every drawing operation with the state it was drawn in,
// so that a figure can be compared with its worked example operation by operation.
#include <ostream>
#include <string>
#include <vector>

#include "common/core/canvas.h"

namespace resmat {

enum class OpKind { Line, Polyline, Ellipse, Polygon, FillRect, Text };

struct DrawOp {
  OpKind kind = OpKind::Line;
  std::vector<Point> points;  // Line: from, to; Ellipse/FillRect: corners
  std::string text;
  CanvasState state;
};

std::string Describe(const DrawOp& op);
std::ostream& operator<<(std::ostream& out, const DrawOp& op);

class RecordingCanvas : public Canvas {
 public:
  const std::vector<DrawOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }
  std::vector<DrawOp> OfKind(OpKind kind) const;
  // Operations that draw the given text, in drawing order.
  std::vector<DrawOp> Texts(const std::string& text) const;
  // The bounding box of everything drawn (text by its anchor point).
  bool Bounds(Point& topLeft, Point& bottomRight) const;

 protected:
  void DoLine(Point from, Point to) override;
  void DoPolyline(const std::vector<Point>& points) override;
  void DoEllipse(Point topLeft, Point bottomRight) override;
  void DoPolygon(const std::vector<Point>& points) override;
  void DoFillRect(Point topLeft, Point bottomRight) override;
  void DoText(Point at, const std::string& text) override;

 private:
  void Add(OpKind kind, std::vector<Point> points, std::string text = {});
  std::vector<DrawOp> ops_;
};

}  // namespace resmat

namespace resmat {
// Draws recorded operations again, each in the state it was recorded in: a
// picture kept between paints.
void Replay(const std::vector<DrawOp>& ops, Canvas& canvas);
}  // namespace resmat
