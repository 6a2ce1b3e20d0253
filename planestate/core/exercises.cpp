/*
 * Builds planestate's side of an exercise set and hands it to ex::MakeSet. WordsOf gives each
 * result key its symbol, index and kind of unit. The three statement writers each end through
 * Ending, which adds the material, the yield stress and "Determine:". MakeExerciseSet fills an
 * ex::CalculatorSide with lambdas for computing, refusing states, writing statements, naming
 * inputs and reporting. Several of those lambdas capture this call's locals by reference, so the
 * side is used only inside the MakeSet call that ends the function.
 */
#include "planestate/core/exercises.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/exercise_maker.h"
#include "common/core/headless.h"
#include "common/core/report.h"
#include "planestate/core/calculation_report.h"
#include "planestate/core/command_line.h"
#include "planestate/core/opening_pictures.h"
#include "planestate/core/rosette.h"

namespace planestate {

namespace {

namespace ex = resmat::exercises;
using ex::Quantity;
using ex::StatementNumber;
using ex::WithUnit;
using resmat::Translate;

// A principal angle is asked only of a state whose Mohr circle is more than
// a point: below this share of the principal values its radius is rounding,
// and the angle any direction at all.
constexpr double kIllConditioned = 1e-6;

// The opening window's pictures, at the size they are drawn there.
constexpr resmat::Size kPictureSize{199, 175};

// One row of kResults: a result key, the base letter of its symbol, its index before translation,
// and the kind of unit it is written in.
struct Words {
  const char* key;
  const char* base;
  const char* index;
  Quantity kind;
};

// The results of the three calculators: their symbols and kinds of unit.
// The rosette's faces are added by their letters.
constexpr Words kResults[] = {
    {"sigma1", "σ", "1", Quantity::Stress},    {"sigma2", "σ", "2", Quantity::Stress},
    {"teta1", "θ", "1", Quantity::Angle},      {"teta2", "θ", "2", Quantity::Angle},
    {"sigma", "σ", "θ", Quantity::Stress},     {"tau", "τ", "θ", Quantity::Stress},
    {"taumax", "τ", "máx", Quantity::Stress},  {"epsx", "ε", "x", Quantity::Strain},
    {"epsz", "ε", "z", Quantity::Strain},      {"gamaxz", "γ", "xz", Quantity::Strain},
    {"epsilon", "ε", "θ", Quantity::Strain},   {"gama", "γ", "θ", Quantity::Strain},
    {"eps1", "ε", "1", Quantity::Strain},      {"eps2", "ε", "2", Quantity::Strain},
    {"vonmises", "σ", "VM", Quantity::Stress}, {"tresca", "σ", "T", Quantity::Stress},
    {"tauabs", "τ", "abs", Quantity::Stress},  {"nvm", "n", "VM", Quantity::Plain},
    {"ntresca", "n", "T", Quantity::Plain},    {"tetap", "θ", "p", Quantity::Angle},
    {"gamamax", "γ", "máx", Quantity::Strain}, {"sigmax", "σ", "x", Quantity::Stress},
    {"sigmaz", "σ", "z", Quantity::Stress},    {"tauxz", "τ", "xz", Quantity::Stress},
};

// Exact keys are looked up first, so "sigma", "tau", "eps…" and "gama" entries in kResults win
// over the face prefixes below. Otherwise a prefix followed by exactly one character is a face:
// "sigmaA" (5+1 characters) gives σ with index "A", and "epsc" gives ε with "C", the letter
// upper-cased. Any other key is its own symbol, with no index and no unit.
ex::ResultWords WordsOf(const std::string& key) {
  for (const Words& words : kResults)
    if (key == words.key) return {words.base, Translate(words.index), words.kind};
  // The rosette's faces: sigmaA, tauB, epsc, gamaa.
  for (const auto& [prefix, base, kind] :
       {std::tuple{"sigma", "σ", Quantity::Stress}, std::tuple{"tau", "τ", Quantity::Stress},
        std::tuple{"eps", "ε", Quantity::Strain}, std::tuple{"gama", "γ", Quantity::Strain}}) {
    // The prefix is copied to a std::string only to get its size and compare it.
    const std::string p(prefix);
    if (key.size() == p.size() + 1 && key.compare(0, p.size(), p) == 0)
      return {base, std::string(1, static_cast<char>(std::toupper(key.back()))), kind};
  }
  // An unknown key still gets words, as itself and unitless, so a caller never receives an empty
  // symbol.
  return {key, "", Quantity::Plain};
}

// True when any of `keys` is among `asked`; an empty key list gives false.
bool Asks(const std::vector<std::string>& asked, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* key) {
    return std::find(asked.begin(), asked.end(), key) != asked.end();
  });
}

// Strains asked of a stress calculator need E and ν, so this decides whether the plane-state and
// rosette statements give the material.
bool AsksStrain(const std::vector<std::string>& asked) {
  return std::any_of(asked.begin(), asked.end(),
                     [](const std::string& key) { return WordsOf(key).kind == Quantity::Strain; });
}

// The results on the plane θ, which need the statement to give θ.
bool AsksOnPlane(const std::vector<std::string>& asked) {
  return Asks(asked, {"sigma", "tau", "epsilon", "gama"});
}

// The statements' sentences end alike: the material when asked for or
// varied, the yield stress when a factor is asked, then what to find.
std::string Ending(bool material, double e, double nu, const std::string& stress,
                   const std::vector<std::string>& asked, const std::string& yield) {
  // Each sentence appended here begins with a space, so the ending follows the previous sentence
  // directly.
  std::string text;
  if (material)
    text += " " + Translate("O material tem E = %1 e ν = %2.",
                            {WithUnit(StatementNumber(e), stress), StatementNumber(nu)});
  // The yield stress is given only when a safety factor is asked and --yield was set.
  // MakeExerciseSet has already refused a factor asked without a yield stress.
  if (Asks(asked, {"nvm", "ntresca"}) && !yield.empty())
    text += " " + Translate("A tensão de escoamento do material é %1.", {WithUnit(yield, stress)});
  return text + " " + Translate("Determine:");
}

// The inputs are indexed σx, σz, τxz at 0–2, θ at 3, E at 4 and ν at 5, and `varied` uses the same
// order.
std::string PlaneStateStatement(const std::vector<double>& in, const std::vector<bool>& varied,
                                const std::vector<std::string>& asked, const ex::Units& units,
                                const std::string& yield) {
  const std::string& s = units.stress;
  std::string text = Translate(
      "Em um ponto de uma peça atua o estado plano de tensões σx = %1, σz = %2, τxz = %3.",
      {WithUnit(StatementNumber(in[0]), s), WithUnit(StatementNumber(in[1]), s),
       WithUnit(StatementNumber(in[2]), s)});
  // θ appears only if it changes between variants or a result on the plane needs it.
  if (varied[3] || AsksOnPlane(asked))
    text += " " + Translate("Considere também o plano θ = %1°.", {StatementNumber(in[3])});
  // The material is named when a strain is asked or when E or ν is varied.
  return text + Ending(AsksStrain(asked) || varied[4] || varied[5], in[4], in[5], s, asked, yield);
}

// The stresses given on the faces; the others are what the rosette finds.
std::string RosetteStatement(const std::vector<double>& in, const std::vector<bool>& varied,
                             const std::vector<std::string>& asked, const ex::Units& units,
                             const std::string& yield) {
  // The inputs here are indexed as the six face stresses at 0–5, α and β at 6–7, θ at 8, and E and
  // ν at 9–10.
  const std::string& s = units.stress;
  // Ordered as the face-stress inputs, so kNames[i] names in[i].
  static const char* const kNames[] = {"σA", "σB", "σC", "τA", "τB", "τC"};
  std::string given;
  for (std::size_t i = 0; i < kFaceStressCount; ++i) {
    // A face marked kNotGiven is left out. For example, σA = 10 and τB = 5 given alone become "σA
    // = 10, τB = 5", each number with the stress unit.
    if (in[i] == kNotGiven) continue;
    given += (given.empty() ? "" : ", ") + std::string(kNames[i]) + " = " +
             WithUnit(StatementNumber(in[i]), s);
  }
  std::string text = Translate(
      "Um elemento triangular de faces A, B e C, com ângulos α = %1° e β = %2°, tem "
      "nas faces as tensões %3; as outras são incógnitas.",
      {StatementNumber(in[6]), StatementNumber(in[7]), given});
  // Same rule as the plane state, on the rosette's θ at index 8.
  if (varied[8] || AsksOnPlane(asked))
    text += " " + Translate("Considere também o plano θ = %1°.", {StatementNumber(in[8])});
  return text +
         Ending(AsksStrain(asked) || varied[9] || varied[10], in[9], in[10], s, asked, yield);
}

// The inputs are indexed as the gauge angles at 0–2, the readings at 3–5, and E and ν at 6–7.
std::string GaugeStatement(const std::vector<double>& in, const std::vector<bool>& varied,
                           const std::vector<std::string>& asked, const ex::Units& units,
                           const std::string& yield, bool micro) {
  // A strain unit chosen for the set names the readings. Otherwise --micro gives µε, and plain
  // strain has no unit.
  const std::string reading = !units.strain.empty() ? units.strain : micro ? "µε" : "";
  std::string text = Translate(
      "Uma roseta de extensômetros com os ângulos θa = %1°, θb = %2° e θc = %3° mede εa = %4, "
      "εb = %5 e εc = %6.",
      {StatementNumber(in[0]), StatementNumber(in[1]), StatementNumber(in[2]),
       WithUnit(StatementNumber(in[3]), reading), WithUnit(StatementNumber(in[4]), reading),
       WithUnit(StatementNumber(in[5]), reading)});
  // The stresses need the material; the strains alone do not.
  const bool stresses = std::any_of(asked.begin(), asked.end(), [](const std::string& key) {
    // Unlike the stress calculators, the gauges need E and ν for stresses, not strains. nvm and
    // ntresca are Plain but are computed from stresses, so they count too.
    return WordsOf(key).kind == Quantity::Stress || key == "nvm" || key == "ntresca";
  });
  return text +
         Ending(stresses || varied[6] || varied[7], in[6], in[7], units.stress, asked, yield);
}

// The input texts of a calculation and its numbers, as the Mohr figure reads them.
Calculation WithInputs(const resmat::Calculation& calculation,
                       const std::vector<std::string>& texts) {
  // The base part is assigned through a reference to it, keeping the derived type's own members
  // default. Only texts that parse as numbers overwrite an input; an unparsable text keeps the
  // copied value.
  Calculation full;
  static_cast<resmat::Calculation&>(full) = calculation;
  for (std::size_t i = 0; i < texts.size() && i < full.inputs.size(); ++i)
    if (const std::optional<double> value = resmat::csv::ParseNumber(texts[i]))
      full.inputs[i] = *value;
  return full;
}

}  // namespace

// The askable keys are whatever the calculator returns for its default texts with these options,
// computed without texts or working to keep the run cheap.
std::vector<std::string> AskableKeys(Calculator calculator, const CalculationOptions& options) {
  std::vector<std::string> defaults;
  for (const InputBox& box : Inputs(calculator)) defaults.emplace_back(box.defaultText);
  CalculationOptions numbers = options;
  numbers.detail = {.texts = false, .working = false};
  std::vector<std::string> keys;
  for (const resmat::ResultText& r : Calculate(calculator, defaults, numbers).results)
    keys.push_back(r.key);
  return keys;
}

// Keys are checked in the order asked, and the first failing one is returned.
std::string UnaskableResult(Calculator, const std::vector<std::string>& asked,
                            const resmat::Calculation& calculation) {
  // A principal direction exists where the two principal values differ by
  // more than rounding: σ1, σ2 for the planes, ε1, ε2 for the gauges' θp.
  const auto pointCircle = [&](const char* first, const char* second) {
    const double a = calculation.Value(first), b = calculation.Value(second);
    // The state counts as a point circle when half the difference is at most 1e-6 of the larger
    // magnitude. For example, 100 and 100.00005 give 2.5e-5 ≤ 1e-4, so it is a point. The negated
    // test also makes two zeros, or a NaN, count as a point.
    return !(std::fabs(a - b) / 2 > kIllConditioned * std::max(std::fabs(a), std::fabs(b)));
  };
  for (const std::string& key : asked) {
    // A non-finite value (NaN or infinite) makes the key unaskable, whatever it is.
    if (!std::isfinite(calculation.Value(key))) return key;
    if ((key == "teta1" || key == "teta2") && pointCircle("sigma1", "sigma2")) return key;
    if (key == "tetap" && pointCircle("eps1", "eps2")) return key;
  }
  return "";
}

// Every result depends on the calculator's base inputs. A result on θ adds θ, and a result needing
// the material adds E and ν. The safety factors add the yield stress.
std::vector<std::string> InputsOfResult(Calculator calculator, const std::string& key) {
  const std::vector<std::string>& all = InputKeys(calculator);
  const ex::ResultWords words = WordsOf(key);
  const bool onPlane = key == "sigma" || key == "tau" || key == "epsilon" || key == "gama";
  std::vector<std::string> inputs;
  switch (calculator) {
    case Calculator::PlaneState:
      inputs = {"sigmax", "sigmaz", "tauxz"};
      if (onPlane) inputs.push_back("teta");
      if (words.kind == Quantity::Strain) inputs.insert(inputs.end(), {"E", "nu"});
      break;
    case Calculator::Rosette:
      // The first eight input keys: the six faces, then α and β.
      inputs.assign(all.begin(), all.begin() + 8);  // the faces and their angles
      if (onPlane) inputs.push_back("teta");
      if (words.kind == Quantity::Strain) inputs.insert(inputs.end(), {"E", "nu"});
      break;
    case Calculator::Gauges:
      // The first six input keys: the three angles, then the three readings.
      inputs.assign(all.begin(), all.begin() + 6);  // the angles and the readings
      // Every gauge result except the strains and θp is reached through Hooke's law, including nvm
      // and ntresca, so it needs E and ν.
      if (words.kind != Quantity::Strain && key != "tetap")
        inputs.insert(inputs.end(), {"E", "nu"});
      break;
  }
  if (key == "nvm" || key == "ntresca") inputs.push_back(kYieldKey);
  return inputs;
}

ex::SetOutcome MakeExerciseSet(const ExerciseRequest& request) {
  ex::SetOutcome outcome;
  const Calculator calculator = request.calculator;
  const CalculationOptions& options = request.options;
  // The safety factors are results only with a yield stress: say so rather
  // than call them unknown.
  if (options.yield.empty())
    for (const std::string& key : ex::SplitList(request.texts.ask))
      if (key == "nvm" || key == "ntresca") {
        outcome.problem = Translate("--ask %1 precisa de --yield.", {key});
        outcome.usage = true;
        return outcome;
      }
  const bool micro = options.unit == StrainUnit::Microstrain;
  ex::CalculatorSide side;
  side.program = "planestate";
  side.name = Translate(calculator == Calculator::PlaneState ? "Estado plano de tensões"
                        : calculator == Calculator::Rosette  ? "Roseta de tensões"
                                                             : "Roseta de extensômetros");
  side.inputKeys = InputKeys(calculator);
  side.askable = AskableKeys(calculator, options);
  side.picture = {Translate("Elemento e convenção de sinais"), kPictureSize,
                  [calculator](resmat::Canvas& canvas) {
                    // Each calculator's picture is drawn at the same size the opening window uses.
                    const int w = kPictureSize.width, h = kPictureSize.height;
                    if (calculator == Calculator::PlaneState)
                      DrawPlaneElementPicture(canvas, w, h);
                    else if (calculator == Calculator::Rosette)
                      DrawRosettePicture(canvas, w, h);
                    else
                      DrawGaugeRosettePicture(canvas, w, h);
                  }};
  // A working run needs both the texts and the working; a plain run needs neither. The result is
  // converted to the base resmat::Calculation that the shared maker expects.
  side.calculate = [&](const std::vector<std::string>& texts, bool working) {
    CalculationOptions detail = options;
    detail.detail = {.texts = working, .working = working};
    return static_cast<resmat::Calculation>(Calculate(calculator, texts, detail));
  };
  side.unaskable = [calculator](const std::vector<std::string>& asked,
                                const resmat::Calculation& calculation) {
    return UnaskableResult(calculator, asked, calculation);
  };
  // The Gauges case breaks out of the switch to the return below, so every path returns a
  // statement.
  side.statement = [&](const std::vector<double>& in, const std::vector<bool>& varied,
                       const std::vector<std::string>& asked, const ex::Units& units) {
    switch (calculator) {
      case Calculator::PlaneState:
        return PlaneStateStatement(in, varied, asked, units, options.yield);
      case Calculator::Rosette:
        return RosetteStatement(in, varied, asked, units, options.yield);
      case Calculator::Gauges:
        break;
    }
    return GaugeStatement(in, varied, asked, units, options.yield, micro);
  };
  side.words = WordsOf;
  side.caption = ResultCaption;
  // kYieldKey becomes the option as typed, for example "--yield 250", so the message names what
  // the user can change.
  side.inputsOf = [&](const std::string& key) {
    std::vector<std::string> inputs = InputsOfResult(calculator, key);
    for (std::string& input : inputs)
      if (input == kYieldKey) input = "--yield " + options.yield;
    return inputs;
  };
  // Reports always carry texts and working, whatever the options asked.
  CalculationOptions reported = options;
  reported.detail = {.texts = true, .working = true};
  side.report = [&](const std::vector<std::string>& texts, const resmat::Calculation& calculation) {
    // WithInputs gives the report's Mohr figure the numbers of this variant's texts.
    return CalculationReport(calculator, texts, reported, WithInputs(calculation, texts));
  };
  // The gauges' strains come in microstrain already with --micro.
  side.strainFactor = [micro](const ex::Units& units) {
    // With --micro the readings are already microstrain, so the answers need no scaling.
    return micro ? 1.0 : ex::StrainFactor(units.strain);
  };
  ex::ChoiceTexts texts = request.texts;
  // The readings' unit names the strain answers too, unless another is given.
  if (micro && texts.units.find("strain=") == std::string::npos)
    texts.units = texts.units.empty() ? "strain=µε" : texts.units + ",strain=µε";
  // The side's by-reference lambdas stay valid because MakeSet runs before this function returns.
  return ex::MakeSet(side, request.inputs, texts);
}

}  // namespace planestate
