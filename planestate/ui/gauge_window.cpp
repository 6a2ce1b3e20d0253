/*
 * Builds the strain-gauge rosette calculator on top of CalculatorWindow. It declares the result
 * fields, which are the strains, the principal strains and angle, the stresses and the equivalent
 * stresses. It also declares the inputs: three gauge angles, three readings, E, ν and a yield
 * input. The strain unit is a pair of radio buttons registered as one of the window's own input
 * rows. Inputs and strain results go in a left grid, and stresses and buttons in a right grid. The
 * two preset buttons fill the angle boxes and clear the results. Options and TypeOptions carry the
 * chosen unit out to and back from CalculationOptions.
 */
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

// Preset angles as text, in gauge order a, b, c, which is the order of angleBoxes_. Each one
// passes through LocalizeDefault before it is written into its box.
constexpr std::array<const char*, 3> kRectangular = {"0", "45", "90"};
constexpr std::array<const char*, 3> kDelta = {"0", "60", "120"};

// The radio button is owned by parent and named so it can be found by object name. Its font is the
// bold 8-point UI font.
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

  // Each entry holds the lookup key, the object name, the caption, the tooltip, the size 8 and the
  // digit count. Strain results use kStrainDigits and stress results use kStressDigits. The keys
  // are the ones field() looks up further down.
  std::vector<ResultField> fields = {
      {"epsx", "epsX", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsx"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção x, na unidade das leituras."),
       8, kStrainDigits},
      {"epsz", "epsZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Epsz"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação normal na direção z, na unidade das leituras."),
       8, kStrainDigits},
      {"gamaxz", "gamaXZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Distorção γxz entre as direções x e z, na unidade das leituras."),
       8, kStrainDigits},
      {"eps1", "eps1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação principal máxima ε1, na unidade das leituras."),
       8, kStrainDigits},
      {"eps2", "eps2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Eps2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Deformação principal mínima ε2, na unidade das leituras."),
       8, kStrainDigits},
      {"tetap", "tetaP", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "teta p"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Ângulo (graus) da direção principal de ε1 e σ1, medido como os ângulos "
                         "dos extensômetros."),
       8, kStrainDigits},
      {"gamamax", "gamaMax", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Gama máx"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "A maior distorção no plano: ε1 − ε2."), 8,
       kStrainDigits},
      {"sigmax", "sigmaX", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaX"),
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Tensão normal na direção x, pela lei de Hooke no estado plano de tensões."),
       8, kStressDigits},
      {"sigmaz", "sigmaZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "SigmaZ"),
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Tensão normal na direção z, pela lei de Hooke no estado plano de tensões."),
       8, kStressDigits},
      {"tauxz", "tauXZ", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "TauXZ"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão de cisalhamento das faces x e z, pela lei de Hooke."),
       8, kStressDigits},
      {"sigma1", "sigma1", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 1"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão principal σ1, a maior normal no plano."),
       8, kStressDigits},
      {"sigma2", "sigma2", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Sigma 2"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão principal σ2, a menor normal no plano."),
       8, kStressDigits},
  };
  // The equivalent-stress fields go after the window's own fields, so MakeResults builds them in
  // the same pass and AddEquivalentGroup can place them later.
  for (const ResultField& f : EquivalentFields(8, 9)) fields.push_back(f);
  const ResultControls results = MakeResults(this, fields);
  // byKey.at throws std::out_of_range for an unknown key. Every key used in the layout below must
  // therefore be one of the keys in fields.
  const auto field = [&](const char* key) { return results.byKey.at(key); };
  // Result-side headings take the ActiveCaption colour unless a colour is passed.
  const auto heading = [this](const char* name, const QString& text, int points,
                              resmat::Color color = colors::ActiveCaption) {
    return MakeLabel(this, name, text, OnResult(points, color));
  };

  // Left: the gauges, their readings and the material.
  const std::vector<FieldGrid::Field> in = MakeInputs({
      {"angleA",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Direção do extensômetro a, em graus a partir do eixo x girando para −z, "
                         "como o ângulo do plano na calculadora usual."),
       8, colors::WindowText},
      {"angleB",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Direção do extensômetro b, em graus a partir do eixo x girando para −z, "
                         "como o ângulo do plano na calculadora usual."),
       8, colors::WindowText},
      {"angleC",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Direção do extensômetro c, em graus a partir do eixo x girando para −z, "
                         "como o ângulo do plano na calculadora usual."),
       8, colors::WindowText},
      {"readingA",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Leitura do extensômetro a: a deformação normal na sua direção, na "
                         "unidade escolhida abaixo."),
       8, colors::WindowText},
      {"readingB",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Leitura do extensômetro b: a deformação normal na sua direção, na "
                         "unidade escolhida abaixo."),
       8, colors::WindowText},
      {"readingC",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Leitura do extensômetro c: a deformação normal na sua direção, na "
                         "unidade escolhida abaixo."),
       8, colors::WindowText},
      {"elasticModulus",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Módulo de elasticidade E: as tensões saem na sua unidade."),
       8, colors::ActiveCaption},
      {"poissonRatio",
       QT_TRANSLATE_NOOP(
           "planestate::CalculatorWindow",
           "Coeficiente de Poisson ν: a contração transversal sobre a extensão longitudinal."),
       8, colors::ActiveCaption},
  });
  // This relies on MakeInputs returning its entries in the order listed, so in[0..2] are the three
  // angle inputs. The static_cast assumes their widgets are QLineEdit. The presets write through
  // these pointers.
  angleBoxes_ = {static_cast<QLineEdit*>(in[0].second), static_cast<QLineEdit*>(in[1].second),
                 static_cast<QLineEdit*>(in[2].second)};
  // One bold look is shared by the preset, close, graphics and return buttons.
  const resmat::Look bold = Bold(8);
  rectangularButton_ = MakeButton(this, "rectangularPresetButton", QStringLiteral("0/45/90"),
                                  ButtonKind::Plain, bold);
  deltaButton_ =
      MakeButton(this, "deltaPresetButton", QStringLiteral("0/60/120"), ButtonKind::Plain, bold);
  rectangularButton_->setToolTip(tr("Os ângulos de uma roseta retangular: 0, 45 e 90 graus."));
  deltaButton_->setToolTip(tr("Os ângulos de uma roseta delta: 0, 60 e 120 graus."));
  strainButton_ = MakeRadio(this, "strainUnitButton", tr("deformação"));
  microstrainButton_ = MakeRadio(this, "microstrainUnitButton", tr("microdeformação (×10⁻⁶)"));
  // A QButtonGroup is exclusive by default, so checking one unit unchecks the other.
  auto* units = new QButtonGroup(this);
  units->addButton(strainButton_);
  units->addButton(microstrainButton_);
  auto* unitLabel = MakeLabel(this, "unitLabel", tr("Leituras em"), OnInput(8, colors::WindowText));
  const FieldGrid::Field yield = MakeYieldInput();
  // The unit of the readings: copied as the checked choice reads.
  const QString unitTip =
      tr("Unidade das leituras: deformação pura ou microdeformação (milionésimos).");
  // The unit row reports the checked button's caption as its value, and strainButton_ stands as
  // its widget. The strain caption is also reported when neither button is checked.
  OwnRows()->AddInput(
      {kUnitKey, unitLabel, strainButton_, unitTip, [this] {
         return (microstrainButton_->isChecked() ? microstrainButton_ : strainButton_)->text();
       }});
  microstrainButton_->setToolTip(unitTip);
  // In the exclusive group, every switch between the two units changes microstrainButton_'s
  // checked state, so only that button is watched.
  OwnRows()->Watch(microstrainButton_);
  DeclareResults(fields, results);

  auto* leftGrid = new QGridLayout;
  FieldGrid left(leftGrid);
  left.Heading(
      MakeLabel(this, "inputHeading", tr("Dados de entrada"), OnInput(12, colors::ActiveCaption)));
  left.Heading(MakeLabel(this, "stateHeading", tr("Roseta de extensômetros"),
                         OnInput(10, colors::WindowText)));
  left.Heading(MakeLabel(this, "angleHeading", tr("Ângulos dos extensômetros (graus)"),
                         OnInput(8, colors::WindowText)));
  // The three angle inputs share one row under the angle heading.
  left.Row({in[0], in[1], in[2]});
  auto* presets = new QHBoxLayout;
  presets->addStretch();
  presets->addWidget(rectangularButton_);
  presets->addWidget(deltaButton_);
  presets->addStretch();
  // Stretches on both sides centre the two preset buttons under the angles.
  left.Line(presets);
  left.Heading(MakeLabel(this, "readingHeading", tr("Leituras dos extensômetros"),
                         OnInput(8, colors::WindowText)));
  left.Row({in[3], in[4], in[5]});
  auto* unitLine = new QHBoxLayout;
  unitLine->addWidget(unitLabel);
  unitLine->addWidget(strainButton_);
  unitLine->addWidget(microstrainButton_);
  unitLine->addStretch();
  left.Line(unitLine);
  // E, ν and the yield input each span three columns, so they line up under the three-wide rows
  // above.
  left.WideCaption(in[6].first, in[6].second, 3);
  left.WideCaption(in[7].first, in[7].second, 3);
  left.WideCaption(yield.first, yield.second, 3);
  // The strain results sit on the left under the inputs, with headings drawn in the result style.
  left.Heading(heading("strainHeading", tr("Deformações nas direções x e z"), 8));
  left.Row({field("epsx"), field("epsz"), field("gamaxz")});
  left.Heading(heading("principalStrainHeading", tr("Deformações principais"), 8));
  left.Row({field("eps1"), field("eps2")});
  // This heading takes Highlight in place of the default ActiveCaption.
  left.Heading(heading("principalAngleHeading",
                       tr("Direção principal (graus) e distorção máxima no plano"), 8,
                       colors::Highlight));
  left.Row({field("tetap"), field("gamamax")});
  left.Stretch();

  // Right: the stresses, then the buttons.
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
  buttons->addWidget(ResultsCopier()->Button(), 2, 0);
  buttons->addWidget(WorkingSteps()->Button(), 2, 1);
  // The exercises button spans both columns of the last row.
  buttons->addWidget(ExercisesButton(), 3, 0, 1, 2);

  auto* rightGrid = new QGridLayout;
  FieldGrid right(rightGrid);
  right.Heading(heading("resultsHeading", tr("Resultados"), 12));
  right.Heading(heading("stressHeading", tr("Tensões nas direções x e z"), 9));
  right.Row({field("sigmax"), field("sigmaz")});
  right.Row({field("tauxz")});
  right.Heading(heading("principalStressHeading", tr("Tensões principais"), 9));
  right.Row({field("sigma1"), field("sigma2")});
  // The equivalent-stress fields built from EquivalentFields are placed below the principal
  // stresses.
  AddEquivalentGroup(this, right, results, 9);
  right.Stretch();
  // The buttons come after the stretch, so they sit at the bottom of the right column.
  right.Line(buttons);

  auto* sides = new QHBoxLayout;
  sides->addLayout(leftGrid);
  sides->addSpacing(12);
  sides->addLayout(rightGrid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sides);
  layout->addWidget(OwnRows()->Notice(), 0, Qt::AlignHCenter);
  // SetFixedSize pins the window to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Tab order runs through the inputs as they read on screen, including the presets and the unit
  // radios. The command buttons follow.
  SetTabOrder({in[0].second, in[1].second, in[2].second, rectangularButton_, deltaButton_,
               in[3].second, in[4].second, in[5].second, strainButton_, microstrainButton_,
               in[6].second, in[7].second, yield.second},
              {calculateButton_, closeButton_, graphicsButton_, returnButton_});

  Connect(calculateButton_, graphicsButton_);
  connect(rectangularButton_, &QPushButton::clicked, this, [this] { onPreset(kRectangular); });
  connect(deltaButton_, &QPushButton::clicked, this, [this] { onPreset(kDelta); });
  // Return and Close both only close the window.
  connect(returnButton_, &QPushButton::clicked, this, [this] { close(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
  // Runs last in the constructor, after the radio buttons exist, so the window starts with
  // microstrain checked.
  ShowOwnDefaults();
}

// The loop assumes angles and angleBoxes_ both have three entries. ClearResults runs after all
// three boxes are written.
void GaugeWindow::onPreset(const std::array<const char*, 3>& angles) {
  for (std::size_t i = 0; i < angles.size(); ++i)
    angleBoxes_[i]->setText(resmat::ToQ(resmat::LocalizeDefault(angles[i])));
  ClearResults();
}

// The unit's default is microstrain. This is the only default the override sets itself.
void GaugeWindow::ShowOwnDefaults() { microstrainButton_->setChecked(true); }

// The base class applies its options first, then the unit is checked. Checking one button unchecks
// the other through the group.
void GaugeWindow::TypeOptions(const CalculationOptions& options) {
  CalculatorWindow::TypeOptions(options);
  (options.unit == StrainUnit::Microstrain ? microstrainButton_ : strainButton_)->setChecked(true);
}

// The unit reads Strain whenever microstrain is not checked, including when neither button is
// checked.
CalculationOptions GaugeWindow::Options() const {
  CalculationOptions options = CalculatorWindow::Options();
  options.unit = microstrainButton_->isChecked() ? StrainUnit::Microstrain : StrainUnit::Strain;
  return options;
}

}  // namespace planestate
