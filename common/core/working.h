#pragma once
// How a result was reached, with the user's own numbers: each step reads
// "symbol = formula = the formula with the numbers = the value shown". The
// numbers put in are those of the inputs and of the steps before, so a step
// that uses an intermediate quantity (the centre of Mohr's circle, an
// invariant) names the step it comes from, and the renderers can link them.
#include <string>
#include <vector>

#include "common/core/expression.h"

namespace resmat {

struct Step {
  std::string key;                // the result's command-line key, or the quantity's own name
  Expr symbol;                    // what the step computes ("σ" with index "1")
  std::string sentence;           // optional words before the formula, in the user's language
  Expr formula;                   // in symbols
  Expr substituted;               // the formula with the numbers in place
  double value = 0;               // what the calculation computed
  std::string shown;              // the value as the windows show it
  std::vector<std::string> uses;  // keys of the earlier steps whose values it takes
  // An equation of a system: `formula` is "left = right" with unknowns, which
  // later steps solve; `substituted` has the known numbers in place. It
  // evaluates to 0 once the solution is put in (Working::Numbers()).
  bool equation = false;
};

class Working {
 public:
  // An input the formulas may name, with its value and its text as shown.
  void Given(const Expr& symbol, double value, std::string shown);
  // A step whose formula names only inputs and earlier steps (anything else is
  // a programming error: std::logic_error). `value` is what the calculation
  // computed; the tests evaluate `substituted` against it.
  const Step& Add(std::string key, const Expr& symbol, const Expr& formula, double value,
                  std::string shown, std::string sentence = {});
  // A step that states its value in words only (a convention, a choice of
  // quadrant), still a quantity later steps may use.
  const Step& State(std::string key, const Expr& symbol, double value, std::string shown,
                    std::string sentence);
  // An equation whose unknowns later steps solve, shown with the numbers
  // known so far.
  const Step& AddEquation(std::string key, const Expr& left, const Expr& right,
                          std::string sentence = {});
  // Every symbol's number as the working ends: the inputs and every step.
  const Bindings& Numbers() const { return numbers_; }
  // The fault that stopped the calculation, in the words of its message: the
  // working's last line.
  void Stop(std::string message) { fault_ = std::move(message); }

  const std::vector<Step>& Steps() const { return steps_; }
  const std::string& Fault() const { return fault_; }
  const Step* Find(const std::string& key) const;

 private:
  // The earlier steps a formula takes its numbers from, by their keys.
  std::vector<std::string> Uses(const std::vector<const Expr*>& symbols) const;

  Bindings numbers_;
  std::vector<int> owner_;  // by symbol id: 1 + the index of the step that computes it, or 0
  std::vector<Step> steps_;
  std::string fault_;
  std::vector<const Expr*> symbols_;  // the symbols of the formula being added, reused
};

// A step as PlainText(Working) writes it: its sentence on a line of its own,
// then its line, each ended.
std::string PlainText(const Step& step);

// One line per step, "σ1 = C + R = 20.000 + 50.000 = 70.000", the sentence on
// the line before it; the fault last.
std::string PlainText(const Working& working);

}  // namespace resmat
