#include "planestate/ui/plane_state_window.h"

#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/plane_state.h"
#include "planestate/ui/graphics_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;
using resmat::PlaceEdit;

TForm1::TForm1(QWidget* parent) : QDialog(parent) {
  Panel1 = FrameCalculator(this, QStringLiteral("Form1"),
                           QString::fromUtf8("Estado plano de tensão"), 193, 106, 576, 390);

  using namespace label_colors;
  PlaceLabels(
      Panel1,
      {
          {"Label8", "Dados de entrada ", 102, 5, 150, 20, 12, ac, in},
          {"Label4", "Estado plano ", 128, 36, 97, 16, 10, wt, in},
          {"Label1", "SigmaX", 5, 70, 43, 13, 8, ac, in},
          {"Label3", "SigmaZ", 113, 70, 43, 13, 8, ac, in},
          {"Label6", "TauXZ", 219, 71, 39, 13, 8, ac, in},
          {"Label32", "Ângulo do plano (graus)", 8, 101, 136, 13, 9, wt, in},
          {"Label28", "teta (z)", 217, 102, 41, 13, 8, wt, in},
          {"Label16", "Módulo de elasticidade ", 8, 128, 136, 13, 8, wt, in},
          {"Label17", "Coeficiente de Poisson", 10, 157, 131, 13, 8, wt, in},
          {"Label31", "Resultados", 256, 145, 92, 20, 12, ac, out},
          {"Label27", "Tensões no plano dado", 74, 188, 166, 16, 11, ac, out},
          {"Label29", "Sigma", 50, 224, 45, 16, 10, ac, out},
          {"Label30", "Tau", 165, 224, 28, 16, 10, ac, out},
          {"Label11", "Deformações nas direções x e z ", 312, 189, 227, 16, 11, ac, out},
          {"Label18", "Epsx", 273, 221, 28, 13, 8, ac, out},
          {"Label19", "Epsz", 366, 221, 28, 13, 8, ac, out},
          {"Label20", "Gama", 469, 221, 33, 13, 8, ac, out},
          {"Label7", "Tensões principais e suas direções", 33, 257, 249, 16, 11, ac, out},
          {"Label9", "Sigma 1", 26, 287, 57, 16, 10, ac, out},
          {"Label13", "Sigma 2", 170, 287, 57, 16, 10, ac, out},
          {"Label2", "Ângulos (graus) das tensões principais", 17, 312, 271, 16, 11, hl, out},
          {"Label10", "teta1", 48, 341, 35, 16, 10, ac, out},
          {"Label14", "teta2", 193, 339, 35, 16, 10, ac, out},
          {"Label22", "Tensão tangencial máxima", 23, 370, 187, 16, 11, ac, out},
          {"Label5", "Deformações principais", 338, 257, 166, 16, 11, ac, out},
          {"Label12", "Eps1", 312, 283, 36, 16, 10, ac, out},
          {"Label15", "Eps2", 450, 284, 36, 16, 10, ac, out},
          {"Label21", "Deformações na direção dada", 334, 320, 212, 16, 11, ac, out},
          {"Label23", "Epsilon", 313, 360, 53, 16, 10, ac, out},
          {"Label24", "Gama", 451, 360, 42, 16, 10, ac, out},
      });

  Edit1 = PlaceEdit(Panel1, "Edit1", 54, 66);
  Edit3 = PlaceEdit(Panel1, "Edit3", 161, 67);
  Edit6 = PlaceEdit(Panel1, "Edit6", 265, 68);
  Edit23 = PlaceEdit(Panel1, "Edit23", 265, 98);
  Edit2 = PlaceEdit(Panel1, "Edit2", 160, 120);
  Edit4 = PlaceEdit(Panel1, "Edit4", 160, 152);
  Edit24 = PlaceEdit(Panel1, "Edit24", 96, 220);
  Edit25 = PlaceEdit(Panel1, "Edit25", 206, 220);
  Edit5 = PlaceEdit(Panel1, "Edit5", 308, 217, 55);
  Edit9 = PlaceEdit(Panel1, "Edit9", 402, 217, 60);
  Edit11 = PlaceEdit(Panel1, "Edit11", 507, 217, 60);
  Edit7 = PlaceEdit(Panel1, "Edit7", 96, 283);
  Edit8 = PlaceEdit(Panel1, "Edit8", 239, 283);
  Edit10 = PlaceEdit(Panel1, "Edit10", 96, 337);
  Edit13 = PlaceEdit(Panel1, "Edit13", 239, 336);
  Edit19 = PlaceEdit(Panel1, "Edit19", 230, 368, 60);
  Edit21 = PlaceEdit(Panel1, "Edit21", 371, 281, 60);
  Edit22 = PlaceEdit(Panel1, "Edit22", 505, 280, 60);
  Edit12 = PlaceEdit(Panel1, "Edit12", 374, 357, 60);
  Edit14 = PlaceEdit(Panel1, "Edit14", 506, 357, 60);

  const resmat::Look bold = Bold(8);
  Button1 = resmat::PlaceButton(Panel1, "Button1", "Calcular", 385, 32, 75, 25,
                                resmat::ButtonKind::Plain, Bold(8, colors::Highlight));
  Button2 = resmat::PlaceButton(Panel1, "Button2", QString::fromUtf8("Gráficos"), 477, 29, 75, 25,
                                resmat::ButtonKind::Plain, bold);
  BitBtn1 = resmat::PlaceButton(Panel1, "BitBtn1", "&Retornar", 387, 73, 75, 25,
                                resmat::ButtonKind::Retry, bold);
  BitBtn2 = resmat::PlaceButton(Panel1, "BitBtn2", "&Fechar", 479, 71, 75, 25,
                                resmat::ButtonKind::Close, bold);

  QWidget* order[] = {Edit1,  Edit3,  Edit6,  Edit23, Button1, BitBtn1, BitBtn2, Edit7,
                      Edit8,  Edit10, Edit13, Edit19, Edit24,  Edit25,  Button2, Edit21,
                      Edit22, Edit2,  Edit4,  Edit5,  Edit9,   Edit11,  Edit12,  Edit14};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  FitTexts(this);

  resultBoxes_ = {{"sigma1", Edit7}, {"sigma2", Edit8},  {"teta1", Edit10},   {"teta2", Edit13},
                  {"sigma", Edit24}, {"tau", Edit25},    {"taumax", Edit19},  {"epsx", Edit5},
                  {"epsz", Edit9},   {"gamaxz", Edit11}, {"epsilon", Edit12}, {"gama", Edit14},
                  {"eps1", Edit21},  {"eps2", Edit22}};

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TForm1::FormActivate() {
  resmat::Guarded(this, [this] {
    Edit1->setText(resmat::ToQ(resmat::LocalizeDefault("120")));
    Edit3->setText(resmat::ToQ(resmat::LocalizeDefault("-85")));
    Edit6->setText(resmat::ToQ(resmat::LocalizeDefault("-75")));
    Edit23->setText(resmat::ToQ(resmat::LocalizeDefault("45")));
    Edit2->setText(resmat::ToQ(resmat::LocalizeDefault("2100000")));
    Edit4->setText(resmat::ToQ(resmat::LocalizeDefault("0.3")));
  });
}

void TForm1::Button1Click() {
  resmat::Guarded(this, [this] {
    PlaneStateInput input;
    input.sigmaX = ReadNumber(Edit1);
    input.sigmaZ = ReadNumber(Edit3);
    input.tauXZ = ReadNumber(Edit6);
    input.teta = ReadNumber(Edit23);
    input.e = ReadNumber(Edit2);
    input.nu = ReadNumber(Edit4);
    WriteResults(Texts(ComputePlaneState(input)), resultBoxes_);
  });
}

void TForm1::Button2Click() {
  resmat::Guarded(this, [this] {
    graphics_->Edit1->setText(QStringLiteral("10"));
    graphics_->Open();
  });
}

void TForm1::BitBtn1Click() {
  resmat::Guarded(this, [this] {
    Panel1->setVisible(true);
    for (QLineEdit* box : {Edit24, Edit25, Edit7, Edit8, Edit10, Edit13, Edit19, Edit5, Edit9,
                           Edit11, Edit21, Edit22, Edit12, Edit14})
      box->clear();
    close();
  });
}

void TForm1::BitBtn2Click() { close(); }

PlaneStateData TForm1::GraphData() const {
  const auto t = [](const QLineEdit* box) { return resmat::ToStd(box->text()); };
  return {"", t(Edit7), t(Edit8), t(Edit1), t(Edit6), t(Edit24), t(Edit25)};
}

}  // namespace planestate
