#pragma once
// The drawing surface every figure is drawn on. It keeps the drawing state the
// way the figures expect (each setting lasts until it is changed) and clamps
// coordinates to a range any painter takes safely.
#include <cstdint>
#include <string>
#include <vector>

namespace resmat {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Lime{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Fuchsia{255, 0, 255};
inline constexpr Color Aqua{0, 255, 255};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Gray{128, 128, 128};
// System colours, with the values of the classic default scheme.
inline constexpr Color ActiveCaption{0, 0, 128};
inline constexpr Color Highlight{0, 0, 128};
inline constexpr Color HighlightText{255, 255, 255};
inline constexpr Color BtnFace{212, 208, 200};
inline constexpr Color WindowText{0, 0, 0};
inline constexpr Color Background{58, 110, 165};
}  // namespace colors

// The contrast of two colours as readers perceive it, from 1 (the same) to 21
// (black on white); a figure's texts keep at least 4.5 against what they are
// drawn on, its lines at least 3.
double ContrastRatio(Color a, Color b);

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

enum class PenStyle { Solid, Dot, Dash };
enum class BrushStyle { Solid, Clear };

struct CanvasState {
  Color penColor = colors::Black;
  int penWidth = 1;
  PenStyle penStyle = PenStyle::Solid;
  Color brushColor = colors::White;
  BrushStyle brushStyle = BrushStyle::Solid;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;  // points
  Color fontColor = colors::WindowText;
  bool fontBold = false;
  friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

class Canvas {
 public:
  // Coordinates beyond this magnitude are clamped before they reach a painter.
  static constexpr long long kCoordinateLimit = 1'000'000;

  virtual ~Canvas() = default;

  const CanvasState& State() const { return state_; }
  void SetState(const CanvasState& state) { state_ = state; }
  void SetPenColor(Color c) { state_.penColor = c; }
  void SetPenWidth(int w) { state_.penWidth = w; }
  void SetPenStyle(PenStyle s) { state_.penStyle = s; }
  void SetBrushColor(Color c) { state_.brushColor = c; }
  void SetBrushStyle(BrushStyle s) { state_.brushStyle = s; }
  void SetFont(const std::string& name, int size) {
    state_.fontName = name;
    state_.fontSize = size;
  }
  void SetFontName(const std::string& name) { state_.fontName = name; }
  void SetFontSize(int size) { state_.fontSize = size; }
  void SetFontColor(Color c) { state_.fontColor = c; }
  void SetFontBold(bool bold) { state_.fontBold = bold; }

  Point PenPosition() const { return penPosition_; }
  void MoveTo(long long x, long long y);
  // A line from the pen position; the pen stays at the end.
  void LineTo(long long x, long long y);
  // The open chain through the points, whatever the pen position.
  void Polyline(const std::vector<Point>& points);
  // Outline with the pen; filled with the brush unless the brush is clear.
  void Ellipse(long long x1, long long y1, long long x2, long long y2);
  void Polygon(const std::vector<Point>& points);
  // Fills with the brush colour; right and bottom edges excluded.
  void FillRect(long long x1, long long y1, long long x2, long long y2);
  // Text with its top-left corner at (x, y), in the font's colour.
  void TextOut(long long x, long long y, const std::string& text);

  // The box a text takes in the present font, for placing labels. A painter
  // measures with its font; without one the measure is a fixed, deterministic
  // estimate (tests rely on it).
  Size TextSize(const std::string& text) const { return DoTextSize(state_, text); }
  Size TextSize(const CanvasState& font, const std::string& text) const {
    return DoTextSize(font, text);
  }

  static int Clamp(long long v);

 protected:
  virtual Size DoTextSize(const CanvasState& font, const std::string& text) const;
  virtual void DoLine(Point from, Point to) = 0;
  virtual void DoPolyline(const std::vector<Point>& points) = 0;
  virtual void DoEllipse(Point topLeft, Point bottomRight) = 0;
  virtual void DoPolygon(const std::vector<Point>& points) = 0;
  virtual void DoFillRect(Point topLeft, Point bottomRight) = 0;
  virtual void DoText(Point at, const std::string& text) = 0;

 private:
  std::vector<Point> ClampAll(const std::vector<Point>& points) const;

  CanvasState state_;
  Point penPosition_;
};

}  // namespace resmat
