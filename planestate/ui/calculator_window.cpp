/*
 * Provides the dialog base that the plane state calculators share. The constructor builds the row
 * declaration, the result copier, the working link and the exercises button. A subclass then calls
 * MakeInputs, MakeYieldInput, DeclareResults, SetTabOrder and Connect. On "Calcular", the input
 * texts and the options go to Calculate; the result is kept in last_ and shown, and "Gráficos"
 * hands it to the Mohr window. The working and the report run the calculation again on demand from
 * the texts on view. ShowDefaults and TypeInputs index inputBoxes_, so MakeInputs must run first.
 */
#include "planestate/ui/calculator_window.h"

#include <stdexcept>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/show_calculation.h"
#include "planestate/core/calculation.h"
#include "planestate/core/calculation_report.h"
#include "planestate/core/command_line.h"
#include "planestate/core/exercises.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace {
// Room for the inputs a user types: a signed stress of a million with
// decimals, or "10E+10".
constexpr int kInputDigits = 10;
}  // namespace

// rows_ is made before copier_ and working_, because their callbacks and the working link read it.
CalculatorWindow::CalculatorWindow(QWidget* parent, Calculator calculator, MohrWindow* mohr)
    : QDialog(parent), calculator_(calculator), mohr_(mohr) {
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, resmat::colors::BtnFace);
  rows_ = new resmat::CalculatorRows(this);
  // The bool that onCalculate returns is not used here.
  rows_->SetCalculate([this] { resmat::Guarded(this, [this] { onCalculate(); }); });
  copier_ = new resmat::ResultCopier(
      this, [this] { return rows_->Lines(); }, Bold(8));
  // This recalculates with texts off, so no result text is formatted and only the working is
  // taken.
  working_ = new resmat::WorkingLink(this, rows_, [this] {
    // The working alone: the boxes hold the texts already.
    CalculationOptions options = Options();
    options.detail = {.texts = false, .working = true};
    return Calculate(calculator_, InputTexts(), options).working;
  });
  working_->Button()->setFont(resmat::UiFont(8, true));
  exercisesButton_ = resmat::MakeButton(this, "exercisesButton", tr("Exercícios…"),
                                        resmat::ButtonKind::Plain, Bold(8));
  exercisesButton_->setToolTip(
      tr("Gera uma folha de exercícios com variantes desta calculadora: folha, gabarito, "
         "questionário Moodle e tabela."));
  connect(exercisesButton_, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onExercises(); }); });
  working_->SetReport([this] {
    CalculationOptions options = Options();
    options.detail = {.texts = true, .working = true};
    const std::vector<std::string> texts = InputTexts();
    // The same texts feed both the calculation and the report, so the report describes exactly
    // what was computed.
    return CalculationReport(calculator_, texts, options, Calculate(calculator_, texts, options));
  });
}

// The boxes come in the order MakeInputs created them, the calculator's order of inputs; the yield
// box is not among them.
std::vector<std::string> CalculatorWindow::InputTexts() const {
  std::vector<std::string> texts;
  for (const QLineEdit* box : inputBoxes_) texts.push_back(resmat::ToStd(box->text()));
  return texts;
}

// Field i pairs with Inputs(calculator_)[i] and InputKeys(calculator_)[i]; a count mismatch throws
// std::logic_error before any box is made. A role such as "alfa" names the controls "alfaBox" and
// "alfaLabel".
std::vector<FieldGrid::Field> CalculatorWindow::MakeInputs(const std::vector<InputField>& fields) {
  const auto& inputs = Inputs(calculator_);
  if (fields.size() != inputs.size())
    throw std::logic_error("one input box per input of the calculation");
  std::vector<FieldGrid::Field> made;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string role = fields[i].role;
    QLineEdit* box = resmat::MakeEdit(this, (role + "Box").c_str(), kInputDigits);
    QLabel* caption = resmat::MakeLabel(this, (role + "Label").c_str(),
                                        QString::fromUtf8(resmat::Translate(inputs[i].caption)),
                                        OnInput(fields[i].points, fields[i].text));
    inputBoxes_.push_back(box);
    rows_->AddInput({InputKeys(calculator_)[i], caption, box,
                     QCoreApplication::translate(kResultContext, fields[i].tooltip)});
    made.emplace_back(caption, box);
  }
  return made;
}

// The yield box stays out of inputBoxes_, so its text reaches the calculation through Options, not
// InputTexts.
FieldGrid::Field CalculatorWindow::MakeYieldInput() {
  yieldBox_ = resmat::MakeEdit(this, "yieldStressBox", kInputDigits);
  QLabel* caption = resmat::MakeLabel(this, "yieldStressLabel",
                                      QString::fromUtf8(resmat::Translate(resmat::kYieldCaption)),
                                      OnInput(8, resmat::colors::ActiveCaption));
  rows_->AddInput({kYieldKey, caption, yieldBox_,
                   tr("Tensão de escoamento do material, opcional: com ela, os fatores de "
                      "segurança.")});
  return {caption, yieldBox_};
}

void CalculatorWindow::DeclareResults(const std::vector<ResultField>& fields,
                                      const ResultControls& controls) {
  for (const ResultField& f : fields) {
    // byKey.at throws std::out_of_range for a result with no control. The results are watched only
    // after all of them are declared.
    const FieldGrid::Field& field = controls.byKey.at(f.key);
    rows_->AddResult(
        {f.key, field.first, field.second, QCoreApplication::translate(kResultContext, f.tooltip)});
  }
  working_->WatchResults();
}

void CalculatorWindow::SetTabOrder(const std::vector<QWidget*>& inputs,
                                   const std::vector<QWidget*>& buttons) {
  // The order runs through the inputs, the subclass's buttons, then copy, working and exercises.
  // Each adjacent pair is chained, and focus starts on the first.
  std::vector<QWidget*> order = inputs;
  order.insert(order.end(), buttons.begin(), buttons.end());
  order.push_back(copier_->Button());
  order.push_back(working_->Button());
  order.push_back(exercisesButton_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  order.front()->setFocus();
}

void CalculatorWindow::ShowDefaults() {
  const auto& inputs = Inputs(calculator_);
  // This relies on one box per input, which MakeInputs checks.
  for (std::size_t i = 0; i < inputs.size(); ++i)
    inputBoxes_[i]->setText(resmat::ToQ(resmat::LocalizeDefault(inputs[i].defaultText)));
  if (yieldBox_) yieldBox_->clear();
  ShowOwnDefaults();
  // Results are cleared last, so no result from earlier inputs remains beside the defaults.
  ClearResults();
}

void CalculatorWindow::TypeOptions(const CalculationOptions& options) {
  // Only the yield stress is set here; a subclass with more options overrides this.
  if (yieldBox_) yieldBox_->setText(resmat::ToQ(options.yield));
}

CalculationOptions CalculatorWindow::Options() const {
  CalculationOptions options;
  if (yieldBox_) options.yield = resmat::ToStd(yieldBox_->text());
  return options;
}

void CalculatorWindow::TypeInputs(const std::vector<std::string>& texts) {
  // A count mismatch throws std::invalid_argument before any box changes.
  if (texts.size() != inputBoxes_.size()) throw std::invalid_argument("one text per input box");
  for (std::size_t i = 0; i < texts.size(); ++i) inputBoxes_[i]->setText(resmat::ToQ(texts[i]));
}

void CalculatorWindow::ClearResults() {
  resmat::WriteResults({}, rows_->Results());
  // Resetting last_ makes "Gráficos" open with no state until the next calculation.
  last_.reset();
  rows_->Cleared();
}

bool CalculatorWindow::onCalculate() {
  CalculationOptions options = Options();
  // The working is computed only when the working window wants it.
  options.detail.working = working_->Wanted();
  last_ = Calculate(calculator_, InputTexts(), options);
  return resmat::ShowCalculation(this, *rows_, working_, *last_);
}

void CalculatorWindow::onGraphics() {
  // Results of inputs changed since are not drawn: the figure says so.
  const bool old = rows_->Old();
  mohr_->Figure()->SetNotice(old ? resmat::CalculatorRows::OldResultsText() : QString());
  // An old result or no calculation at all opens the figure with no state.
  mohr_->Open(old || !last_ ? std::nullopt : FigureState(calculator_, *last_));
}

resmat::ExerciseCalculator CalculatorWindow::ExerciseSide() const {
  resmat::ExerciseCalculator side;
  side.inputs = resmat::ExerciseInputsOf(*rows_, InputKeys(calculator_));
  CalculationOptions options = Options();
  // The yield stress goes with a point, as the set's own inputs do; one the
  // window would refuse is handed on as typed, and the set then says why.
  options.yield = resmat::PointText(resmat::ToQ(options.yield)).value_or(options.yield);
  {
    // The braces keep this object alive only for the ExerciseResultsOf call.
    const resmat::PointNumbers point;
    side.askable = resmat::ExerciseResultsOf(
        *rows_, AskableKeys(calculator_, options),
        [](const std::string& key) { return QString::fromUtf8(ResultCaption(key)); });
  }
  side.strains = true;
  // The gauges' readings in microstrain give the strains' answers in it too.
  if (options.unit == StrainUnit::Microstrain) side.units.strain = "µε";
  // The calculator and the options are copied into the maker, so it does not read the window when
  // it runs later.
  const Calculator calculator = calculator_;
  side.make = [calculator, options](const std::vector<std::string>& inputs,
                                    const resmat::exercises::ChoiceTexts& choices) {
    return MakeExerciseSet(ExerciseRequest{calculator, inputs, options, choices});
  };
  return side;
}

resmat::ExerciseDialog* CalculatorWindow::Exercises() {
  // The dialog is made on first use, with this window as its parent, and reused afterwards.
  if (!exercises_) exercises_ = new resmat::ExerciseDialog(this);
  return exercises_;
}

void CalculatorWindow::onExercises() { Exercises()->Open(ExerciseSide()); }

void CalculatorWindow::Connect(QPushButton* calculate, QPushButton* graphics) {
  connect(calculate, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onCalculate(); }); });
  connect(graphics, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onGraphics(); }); });
}

}  // namespace planestate
