#include "planestate/ui/opening_window.h"

#include "common/qt/form.h"
#include "planestate/core/opening_pictures.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/rosette_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;

TForm3::TForm3() {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Abertura"));
  setFont(resmat::UiFont(8));
  setFixedSize(536, 341);
  move(207, 167);
  Panel1 = resmat::PlacePanel(this, "Panel1", 0, 0, 536, 341, colors::Background);
  Panel1->setFrameShape(QFrame::Box);
  Panel1->setFrameShadow(QFrame::Plain);
  Label1 =
      resmat::PlaceLabel(Panel1, "Label1", QString::fromUtf8("Estado Plano de Tensão e Deformação"),
                         46, 16, {18, true, colors::Aqua, colors::Background}, 458, 29);
  Panel2 = resmat::PlacePanel(Panel1, "Panel2", 24, 80, 201, 177, colors::White);
  Image1 = new resmat::FigureBox(Panel2, "Image1", colors::White);
  Image1->setGeometry(1, 1, 199, 175);
  Image1->SetDrawer([](resmat::Canvas& c) { DrawPlaneElementPicture(c, 199, 175); });
  Panel3 = resmat::PlacePanel(Panel1, "Panel3", 304, 80, 201, 177, colors::HighlightText);
  Image2 = new resmat::FigureBox(Panel3, "Image2", colors::HighlightText);
  Image2->setGeometry(1, 1, 199, 175);
  Image2->SetDrawer([](resmat::Canvas& c) { DrawRosettePicture(c, 199, 175); });
  Label2 = resmat::PlaceLabel(Panel1, "Label2", QStringLiteral("Estado Plano Usual"), 56, 272,
                              Bold(10, colors::Aqua), 138, 16);
  Label3 = resmat::PlaceLabel(Panel1, "Label3", QString::fromUtf8("Roseta de Tensões"), 344, 272,
                              Bold(10, colors::Aqua), 138, 16);
  BitBtn1 = resmat::PlaceButton(Panel1, "BitBtn1", "&Iniciar", 84, 304, 75, 25,
                                resmat::ButtonKind::Yes, Bold(8));
  BitBtn2 = resmat::PlaceButton(Panel1, "BitBtn2", "&Iniciar", 384, 304, 75, 25,
                                resmat::ButtonKind::Yes, Bold(8));
  Panel4 = resmat::PlacePanel(Panel1, "Panel4", 184, 311, 165, 20, colors::Background);
  auto* credit = resmat::PlaceLabel(Panel4, "Panel4Caption", QStringLiteral("ResMat"), 0, 0,
                                    Bold(8, colors::Aqua), 165, 20);
  credit->setAlignment(Qt::AlignCenter);
  FitTexts(this);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TForm3::SetCalculators(TForm1* usual, TForm4* rosette) {
  usual_ = usual;
  rosette_ = rosette;
}

void TForm3::BitBtn1Click() {
  usual_->FormActivate();
  ShowModally(usual_);
}

void TForm3::BitBtn2Click() {
  rosette_->FormActivate();
  ShowModally(rosette_);
}

}  // namespace planestate
