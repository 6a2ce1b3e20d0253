#include "planestate/core/exercises.h"

#include <algorithm>
#include <cmath>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/exercise_draw.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"
#include "common/core/report.h"
#include "planestate/core/calculation_report.h"
#include "planestate/core/command_line.h"
#include "planestate/core/opening_pictures.h"

namespace planestate {

namespace {

namespace ex = resmat::exercises;
using resmat::Translate;

// A principal angle is asked only of a state whose Mohr circle is more than
// a point: below this share of the state's stresses its radius is rounding,
// and the angle any direction at all.
constexpr double kIllConditioned = 1e-6;

// The opening window's picture of the element, at the size it draws it.
constexpr resmat::Size kPictureSize{199, 175};

enum class Kind { Stress, Angle, Strain, Plain };

struct ResultWords {
  const char* key;
  const char* base;
  const char* index;
  Kind kind;
};

// The usual calculator's results: their symbols and kinds of unit.
constexpr ResultWords kResults[] = {
    {"sigma1", "σ", "1", Kind::Stress},    {"sigma2", "σ", "2", Kind::Stress},
    {"teta1", "θ", "1", Kind::Angle},      {"teta2", "θ", "2", Kind::Angle},
    {"sigma", "σ", "θ", Kind::Stress},     {"tau", "τ", "θ", Kind::Stress},
    {"taumax", "τ", "máx", Kind::Stress},  {"epsx", "ε", "x", Kind::Strain},
    {"epsz", "ε", "z", Kind::Strain},      {"gamaxz", "γ", "xz", Kind::Strain},
    {"epsilon", "ε", "θ", Kind::Strain},   {"gama", "γ", "θ", Kind::Strain},
    {"eps1", "ε", "1", Kind::Strain},      {"eps2", "ε", "2", Kind::Strain},
    {"vonmises", "σ", "VM", Kind::Stress}, {"tresca", "σ", "T", Kind::Stress},
    {"tauabs", "τ", "abs", Kind::Stress},  {"nvm", "n", "VM", Kind::Plain},
    {"ntresca", "n", "T", Kind::Plain},
};

const ResultWords* WordsOf(const std::string& key) {
  for (const ResultWords& words : kResults)
    if (key == words.key) return &words;
  return nullptr;
}

bool Asks(const std::vector<std::string>& asked, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* key) {
    return std::find(asked.begin(), asked.end(), key) != asked.end();
  });
}

// A number of a statement: as drawn or typed, with a true minus sign.
std::string Shown(double value) {
  std::string text = ex::DecimalText(value);
  if (!text.empty() && text[0] == '-') text = "−" + text.substr(1);
  return text;
}

std::string WithUnit(const std::string& number, const std::string& unit) {
  return unit.empty() ? number : number + " " + unit;
}

// The usual calculator's statement: the state, then what the asked results
// need besides it (the plane, the material, the yield stress), then what to
// find. An input that varies is always named, so no two statements are alike.
std::string PlaneStateStatement(const std::vector<double>& in, const std::vector<bool>& varied,
                                const std::vector<std::string>& asked, const ex::Units& units,
                                const std::string& yield) {
  const std::string& s = units.stress;
  std::string text = Translate(
      "Em um ponto de uma peça atua o estado plano de tensões σx = %1, σz = %2, τxz = %3.",
      {WithUnit(Shown(in[0]), s), WithUnit(Shown(in[1]), s), WithUnit(Shown(in[2]), s)});
  if (varied[3] || Asks(asked, {"sigma", "tau", "epsilon", "gama"}))
    text += " " + Translate("Considere também o plano θ = %1°.", {Shown(in[3])});
  const bool material = Asks(asked, {"epsx", "epsz", "gamaxz", "epsilon", "gama", "eps1", "eps2"});
  if (material || varied[4] || varied[5])
    text += " " +
            Translate("O material tem E = %1 e ν = %2.", {WithUnit(Shown(in[4]), s), Shown(in[5])});
  if (Asks(asked, {"nvm", "ntresca"}) && !yield.empty())
    text += " " + Translate("A tensão de escoamento do material é %1.", {WithUnit(yield, s)});
  return text + " " + Translate("Determine:");
}

std::string GridText(const ex::Grid& grid) { return grid.key + "=" + grid.text; }

}  // namespace

bool MakesExercises(Calculator calculator) { return calculator == Calculator::PlaneState; }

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

std::string UnaskableResult(Calculator calculator, const std::vector<std::string>& asked,
                            const Calculation& calculation) {
  for (const std::string& key : asked) {
    const double value = calculation.Value(key);
    if (!std::isfinite(value)) return key;
    if (calculator == Calculator::PlaneState && (key == "teta1" || key == "teta2")) {
      const auto& in = calculation.inputs;
      const double scale = std::max({std::fabs(in[0]), std::fabs(in[1]), std::fabs(in[2])});
      const double radius = std::hypot((in[0] - in[1]) / 2, in[2]);
      if (!(radius > kIllConditioned * scale)) return key;
    }
  }
  return "";
}

std::vector<std::string> InputsOfResult(Calculator calculator, const std::string& key) {
  if (calculator != Calculator::PlaneState) return InputKeys(calculator);
  std::vector<std::string> inputs = {"sigmax", "sigmaz", "tauxz"};
  if (key == "sigma" || key == "tau" || key == "epsilon" || key == "gama") inputs.push_back("teta");
  const ResultWords* words = WordsOf(key);
  if (words && words->kind == Kind::Strain) inputs.insert(inputs.end(), {"E", "nu"});
  if (key == "nvm" || key == "ntresca") inputs.push_back(kYieldKey);
  return inputs;
}

ExerciseOutcome MakeExerciseSet(const ExerciseRequest& request) {
  ExerciseOutcome outcome;
  const Calculator calculator = request.calculator;
  const auto refuse = [&outcome](std::string problem, int status) {
    outcome.problem = std::move(problem);
    outcome.status = status;
    return outcome;
  };
  if (!MakesExercises(calculator))
    return refuse(Translate("--exercises vale só com --calc por enquanto."), resmat::kExitUsage);
  const std::vector<std::string>& inputKeys = InputKeys(calculator);
  // The safety factors are results only with a yield stress: say so rather
  // than call them unknown.
  if (request.options.yield.empty())
    for (const char* factor : {"nvm", "ntresca"})
      for (const std::string& key : ex::SplitList(request.texts.ask))
        if (key == factor)
          return refuse(Translate("--ask %1 precisa de --yield.", {key}), resmat::kExitUsage);
  ex::Choices choices;
  const std::string problem =
      ex::ReadChoices(request.texts, inputKeys, AskableKeys(calculator, request.options), choices);
  if (!problem.empty()) return refuse(problem, resmat::kExitUsage);
  if (choices.title.empty()) choices.title = Translate("Exercícios");

  // The inputs that stay as typed must be numbers: they are written into
  // every statement.
  std::vector<double> fixed(inputKeys.size());
  std::vector<bool> varied(inputKeys.size(), false);
  std::vector<std::size_t> gridOf(inputKeys.size(), 0);
  for (std::size_t g = 0; g < choices.vary.size(); ++g) {
    const std::size_t i =
        std::find(inputKeys.begin(), inputKeys.end(), choices.vary[g].key) - inputKeys.begin();
    varied[i] = true;
    gridOf[i] = g;
  }
  for (std::size_t i = 0; i < inputKeys.size(); ++i) {
    if (varied[i]) continue;
    const std::optional<double> value = resmat::csv::ParseNumber(request.inputs[i]);
    if (!value)
      return refuse(Translate("--calc %1: '%2' não é um número (com ponto decimal).",
                              {inputKeys[i], request.inputs[i]}),
                    resmat::kExitUsage);
    fixed[i] = *value;
  }
  const auto texts = [&](const ex::Drawn& drawn, std::vector<double>* numbers) {
    std::vector<std::string> out(inputKeys.size());
    for (std::size_t i = 0; i < inputKeys.size(); ++i) {
      const double value = varied[i] ? drawn[gridOf[i]] : fixed[i];
      out[i] = varied[i] ? ex::DecimalText(value) : request.inputs[i];
      if (numbers) numbers->push_back(value);
    }
    return out;
  };

  CalculationOptions numbersOnly = request.options;
  numbersOnly.detail = {.texts = false, .working = false};
  const ex::DrawOutcome drawn =
      ex::DrawVariants(choices.vary, choices.count, choices.seed, [&](const ex::Drawn& point) {
        return UnaskableResult(calculator, choices.ask,
                               Calculate(calculator, texts(point, nullptr), numbersOnly));
      });
  if (drawn.impossible) {
    std::string inputs;
    for (const std::string& key : InputsOfResult(calculator, drawn.culprit)) {
      const auto at = std::find(inputKeys.begin(), inputKeys.end(), key);
      std::string named = key;
      if (at == inputKeys.end())
        named = "--yield " + request.options.yield;
      else if (varied[at - inputKeys.begin()])
        named = GridText(choices.vary[gridOf[at - inputKeys.begin()]]);
      else
        named = key + "=" + request.inputs[at - inputKeys.begin()];
      inputs += (inputs.empty() ? "" : ", ") + named;
    }
    return refuse(
        Translate("Não há %1 variantes possíveis: %2 fica indefinido ou mal condicionado em "
                  "%3 dos sorteios, e depende de %4. Mude esses dados ou seus intervalos.",
                  {std::to_string(choices.count), drawn.culprit,
                   std::to_string(drawn.refused.size()), inputs}),
        resmat::kExitFault);
  }

  ex::ExerciseSet set;
  set.program = "planestate";
  set.calculator = Translate("Estado plano de tensões");
  set.title = choices.title;
  set.date = resmat::ReportDate();
  set.inputKeys = inputKeys;
  set.asked = choices.ask;
  set.picture = {Translate("Elemento e convenção de sinais"), kPictureSize,
                 [](resmat::Canvas& canvas) {
                   DrawPlaneElementPicture(canvas, kPictureSize.width, kPictureSize.height);
                 }};
  CalculationOptions whole = request.options;
  whole.detail = {.texts = true, .working = true};
  const double strainFactor = ex::StrainFactor(choices.units.strain);
  for (std::size_t v = 0; v < drawn.variants.size(); ++v) {
    ex::Variant variant;
    variant.number = static_cast<int>(v + 1);
    const std::vector<std::string> typed = texts(drawn.variants[v], &variant.inputs);
    const Calculation calculation = Calculate(calculator, typed, whole);
    variant.statement = PlaneStateStatement(variant.inputs, varied, choices.ask, choices.units,
                                            request.options.yield);
    double largest = 0;
    for (const std::string& key : choices.ask) {
      const ResultWords* words = WordsOf(key);
      const double factor = words && words->kind == Kind::Strain ? strainFactor : 1;
      largest = std::max(largest, std::fabs(calculation.Value(key) * factor));
    }
    for (const std::string& key : choices.ask) {
      const ResultWords* words = WordsOf(key);
      const Kind kind = words ? words->kind : Kind::Plain;
      const double factor = kind == Kind::Strain ? strainFactor : 1;
      ex::Answer answer;
      answer.key = key;
      answer.caption = ResultCaption(key);
      answer.base = words ? words->base : key;
      answer.index = words ? Translate(words->index) : "";
      answer.unit = kind == Kind::Stress   ? choices.units.stress
                    : kind == Kind::Angle  ? std::string("°")
                    : kind == Kind::Strain ? choices.units.strain
                                           : std::string();
      variant.results.push_back(calculation.Value(key));
      answer.value = calculation.Value(key) * factor;
      answer.shown = factor == 1 ? calculation.Text(key)
                                 : resmat::FormatResult(answer.value, std::fabs(answer.value));
      answer.tolerance = ex::ToleranceOf(choices.tolerance, answer.value, largest);
      variant.answers.push_back(std::move(answer));
    }
    variant.report = CalculationReport(calculator, typed, whole, calculation);
    set.variants.push_back(std::move(variant));
  }
  outcome.set = std::move(set);
  return outcome;
}

}  // namespace planestate
