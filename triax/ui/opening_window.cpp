#include "triax/ui/opening_window.h"

#include <QFontMetrics>

#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "triax/core/opening_pictures.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/control_look.h"
#include "triax/ui/graphics_window.h"

namespace triax {

namespace colors = resmat::colors;

namespace {
constexpr int kTitlePoints = 25;  // 33 px
const char* const kCredit = "Equipe ResMat";
}  // namespace

TForm3::TForm3(Program program) : QWidget(nullptr) {
  setObjectName("TForm3");
  setWindowTitle("Abertura");
  const bool stress = program == Program::Stress;
  if (stress)
    setGeometry(206, 128, 536, 341);
  else
    setGeometry(354, 141, 544, 369);
  setFixedSize(size());

  Panel1 = resmat::PlacePanel(this, "Panel1", 0, 0, width(), height(),
                              stress ? colors::Silver : colors::Background);
  if (stress) {
    Label1 = resmat::PlaceLabel(Panel1, "Label1", QString::fromUtf8("Estado Triplo de Tensão"), 72,
                                16, LookOf(kTitlePoints, true, colors::Blue, colors::Silver), 374, 37);
    Label21 = resmat::PlaceLabel(Panel1, "Label21", QString::fromUtf8(kCredit), 296, 327,
                                 LookOf(8, true, colors::Blue, colors::Silver));
  } else {
    Label1 = resmat::PlaceLabel(Panel1, "Label1", QString::fromUtf8("Estado Triplo de Deformação"),
                                48, 24, LookOf(kTitlePoints, true, colors::Red, colors::Yellow), 446,
                                37);
    Label21 = resmat::PlaceLabel(Panel1, "Label21", QString::fromUtf8(kCredit), 336, 327,
                                 LookOf(8, true, colors::Red, colors::Lime));
  }
  Label1->setAlignment(Qt::AlignCenter);
  // The title fills its 33-pixel label; a wider font than the original's gets a
  // smaller size so that the whole title shows.
  QFont titleFont = Label1->font();
  while (titleFont.pixelSize() > 10 &&
         QFontMetrics(titleFont).horizontalAdvance(Label1->text()) > Label1->width() - 4)
    titleFont.setPixelSize(titleFont.pixelSize() - 1);
  Label1->setFont(titleFont);
  BitBtn1 = resmat::PlaceButton(Panel1, "BitBtn1", "&Iniciar", 32, 304, 75, 25,
                                resmat::ButtonKind::Yes, LookOf(8, true));
  if (stress) {
    Panel2 = resmat::PlacePanel(Panel1, "Panel2", 113, 59, 277, 249, colors::White);
    Image1 = new resmat::FigureBox(Panel2, "Image1", colors::White);
    Image1->setGeometry(-15, 0, kStressPictureWidth, kStressPictureHeight);
    Image1->SetDrawer([](resmat::Canvas& c) { DrawStressElementPicture(c); });
  } else {
    Panel2 = resmat::PlacePanel(Panel1, "Panel2", 152, 75, 246, 211, colors::White);
    Image1 = new resmat::FigureBox(Panel2, "Image1", colors::White);
    Image1->setGeometry(1, 1, kStrainPictureWidth, kStrainPictureHeight);
    Image1->SetDrawer([](resmat::Canvas& c) { DrawStrainCubePicture(c); });
  }
  Label21->raise();

  // Every window exists from the start and lives as long as this one.
  calculator_ = new TForm1(program, this);
  graphics_ = new TForm2(this, [this] { return calculator_->StateData(); });
  calculator_->SetGraphicsWindow(graphics_);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm3::BitBtn1Click() {
  resmat::Guarded(this, [this] {
    calculator_->FormActivate();
    calculator_->setWindowModality(Qt::ApplicationModal);
    calculator_->show();
    calculator_->raise();
    calculator_->activateWindow();
  });
}

}  // namespace triax
