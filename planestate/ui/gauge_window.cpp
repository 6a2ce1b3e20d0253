#include "planestate/ui/gauge_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;
using resmat::ButtonKind;
using resmat::MakeButton;
using resmat::MakeLabel;

namespace {

constexpr std::array<const char*, 3> kRectangular = {"0", "45", "90"};
constexpr std::array<const char*, 3> kDelta = {"0", "60", "120"};

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setFont(resmat::UiFont(8, true));
  return button;
}

}  // namespace

GaugeWindow::GaugeWindow(QWidget* parent, MohrWindow* mohr)
    : CalculatorWindow(parent, Calculator::Gauges, mohr) {
  setObjectName(QStringLiteral("gaugeWindow"));
  setWindowTitle(tr("Roseta de extensômetros"));
  move(180, 100);

  std::vector<ResultField> fields = {
      {"epsx", "epsX", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsx"), 8, kStrainDigits},
      {"epsz", "epsZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsz"), 8, kStrainDigits},
      {"gamaxz", "gamaXZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"), 8,
       kStrainDigits},
      {"eps1", "eps1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps1"), 8, kStrainDigits},
      {"eps2", "eps2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps2"), 8, kStrainDigits},
      {"tetap", "tetaP", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta p"), 8,
       kStrainDigits},
      {"gamamax", "gamaMax", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama máx"), 8,
       kStrainDigits},
      {"sigmax", "sigmaX", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaX"), 8,
       kStressDigits},
      {"sigmaz", "sigmaZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaZ"), 8,
       kStressDigits},
      {"tauxz", "tauXZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauXZ"), 8,
       kStressDigits},
      {"sigma1", "sigma1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 1"), 8,
       kStressDigits},
      {"sigma2", "sigma2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 2"), 8,
       kStressDigits},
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

  // Left: the gauges, their readings and the material.
  const auto& inputs = Inputs(Calculator::Gauges);
  const auto caption = [&](const char* name, std::size_t input,
                           resmat::Color text = colors::WindowText) {
    return MakeLabel(this, name, QString::fromUtf8(resmat::Translate(inputs[input].caption)),
                     OnInput(8, text));
  };
  const std::vector<QLineEdit*> in =
      MakeInputs({"angleABox", "angleBBox", "angleCBox", "readingABox", "readingBBox",
                  "readingCBox", "elasticModulusBox", "poissonRatioBox"});
  angleBoxes_ = {in[0], in[1], in[2]};
  const resmat::Look bold = Bold(8);
  rectangularButton_ = MakeButton(this, "rectangularPresetButton", QStringLiteral("0/45/90"),
                                  ButtonKind::Plain, bold);
  deltaButton_ =
      MakeButton(this, "deltaPresetButton", QStringLiteral("0/60/120"), ButtonKind::Plain, bold);
  strainButton_ = MakeRadio(this, "strainUnitButton", tr("deformação"));
  microstrainButton_ = MakeRadio(this, "microstrainUnitButton", tr("microdeformação (×10⁻⁶)"));
  auto* units = new QButtonGroup(this);
  units->addButton(strainButton_);
  units->addButton(microstrainButton_);
  QLineEdit* yield = MakeYieldInput();

  auto* leftGrid = new QGridLayout;
  FieldGrid left(leftGrid);
  left.Heading(
      MakeLabel(this, "inputHeading", tr("Dados de entrada"), OnInput(12, colors::ActiveCaption)));
  left.Heading(MakeLabel(this, "stateHeading", tr("Roseta de extensômetros"),
                         OnInput(10, colors::WindowText)));
  left.Heading(MakeLabel(this, "angleHeading", tr("Ângulos dos extensômetros (graus)"),
                         OnInput(8, colors::WindowText)));
  left.Row({{caption("angleALabel", 0), in[0]},
            {caption("angleBLabel", 1), in[1]},
            {caption("angleCLabel", 2), in[2]}});
  auto* presets = new QHBoxLayout;
  presets->addStretch();
  presets->addWidget(rectangularButton_);
  presets->addWidget(deltaButton_);
  presets->addStretch();
  left.Line(presets);
  left.Heading(MakeLabel(this, "readingHeading", tr("Leituras dos extensômetros"),
                         OnInput(8, colors::WindowText)));
  left.Row({{caption("readingALabel", 3), in[3]},
            {caption("readingBLabel", 4), in[4]},
            {caption("readingCLabel", 5), in[5]}});
  auto* unitLine = new QHBoxLayout;
  unitLine->addWidget(
      MakeLabel(this, "unitLabel", tr("Leituras em"), OnInput(8, colors::WindowText)));
  unitLine->addWidget(strainButton_);
  unitLine->addWidget(microstrainButton_);
  unitLine->addStretch();
  left.Line(unitLine);
  left.WideCaption(caption("elasticModulusLabel", 6, colors::ActiveCaption), in[6], 3);
  left.WideCaption(caption("poissonRatioLabel", 7, colors::ActiveCaption), in[7], 3);
  left.WideCaption(MakeYieldCaption(), yield, 3);
  left.Heading(heading("strainHeading", tr("Deformações nas direções x e z"), 8));
  left.Row({field("epsx"), field("epsz"), field("gamaxz")});
  left.Heading(heading("principalStrainHeading", tr("Deformações principais"), 8));
  left.Row({field("eps1"), field("eps2")});
  left.Heading(heading("principalAngleHeading",
                       tr("Direção principal (graus) e distorção máxima no plano"), 8,
                       colors::Highlight));
  left.Row({field("tetap"), field("gamamax")});
  left.Stretch();

  // Right: the stresses, then the buttons.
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
  right.Heading(heading("stressHeading", tr("Tensões nas direções x e z"), 9));
  right.Row({field("sigmax"), field("sigmaz")});
  right.Row({field("tauxz")});
  right.Heading(heading("principalStressHeading", tr("Tensões principais"), 9));
  right.Row({field("sigma1"), field("sigma2")});
  AddEquivalentGroup(this, right, results, 9);
  right.Stretch();
  right.Line(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(leftGrid);
  layout->addSpacing(12);
  layout->addLayout(rightGrid);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QWidget* order[] = {
      in[0],         in[1],         in[2],         rectangularButton_, deltaButton_,
      in[3],         in[4],         in[5],         strainButton_,      microstrainButton_,
      in[6],         in[7],         yield,         calculateButton_,   graphicsButton_,
      returnButton_, closeButton_,  box("epsx"),   box("epsz"),        box("gamaxz"),
      box("eps1"),   box("eps2"),   box("tetap"),  box("gamamax"),     box("sigmax"),
      box("sigmaz"), box("tauxz"),  box("sigma1"), box("sigma2"),      box("vonmises"),
      box("tresca"), box("tauabs"), box("nvm"),    box("ntresca")};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  setTabOrder(order[std::size(order) - 1], ResultsCopier()->Button());
  calculateButton_->setFocus();

  Connect(calculateButton_, graphicsButton_);
  connect(rectangularButton_, &QPushButton::clicked, this, [this] { onPreset(kRectangular); });
  connect(deltaButton_, &QPushButton::clicked, this, [this] { onPreset(kDelta); });
  // The strains on view are in the unit they were read in.
  connect(microstrainButton_, &QRadioButton::toggled, this, [this] { ClearResults(); });
  connect(returnButton_, &QPushButton::clicked, this, [this] { close(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
  ShowOwnDefaults();
}

void GaugeWindow::onPreset(const std::array<const char*, 3>& angles) {
  for (std::size_t i = 0; i < angles.size(); ++i)
    angleBoxes_[i]->setText(resmat::ToQ(resmat::LocalizeDefault(angles[i])));
  ClearResults();
}

resmat::CopiedLines GaugeWindow::OwnLines() const {
  resmat::CopiedLine unit = resmat::BoxLine({kUnitKey, findChild<QLabel*>("unitLabel"), nullptr});
  unit.value = (microstrainButton_->isChecked() ? microstrainButton_ : strainButton_)->text();
  return {unit};
}

void GaugeWindow::ShowOwnDefaults() { microstrainButton_->setChecked(true); }

void GaugeWindow::TypeOptions(const CalculationOptions& options) {
  CalculatorWindow::TypeOptions(options);
  (options.unit == StrainUnit::Microstrain ? microstrainButton_ : strainButton_)->setChecked(true);
}

CalculationOptions GaugeWindow::Options() const {
  CalculationOptions options = CalculatorWindow::Options();
  options.unit = microstrainButton_->isChecked() ? StrainUnit::Microstrain : StrainUnit::Strain;
  return options;
}

}  // namespace planestate
