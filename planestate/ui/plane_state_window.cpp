/*
 * Builds the plane-state calculator window from σx, σz, τxz, a plane angle, E and ν, plus the
 * yield input, and lays out the results with the stresses in one column and the strains in
 * another. The constructor assembles everything in one pass: the input grid and the button grid
 * side by side on top, then a centred results heading and notice, then the two result grids.
 * Calculate and Graphics are wired through the base class's Connect; this file wires only Return
 * and Close. Return empties the results before closing, while Close only closes.
 */
#include "planestate/ui/plane_state_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/core/catalogue.h"
#include "common/qt/form.h"
#include "planestate/core/calculation.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;
using resmat::ButtonKind;
using resmat::MakeButton;
using resmat::MakeLabel;

// The base class is told which calculator this window serves and is handed the shared Mohr window.
PlaneStateWindow::PlaneStateWindow(QWidget* parent, MohrWindow* mohr)
    : CalculatorWindow(parent, Calculator::PlaneState, mohr) {
  setObjectName(QStringLiteral("planeStateWindow"));
  setWindowTitle(tr("Estado plano de tensões"));
  // Opens at a fixed screen position in pixels; the rosette window uses a different one.
  move(193, 106);

  // Inputs.
  const std::vector<FieldGrid::Field> in = MakeInputs({
      {"sigmaX",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal na face x, perpendicular ao eixo x (tração positiva)."),
       8, colors::ActiveCaption},
      {"sigmaZ",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal na face z, perpendicular ao eixo z (tração positiva)."),
       8, colors::ActiveCaption},
      {"tauXZ",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento das faces x e z: positiva no sentido +z na face "
                         "de normal +x."),
       8, colors::ActiveCaption},
      {"planeAngle",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo do plano dado com o eixo z, em graus: 0 é a face x, e a normal "
                         "do plano gira de +x para −z (para cima no desenho) quando ele cresce."),
       8, colors::WindowText},
      {"elasticModulus",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Módulo de elasticidade E, na unidade das tensões."),
       8, colors::WindowText},
      {"poissonRatio",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Coeficiente de Poisson ν: a contração transversal sobre a extensão "
                         "longitudinal."),
       8, colors::WindowText},
  });
  // Each FieldGrid::Field pairs a caption (first) with its input widget (second); headings and
  // rows are added to this grid through the FieldGrid.
  auto* inputGrid = new QGridLayout;
  FieldGrid inputFields(inputGrid);
  // Two headings come first: the large input heading and the smaller plane-state heading beneath
  // it.
  inputFields.Heading(
      MakeLabel(this, "inputHeading", tr("Dados de entrada"), OnInput(12, colors::ActiveCaption)));
  inputFields.Heading(
      MakeLabel(this, "stateHeading", tr("Estado plano"), OnInput(10, colors::WindowText)));
  // The indexes follow the order of the MakeInputs list, so in[0] to in[5] are σx, σz, τxz, plane
  // angle, E and ν; adding or moving an entry there shifts every index used here and in the tab
  // order.
  inputFields.Row({in[0], in[1], in[2]});
  // The plane angle is preceded by a heading label of its own; the 5 is passed to FieldGrid as
  // given.
  inputFields.CaptionBeforeField(MakeLabel(this, "planeAngleHeading", tr("Ângulo do plano (graus)"),
                                           OnInput(9, colors::WindowText)),
                                 in[3], 5);
  // E and ν each take a WideCaption row of their own, as the yield input does below.
  inputFields.WideCaption(in[4].first, in[4].second, 3);
  inputFields.WideCaption(in[5].first, in[5].second, 3);
  // The yield input is made apart from the list, so it is not in `in` and needs its own place in
  // the tab order below.
  const FieldGrid::Field yield = MakeYieldInput();
  inputFields.WideCaption(yield.first, yield.second, 3);

  // Buttons.
  const resmat::Look bold = Bold(8);
  // The ampersand makes Alt+C the shortcut; only Calculate uses the Highlight colour, unlike the
  // other three bold buttons.
  calculateButton_ = MakeButton(this, "calculateButton", tr("&Calcular"), ButtonKind::Plain,
                                Bold(8, colors::Highlight));
  graphicsButton_ = MakeButton(this, "graphicsButton", tr("Gráficos"), ButtonKind::Plain, bold);
  returnButton_ = MakeButton(this, "returnButton", tr("&Retornar"), ButtonKind::Retry, bold);
  closeButton_ = MakeButton(this, "closeButton", tr("&Fechar"), ButtonKind::Close, bold);
  auto* buttons = new QGridLayout;
  buttons->addWidget(calculateButton_, 0, 0);
  buttons->addWidget(graphicsButton_, 0, 1);
  buttons->addWidget(returnButton_, 1, 0);
  buttons->addWidget(closeButton_, 1, 1);
  // Rows 0 and 1 hold this window's four buttons; row 2 holds the copier and working-steps
  // buttons, and the exercises button spans both columns of row 3.
  buttons->addWidget(ResultsCopier()->Button(), 2, 0);
  buttons->addWidget(WorkingSteps()->Button(), 2, 1);
  buttons->addWidget(ExercisesButton(), 3, 0, 1, 2);

  // Results: the stresses on the left, the strains on the right.
  std::vector<ResultField> fields = {
      {"sigma1", "sigma1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão principal σ1, a maior normal no plano."),
       10, kStressDigits},
      {"sigma2", "sigma2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão principal σ2, a menor normal no plano."),
       10, kStressDigits},
      {"teta1", "teta1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo (graus) do plano em que atua σ1, medido como o ângulo do plano "
                         "dado."),
       10, kStressDigits},
      {"teta2", "teta2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo (graus) do plano em que atua σ2, medido como o ângulo do plano "
                         "dado."),
       10, kStressDigits},
      {"sigma", "planeSigma", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal no plano dado (tração positiva)."),
       10, kStressDigits},
      {"tau", "planeTau", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tau"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento no plano dado; com o ângulo 0 é a TauXZ."),
       10, kStressDigits},
      {"taumax", "maxShear",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tensão tangencial máxima"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "A maior tensão de cisalhamento no plano: (σ1 − σ2)/2."),
       11, kStressDigits},
      {"epsx", "epsX", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsx"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção x (lei de Hooke)."),
       8, kStrainDigits},
      {"epsz", "epsZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsz"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção z (lei de Hooke)."),
       8, kStrainDigits},
      {"gamaxz", "gamaXZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Distorção γxz entre as direções x e z, com o sinal de TauXZ."),
       8, kStrainDigits},
      {"epsilon", "planeEps", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsilon"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção da normal do plano dado."),
       10, kStrainDigits},
      {"gama", "planeGama", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Distorção do plano dado."), 10,
       kStrainDigits},
      {"eps1", "eps1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Deformação principal na direção de σ1."),
       10, kStrainDigits},
      {"eps2", "eps2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Deformação principal na direção de σ2."),
       10, kStrainDigits},
  };
  // The equivalent-stress fields are appended after this window's own, with the 10 and 11 used
  // above by most stresses and by taumax; the rosette window passes 8 and 9 the same way.
  for (const ResultField& f : EquivalentFields(10, 11)) fields.push_back(f);
  // Both calls run on the finished list, equivalent fields included.
  const ResultControls results = MakeResults(this, fields);
  DeclareResults(fields, results);
  const auto heading = [this](const char* name, const QString& text,
                              resmat::Color color = colors::ActiveCaption) {
    return MakeLabel(this, name, text, OnResult(11, color));
  };
  // Lookups use the first string of each ResultField, not the second: field("sigma") finds the
  // entry whose second name is "planeSigma", and field("taumax") the one named "maxShear". A key
  // must be one of those first strings.
  const auto field = [&](const char* key) { return results.byKey.at(key); };
  // box gives the result box alone, so taumax can be placed with its caption through WideCaption,
  // as E and ν are among the inputs.
  const auto box = [&](const char* key) { return results.Box(key); };

  auto* stressGrid = new QGridLayout;
  FieldGrid stresses(stressGrid);
  stresses.Heading(heading("planeStressHeading", tr("Tensões no plano dado")));
  // The plane results lead the stress column, then σ1 and σ2, then their angles under a heading in
  // the Highlight colour.
  stresses.Row({field("sigma"), field("tau")});
  stresses.Heading(heading("principalStressHeading", tr("Tensões principais e suas direções")));
  stresses.Row({field("sigma1"), field("sigma2")});
  stresses.Heading(heading("principalAngleHeading", tr("Ângulos (graus) das tensões principais"),
                           colors::Highlight));
  stresses.Row({field("teta1"), field("teta2")});
  stresses.WideCaption(field("taumax").first, box("taumax"), 3);
  // The equivalent-stress rows go at the foot of the stress column, after τmax, with the same 11
  // as the headings here; the rosette passes 9.
  AddEquivalentGroup(this, stresses, results, 11);

  auto* strainGrid = new QGridLayout;
  FieldGrid strains(strainGrid);
  strains.Heading(heading("xzStrainHeading", tr("Deformações nas direções x e z")));
  strains.Row({field("epsx"), field("epsz"), field("gamaxz")});
  strains.Heading(heading("principalStrainHeading", tr("Deformações principais")));
  strains.Row({field("eps1"), field("eps2")});
  strains.Heading(heading("planeStrainHeading", tr("Deformações na direção dada")));
  strains.Row({field("epsilon"), field("gama")});
  // The stretch keeps the strain rows at the top when the stress column runs longer.
  strains.Stretch();

  auto* top = new QHBoxLayout;
  top->addLayout(inputGrid);
  top->addStretch();
  top->addLayout(buttons);
  // The buttons keep to the top beside the input grid rather than being centred against its
  // height.
  top->setAlignment(buttons, Qt::AlignTop);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(stressGrid);
  bottom->addSpacing(12);
  bottom->addLayout(strainGrid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  // The results heading and the OwnRows notice sit centred between the upper part and the two
  // result columns.
  layout->addWidget(MakeLabel(this, "resultsHeading", tr("Resultados"), OnResult(12)), 0,
                    Qt::AlignHCenter);
  layout->addWidget(OwnRows()->Notice(), 0, Qt::AlignHCenter);
  layout->addLayout(bottom);
  // SetFixedSize makes the window take the layout's size hint and keeps the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Tab goes through the six inputs in list order, then yield, then the four buttons in reading
  // order of their grid.
  SetTabOrder({in[0].second, in[1].second, in[2].second, in[3].second, in[4].second, in[5].second,
               yield.second},
              {calculateButton_, graphicsButton_, returnButton_, closeButton_});

  // Calculate and Graphics are wired by the base class's Connect; only Return and Close are
  // connected here.
  Connect(calculateButton_, graphicsButton_);
  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
}

// Clearing comes before closing, so the window holds no results when it is next shown, matching
// the opening window's start with no results.
void PlaneStateWindow::onReturn() {
  ClearResults();
  close();
}

}  // namespace planestate
