/*
 * Turns three principal stresses into the von Mises and Tresca equivalent stresses and the
 * absolute maximum shear, and adds safety factors when a yield stress is given.
 * ComputeEquivalentGroup bundles the stresses with their factors. PutEquivalentTexts and
 * AddEquivalentSteps then report that group, as keyed result texts and as working steps with
 * symbolic formulas. The keys "vonmises", "tresca", "tauabs", "nvm" and "ntresca" are shared by
 * both outputs and by EquivalentCaption, so a new quantity must be added in each place.
 */
#include "common/core/equivalent_stress.h"

#include <algorithm>
#include <cctype>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/core/stored.h"

namespace resmat {

EquivalentStress EquivalentFromPrincipal(double s1, double s2, double s3) {
  using L = long double;
  // Sorted, so that σ1 − σ3 is the largest difference with no sign to fix.
  if (s1 < s2) std::swap(s1, s2);
  // Three swaps sort any order. For example, (1, 3, 2) becomes (3, 1, 2), then (3, 2, 1), and the
  // last check leaves it as it is.
  if (s2 < s3) std::swap(s2, s3);
  if (s1 < s2) std::swap(s1, s2);
  // The differences are taken in long double, so rounding is limited before Stored brings each
  // result back to double.
  const L d12 = static_cast<L>(s1) - s2, d23 = static_cast<L>(s2) - s3,
          d13 = static_cast<L>(s1) - s3;
  EquivalentStress out;
  // Written from the differences only: a hydrostatic state gives exactly 0.
  out.vonMises = Stored(SquareRoot((d12 * d12 + d23 * d23 + d13 * d13) / 2));
  // Example: (100, 0, 0) gives d12 = 100, d23 = 0 and d13 = 100, so von Mises is sqrt(20000 / 2) =
  // 100, Tresca is 100 and tauAbs is 50.
  out.tresca = Stored(d13);
  out.tauAbs = Stored(d13 / 2);
  return out;
}

EquivalentStress EquivalentOfPlaneStress(double s1, double s2) {
  // Zero counts as the third principal stress. So (80, 40) gives a Tresca stress of 80, taken from
  // 80 − 0, not 40.
  return EquivalentFromPrincipal(s1, s2, 0);
}

std::optional<double> SafetyFactor(double yield, double equivalent) {
  // A zero equivalent stress yields no factor rather than a division. PutSafetyFactors then writes
  // its key with an empty text.
  if (equivalent == 0) return std::nullopt;
  return Stored(Divide(yield, equivalent));
}

std::optional<double> ReadYieldStress(std::string_view text) {
  // Empty or all-blank text means that no yield stress was given, which is not a fault.
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
    return std::nullopt;
  const char* caption = Translate(kYieldCaption);
  const double yield = ReadNumber(caption, text);
  // Written as a negated comparison, so that NaN fails along with zero and negative values.
  if (!(yield > 0))
    throw InputFault(Translate("%1: '%2' deve ser uma tensão positiva.", {caption, text}));
  return yield;
}

EquivalentGroup ComputeEquivalentGroup(const EquivalentStress& stress,
                                       std::optional<double> yield) {
  EquivalentGroup group;
  group.stress = stress;
  if (yield) {
    group.withYield = true;
    group.vonMisesFactor = SafetyFactor(*yield, stress.vonMises);
    group.trescaFactor = SafetyFactor(*yield, stress.tresca);
  }
  return group;
}

void PutEquivalentTexts(ResultTexts& out, const EquivalentGroup& group, double scale, bool texts) {
  const EquivalentStress& s = group.stress;
  const auto put = [&](const char* key, double value) {
    // With texts false, only the value is kept and the text is left empty. Stresses are formatted
    // with the caller's scale, while factors use 0.
    out.push_back({key, texts ? FormatResult(value, scale) : std::string(), value});
  };
  put("vonmises", s.vonMises);
  put("tresca", s.tresca);
  put("tauabs", s.tauAbs);
  PutSafetyFactors(out, group, texts);
}

void PutSafetyFactors(ResultTexts& out, const EquivalentGroup& group, bool texts) {
  if (!group.withYield) return;
  const auto put = [&out, texts](const char* key, const std::optional<double>& n) {
    if (n)
      out.push_back({key, texts ? FormatResult(*n, 0) : std::string(), *n});
    else
      out.push_back({key, std::string()});
  };
  put("nvm", group.vonMisesFactor);
  put("ntresca", group.trescaFactor);
}

namespace {

// The group's symbols and formulas, the same for every state: made once.
struct EquivalentFormulas {
  Expr s1 = Expr::Symbol("σ", "1"), s2 = Expr::Symbol("σ", "2"), s3 = Expr::Symbol("σ", "3");
  Expr two = Expr::Integer(2);
  Expr vonMises = Expr::Symbol("σ", "vM"), tresca = Expr::Symbol("σ", "Tr");
  Expr tauAbs = Expr::Symbol("τ", "abs"), yield = Expr::Symbol("σ", "Y");
  Expr vonMisesFormula = Sqrt((Pow(s1 - s2, two) + Pow(s2 - s3, two) + Pow(s3 - s1, two)) / two);
  Expr trescaFormula =
      Call(Function::Max, {Call(Function::Abs, {s1 - s2}), Call(Function::Abs, {s2 - s3}),
                           Call(Function::Abs, {s3 - s1})});
  Expr tauAbsFormula = tresca / two;
  Expr vonMisesFactor = Expr::Symbol("n", "vM"), trescaFactor = Expr::Symbol("n", "Tr");
  Expr vonMisesFactorFormula = yield / vonMises, trescaFactorFormula = yield / tresca;
};

}  // namespace

void AddEquivalentSteps(Working& working, const EquivalentGroup& group, std::optional<double> yield,
                        double scale) {
  // The formulas are built once, on the first call, and reused for every state afterwards.
  static const EquivalentFormulas F;
  const auto shown = [scale](double v) { return FormatResult(v, scale); };
  const EquivalentStress& s = group.stress;
  working.Add("vonmises", F.vonMises, F.vonMisesFormula, s.vonMises, shown(s.vonMises));
  working.Add("tresca", F.tresca, F.trescaFormula, s.tresca, shown(s.tresca));
  working.Add("tauabs", F.tauAbs, F.tauAbsFormula, s.tauAbs, shown(s.tauAbs));
  // The factors need both a group built with a yield stress and the yield value itself, since that
  // value is shown as a given step.
  if (!group.withYield || !yield) return;
  working.Given(F.yield, *yield, FormatResult(*yield, 0));
  if (group.vonMisesFactor)
    working.Add("nvm", F.vonMisesFactor, F.vonMisesFactorFormula, *group.vonMisesFactor,
                FormatResult(*group.vonMisesFactor, 0));
  if (group.trescaFactor)
    working.Add("ntresca", F.trescaFactor, F.trescaFactorFormula, *group.trescaFactor,
                FormatResult(*group.trescaFactor, 0));
}

const char* EquivalentCaption(std::string_view key) {
  if (key == "vonmises") return Translate("Tensão equivalente de von Mises");
  if (key == "tresca") return Translate("Tensão equivalente de Tresca");
  if (key == "tauabs") return Translate("Tensão de cisalhamento máxima absoluta");
  if (key == "nvm") return Translate("Fator de segurança de von Mises");
  if (key == "ntresca") return Translate("Fator de segurança de Tresca");
  // An unknown key gives nullptr, so callers must check the result.
  return nullptr;
}

}  // namespace resmat
