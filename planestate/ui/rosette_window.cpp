/*
 * Builds the rosette calculator window for a triangular element whose faces a, b and c each carry
 * a normal and a shear stress; a value not given is typed as 10E+10, and the face results show the
 * given or completed values. The constructor first lists the results and builds their controls,
 * then the inputs, then lays out two columns: inputs with the face stresses and strains on the
 * left; plane and principal results, τmax, the equivalent group and the buttons on the right.
 * Calculate and Graphics go through the base class; Return and Close both just close the window.
 */
#include "planestate/ui/rosette_window.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "common/core/catalogue.h"
#include "common/qt/form.h"
#include "planestate/core/calculation.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;
using resmat::ButtonKind;
using resmat::MakeButton;
using resmat::MakeLabel;

// The base class is told this window serves Calculator::Rosette and is handed the shared Mohr
// window.
RosetteWindow::RosetteWindow(QWidget* parent, MohrWindow* mohr)
    : CalculatorWindow(parent, Calculator::Rosette, mohr) {
  setObjectName(QStringLiteral("rosetteWindow"));
  setWindowTitle(tr("Roseta de tensões"));
  // A fixed screen position in pixels, distinct from the plane-state window's.
  move(172, 98);

  // Every result here uses 8 except taumax with 9, the same pair later passed to EquivalentFields;
  // the digit count sets stresses apart from strains.
  std::vector<ResultField> fields = {
      {"sigma1", "sigma1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão principal σ1, a maior normal no plano."),
       8, kStressDigits},
      {"sigma2", "sigma2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão principal σ2, a menor normal no plano."),
       8, kStressDigits},
      {"teta1", "teta1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo (graus) do plano em que atua σ1, medido a partir da face c como o "
                         "do plano dado."),
       8, kStressDigits},
      {"teta2", "teta2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo (graus) do plano em que atua σ2, medido a partir da face c como o "
                         "do plano dado."),
       8, kStressDigits},
      {"sigma", "planeSigma", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal no plano dado (tração positiva)."),
       8, kStressDigits},
      {"tau", "planeTau", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tau"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento no plano dado; com o ângulo 0 é a TauC."),
       8, kStressDigits},
      {"taumax", "maxShear",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tensão tangencial máxima"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "A maior tensão de cisalhamento no plano: (σ1 − σ2)/2."),
       9, kStressDigits},
      {"sigmaA", "faceSigmaA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaA"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal na face a, dada ou completada pelo cálculo."),
       8, kStressDigits},
      {"sigmaB", "faceSigmaB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaB"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal na face b, dada ou completada pelo cálculo."),
       8, kStressDigits},
      {"sigmaC", "faceSigmaC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaC"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal na face c, dada ou completada pelo cálculo."),
       8, kStressDigits},
      {"tauA", "faceTauA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauA"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento na face a, dada ou completada pelo cálculo."),
       8, kStressDigits},
      {"tauB", "faceTauB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauB"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento na face b, dada ou completada pelo cálculo."),
       8, kStressDigits},
      {"tauC", "faceTauC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauC"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento na face c, dada ou completada pelo cálculo."),
       8, kStressDigits},
      {"epsa", "epsA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsa"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção perpendicular à face a."),
       8, kStrainDigits},
      {"epsb", "epsB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsb"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção perpendicular à face b."),
       8, kStrainDigits},
      {"epsc", "epsC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsc"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção perpendicular à face c."),
       8, kStrainDigits},
      {"gamaa", "gamaA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama a"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Distorção da face a."), 8, kStrainDigits},
      {"gamab", "gamaB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama b"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Distorção da face b."), 8, kStrainDigits},
      {"gamac", "gamaC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama c"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Distorção da face c."), 8, kStrainDigits},
      {"eps1", "eps1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Deformação principal na direção de σ1."),
       8, kStrainDigits},
      {"eps2", "eps2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Deformação principal na direção de σ2."),
       8, kStrainDigits},
      {"epsilon", "planeEps", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsilon"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção da normal do plano dado."),
       8, kStrainDigits},
      {"gama", "planeGama", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Distorção do plano dado."), 8,
       kStrainDigits},
  };
  // The equivalent fields go last, with the 8 and 9 used above.
  for (const ResultField& f : EquivalentFields(8, 9)) fields.push_back(f);
  const ResultControls results = MakeResults(this, fields);
  // field and box look up by each entry's first string, such as "taumax" rather than "maxShear" or
  // "sigma" rather than "planeSigma".
  const auto field = [&](const char* key) { return results.byKey.at(key); };
  const auto box = [&](const char* key) { return results.Box(key); };
  // The heading helper takes a size here, because the headings run from 12 for the results heading
  // down to 8 for the face and strain headings.
  const auto heading = [this](const char* name, const QString& text, int points,
                              resmat::Color color = colors::ActiveCaption) {
    return MakeLabel(this, name, text, OnResult(points, color));
  };

  // Left: the inputs, then the stresses and strains of the three faces.
  const std::vector<FieldGrid::Field> in = MakeInputs({
      {"sigmaA",
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Tensão normal na face a (tração positiva); escreva 10E+10 se ela não for dada."),
       8, colors::WindowText},
      {"sigmaB",
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Tensão normal na face b (tração positiva); escreva 10E+10 se ela não for dada."),
       8, colors::WindowText},
      {"sigmaC",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão normal na face c, a base (tração positiva); escreva 10E+10 se ela "
                         "não for dada."),
       8, colors::WindowText},
      {"tauA",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento na face a, positiva para baixo, rumo à base; "
                         "escreva 10E+10 se ela não for dada."),
       8, colors::WindowText},
      {"tauB",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento na face b, positiva para cima, rumo ao vértice; "
                         "escreva 10E+10 se ela não for dada."),
       8, colors::WindowText},
      {"tauC",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento na face c, a base, positiva para a esquerda; "
                         "escreva 10E+10 se ela não for dada."),
       8, colors::WindowText},
      {"alfa",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo alfa do triângulo, entre as faces c e b, em graus."),
       8, colors::WindowText},
      {"beta",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo beta do triângulo, entre as faces c e a, em graus."),
       8, colors::WindowText},
      {"planeAngle",
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Ângulo do plano dado, em graus, medido a partir da face c no sentido anti-horário."),
       8, colors::WindowText},
      {"elasticModulus",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Módulo de elasticidade E, na unidade das tensões."),
       8, colors::ActiveCaption},
      {"poissonRatio",
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Coeficiente de Poisson ν: a contração transversal sobre a extensão longitudinal."),
       8, colors::ActiveCaption},
  });
  // Yield comes after the eleven listed inputs and is kept out of `in`, so it is added to the tab
  // order by hand below.
  const FieldGrid::Field yield = MakeYieldInput();
  // The result list is final here, equivalent fields included, when it goes to the base class.
  DeclareResults(fields, results);
  auto* leftGrid = new QGridLayout;
  FieldGrid left(leftGrid);
  left.Heading(
      MakeLabel(this, "inputHeading", tr("Dados de entrada"), OnInput(12, colors::ActiveCaption)));
  left.Heading(
      MakeLabel(this, "stateHeading", tr("Roseta de tensões"), OnInput(10, colors::WindowText)));
  // in[0] to in[10] follow the MakeInputs list: σa, σb, σc, τa, τb, τc, alfa, beta, plane angle, E
  // and ν; the normal stresses fill one row and the shears the next, faces a to c from left to
  // right.
  left.Row({in[0], in[1], in[2]});
  left.Row({in[3], in[4], in[5]});
  // alfa and beta share one line built by hand, with a stretch between them that pushes beta and
  // its field to the right edge.
  auto* angles = new QHBoxLayout;
  angles->addWidget(in[6].first);
  angles->addWidget(in[6].second);
  angles->addStretch();
  angles->addWidget(in[7].first);
  angles->addWidget(in[7].second);
  left.Line(angles);
  // The plane angle is preceded by a heading label of its own; the 5 is passed to FieldGrid as
  // given.
  left.CaptionBeforeField(MakeLabel(this, "planeAngleHeading", tr("Ângulo do plano dado (graus)"),
                                    OnInput(8, colors::WindowText)),
                          in[8], 5);
  // E, ν and yield each take a WideCaption row.
  left.WideCaption(in[9].first, in[9].second, 3);
  left.WideCaption(in[10].first, in[10].second, 3);
  left.WideCaption(yield.first, yield.second, 3);
  // The face results sit under the inputs in the same a, b, c order, three to a row, the normal
  // stresses before the shears and the strains before the distortions.
  left.Heading(heading("faceStressHeading", tr("Tensões nas direções a, b, c"), 8));
  left.Row({field("sigmaA"), field("sigmaB"), field("sigmaC")});
  left.Row({field("tauA"), field("tauB"), field("tauC")});
  left.Heading(heading("faceStrainHeading", tr("Deformações nas direções a, b, c"), 8));
  left.Row({field("epsa"), field("epsb"), field("epsc")});
  left.Row({field("gamaa"), field("gamab"), field("gamac")});
  // The results on the right reach lower; the rows here keep to the top.
  left.Stretch();

  // Right: the plane state, then the buttons.
  const resmat::Look bold = Bold(8);
  // The same four buttons as the plane-state window but in another grid order: Calculate and Close
  // in row 0, Graphics and Return in row 1; the tab order below follows this order.
  calculateButton_ = MakeButton(this, "calculateButton", tr("&Calcular"), ButtonKind::Plain,
                                Bold(8, colors::Highlight));
  closeButton_ = MakeButton(this, "closeButton", tr("&Fechar"), ButtonKind::Close, bold);
  graphicsButton_ = MakeButton(this, "graphicsButton", tr("Gráficos"), ButtonKind::Plain, bold);
  returnButton_ = MakeButton(this, "returnButton", tr("&Retornar"), ButtonKind::Retry, bold);
  auto* buttons = new QGridLayout;
  buttons->addWidget(calculateButton_, 0, 0);
  buttons->addWidget(closeButton_, 0, 1);
  buttons->addWidget(graphicsButton_, 1, 0);
  buttons->addWidget(returnButton_, 1, 1);
  // Row 2 holds the copier and working-steps buttons; the exercises button spans both columns of
  // row 3.
  buttons->addWidget(ResultsCopier()->Button(), 2, 0);
  buttons->addWidget(WorkingSteps()->Button(), 2, 1);
  buttons->addWidget(ExercisesButton(), 3, 0, 1, 2);

  auto* rightGrid = new QGridLayout;
  FieldGrid right(rightGrid);
  // The results heading belongs to the right column here rather than standing full width across
  // the window as in the plane-state window.
  right.Heading(heading("resultsHeading", tr("Resultados"), 12));
  right.Heading(heading("planeStressHeading", tr("Tensões no plano dado"), 11));
  right.Row({field("sigma"), field("tau")});
  right.Heading(heading("principalStressHeading", tr("Tensões principais e suas direções"), 9));
  right.Row({field("sigma1"), field("sigma2")});
  right.Heading(heading("principalAngleHeading", tr("Ângulos das direções principais (graus)"), 9,
                        colors::Highlight));
  right.Row({field("teta1"), field("teta2")});
  right.Heading(heading("principalStrainHeading", tr("Deformações principais"), 8));
  right.Row({field("eps1"), field("eps2")});
  right.Heading(heading("planeStrainHeading", tr("Deformações na direção dada"), 8));
  right.Row({field("epsilon"), field("gama")});
  // τmax and the equivalent group follow the strains here, whereas the plane-state window keeps
  // them in its stress column.
  right.WideCaption(field("taumax").first, box("taumax"), 3);
  AddEquivalentGroup(this, right, results, 9);
  // The stretch comes before the buttons, so spare height goes above them and they sit at the foot
  // of the right column.
  right.Stretch();
  right.Line(buttons);

  // The two columns stand side by side with 12 pixels between them.
  auto* sides = new QHBoxLayout;
  sides->addLayout(leftGrid);
  sides->addSpacing(12);
  sides->addLayout(rightGrid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sides);
  layout->addWidget(OwnRows()->Notice(), 0, Qt::AlignHCenter);
  // The window takes the layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Tab order follows the MakeInputs list from σa to ν, then yield, then the buttons row by row.
  std::vector<QWidget*> inputs;
  for (const FieldGrid::Field& f : in) inputs.push_back(f.second);
  inputs.push_back(yield.second);
  SetTabOrder(inputs, {calculateButton_, closeButton_, graphicsButton_, returnButton_});

  // Calculate and Graphics are wired by the base class's Connect.
  Connect(calculateButton_, graphicsButton_);
  // Return closes the window just as Close does, with no clearing first.
  connect(returnButton_, &QPushButton::clicked, this, [this] { close(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
}

}  // namespace planestate
