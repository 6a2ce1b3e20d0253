#pragma once
// The graphics window both programs share: Mohr's three circles of the state the
// calculator shows, read from its boxes at every paint.
#include <QFrame>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "common/qt/figure_box.h"
#include "triax/core/mohr_three_circles.h"

namespace triax {

class TForm2 : public QWidget {
 public:
  using StateSource = std::function<TriaxialStateData()>;
  TForm2(QWidget* parent, StateSource source);

  void BitBtn1Click();

  QFrame* Panel1 = nullptr;
  resmat::FigureBox* PaintBox1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 private:
  StateSource source_;
};

}  // namespace triax
