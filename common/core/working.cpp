#include "common/core/working.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace resmat {

void Working::Given(const Expr& symbol, double value, std::string shown) {
  numbers_.Bind(symbol, Expr::Number(value, std::move(shown)));
}

std::vector<std::string> Working::Uses(const std::vector<const Expr*>& symbols) const {
  std::vector<std::string> uses;
  if (!symbols.empty()) uses.reserve(symbols.size());
  for (const Expr* symbol : symbols) {
    const auto id = static_cast<std::size_t>(symbol->SymbolId());
    if (id < owner_.size() && owner_[id] != 0) uses.push_back(steps_[owner_[id] - 1].key);
  }
  return uses;
}

const Step& Working::Add(std::string key, const Expr& symbol, const Expr& formula, double value,
                         std::string shown, std::string sentence) {
  // One walk both substitutes and names the symbols; the check comes after,
  // before anything of the step is kept.
  Expr substituted = formula.Substitute(numbers_, symbols_);
  for (const Expr* name : symbols_)
    if (!numbers_.Find(name->SymbolId()))
      throw std::logic_error("the working has no number for " + name->Name());
  // A calculator's working has a few dozen steps: room for them at once.
  if (steps_.empty()) steps_.reserve(64);
  steps_.push_back(Step{std::move(key), symbol, std::move(sentence), formula,
                        std::move(substituted), value, std::move(shown), Uses(symbols_)});
  const Step& step = steps_.back();
  const auto id = static_cast<std::size_t>(numbers_.Bind(symbol, Expr::Number(value, step.shown)));
  if (id >= owner_.size()) owner_.resize(std::max(id + 1, 2 * owner_.size()), 0);
  owner_[id] = static_cast<int>(steps_.size());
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
  Expr substituted = formula.Substitute(numbers_, symbols_);
  if (steps_.empty()) steps_.reserve(64);
  Step step{std::move(key),         left, std::move(sentence), formula,
            std::move(substituted), 0,    std::string(),       Uses(symbols_)};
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
