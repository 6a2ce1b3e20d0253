#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include "common/core/canvas.h"

namespace resmat {

QColor ToQColor(Color c);
QString ToQ(const std::string& text);
std::string ToStd(const QString& text);

// Point sizes are taken at 96 dots per inch, as the layouts were made.
int PointsToPixels(int points);
// "MS Sans Serif" and "arial" are a sans-serif; "greekc" is a font with Greek letters.
QFont MapFont(const std::string& name, int points, bool bold = false);
// In "greekc", "s" shows sigma and "t" shows tau.
QString MapText(const std::string& fontName, const std::string& text);

class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QPainter& painter);

 protected:
  void DoLine(Point from, Point to) override;
  void DoPolyline(const std::vector<Point>& points) override;
  void DoEllipse(Point topLeft, Point bottomRight) override;
  void DoPolygon(const std::vector<Point>& points) override;
  void DoFillRect(Point topLeft, Point bottomRight) override;
  void DoText(Point at, const std::string& text) override;
  Size DoTextSize(const CanvasState& font, const std::string& text) const override;

 private:
  void ApplyPen();
  void ApplyBrush();
  double StrokeOffset() const;
  QPolygonF Stroke(const std::vector<Point>& points) const;
  QPainter& painter_;
};

}  // namespace resmat
