#include "triax/ui/calculator_window.h"

#include <span>
#include <string>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "triax/core/command_line.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"
#include "triax/ui/control_look.h"
#include "triax/ui/graphics_window.h"

namespace triax {

namespace colors = resmat::colors;
using resmat::Look;

namespace {

// Label heights of the layout in pixels, as point sizes at 96 dots per inch.
constexpr int kSmall = 7;    // 11 px
constexpr int kLabel13 = 8;  // 13 px
constexpr int kHeading = 8;  // 12 px
constexpr int kTitle = 11;   // 16 px
constexpr int kControl = 8;  // boxes and buttons

struct Heading {
  const char* caption;
  int x, y;
  int points;
};

struct Box {
  int edit;
  const char* caption;
  int labelX, labelY, boxX, boxY;
  int w = 50, h = 21;
  int labelPoints = kSmall;
  bool boldBox = false;
};

// The boxes the calculation reads, in the order of its input texts.
constexpr int kStressInputs[12] = {1, 2, 3, 4, 5, 6, 21, 22, 23, 26, 27, 28};
// Strain texts by role: ..., tx, ty, tz; the tangent's boxes are Edit32, Edit34, Edit33.
constexpr int kStrainInputs[12] = {1, 2, 3, 4, 5, 6, 26, 27, 28, 32, 34, 33};

bool IsInput(Program program, int edit) {
  for (int e : program == Program::Stress ? kStressInputs : kStrainInputs)
    if (e == edit) return true;
  return false;
}

struct KeyBox {
  const char* key;
  int edit;
};
constexpr KeyBox kStressBoxes[] = {
    {"sigma1", 7},  {"sigma2", 8},    {"sigma3", 9},  {"c1x", 10},  {"c1y", 11}, {"c1z", 12},
    {"c2x", 13},    {"c2y", 14},      {"c2z", 15},    {"c3x", 16},  {"c3y", 17}, {"c3z", 18},
    {"sigmaoct", 19}, {"tauoct", 20}, {"sigma", 24},  {"tau", 25},  {"I1", 29},  {"I2", 30},
    {"I3", 31},     {"devx", 32},     {"devy", 33},   {"devz", 34}, {"J1", 35},  {"J2", 36},
    {"J3", 37}};
constexpr KeyBox kStrainBoxes[] = {
    {"eps1", 7},     {"eps2", 8},      {"eps3", 9},     {"c1x", 10}, {"c1y", 11}, {"c1z", 12},
    {"c2x", 13},     {"c2y", 14},      {"c2z", 15},     {"c3x", 16}, {"c3y", 17}, {"c3z", 18},
    {"epsoct", 19},  {"gamaoct", 20},  {"epsilon", 24}, {"gama", 25}, {"J1", 29}, {"J2", 30},
    {"J3", 31}};

// Top-left corners of "Calcular", "Gráficos", "&Retornar" and "&Fechar".
struct ButtonSpots {
  struct Spot {
    int x, y;
  } calculate, graphics, back, close;
};

constexpr Heading kStressHeadings[] = {
    {"Dados de entrada ", 116, 8, kTitle},
    {"Ângulos do plano dado (graus)", 80, 98, kHeading},
    {"Componentes do vetor normal ao plano dado", 40, 153, kHeading},
    {"Tensões principais e suas direções", 63, 204, kHeading},
    {"Resultados", 392, 8, kTitle},
    {"Tensões no plano dado", 360, 42, kHeading},
    {"Tensões octaédricas", 392, 100, kHeading},
    {"Invariantes das Tensões", 392, 145, kHeading},
    {"Tensões Desviadoras", 120, 350, kHeading},
    {"Invariantes das Tensões Desviadoras", 355, 240, kHeading},
};
constexpr Box kStressLabelledBoxes[] = {
    {1, "SigmaX", 10, 38, 59, 34},      {2, "SigmaY", 124, 38, 171, 35},
    {3, "SigmaZ", 239, 38, 287, 35},    {4, "TauXY", 7, 78, 58, 72},
    {5, "TauYZ", 122, 78, 172, 72},     {6, "TauZX", 241, 76, 287, 72},
    {21, "alfa (x)", 8, 124, 56, 119},  {22, "beta (y)", 113, 124, 165, 119},
    {23, "gama (z)", 229, 124, 288, 119}, {26, "nx", 22, 176, 56, 173},
    {27, "ny", 125, 176, 168, 173},     {28, "nz", 248, 176, 288, 171},
    {7, "Sigma 1", 8, 230, 61, 226},    {8, "Sigma 2", 118, 230, 174, 226},
    {9, "Sigma 3", 239, 231, 296, 226}, {10, "cx", 21, 257, 61, 255},
    {11, "cy", 21, 291, 62, 287},       {12, "cz", 21, 327, 62, 322},
    {13, "cx", 135, 259, 175, 256},     {14, "cy", 135, 295, 175, 291},
    {15, "cz", 135, 327, 175, 325},     {16, "cx", 256, 261, 295, 256},
    {17, "cy", 256, 294, 295, 289},     {18, "cz", 258, 326, 295, 322},
    {24, "Sigma", 357, 74, 400, 70},    {25, "Tau", 458, 74, 489, 70},
    {19, "Sigma", 357, 121, 402, 117},  {20, "Tau", 463, 121, 491, 117},
    {29, "I1", 360, 168, 377, 167, 50, 21, kLabel13, true},
    {30, "I2", 453, 171, 472, 168, 50, 21, kLabel13, true},
    {31, "I3", 400, 201, 421, 199, 50, 21, kLabel13, true},
    {32, "Sigmax", 12, 374, 61, 369},   {33, "Sigmay", 121, 375, 177, 370},
    {34, "Sigmaz", 242, 374, 295, 370}, {35, "J1", 362, 274, 389, 270},
    {36, "J2", 456, 276, 480, 272},     {37, "J3", 410, 318, 434, 314},
};
constexpr ButtonSpots kStressButtons = {{365, 352}, {468, 352}, {365, 400}, {472, 400}};

constexpr Heading kStrainHeadings[] = {
    {"Dados de entrada ", 116, 8, kTitle},
    {"Componentes do versor normal ao plano dado", 56, 108, kHeading},
    {" Componentes do versor tangente ao plano dado", 48, 158, kHeading},
    {"Deformações principais e suas direções", 63, 210, kHeading},
    {"Resultados", 392, 8, kTitle},
    {"Deformações no plano dado", 368, 42, kHeading},
    {"Deformações octaédricas", 380, 108, kHeading},
    {"Invariantes das Deformações", 373, 161, kHeading},
};
constexpr Box kStrainLabelledBoxes[] = {
    {1, "Epsilon X", 4, 38, 63, 34},     {2, "Epsilon Y", 119, 38, 176, 35},
    {3, "Epsilon Z", 233, 38, 291, 35},  {4, "Gama XY", 4, 78, 62, 72},
    {5, "Gama YZ", 119, 78, 176, 72},    {6, "Gama XZ", 236, 76, 290, 72},
    {26, "nx", 28, 129, 56, 127},        {27, "ny", 125, 129, 168, 127},
    {28, "nz", 248, 129, 288, 125},      {32, "tx", 27, 179, 55, 174},
    {34, "ty", 126, 178, 167, 174, 50, 24}, {33, "tz", 248, 177, 288, 174},
    {7, "Epsilon 1", 8, 234, 66, 232},   {8, "Epsilon 2", 136, 236, 198, 232},
    {9, "Epsilon 3", 265, 237, 325, 232}, {10, "cx", 21, 263, 66, 261},
    {11, "cy", 21, 294, 66, 291},        {12, "cz", 21, 325, 66, 320},
    {13, "cx", 153, 265, 198, 262},      {14, "cy", 153, 296, 198, 292},
    {15, "cz", 153, 325, 198, 323},      {16, "cx", 282, 267, 325, 262},
    {17, "cy", 282, 300, 325, 295},      {18, "cz", 282, 329, 325, 325},
    {24, "Epsilon", 353, 82, 401, 74},   {25, "Gama", 459, 80, 496, 74},
    {19, "Epsilon", 355, 135, 400, 129}, {20, "Gama", 455, 135, 496, 129},
    {29, "J1", 361, 185, 383, 183, 60, 21, kLabel13},
    {30, "J2", 457, 187, 481, 184, 60, 21, kLabel13},
    {31, "J3", 405, 219, 426, 215, 60, 21, kLabel13},
};
constexpr ButtonSpots kStrainButtons = {{12, 368}, {99, 368}, {180, 368}, {268, 368}};

// Headings first, then each box after its caption, so that the labels are
// numbered in that order.
void PlaceLayout(TForm1& form, std::span<const Heading> headings, std::span<const Box> boxes,
                 const ButtonSpots& buttons) {
  QFrame* panel = form.Panel1;
  int labelNumber = 1;
  for (const Heading& h : headings) {
    const std::string name = "Label" + std::to_string(labelNumber++);
    resmat::PlaceLabel(panel, name.c_str(), QString::fromUtf8(h.caption), h.x, h.y,
                       LookOf(h.points, true));
  }
  for (const Box& b : boxes) {
    const std::string name = "Label" + std::to_string(labelNumber++);
    const Look labelLook{b.labelPoints, true, colors::ActiveCaption,
                         IsInput(form.program(), b.edit) ? colors::Lime : colors::Aqua};
    resmat::PlaceLabel(panel, name.c_str(), QString::fromUtf8(b.caption), b.labelX, b.labelY,
                       labelLook);
    const std::string editName = "Edit" + std::to_string(b.edit);
    form.Edit[b.edit] = resmat::PlaceEdit(panel, editName.c_str(), b.boxX, b.boxY, b.w, b.h,
                                          LookOf(kControl, b.boldBox));
  }
  form.Button1 = resmat::PlaceButton(panel, "Button1", "Calcular", buttons.calculate.x,
                                     buttons.calculate.y, 75, 25, resmat::ButtonKind::Plain,
                                     LookOf(kControl, true, colors::Highlight));
  form.Button2 = resmat::PlaceButton(panel, "Button2", QString::fromUtf8("Gráficos"),
                                     buttons.graphics.x, buttons.graphics.y, 75, 25,
                                     resmat::ButtonKind::Plain, LookOf(kControl, true));
  form.BitBtn1 = resmat::PlaceButton(panel, "BitBtn1", "&Retornar", buttons.back.x, buttons.back.y,
                                     75, 25, resmat::ButtonKind::Retry, LookOf(kControl, true));
  form.BitBtn2 = resmat::PlaceButton(panel, "BitBtn2", "&Fechar", buttons.close.x, buttons.close.y,
                                     75, 25, resmat::ButtonKind::Close, LookOf(kControl, true));
}

}  // namespace

TForm1::TForm1(Program program, QWidget* parent) : QWidget(parent, Qt::Window), program_(program) {
  setObjectName("TForm1");
  setWindowTitle(QString::fromUtf8("Estado triplo de tensão"));
  if (program == Program::Stress) {
    setGeometry(188, 93, 574, 428);
    setFixedSize(574, 428);
  } else {
    setGeometry(197, 109, 551, 400);
    setFixedSize(551, 400);
  }
  Panel1 = resmat::PlacePanel(this, "Panel1", 0, 0, width(), height(), colors::BtnFace);
  if (program == Program::Stress)
    PlaceLayout(*this, kStressHeadings, kStressLabelledBoxes, kStressButtons);
  else
    PlaceLayout(*this, kStrainHeadings, kStrainLabelledBoxes, kStrainButtons);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TForm1::FormActivate() {
  resmat::Guarded(this, [this] {
    const bool stress = program_ == Program::Stress;
    const auto& defaults = stress ? StressDefaults() : StrainDefaults();
    const int* boxes = stress ? kStressInputs : kStrainInputs;
    for (int i = 0; i < 12; ++i) {
      Edit[boxes[i]]->setText(resmat::ToQ(resmat::LocalizeDefault(defaults[i])));
      Edit[boxes[i]]->setCursorPosition(0);
    }
  });
}

void TForm1::WriteResults(const resmat::ResultTexts& results) {
  const bool stress = program_ == Program::Stress;
  for (const auto& r : results) {
    for (const KeyBox& kb : stress ? std::span<const KeyBox>(kStressBoxes)
                                   : std::span<const KeyBox>(kStrainBoxes)) {
      if (r.key == kb.key) {
        Edit[kb.edit]->setText(resmat::ToQ(r.text));
        Edit[kb.edit]->setCursorPosition(0);  // a long number shows its start
        break;
      }
    }
  }
}

void TForm1::Button1Click() {
  resmat::Guarded(this, [this] {
    const int* boxes = program_ == Program::Stress ? kStressInputs : kStrainInputs;
    std::array<std::string, 12> texts;
    for (int i = 0; i < 12; ++i) texts[i] = resmat::ToStd(Edit[boxes[i]]->text());
    std::string fault;
    const resmat::ResultTexts results = Calculate(program_, texts, fault);
    // The groups finished before a fault show their new values, the rest keep theirs.
    WriteResults(results);
    if (!fault.empty()) throw resmat::Fault(fault);
  });
}

void TForm1::Button2Click() {
  resmat::Guarded(this, [this] {
    if (!graphics_) return;
    graphics_->setWindowModality(Qt::ApplicationModal);
    graphics_->show();
    graphics_->raise();
    graphics_->activateWindow();
  });
}

void TForm1::BitBtn1Click() {
  resmat::Guarded(this, [this] { Panel1->setVisible(true); });
}

void TForm1::BitBtn2Click() {
  resmat::Guarded(this, [this] { close(); });
}

TriaxialStateData TForm1::StateData() const {
  TriaxialStateData data;
  data.principal1 = resmat::ToStd(Edit[7]->text());
  data.principal2 = resmat::ToStd(Edit[8]->text());
  data.principal3 = resmat::ToStd(Edit[9]->text());
  data.planeNormal = resmat::ToStd(Edit[24]->text());
  data.planeShear = resmat::ToStd(Edit[25]->text());
  return data;
}

}  // namespace triax
