#pragma once
// A surface whose paint event draws a figure on a Canvas. A fault in the figure
// is written inside it (see DrawGuarded) and kept for whoever asks.
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "common/core/canvas.h"

namespace resmat {

using Drawer = std::function<void(Canvas&)>;

class FigureBox : public QWidget {
 public:
  FigureBox(QWidget* parent, const char* name, Color background);
  void SetDrawer(Drawer drawer);
  const Drawer& GetDrawer() const { return drawer_; }
  // While a notice is set the box shows it, centred, in place of the figure
  // (the figure's results are old); an empty one brings the figure back.
  void SetNotice(const QString& notice);
  const QString& Notice() const { return notice_; }
  Color Background() const { return background_; }
  // The message of the last paint that failed, "" after one that did not.
  const std::string& LastFault() const { return lastFault_; }
  int PaintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Drawer drawer_;
  QString notice_;
  Color background_;
  std::string lastFault_;
  int paintCount_ = 0;
};

// The figure as the box would paint it, on an image of the given size.
QImage RenderFigure(int width, int height, Color background, const Drawer& drawer,
                    std::string* fault = nullptr);

}  // namespace resmat
