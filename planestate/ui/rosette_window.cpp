#include "planestate/ui/rosette_window.h"

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/rosette.h"
#include "planestate/ui/graphics_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;
using resmat::PlaceEdit;

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
  Panel1 =
      FrameCalculator(this, QStringLiteral("Form4"), QStringLiteral("Form4"), 172, 98, 571, 429);

  using namespace label_colors;
  PlaceLabels(
      Panel1,
      {
          {"Label8", "Dados de entrada ", 102, 5, 150, 20, 12, ac, in},
          {"Label5", "Roseta de tensões", 112, 39, 132, 16, 10, wt, in},
          {"Label11", "SigmaA", 8, 66, 43, 13, 8, wt, in},
          {"Label12", "SigmaB", 112, 68, 43, 13, 8, wt, in},
          {"Label15", "SigmaC", 221, 69, 43, 13, 8, wt, in},
          {"Label16", "TauA", 14, 99, 31, 13, 8, wt, in},
          {"Label17", "TauB", 120, 99, 31, 13, 8, wt, in},
          {"Label18", "TauC", 230, 99, 31, 13, 8, wt, in},
          {"Label19", "alfa (graus)", 16, 137, 65, 13, 8, wt, in},
          {"Label20", "beta (graus)", 160, 138, 69, 13, 8, wt, in},
          {"Label23", "Ângulo do plano dado (graus)", 16, 167, 168, 13, 8, wt, in},
          {"Label24", "teta", 203, 167, 23, 13, 8, wt, in},
          {"Label44", "Módulo de elasticidade", 17, 195, 132, 13, 8, ac, in},
          {"Label45", "Coeficiente de Poisson", 18, 227, 131, 13, 8, ac, in},
          {"Label40", "Tensões nas direções a, b, c", 96, 249, 166, 13, 8, ac, out},
          {"Label34", "SigmaA", 8, 280, 43, 13, 8, ac, out},
          {"Label35", "SigmaB", 111, 280, 43, 13, 8, ac, out},
          {"Label36", "SigmaC", 213, 280, 43, 13, 8, ac, out},
          {"Label25", "TauA", 18, 318, 31, 13, 8, ac, out},
          {"Label26", "TauB", 118, 319, 31, 13, 8, ac, out},
          {"Label33", "TauC", 226, 320, 31, 13, 8, ac, out},
          {"Label1", "Deformações nas direções a, b, c", 65, 345, 192, 13, 8, ac, out},
          {"Label3", "Epsa", 16, 372, 29, 13, 8, ac, out},
          {"Label4", "Epsb", 134, 374, 29, 13, 8, ac, out},
          {"Label6", "Epsc", 246, 374, 29, 13, 8, ac, out},
          {"Label21", "Gama a", 8, 409, 44, 13, 8, ac, out},
          {"Label28", "Gama b", 123, 409, 44, 13, 8, ac, out},
          {"Label32", "Gama c", 240, 409, 44, 13, 8, ac, out},
          {"Label31", "Resultados", 384, 24, 92, 20, 12, ac, out},
          {"Label27", "Tensões no plano dado", 336, 54, 166, 16, 11, ac, out},
          {"Label29", "Sigma", 328, 90, 35, 13, 8, ac, out},
          {"Label30", "Tau", 443, 90, 23, 13, 8, ac, out},
          {"Label7", "Tensões principais e suas direções", 335, 119, 200, 13, 9, ac, out},
          {"Label9", "Sigma 1", 328, 148, 46, 13, 8, ac, out},
          {"Label13", "Sigma 2", 438, 148, 46, 13, 8, ac, out},
          {"Label2", "Ângulos das direções principais (graus)", 329, 179, 223, 13, 9, hl, out},
          {"Label10", "teta1", 336, 206, 30, 13, 8, ac, out},
          {"Label14", "teta2", 445, 207, 30, 13, 8, ac, out},
          {"Label37", "Deformações principais", 380, 236, 133, 13, 8, ac, out},
          {"Label38", "Eps1", 341, 267, 29, 13, 8, ac, out},
          {"Label39", "Eps2", 451, 267, 29, 13, 8, ac, out},
          {"Label41", "Deformações na direção dada", 369, 293, 171, 13, 8, ac, out},
          {"Label42", "Epsilon", 331, 322, 42, 13, 8, ac, out},
          {"Label43", "Gama", 449, 323, 33, 13, 8, ac, out},
          {"Label22", "Tensão tangencial máxima", 346, 352, 151, 13, 9, ac, out},
      });

  Edit2 = PlaceEdit(Panel1, "Edit2", 56, 63);
  Edit4 = PlaceEdit(Panel1, "Edit4", 165, 63);
  Edit5 = PlaceEdit(Panel1, "Edit5", 269, 63);
  Edit9 = PlaceEdit(Panel1, "Edit9", 56, 93);
  Edit11 = PlaceEdit(Panel1, "Edit11", 165, 93);
  Edit12 = PlaceEdit(Panel1, "Edit12", 268, 95);
  Edit14 = PlaceEdit(Panel1, "Edit14", 96, 132);
  Edit15 = PlaceEdit(Panel1, "Edit15", 248, 133);
  Edit16 = PlaceEdit(Panel1, "Edit16", 249, 164);
  Edit33 = PlaceEdit(Panel1, "Edit33", 168, 192);
  Edit34 = PlaceEdit(Panel1, "Edit34", 168, 221);
  Edit21 = PlaceEdit(Panel1, "Edit21", 56, 272);
  Edit22 = PlaceEdit(Panel1, "Edit22", 159, 272);
  Edit26 = PlaceEdit(Panel1, "Edit26", 265, 273);
  Edit17 = PlaceEdit(Panel1, "Edit17", 57, 314);
  Edit18 = PlaceEdit(Panel1, "Edit18", 160, 315);
  Edit20 = PlaceEdit(Panel1, "Edit20", 266, 315);
  Edit1 = PlaceEdit(Panel1, "Edit1", 60, 369, 60);
  Edit3 = PlaceEdit(Panel1, "Edit3", 174, 370, 60);
  Edit6 = PlaceEdit(Panel1, "Edit6", 290, 370, 60);
  Edit23 = PlaceEdit(Panel1, "Edit23", 59, 405, 60);
  Edit27 = PlaceEdit(Panel1, "Edit27", 176, 406, 60);
  Edit28 = PlaceEdit(Panel1, "Edit28", 290, 407, 60);
  Edit24 = PlaceEdit(Panel1, "Edit24", 374, 86);
  Edit25 = PlaceEdit(Panel1, "Edit25", 484, 86);
  Edit7 = PlaceEdit(Panel1, "Edit7", 381, 144);
  Edit8 = PlaceEdit(Panel1, "Edit8", 488, 144);
  Edit10 = PlaceEdit(Panel1, "Edit10", 374, 202, 60);
  Edit13 = PlaceEdit(Panel1, "Edit13", 486, 201, 60);
  Edit29 = PlaceEdit(Panel1, "Edit29", 377, 264, 60);
  Edit30 = PlaceEdit(Panel1, "Edit30", 489, 264, 60);
  Edit31 = PlaceEdit(Panel1, "Edit31", 380, 318, 60);
  Edit32 = PlaceEdit(Panel1, "Edit32", 491, 317, 60);
  Edit19 = PlaceEdit(Panel1, "Edit19", 502, 348);

  const resmat::Look bold = Bold(8);
  Button1 = resmat::PlaceButton(Panel1, "Button1", "Calcular", 386, 375, 75, 24,
                                resmat::ButtonKind::Plain, Bold(8, colors::Highlight));
  BitBtn2 = resmat::PlaceButton(Panel1, "BitBtn2", "&Fechar", 487, 376, 75, 24,
                                resmat::ButtonKind::Close, bold);
  Button2 = resmat::PlaceButton(Panel1, "Button2", QString::fromUtf8("Gráficos"), 387, 407, 75, 24,
                                resmat::ButtonKind::Plain, bold);
  BitBtn1 = resmat::PlaceButton(Panel1, "BitBtn1", "&Retornar", 489, 407, 75, 24,
                                resmat::ButtonKind::Retry, bold);

  QWidget* order[] = {Button1, BitBtn1, BitBtn2, Edit7,  Edit8,  Edit10, Edit13, Edit19,
                      Edit24,  Edit25,  Button2, Edit2,  Edit4,  Edit5,  Edit9,  Edit11,
                      Edit12,  Edit14,  Edit15,  Edit16, Edit17, Edit18, Edit20, Edit21,
                      Edit22,  Edit26,  Edit1,   Edit3,  Edit6,  Edit23, Edit27, Edit28,
                      Edit29,  Edit30,  Edit31,  Edit32, Edit33, Edit34};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  FitTexts(this);

  resultBoxes_ = {{"sigma1", Edit7},  {"sigma2", Edit8},   {"teta1", Edit10},  {"teta2", Edit13},
                  {"sigma", Edit24},  {"tau", Edit25},     {"taumax", Edit19}, {"sigmaA", Edit21},
                  {"sigmaB", Edit22}, {"sigmaC", Edit26},  {"tauA", Edit17},   {"tauB", Edit18},
                  {"tauC", Edit20},   {"epsa", Edit1},     {"epsb", Edit3},    {"epsc", Edit6},
                  {"gamaa", Edit23},  {"gamab", Edit27},   {"gamac", Edit28},  {"eps1", Edit29},
                  {"eps2", Edit30},   {"epsilon", Edit31}, {"gama", Edit32}};

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void TForm4::FormActivate() {
  resmat::Guarded(this, [this] {
    const std::pair<QLineEdit*, const char*> defaults[] = {
        {Edit2, "100"},     {Edit4, "200"},     {Edit5, "300"}, {Edit9, "10E+10"},
        {Edit11, "10E+10"}, {Edit12, "10E+10"}, {Edit14, "60"}, {Edit15, "60"},
        {Edit16, "45"},     {Edit33, "2100"},   {Edit34, "0.3"}};
    for (const auto& [box, text] : defaults)
      box->setText(resmat::ToQ(resmat::LocalizeDefault(text)));
  });
}

void TForm4::Button1Click() {
  resmat::Guarded(this, [this] {
    RosetteInput input;
    QLineEdit* stresses[] = {Edit2, Edit4, Edit5, Edit9, Edit11, Edit12};
    for (int i = 0; i < kFaceStressCount; ++i)
      input.stresses[static_cast<std::size_t>(i)] = ReadNumber(stresses[i]);
    input.alfa = ReadNumber(Edit14);
    input.beta = ReadNumber(Edit15);
    input.teta = ReadNumber(Edit16);
    input.e = ReadNumber(Edit33);
    input.nu = ReadNumber(Edit34);
    RosetteResult result;
    try {
      SolveRosette(input, result);
    } catch (const resmat::Fault&) {
      WriteResults(Texts(result), resultBoxes_);
      throw;
    }
    WriteResults(Texts(result), resultBoxes_);
  });
}

void TForm4::Button2Click() {
  resmat::Guarded(this, [this] {
    graphics_->Edit1->setText(QStringLiteral("15"));
    graphics_->Open();
  });
}

PlaneStateData TForm4::GraphData() const {
  const auto t = [](const QLineEdit* box) { return resmat::ToStd(box->text()); };
  return {"", t(Edit7), t(Edit8), t(Edit26), t(Edit20), t(Edit24), t(Edit25)};
}

}  // namespace planestate
