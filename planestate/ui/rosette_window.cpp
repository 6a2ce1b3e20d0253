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

RosetteWindow::RosetteWindow(QWidget* parent, MohrWindow* mohr)
    : CalculatorWindow(parent, Calculator::Rosette, mohr) {
  setObjectName(QStringLiteral("rosetteWindow"));
  setWindowTitle(tr("Roseta de tensões"));
  move(172, 98);

  std::vector<ResultField> fields = {
      {"sigma1", "sigma1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 1"), 8,
       kStressDigits},
      {"sigma2", "sigma2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 2"), 8,
       kStressDigits},
      {"teta1", "teta1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta1"), 8,
       kStressDigits},
      {"teta2", "teta2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta2"), 8,
       kStressDigits},
      {"sigma", "planeSigma", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma"), 8,
       kStressDigits},
      {"tau", "planeTau", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tau"), 8,
       kStressDigits},
      {"taumax", "maxShear",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tensão tangencial máxima"), 9,
       kStressDigits},
      {"sigmaA", "faceSigmaA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaA"), 8,
       kStressDigits},
      {"sigmaB", "faceSigmaB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaB"), 8,
       kStressDigits},
      {"sigmaC", "faceSigmaC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaC"), 8,
       kStressDigits},
      {"tauA", "faceTauA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauA"), 8,
       kStressDigits},
      {"tauB", "faceTauB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauB"), 8,
       kStressDigits},
      {"tauC", "faceTauC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauC"), 8,
       kStressDigits},
      {"epsa", "epsA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsa"), 8, kStrainDigits},
      {"epsb", "epsB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsb"), 8, kStrainDigits},
      {"epsc", "epsC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsc"), 8, kStrainDigits},
      {"gamaa", "gamaA", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama a"), 8,
       kStrainDigits},
      {"gamab", "gamaB", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama b"), 8,
       kStrainDigits},
      {"gamac", "gamaC", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama c"), 8,
       kStrainDigits},
      {"eps1", "eps1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps1"), 8, kStrainDigits},
      {"eps2", "eps2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps2"), 8, kStrainDigits},
      {"epsilon", "planeEps", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsilon"), 8,
       kStrainDigits},
      {"gama", "planeGama", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"), 8,
       kStrainDigits},
  };
  for (const ResultField& f : EquivalentFields(8, 9)) fields.push_back(f);
  const ResultControls results = MakeResults(this, fields);
  SetResultBoxes(results.boxes);
  const auto field = [&](const char* key) { return results.byKey.at(key); };
  const auto box = [&](const char* key) { return results.Box(key); };
  const auto heading = [this](const char* name, const QString& text, int points,
                              resmat::Color color = colors::ActiveCaption) {
    return MakeLabel(this, name, text, OnResult(points, color));
  };

  // Left: the inputs, then the stresses and strains of the three faces.
  const auto& inputs = Inputs(Calculator::Rosette);
  const auto caption = [&](const char* name, std::size_t input,
                           resmat::Color text = colors::WindowText) {
    return MakeLabel(this, name, QString::fromUtf8(resmat::Translate(inputs[input].caption)),
                     OnInput(8, text));
  };
  const std::vector<QLineEdit*> in =
      MakeInputs({"sigmaABox", "sigmaBBox", "sigmaCBox", "tauABox", "tauBBox", "tauCBox", "alfaBox",
                  "betaBox", "planeAngleBox", "elasticModulusBox", "poissonRatioBox"});
  auto* leftGrid = new QGridLayout;
  FieldGrid left(leftGrid);
  left.Heading(
      MakeLabel(this, "inputHeading", tr("Dados de entrada"), OnInput(12, colors::ActiveCaption)));
  left.Heading(
      MakeLabel(this, "stateHeading", tr("Roseta de tensões"), OnInput(10, colors::WindowText)));
  left.Row({{caption("sigmaALabel", 0), in[0]},
            {caption("sigmaBLabel", 1), in[1]},
            {caption("sigmaCLabel", 2), in[2]}});
  left.Row({{caption("tauALabel", 3), in[3]},
            {caption("tauBLabel", 4), in[4]},
            {caption("tauCLabel", 5), in[5]}});
  auto* angles = new QHBoxLayout;
  angles->addWidget(caption("alfaLabel", 6));
  angles->addWidget(in[6]);
  angles->addStretch();
  angles->addWidget(caption("betaLabel", 7));
  angles->addWidget(in[7]);
  left.Line(angles);
  left.CaptionBeforeField(MakeLabel(this, "planeAngleHeading", tr("Ângulo do plano dado (graus)"),
                                    OnInput(8, colors::WindowText)),
                          {caption("planeAngleLabel", 8), in[8]}, 5);
  left.WideCaption(caption("elasticModulusLabel", 9, colors::ActiveCaption), in[9], 3);
  left.WideCaption(caption("poissonRatioLabel", 10, colors::ActiveCaption), in[10], 3);
  QLineEdit* yield = MakeYieldInput();
  left.WideCaption(MakeYieldCaption(), yield, 3);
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
  calculateButton_ = MakeButton(this, "calculateButton", tr("Calcular"), ButtonKind::Plain,
                                Bold(8, colors::Highlight));
  closeButton_ = MakeButton(this, "closeButton", tr("&Fechar"), ButtonKind::Close, bold);
  graphicsButton_ = MakeButton(this, "graphicsButton", tr("Gráficos"), ButtonKind::Plain, bold);
  returnButton_ = MakeButton(this, "returnButton", tr("&Retornar"), ButtonKind::Retry, bold);
  auto* buttons = new QGridLayout;
  buttons->addWidget(calculateButton_, 0, 0);
  buttons->addWidget(closeButton_, 0, 1);
  buttons->addWidget(graphicsButton_, 1, 0);
  buttons->addWidget(returnButton_, 1, 1);
  buttons->addWidget(ResultsCopier()->Button(), 2, 0, 1, 2, Qt::AlignHCenter);

  auto* rightGrid = new QGridLayout;
  FieldGrid right(rightGrid);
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
  right.WideCaption(field("taumax").first, box("taumax"), 3);
  AddEquivalentGroup(this, right, results, 9);
  right.Stretch();
  right.Line(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(leftGrid);
  layout->addSpacing(12);
  layout->addLayout(rightGrid);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QWidget* order[] = {calculateButton_,
                      returnButton_,
                      closeButton_,
                      box("sigma1"),
                      box("sigma2"),
                      box("teta1"),
                      box("teta2"),
                      box("taumax"),
                      box("sigma"),
                      box("tau"),
                      graphicsButton_,
                      in[0],
                      in[1],
                      in[2],
                      in[3],
                      in[4],
                      in[5],
                      in[6],
                      in[7],
                      in[8],
                      box("tauA"),
                      box("tauB"),
                      box("tauC"),
                      box("sigmaA"),
                      box("sigmaB"),
                      box("sigmaC"),
                      box("epsa"),
                      box("epsb"),
                      box("epsc"),
                      box("gamaa"),
                      box("gamab"),
                      box("gamac"),
                      box("eps1"),
                      box("eps2"),
                      box("epsilon"),
                      box("gama"),
                      in[9],
                      in[10],
                      yield,
                      box("vonmises"),
                      box("tresca"),
                      box("tauabs"),
                      box("nvm"),
                      box("ntresca")};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  setTabOrder(order[std::size(order) - 1], ResultsCopier()->Button());
  order[0]->setFocus();

  Connect(calculateButton_, graphicsButton_);
  connect(returnButton_, &QPushButton::clicked, this, [this] { close(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
}

}  // namespace planestate
