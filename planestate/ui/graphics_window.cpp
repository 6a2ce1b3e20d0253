/*
 * TForm2 is a fixed-size dialog whose paint box draws a Mohr figure. The data behind the figure
 * are read at each paint from one of the two calculators given to SetCalculators, so that call
 * must come before any paint. The hidden Edit1 text chooses the calculator and is copied into the
 * data's mode. Button1 asks for the principal-stress construction for exactly one paint.
 */
#include "planestate/ui/graphics_window.h"

#include <exception>

#include "common/core/faults.h"
#include "common/core/recording_canvas.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/rosette_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QString::fromUtf8("Estado Plano de Tensões"));
  setFont(resmat::UiFont(8));
  setFixedSize(548, 405);
  Panel1 = resmat::PlacePanel(this, "Panel1", 0, 0, 548, 405, colors::BtnFace);
  PaintBox1 = new resmat::FigureBox(Panel1, "PaintBox1", colors::BtnFace);
  PaintBox1->setGeometry(1, 1, kPlotWidth, kPlotHeight);
  PaintBox1->SetDrawer([this](resmat::Canvas& canvas) { PaintBox1Paint(canvas); });
  Button1 = resmat::PlaceButton(Panel1, "Button1", QString::fromUtf8("Tensões Principais"), 120,
                                376, 100, 25, resmat::ButtonKind::Plain, Bold(8));
  Edit1 = resmat::PlaceEdit(Panel1, "Edit1", 488, 376, 49, 21);
  // Edit1 starts with the text "Edit1" and stays hidden. Until its text is set to "10", ReadData
  // takes the data from rosette_.
  Edit1->setText(QStringLiteral("Edit1"));
  Edit1->setVisible(false);
  BitBtn1 = resmat::PlaceButton(this, "BitBtn1", "&Retornar", 24, 376, 75, 25,
                                resmat::ButtonKind::Retry, Bold(8));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm2::SetCalculators(TForm1* usual, TForm4* rosette) {
  usual_ = usual;
  rosette_ = rosette;
}

void TForm2::Open() {
  PaintBox1->update();
  ShowModally(this);
}

PlaneStateData TForm2::ReadData() const {
  // Only the exact text "10" selects usual_. Any other text, including an empty one, selects
  // rosette_, and the pointer chosen is dereferenced unchecked.
  PlaneStateData data =
      Edit1->text() == QLatin1String("10") ? usual_->GraphData() : rosette_->GraphData();
  data.mode = Edit1->text().toStdString();
  return data;
}

void TForm2::PaintBox1Paint(resmat::Canvas& canvas) {
  // The pending flag is used up here, so only the first paint after a click draws the
  // construction.
  const bool principal = principalPending_;
  principalPending_ = false;
  lastPaintDrewPrincipal_ = principal;
  // The click has reported the construction's own fault already.
  DrawMohrFigure(canvas, ReadData(), principal);
}

void TForm2::Button1Click() {
  // The trial draw on a RecordingCanvas catches only resmat::Fault. The synchronous repaint()
  // draws the construction before the rethrow lets Guarded report the fault. If the rethrow came
  // first, the paint would never run.
  resmat::Guarded(this, [this] {
    // Drawn off screen first, to learn the construction's fault for the
    // message; the paint that follows draws it over the figure.
    std::exception_ptr fault;
    try {
      resmat::RecordingCanvas scratch;
      DrawPrincipalStresses(scratch, ReadData());
    } catch (const resmat::Fault&) {
      fault = std::current_exception();
    }
    principalPending_ = true;
    PaintBox1->repaint();
    if (fault) std::rethrow_exception(fault);
  });
}

void TForm2::BitBtn1Click() { close(); }

}  // namespace planestate
