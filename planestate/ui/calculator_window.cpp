#include "planestate/ui/calculator_window.h"

#include <stdexcept>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/qt_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace {
// Room for the inputs a user types: a signed stress of a million with
// decimals, or "10E+10".
constexpr int kInputDigits = 10;
}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent, Calculator calculator, MohrWindow* mohr)
    : QDialog(parent), calculator_(calculator), mohr_(mohr) {
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, resmat::colors::BtnFace);
  copier_ = new resmat::ResultCopier(
      this, [this] { return Lines(); }, Bold(8));
}

resmat::CopiedLines CalculatorWindow::Lines() const {
  const auto line = [this](const std::string& key, const QWidget* box) {
    QString label = box->objectName();
    label.replace(QLatin1String("Box"), QLatin1String("Label"));
    return resmat::BoxLine({key, findChild<QLabel*>(label), box});
  };
  resmat::CopiedLines lines;
  const std::vector<std::string>& keys = InputKeys(calculator_);
  for (std::size_t i = 0; i < inputBoxes_.size(); ++i)
    lines.push_back(line(keys[i], inputBoxes_[i]));
  if (yieldBox_) lines.push_back(line(kYieldKey, yieldBox_));
  for (resmat::CopiedLine& own : OwnLines()) lines.push_back(std::move(own));
  for (const auto& [key, box] : resultBoxes_) lines.push_back(line(key, box));
  return lines;
}

std::vector<QLineEdit*> CalculatorWindow::MakeInputs(const std::vector<const char*>& names) {
  if (names.size() != Inputs(calculator_).size())
    throw std::logic_error("one input box per input of the calculation");
  for (const char* name : names) inputBoxes_.push_back(resmat::MakeEdit(this, name, kInputDigits));
  return inputBoxes_;
}

QLineEdit* CalculatorWindow::MakeYieldInput() {
  yieldBox_ = resmat::MakeEdit(this, "yieldStressBox", kInputDigits);
  return yieldBox_;
}

QLabel* CalculatorWindow::MakeYieldCaption() {
  return resmat::MakeLabel(this, "yieldStressLabel",
                           QString::fromUtf8(resmat::Translate(resmat::kYieldCaption)),
                           OnInput(8, resmat::colors::ActiveCaption));
}

void CalculatorWindow::ShowDefaults() {
  const auto& inputs = Inputs(calculator_);
  for (std::size_t i = 0; i < inputs.size(); ++i)
    inputBoxes_[i]->setText(resmat::ToQ(resmat::LocalizeDefault(inputs[i].defaultText)));
  if (yieldBox_) yieldBox_->clear();
  ShowOwnDefaults();
  ClearResults();
}

void CalculatorWindow::TypeOptions(const CalculationOptions& options) {
  if (yieldBox_) yieldBox_->setText(resmat::ToQ(options.yield));
}

CalculationOptions CalculatorWindow::Options() const {
  CalculationOptions options;
  if (yieldBox_) options.yield = resmat::ToStd(yieldBox_->text());
  return options;
}

void CalculatorWindow::TypeInputs(const std::vector<std::string>& texts) {
  if (texts.size() != inputBoxes_.size()) throw std::invalid_argument("one text per input box");
  for (std::size_t i = 0; i < texts.size(); ++i) inputBoxes_[i]->setText(resmat::ToQ(texts[i]));
}

void CalculatorWindow::ClearResults() {
  resmat::WriteResults({}, resultBoxes_);
  lastCalculation_.reset();
}

bool CalculatorWindow::onCalculate() {
  std::vector<std::string> texts;
  for (const QLineEdit* box : inputBoxes_) texts.push_back(resmat::ToStd(box->text()));
  const Calculation calculation = Calculate(calculator_, texts, Options());
  resmat::WriteResults(calculation.results, resultBoxes_);
  lastCalculation_ = calculation.figure;
  if (calculation.fault.empty()) return true;
  resmat::ReportFault(this, resmat::ToQ(calculation.fault));
  return false;
}

void CalculatorWindow::onGraphics() { mohr_->Open(lastCalculation_); }

void CalculatorWindow::Connect(QPushButton* calculate, QPushButton* graphics) {
  connect(calculate, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onCalculate(); }); });
  connect(graphics, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onGraphics(); }); });
}

}  // namespace planestate
