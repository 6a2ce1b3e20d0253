#include "common/core/working.h"

#include <stdexcept>
#include <utility>

namespace resmat {

void Working::Given(const Expr& symbol, double value, std::string shown) {
  numbers_.insert_or_assign(symbol.Name(), Expr::Number(value, std::move(shown)));
}

const Step& Working::Add(std::string key, const Expr& symbol, const Expr& formula, double value,
                         std::string shown, std::string sentence) {
  std::vector<std::string> uses;
  for (const std::string& name : formula.SymbolNames()) {
    if (!numbers_.contains(name)) throw std::logic_error("the working has no number for " + name);
    const auto owner = owner_.find(name);
    if (owner != owner_.end()) uses.push_back(owner->second);
  }
  steps_.push_back(Step{std::move(key), symbol, std::move(sentence), formula,
                        formula.Substitute(numbers_), value, std::move(shown), std::move(uses)});
  const Step& step = steps_.back();
  numbers_.insert_or_assign(symbol.Name(), Expr::Number(value, step.shown));
  owner_.insert_or_assign(symbol.Name(), step.key);
  return step;
}

const Step& Working::State(std::string key, const Expr& symbol, double value, std::string shown,
                           std::string sentence) {
  const Expr number = Expr::Number(value, shown);
  return Add(std::move(key), symbol, number, value, std::move(shown), std::move(sentence));
}

const Step& Working::AddEquation(std::string key, const Expr& left, const Expr& right,
                                 std::string sentence) {
  const Expr formula = Equation(left, right);
  std::vector<std::string> uses;
  for (const std::string& name : formula.SymbolNames()) {
    const auto owner = owner_.find(name);
    if (owner != owner_.end()) uses.push_back(owner->second);
  }
  Step step{
      std::move(key), left,           std::move(sentence), formula, formula.Substitute(numbers_), 0,
      std::string(),  std::move(uses)};
  step.equation = true;
  steps_.push_back(std::move(step));
  return steps_.back();
}

const Step* Working::Find(const std::string& key) const {
  for (const Step& step : steps_)
    if (step.key == key) return &step;
  return nullptr;
}

std::string PlainText(const Step& step) {
  std::string out;
  if (!step.sentence.empty()) out += step.sentence + "\n";
  if (step.equation)
    return out + PlainText(step.formula) + "  ⇒  " + PlainText(step.substituted) + "\n";
  std::string line = PlainText(step.symbol);
  const std::string formula = PlainText(step.formula);
  const std::string substituted = PlainText(step.substituted);
  if (formula != step.shown) line += " = " + formula;
  if (substituted != formula && substituted != step.shown) line += " = " + substituted;
  return out + line + " = " + step.shown + "\n";
}

std::string PlainText(const Working& working) {
  std::string out;
  for (const Step& step : working.Steps()) out += PlainText(step);
  if (!working.Fault().empty()) out += working.Fault() + "\n";
  return out;
}

}  // namespace resmat
