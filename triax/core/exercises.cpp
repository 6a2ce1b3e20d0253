/*
 * Builds triaxstress's and triaxstrain's side of an exercise set and hands it to the common maker.
 * MakeExerciseSet fills a CalculatorSide with callbacks: variants are computed through Calculate,
 * statements are written by StressStatement or StrainStatement, symbols come from WordsOf, and
 * refused draws come from UnaskableResult. Several callbacks capture this function's parameters
 * and locals, `side` among them, by reference. They therefore stay valid only until
 * MakeExerciseSet returns.
 */
#include "triax/core/exercises.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "triax/core/calculation_report.h"
#include "triax/core/command_line.h"
#include "triax/core/opening_pictures.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {

namespace {

namespace ex = resmat::exercises;
using ex::Quantity;
using ex::StatementNumber;
using ex::WithUnit;
using resmat::Translate;

// Principal values closer than this share of the state's size leave their
// directions to rounding.
constexpr double kIllConditioned = 1e-6;

// Maps a result key to its symbol, subscript and kind of quantity, by exact key or by shape. For
// example, "sigma2" gives σ with "2" as a stress, and "c21" gives cos with "21" as a plain number.
// An unknown key is returned as its own symbol with no subscript.
ex::ResultWords WordsOf(bool stress, const std::string& key) {
  const Quantity value = stress ? Quantity::Stress : Quantity::Strain;
  // The key's last character is the subscript of the principal values and deviator components. An
  // empty key gives a space, so back() is never called on an empty string.
  const std::string last(1, key.empty() ? ' ' : key.back());
  if (key == "sigma1" || key == "sigma2" || key == "sigma3") return {"σ", last, value};
  if (key == "eps1" || key == "eps2" || key == "eps3") return {"ε", last, value};
  // Any three-character key starting with 'c' is read as a direction cosine, and its other two
  // characters become the subscript.
  if (key.size() == 3 && key[0] == 'c') return {"cos", key.substr(1), Quantity::Plain};
  if (key == "sigma") return {"σ", "n", value};
  if (key == "tau") return {"τ", "n", value};
  if (key == "epsilon") return {"ε", "n", value};
  if (key == "gama") return {"γ", "nt", value};
  if (key == "sigmaoct") return {"σ", "oct", value};
  if (key == "tauoct") return {"τ", "oct", value};
  if (key == "epsoct") return {"ε", "oct", value};
  if (key == "gamaoct") return {"γ", "oct", value};
  // The invariants of the first degree carry the state's unit; the others
  // its square and cube, written as plain numbers.
  if (key == "I1" || key == "J1") return {key.substr(0, 1), "1", value};
  // This runs after the I1/J1 test, so only the higher invariants, such as "I2" or "J3", lose the
  // state's unit.
  if (key.size() == 2 && (key[0] == 'I' || key[0] == 'J'))
    return {key.substr(0, 1), key.substr(1), Quantity::Plain};
  if (key == "devx" || key == "devy" || key == "devz") return {"s", last, value};
  if (key == "vonmises") return {"σ", "VM", value};
  if (key == "tresca") return {"σ", "T", value};
  if (key == "tauabs") return {"τ", "abs", value};
  if (key == "nvm") return {"n", "VM", Quantity::Plain};
  if (key == "ntresca") return {"n", "T", Quantity::Plain};
  return {key, "", Quantity::Plain};
}

// True when `asked` holds any of `keys`. An empty `keys` list gives false.
bool AsksAny(const std::vector<std::string>& asked, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* key) {
    return std::find(asked.begin(), asked.end(), key) != asked.end();
  });
}

// A strain as the statement writes it, in its unit: twelve digits are more
// than any typed value holds, and keep 0.001 µ-scaled as 1000, not
// 1000.0000000000001.
std::string Scaled(double value, double factor) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12g", value * factor);
  return StatementNumber(std::strtod(text, nullptr));
}

// Writes inputs first, first+1 and first+2 as "(a, b, c)". `in` must hold first+3 values.
std::string Vector(const std::vector<double>& in, std::size_t first) {
  return "(" + StatementNumber(in[first]) + ", " + StatementNumber(in[first + 1]) + ", " +
         StatementNumber(in[first + 2]) + ")";
}

// True when any input in [from, to) was varied. For example, (6, 12) covers the six plane inputs.
// `varied` must hold at least `to` entries.
bool Named(const std::vector<bool>& varied, std::size_t from, std::size_t to) {
  return std::any_of(varied.begin() + static_cast<long>(from),
                     varied.begin() + static_cast<long>(to), [](bool v) { return v; });
}

// The six stress components always appear. The plane appears only when σn or τn is asked or a
// plane input varies, so a fixed, unused plane is left out of the text.
std::string StressStatement(const std::vector<double>& in, const std::vector<bool>& varied,
                            const std::vector<std::string>& asked, const ex::Units& units,
                            const std::string& yield) {
  const std::string& s = units.stress;
  const auto v = [&](std::size_t i) { return WithUnit(StatementNumber(in[i]), s); };
  std::string text = Translate(
      "Em um ponto de um corpo atua o estado triplo de tensões σx = %1, σy = %2, σz = %3, "
      "τxy = %4, τyz = %5, τzx = %6.",
      {v(0), v(1), v(2), v(3), v(4), v(5)});
  if (AsksAny(asked, {"sigma", "tau"}) || Named(varied, 6, 12)) {
    // Any nonzero normal component (inputs 9–11) makes the statement name the vector. Otherwise it
    // names the angles (inputs 6–8). For example, n = (0, 0, 0) with α = 60 gives the angle
    // sentence.
    const bool byNormal = in[9] != 0 || in[10] != 0 || in[11] != 0;
    text += " " + (byNormal ? Translate("Considere o plano de normal n = %1.", {Vector(in, 9)})
                            : Translate("Considere o plano cuja normal forma os ângulos α = %1°, "
                                        "β = %2° e γ = %3° com os eixos x, y e z.",
                                        {StatementNumber(in[6]), StatementNumber(in[7]),
                                         StatementNumber(in[8])}));
  }
  // The yield stress is stated only when a safety factor is asked and a yield was given. It is
  // written as typed, with the stress unit.
  if (AsksAny(asked, {"nvm", "ntresca"}) && !yield.empty())
    text += " " + Translate("A tensão de escoamento do material é %1.", {WithUnit(yield, s)});
  return text + " " + Translate("Determine:");
}

// Strains are scaled by the chosen unit's factor before they are written. Both directions, n
// (inputs 6–8) and t (inputs 9–11), appear when εn or γnt is asked or any direction input varies.
std::string StrainStatement(const std::vector<double>& in, const std::vector<bool>& varied,
                            const std::vector<std::string>& asked, const ex::Units& units) {
  const double factor = ex::StrainFactor(units.strain);
  const auto v = [&](std::size_t i) { return WithUnit(Scaled(in[i], factor), units.strain); };
  std::string text = Translate(
      "Em um ponto de um corpo atua o estado triplo de deformações εx = %1, εy = %2, εz = %3, "
      "γxy = %4, γyz = %5, γxz = %6.",
      {v(0), v(1), v(2), v(3), v(4), v(5)});
  if (AsksAny(asked, {"epsilon", "gama"}) || Named(varied, 6, 12))
    text +=
        " " + Translate("Considere as direções n = %1 e t = %2.", {Vector(in, 6), Vector(in, 9)});
  return text + " " + Translate("Determine:");
}

}  // namespace

std::string UnaskableResult(Program program, const std::vector<std::string>& asked,
                            const resmat::Calculation& calculation) {
  const bool stress = program == Program::Stress;
  const char* keys[3] = {stress ? "sigma1" : "eps1", stress ? "sigma2" : "eps2",
                         stress ? "sigma3" : "eps3"};
  double principal[3];
  // The largest absolute principal value. A NaN value never wins std::max here, so it does not
  // enlarge the scale.
  double scale = 0;
  for (int i = 0; i < 3; ++i) {
    principal[i] = calculation.Value(keys[i]);
    scale = std::max(scale, std::fabs(principal[i]));
  }
  // A direction is its own while its value stands apart from the other two.
  const auto alone = [&](int i) {
    for (int j = 0; j < 3; ++j)
      if (j != i && !(std::fabs(principal[i] - principal[j]) > kIllConditioned * scale))
        return false;
    return true;
  };
  // Keys are checked in the order asked, and the first refusal is returned. For a cosine key
  // "cij", the digit i picks the principal value whose direction it belongs to.
  for (const std::string& key : asked) {
    if (!std::isfinite(calculation.Value(key))) return key;
    if (key.size() == 3 && key[0] == 'c' && key[1] >= '1' && key[1] <= '3' && !alone(key[1] - '1'))
      return key;
  }
  return "";
}

ex::SetOutcome MakeExerciseSet(Program program, const std::array<std::string, 12>& texts,
                               const std::string& yield, const ex::ChoiceTexts& choices) {
  const bool stress = program == Program::Stress;
  // Safety factors need a yield stress. Asking for one without it is refused as a usage error
  // before anything is calculated.
  if (yield.empty())
    for (const std::string& key : ex::SplitList(choices.ask))
      if (key == "nvm" || key == "ntresca") {
        ex::SetOutcome refused;
        refused.problem = Translate("--ask %1 precisa de --yield.", {key});
        refused.usage = true;
        return refused;
      }
  // Takes at most twelve given texts. Missing ones stay empty and extras are dropped.
  const auto toArray = [](const std::vector<std::string>& given) {
    std::array<std::string, 12> out;
    std::copy_n(given.begin(), std::min<std::size_t>(12, given.size()), out.begin());
    return out;
  };
  ex::CalculatorSide side;
  side.program = stress ? "triaxstress" : "triaxstrain";
  side.name = Translate(stress ? "Estado triplo de tensão" : "Estado triplo de deformação");
  const auto& keys = InputKeys(program);
  side.inputKeys.assign(keys.begin(), keys.end());
  // The askable keys are those a calculation of the program's defaults returns with this yield.
  // What may be asked therefore follows the yield given.
  for (const resmat::ResultText& r :
       Calculate(program, stress ? StressDefaults() : StrainDefaults(), yield,
                 {.texts = false, .working = false})
           .results)
    side.askable.push_back(r.key);
  if (stress)
    side.picture = {Translate("Elemento e convenção de sinais"),
                    {kStressPictureWidth, kStressPictureHeight},
                    [](resmat::Canvas& canvas) { DrawStressElementPicture(canvas); }};
  else
    side.picture = {Translate("Elemento e convenção de sinais"),
                    {kStrainPictureWidth, kStrainPictureHeight},
                    [](resmat::Canvas& canvas) { DrawStrainCubePicture(canvas); }};
  // One flag asks for both the result texts and the working.
  side.calculate = [&](const std::vector<std::string>& given, bool working) {
    return Calculate(program, toArray(given), yield, {.texts = working, .working = working});
  };
  side.unaskable = [program](const std::vector<std::string>& asked,
                             const resmat::Calculation& calculation) {
    return UnaskableResult(program, asked, calculation);
  };
  side.statement = [&](const std::vector<double>& in, const std::vector<bool>& varied,
                       const std::vector<std::string>& asked, const ex::Units& units) {
    return stress ? StressStatement(in, varied, asked, units, yield)
                  : StrainStatement(in, varied, asked, units);
  };
  side.words = [stress](const std::string& key) { return WordsOf(stress, key); };
  side.caption = [stress](const std::string& key) { return ResultCaption(stress, key); };
  // Lists the inputs a result depends on. For example, σn depends on all twelve, and n_T on the
  // six components plus "--yield" and its value.
  side.inputsOf = [&, stress](const std::string& key) {
    // The state's six components, the plane's six values for the results on it.
    std::vector<std::string> inputs(side.inputKeys.begin(), side.inputKeys.begin() + 6);
    if (key == "sigma" || key == "tau" || key == "epsilon" || key == "gama")
      inputs.assign(side.inputKeys.begin(), side.inputKeys.end());
    if (stress && (key == "nvm" || key == "ntresca")) inputs.push_back("--yield " + yield);
    return inputs;
  };
  side.report = [&](const std::vector<std::string>& given, const resmat::Calculation& calculation) {
    return CalculationReport(program, toArray(given), yield, calculation);
  };
  side.strainFactor = [](const ex::Units& units) { return ex::StrainFactor(units.strain); };
  // The twelve texts are passed as the set's base values.
  return ex::MakeSet(side, std::vector<std::string>(texts.begin(), texts.end()), choices);
}

}  // namespace triax
