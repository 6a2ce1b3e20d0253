#pragma once
// Keeps a figure's labels readable: each label goes to the free spot nearest
// the place the figure would write it, off every other label, off the marks
// the figure declares (node markers, arrowheads) and inside the drawing area.
#include <string>
#include <vector>

#include "common/core/canvas.h"

namespace resmat {

// Pixels, right and bottom excluded.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};
bool Overlaps(const Rect& a, const Rect& b);
bool Contains(const Rect& outer, const Rect& inner);
// The square of half-size `reach` around a point: a marker, an arrowhead.
Rect Around(Point p, int reach);

struct PlacedLabel {
  std::string text;
  Rect box;             // where it is written (top-left = box.left, box.top)
  Point anchor;         // the point it names
  bool leader = false;  // drawn away from its anchor, with a line back to it
};

class LabelPlacer {
 public:
  // Texts are measured on `canvas` in the font each label is added with.
  LabelPlacer(const Canvas& canvas, Rect area);

  void AddObstacle(const Rect& box);
  // A label the figure would write with its top-left at `at`, naming `anchor`.
  // Higher priorities keep their place first; axis letters go last.
  void Add(const std::string& text, Point at, Point anchor, int priority, const CanvasState& font);

  // Places every label, in priority order (then in the order added).
  std::vector<PlacedLabel> Place() const;
  // Places and writes them, each in its own font; leaders in the label's colour.
  void Draw(Canvas& canvas) const;

 private:
  struct Request {
    std::string text;
    Point at;
    Point anchor;
    int priority;
    CanvasState font;
    Size size;
  };
  Rect area_;
  const Canvas& measure_;
  std::vector<Rect> obstacles_;
  std::vector<Request> requests_;
};

}  // namespace resmat
