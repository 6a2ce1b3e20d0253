#pragma once
// The force of the animation: a picture with a transparent background that
// moves over the drawing area.
#include <QWidget>

namespace thinwall {

class ForcePicture : public QWidget {
 public:
  ForcePicture(QWidget* parent, const char* name);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace thinwall
