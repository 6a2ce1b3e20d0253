/*
 * Builds a whole set of exercises for one calculator from the command line's texts. MakeSet reads
 * the choices and checks that every input not varied is a number. It then draws the variants,
 * using the calculator's own calculation as the judge, and builds each variant's statement,
 * answers, tolerances, report and picture through CalculatorSide's callbacks. A fault in the
 * options returns a problem marked as usage; a set that cannot be drawn returns a problem naming
 * the refusing result and the inputs it depends on.
 */
#include "common/core/exercise_maker.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/exercise_draw.h"
#include "common/core/numbers.h"

namespace resmat::exercises {

std::string StatementNumber(double value) {
  std::string text = DecimalText(value);
  // The leading ASCII hyphen becomes the typographic minus sign, giving "−40" rather than "-40".
  if (!text.empty() && text[0] == '-') text = "−" + text.substr(1);
  return text;
}

std::string WithUnit(const std::string& number, const std::string& unit) {
  // With no unit, the number is returned bare, with no trailing space.
  return unit.empty() ? number : number + " " + unit;
}

namespace {

std::string Power(const std::string& unit, const char* exponent) {
  // An empty length unit stays empty, so a bare "²" is never written.
  return unit.empty() ? unit : unit + exponent;
}

}  // namespace

SetOutcome MakeSet(const CalculatorSide& side, const std::vector<std::string>& inputs,
                   const ChoiceTexts& texts) {
  SetOutcome outcome;
  // Records the problem and whether it is a usage fault, and returns a copy of the outcome before
  // any set is made.
  const auto refuse = [&outcome](std::string problem, bool usage) {
    outcome.problem = std::move(problem);
    outcome.usage = usage;
    return outcome;
  };
  const std::vector<std::string>& keys = side.inputKeys;
  Choices choices;
  // side.askable is the list that --ask is checked against.
  if (std::string problem = ReadChoices(texts, keys, side.askable, choices); !problem.empty())
    return refuse(problem, true);
  if (choices.title.empty()) choices.title = Translate("Exercícios");

  // The inputs that stay as typed must be numbers: every statement writes them.
  std::vector<double> fixed(keys.size());
  std::vector<bool> varied(keys.size(), false);
  std::vector<std::size_t> gridOf(keys.size(), 0);
  for (std::size_t g = 0; g < choices.vary.size(); ++g) {
    // Every grid's key is among keys, since ReadChoices refused any other, so i is a valid index;
    // gridOf leads from an input to its grid.
    const auto i = static_cast<std::size_t>(
        std::find(keys.begin(), keys.end(), choices.vary[g].key) - keys.begin());
    varied[i] = true;
    gridOf[i] = g;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (varied[i]) continue;
    // An input missing from inputs counts as not a number and is named with an empty text.
    const std::optional<double> value =
        i < inputs.size() ? csv::ParseNumber(inputs[i]) : std::nullopt;
    if (!value)
      return refuse(Translate("--calc %1: '%2' não é um número (com ponto decimal).",
                              {keys[i], i < inputs.size() ? inputs[i] : ""}),
                    true);
    fixed[i] = *value;
  }
  // A varied input is written as drawn; one kept, as typed.
  const auto textsOf = [&](const Drawn& drawn, std::vector<double>* numbers) {
    std::vector<std::string> out(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // Values follow the order of keys. A varied input's value comes from its grid's place in the
      // drawn point, which follows the sorted grids.
      const double value = varied[i] ? drawn[gridOf[i]] : fixed[i];
      // A kept input reuses its typed text, which the check above proved to be present and a
      // number.
      out[i] = varied[i] ? DecimalText(value) : inputs[i];
      if (numbers) numbers->push_back(value);
    }
    return out;
  };

  const DrawOutcome drawn =
      DrawVariants(choices.vary, choices.count, choices.seed, [&](const Drawn& point) {
        // The judge runs the calculation on the point's texts and lets side.unaskable name the
        // asked result that fails there, or "" when none does.
        return side.unaskable(choices.ask, side.calculate(textsOf(point, nullptr), false));
      });
  if (drawn.impossible) {
    std::string named;
    // Each input the culprit depends on is written as key=grid text when varied, as key=typed text
    // when kept, and as the bare key when it is not an input.
    for (const std::string& key : side.inputsOf(drawn.culprit)) {
      const auto at = std::find(keys.begin(), keys.end(), key);
      std::string one = key;  // an option's words, as given
      if (at != keys.end()) {
        const auto i = static_cast<std::size_t>(at - keys.begin());
        one = varied[i] ? key + "=" + choices.vary[gridOf[i]].text : key + "=" + inputs[i];
      }
      named += (named.empty() ? "" : ", ") + one;
    }
    // The count covers every refused draw, not only the last run of refusals, and the problem is
    // not marked as usage.
    return refuse(Translate("Não há %1 variantes possíveis: %2 fica indefinido ou mal "
                            "condicionado em %3 dos sorteios, e depende de %4. Mude esses "
                            "dados ou seus intervalos.",
                            {std::to_string(choices.count), drawn.culprit,
                             std::to_string(drawn.refused.size()), named}),
                  false);
  }

  ExerciseSet set;
  set.program = side.program;
  set.calculator = side.name;
  set.title = choices.title;
  set.date = ReportDate();
  set.inputKeys = keys;
  set.asked = choices.ask;
  set.picture = side.picture;
  const double strainFactor = side.strainFactor(choices.units);
  // Angles are always in degrees. Area, second moment and warping constant take the length word
  // squared, to the fourth and to the sixth; a torque joins force and length and has no word when
  // either is empty.
  const auto unitOf = [&](Quantity kind) -> std::string {
    switch (kind) {
      case Quantity::Stress:
        return choices.units.stress;
      case Quantity::Angle:
        return "°";
      case Quantity::Strain:
        return choices.units.strain;
      case Quantity::Length:
        return choices.units.length;
      case Quantity::Area:
        return Power(choices.units.length, "²");
      case Quantity::SecondMoment:
        return Power(choices.units.length, "⁴");
      case Quantity::WarpingConstant:
        return Power(choices.units.length, "⁶");
      case Quantity::Torque:
        return choices.units.force.empty() || choices.units.length.empty()
                   ? ""
                   : choices.units.force + "·" + choices.units.length;
      case Quantity::Plain:
        break;
    }
    return "";
  };
  for (std::size_t v = 0; v < drawn.variants.size(); ++v) {
    Variant variant;
    variant.number = static_cast<int>(v + 1);
    const std::vector<std::string> typed = textsOf(drawn.variants[v], &variant.inputs);
    const Calculation calculation = side.calculate(typed, true);
    variant.statement = side.statement(variant.inputs, varied, choices.ask, choices.units);
    std::vector<ResultWords> words;
    // A relative tolerance's floor is a share of the largest answer of the
    // same kind: an angle's is not a share of a second moment in mm⁴.
    std::map<Quantity, double> largest;
    double overall = 0;
    // For each asked kind, the largest magnitude among its answers after the strain factor, and
    // the largest over all kinds.
    for (const std::string& key : choices.ask) {
      words.push_back(side.words(key));
      const double factor = words.back().kind == Quantity::Strain ? strainFactor : 1;
      const double size = std::fabs(calculation.Value(key) * factor);
      double& kind = largest[words.back().kind];
      kind = std::max(kind, size);
      overall = std::max(overall, size);
    }
    for (auto& [kind, size] : largest) {
      // An angle is measured against a degree at least; a kind whose answers
      // are all zero, against the variant's largest answer.
      if (kind == Quantity::Angle) size = std::max(size, 1.0);
      // The angle floor is raised first, so an angle never takes the overall value. A stress kind
      // whose answers are all 0, beside a length of 20, gets a floor of 20, and a 1 % tolerance on
      // it is 0.01 × 0.2 = 0.002.
      if (size == 0) size = overall;
    }
    for (std::size_t k = 0; k < choices.ask.size(); ++k) {
      const std::string& key = choices.ask[k];
      const double factor = words[k].kind == Quantity::Strain ? strainFactor : 1;
      Answer answer;
      answer.key = key;
      answer.caption = side.caption(key);
      answer.base = words[k].base;
      answer.index = words[k].index;
      answer.unit = unitOf(words[k].kind);
      answer.kind = words[k].kind;
      // results keeps the calculation's own value; the answer's value is scaled, so a strain asked
      // in microstrain is 1e6 times it.
      variant.results.push_back(calculation.Value(key));
      answer.value = calculation.Value(key) * factor;
      // An unscaled answer shows the calculation's own text; a scaled strain is formatted again
      // from its scaled value.
      answer.shown =
          factor == 1 ? calculation.Text(key) : FormatResult(answer.value, std::fabs(answer.value));
      // largest holds an entry for every asked kind, filled in the loop above.
      answer.tolerance = ToleranceOf(choices.tolerance, answer.value, largest[answer.kind]);
      variant.answers.push_back(std::move(answer));
    }
    variant.report = side.report(typed, calculation);
    // A variant picture is made only when the side provides the callback.
    if (side.variantPicture) variant.picture = side.variantPicture(typed, calculation);
    set.variants.push_back(std::move(variant));
  }
  outcome.set = std::move(set);
  return outcome;
}

}  // namespace resmat::exercises
