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
// The smallest box that holds every point (at least one): an arrowhead's
// corners as a mark to keep labels off.
Rect BoundsOf(const std::vector<Point>& points);

// One text of a label made of several (a letter, its index, a value), written
// at `at` in its own font; the parts keep their places relative to each other.
struct LabelPart {
  std::string text;
  Point at;
  CanvasState font;
};

struct PlacedLabel {
  std::string text;     // the parts' texts, joined
  Rect box;             // where it is written (top-left = box.left, box.top)
  Point anchor;         // the point it names
  bool leader = false;  // drawn away from its anchor, with a line back to it
};

class LabelPlacer {
 public:
  // Texts are measured on `canvas` in the font each label is added with.
  LabelPlacer(const Canvas& canvas, Rect area);

  void AddObstacle(const Rect& box);
  // A label that cannot stay where the figure wrote it goes to the free spot
  // closest to its anchor (then nearest that place), rather than to the free
  // spot nearest that place wherever its anchor is: for figures whose labels
  // read by the mark they stand beside.
  void KeepNearAnchors();
  // The least distance of a moved label from its anchor (3 pixels unless
  // set): at least the half-size of the markers, so that the nearest spots
  // clear them.
  void SetGap(int pixels);
  // A label the figure would write with its top-left at `at`, naming `anchor`.
  // Higher priorities keep their place first; axis letters go last.
  void Add(const std::string& text, Point at, Point anchor, int priority, const CanvasState& font);
  // A label of several parts, placed as one box (the union of the parts').
  void AddGroup(const std::vector<LabelPart>& parts, Point anchor, int priority);

  // Places every label, in priority order (then in the order added).
  std::vector<PlacedLabel> Place() const;
  // Places and writes them, each in its own font; leaders in the label's colour.
  void Draw(Canvas& canvas) const;

 private:
  struct Part {
    std::string text;
    Point offset;  // from the top-left of the label's box
    CanvasState font;
  };
  struct Request {
    std::vector<Part> parts;
    Point at;
    Point anchor;
    int priority;
    Size size;
  };
  Rect area_;
  const Canvas& measure_;
  std::vector<Rect> obstacles_;
  std::vector<Request> requests_;
  bool nearAnchors_ = false;
  int gap_ = 3;
};

}  // namespace resmat
