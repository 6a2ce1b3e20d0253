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

PlaneStateWindow::PlaneStateWindow(QWidget* parent, MohrWindow* mohr)
    : CalculatorWindow(parent, Calculator::PlaneState, mohr) {
  setObjectName(QStringLiteral("planeStateWindow"));
  setWindowTitle(tr("Estado plano de tensões"));
  move(193, 106);

  // Inputs.
  const auto& inputs = Inputs(Calculator::PlaneState);
  const auto caption = [&](const char* name, std::size_t input, int points, resmat::Color text) {
    return MakeLabel(this, name, QString::fromUtf8(resmat::Translate(inputs[input].caption)),
                     OnInput(points, text));
  };
  const std::vector<QLineEdit*> in =
      MakeInputs({"sigmaXBox", "sigmaZBox", "tauXZBox", "planeAngleBox", "elasticModulusBox",
                  "poissonRatioBox"});
  auto* inputGrid = new QGridLayout;
  FieldGrid inputFields(inputGrid);
  inputFields.Heading(
      MakeLabel(this, "inputHeading", tr("Dados de entrada"), OnInput(12, colors::ActiveCaption)));
  inputFields.Heading(
      MakeLabel(this, "stateHeading", tr("Estado plano"), OnInput(10, colors::WindowText)));
  inputFields.Row({{caption("sigmaXLabel", 0, 8, colors::ActiveCaption), in[0]},
                   {caption("sigmaZLabel", 1, 8, colors::ActiveCaption), in[1]},
                   {caption("tauXZLabel", 2, 8, colors::ActiveCaption), in[2]}});
  inputFields.CaptionBeforeField(MakeLabel(this, "planeAngleHeading", tr("Ângulo do plano (graus)"),
                                           OnInput(9, colors::WindowText)),
                                 {caption("planeAngleLabel", 3, 8, colors::WindowText), in[3]}, 5);
  inputFields.WideCaption(caption("elasticModulusLabel", 4, 8, colors::WindowText), in[4], 3);
  inputFields.WideCaption(caption("poissonRatioLabel", 5, 8, colors::WindowText), in[5], 3);
  QLineEdit* yield = MakeYieldInput();
  inputFields.WideCaption(MakeYieldCaption(), yield, 3);

  // Buttons.
  const resmat::Look bold = Bold(8);
  calculateButton_ = MakeButton(this, "calculateButton", tr("Calcular"), ButtonKind::Plain,
                                Bold(8, colors::Highlight));
  graphicsButton_ = MakeButton(this, "graphicsButton", tr("Gráficos"), ButtonKind::Plain, bold);
  returnButton_ = MakeButton(this, "returnButton", tr("&Retornar"), ButtonKind::Retry, bold);
  closeButton_ = MakeButton(this, "closeButton", tr("&Fechar"), ButtonKind::Close, bold);
  auto* buttons = new QGridLayout;
  buttons->addWidget(calculateButton_, 0, 0);
  buttons->addWidget(graphicsButton_, 0, 1);
  buttons->addWidget(returnButton_, 1, 0);
  buttons->addWidget(closeButton_, 1, 1);
  buttons->addWidget(ResultsCopier()->Button(), 2, 0, 1, 2, Qt::AlignHCenter);

  // Results: the stresses on the left, the strains on the right.
  std::vector<ResultField> fields = {
      {"sigma1", "sigma1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 1"), 10,
       kStressDigits},
      {"sigma2", "sigma2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 2"), 10,
       kStressDigits},
      {"teta1", "teta1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta1"), 10,
       kStressDigits},
      {"teta2", "teta2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta2"), 10,
       kStressDigits},
      {"sigma", "planeSigma", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma"), 10,
       kStressDigits},
      {"tau", "planeTau", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tau"), 10,
       kStressDigits},
      {"taumax", "maxShear",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tensão tangencial máxima"), 11,
       kStressDigits},
      {"epsx", "epsX", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsx"), 8, kStrainDigits},
      {"epsz", "epsZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsz"), 8, kStrainDigits},
      {"gamaxz", "gamaXZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"), 8,
       kStrainDigits},
      {"epsilon", "planeEps", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsilon"), 10,
       kStrainDigits},
      {"gama", "planeGama", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"), 10,
       kStrainDigits},
      {"eps1", "eps1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps1"), 10,
       kStrainDigits},
      {"eps2", "eps2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps2"), 10,
       kStrainDigits},
  };
  for (const ResultField& f : EquivalentFields(10, 11)) fields.push_back(f);
  const ResultControls results = MakeResults(this, fields);
  const auto heading = [this](const char* name, const QString& text,
                              resmat::Color color = colors::ActiveCaption) {
    return MakeLabel(this, name, text, OnResult(11, color));
  };
  const auto field = [&](const char* key) { return results.byKey.at(key); };
  const auto box = [&](const char* key) { return results.Box(key); };

  auto* stressGrid = new QGridLayout;
  FieldGrid stresses(stressGrid);
  stresses.Heading(heading("planeStressHeading", tr("Tensões no plano dado")));
  stresses.Row({field("sigma"), field("tau")});
  stresses.Heading(heading("principalStressHeading", tr("Tensões principais e suas direções")));
  stresses.Row({field("sigma1"), field("sigma2")});
  stresses.Heading(heading("principalAngleHeading", tr("Ângulos (graus) das tensões principais"),
                           colors::Highlight));
  stresses.Row({field("teta1"), field("teta2")});
  stresses.WideCaption(field("taumax").first, box("taumax"), 3);
  AddEquivalentGroup(this, stresses, results, 11);

  auto* strainGrid = new QGridLayout;
  FieldGrid strains(strainGrid);
  strains.Heading(heading("xzStrainHeading", tr("Deformações nas direções x e z")));
  strains.Row({field("epsx"), field("epsz"), field("gamaxz")});
  strains.Heading(heading("principalStrainHeading", tr("Deformações principais")));
  strains.Row({field("eps1"), field("eps2")});
  strains.Heading(heading("planeStrainHeading", tr("Deformações na direção dada")));
  strains.Row({field("epsilon"), field("gama")});
  strains.Stretch();
  SetResultBoxes(results.boxes);

  auto* top = new QHBoxLayout;
  top->addLayout(inputGrid);
  top->addStretch();
  top->addLayout(buttons);
  top->setAlignment(buttons, Qt::AlignTop);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(stressGrid);
  bottom->addSpacing(12);
  bottom->addLayout(strainGrid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(MakeLabel(this, "resultsHeading", tr("Resultados"), OnResult(12)), 0,
                    Qt::AlignHCenter);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QWidget* order[] = {
      in[0],           in[1],         in[2],          in[3],         calculateButton_,
      returnButton_,   closeButton_,  box("sigma1"),  box("sigma2"), box("teta1"),
      box("teta2"),    box("taumax"), box("sigma"),   box("tau"),    graphicsButton_,
      box("eps1"),     box("eps2"),   in[4],          in[5],         box("epsx"),
      box("epsz"),     box("gamaxz"), box("epsilon"), box("gama"),   yield,
      box("vonmises"), box("tresca"), box("tauabs"),  box("nvm"),    box("ntresca")};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  setTabOrder(order[std::size(order) - 1], ResultsCopier()->Button());
  order[0]->setFocus();

  Connect(calculateButton_, graphicsButton_);
  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
}

void PlaneStateWindow::onReturn() {
  ClearResults();
  close();
}

}  // namespace planestate
