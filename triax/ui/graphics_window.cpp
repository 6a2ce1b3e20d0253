/*
 * A fixed-size window that paints Mohr's three circles into a paint box on a panel, asking the
 * stored StateSource for the state at every paint, with a "&Retornar" button that closes the
 * window.
 */
#include "triax/ui/graphics_window.h"

#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "triax/ui/control_look.h"

namespace triax {

TForm2::TForm2(QWidget* parent, StateSource source) : QWidget(parent, Qt::Window), source_(std::move(source)) {
  setObjectName("TForm2");
  setWindowTitle("Form2");
  setGeometry(138, 67, 548, 405);
  setFixedSize(548, 405);
  resmat::SetBackground(this, resmat::colors::BtnFace);
  Panel1 = resmat::PlacePanel(this, "Panel1", 0, 0, 548, 405, resmat::colors::BtnFace);
  PaintBox1 = new resmat::FigureBox(Panel1, "PaintBox1", resmat::colors::BtnFace);
  PaintBox1->setGeometry(1, 1, kMohrWidth, kMohrHeight);
  // The source is called at each paint, so the figure follows whatever the source returns at that
  // moment.
  PaintBox1->SetDrawer([this](resmat::Canvas& canvas) { DrawMohrThreeCircles(canvas, source_()); });
  BitBtn1 = resmat::PlaceButton(this, "BitBtn1", "&Retornar", 24, 376, 75, 25,
                                resmat::ButtonKind::Retry, LookOf(8, true));
  BitBtn1->raise();
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm2::BitBtn1Click() {
  resmat::Guarded(this, [this] { close(); });
}

}  // namespace triax
