/*
 * Turns the core Canvas drawing calls into QPainter calls. Each Do method reads the current
 * CanvasState through State(), sets the painter's pen, brush or font from it, then draws. Every
 * font name maps to DejaVu Sans, with point sizes taken at 96 dpi, and "greekc" text has its s and
 * t swapped for sigma and tau. DoText and DoTextSize use the same font and text mapping, so what
 * is measured matches what is drawn. Strokes of odd width are moved by half a pixel so they land
 * crisply.
 */
#include "common/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace resmat {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
QString ToQ(const std::string& text) { return QString::fromStdString(text); }
std::string ToStd(const QString& text) { return text.toStdString(); }

// 96/72 pixels per point, rounded: 8 points give 10.67, so 11 pixels; 12 points give 16.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont MapFont(const std::string& name, int points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  (void)name;  // every face the layouts name maps to the one sans-serif with Greek letters
  // Zero or negative points would give a pixel size of zero or less, which QFont does not accept,
  // so the size is kept at least 1.
  font.setPixelSize(std::max(1, PointsToPixels(points)));
  font.setBold(bold);
  return font;
}

QString MapText(const std::string& fontName, const std::string& text) {
  QString out = ToQ(text);
  // Only this font rewrites text, and it rewrites every s and t: "st" becomes "στ".
  if (fontName == "greekc") {
    out.replace(QLatin1Char('s'), QChar(0x03C3));
    out.replace(QLatin1Char('t'), QChar(0x03C4));
  }
  return out;
}

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::ApplyPen() {
  const auto& s = State();
  QPen pen(ToQColor(s.penColor));
  // A width of zero or less draws as 1, the same floor StrokeOffset uses, so the offset always
  // matches the width actually drawn.
  pen.setWidth(std::max(1, s.penWidth));
  pen.setStyle(s.penStyle == PenStyle::Dot    ? Qt::DotLine
               : s.penStyle == PenStyle::Dash ? Qt::DashLine
                                              : Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
}

void QtCanvas::ApplyBrush() {
  const auto& s = State();
  painter_.setBrush(s.brushStyle == BrushStyle::Clear ? QBrush(Qt::NoBrush)
                                                      : QBrush(ToQColor(s.brushColor)));
}

// A stroke of odd width centred on whole coordinates would cover half of the
// pixels on either side and show, antialiased, as a pale band two pixels
// wide: it is drawn through the pixels' centres instead, whole pixels in the
// pen's own colour.
double QtCanvas::StrokeOffset() const { return std::max(1, State().penWidth) % 2 ? 0.5 : 0.0; }

QPolygonF QtCanvas::Stroke(const std::vector<Point>& points) const {
  const double d = StrokeOffset();
  QPolygonF poly;
  for (const Point& p : points) poly << QPointF(p.x + d, p.y + d);
  return poly;
}

void QtCanvas::DoLine(Point from, Point to) {
  ApplyPen();
  const double d = StrokeOffset();
  painter_.drawLine(QLineF(from.x + d, from.y + d, to.x + d, to.y + d));
}

void QtCanvas::DoPolyline(const std::vector<Point>& points) {
  ApplyPen();
  painter_.drawPolyline(Stroke(points));
}

void QtCanvas::DoEllipse(Point a, Point b) {
  ApplyPen();
  ApplyBrush();
  // The bottom-right corner is exclusive: a=(0,0), b=(10,10) gives a 9×9 box. Ellipses get no
  // half-pixel offset.
  painter_.drawEllipse(QRectF(a.x, a.y, b.x - a.x - 1, b.y - a.y - 1));
}

void QtCanvas::DoPolygon(const std::vector<Point>& points) {
  ApplyPen();
  ApplyBrush();
  painter_.drawPolygon(Stroke(points));
}

void QtCanvas::DoFillRect(Point a, Point b) {
  // QRect from two points includes both, so b-1 makes b exclusive: (0,0) to (10,10) fills 10×10
  // pixels. The fill uses the brush colour even when the brush style is Clear.
  painter_.fillRect(QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1)),
                    ToQColor(State().brushColor));
}

void QtCanvas::DoText(Point at, const std::string& text) {
  const auto& s = State();
  const QFont font = MapFont(s.fontName, s.fontSize, s.fontBold);
  painter_.setFont(font);
  painter_.setPen(ToQColor(s.fontColor));
  const QFontMetrics metrics(font);
  // The canvas places text by its top-left corner, while drawText takes a baseline, so the font's
  // ascent is added.
  painter_.drawText(at.x, at.y + metrics.ascent(), MapText(s.fontName, text));
}

Size QtCanvas::DoTextSize(const CanvasState& s, const std::string& text) const {
  const QFontMetrics metrics(MapFont(s.fontName, s.fontSize, s.fontBold));
  // The height is the font's full line height, whatever characters the text holds.
  return {metrics.horizontalAdvance(MapText(s.fontName, text)), metrics.height()};
}

}  // namespace resmat
