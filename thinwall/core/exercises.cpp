/*
 * Builds a set of exercises for a thin-walled section. MakeExerciseSet fills an ex::CalculatorSide
 * with the input keys, their texts as typed and callbacks for calculation, statement, report and
 * pictures, then hands it to ex::MakeSet. The section is either a template, whose named dimensions
 * and loads may vary, or a data file's section, read once, whose four loads alone vary. Each
 * variant is solved by rebuilding the template, or by copying the file with new loads, and then
 * calling Calculate. A one-entry cache lets the calculation, report and picture of one variant
 * share a single solve. The callbacks capture this function's locals by reference.
 */
#include "thinwall/core/exercises.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_report.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

namespace {

namespace ex = resmat::exercises;
using ex::Quantity;
using ex::StatementNumber;
using ex::WithUnit;
using resmat::Translate;

// Principal moments closer than this share of their sum leave α to rounding.
constexpr double kIllConditioned = 1e-6;

// The statement's picture: small enough for two statements of five answers
// on a sheet's page.
constexpr resmat::Size kPictureSize{340, 250};

ex::ResultWords WordsOf(const std::string& key) {
  struct Words {
    const char* key;
    const char* base;
    const char* index;
    Quantity kind;
  };
  // Static and constexpr, so it is built once; it is searched linearly, first match wins.
  static constexpr Words kWords[] = {
      {"area", "A", "", Quantity::Area},        {"XG", "X", "G", Quantity::Length},
      {"YG", "Y", "G", Quantity::Length},       {"Iy", "I", "y", Quantity::SecondMoment},
      {"Iz", "I", "z", Quantity::SecondMoment}, {"Iyz", "I", "yz", Quantity::SecondMoment},
      {"It", "I", "t", Quantity::SecondMoment}, {"Mt", "M", "t", Quantity::Torque},
      {"ez", "e", "z", Quantity::Length},       {"ey", "e", "y", Quantity::Length},
      {"I1", "I", "1", Quantity::SecondMoment}, {"I2", "I", "2", Quantity::SecondMoment},
      {"alfa", "α", "", Quantity::Angle},       {"Cw", "C", "w", Quantity::WarpingConstant}};
  // Kept out of the table because its index goes through Translate on each call.
  if (key == "imin") return {"i", Translate("mín"), Quantity::Length};
  for (const Words& w : kWords)
    if (key == w.key) return {w.base, w.index, w.kind};
  return {key, "", Quantity::Plain};
}

// "a, b e c" in the user's language.
std::string Listed(const std::vector<std::string>& items) {
  // Trace with {a, b, c}: head is "a"; the loop adds ", b" at i = 1 and stops at i = 2; the last
  // item is then joined with the translated "e", giving "a, b e c". One item is returned alone,
  // with no joining word.
  if (items.empty()) return "";
  std::string head = items[0];
  for (std::size_t i = 1; i + 1 < items.size(); ++i) head += ", " + items[i];
  return items.size() == 1 ? head : Translate("%1 e %2", {head, items.back()});
}

// An exact, linear match on the whole key.
bool Asks(const std::vector<std::string>& asked, const char* key) {
  return std::find(asked.begin(), asked.end(), key) != asked.end();
}

// The keys a --vary names, before its '='.
std::vector<std::string> VariedKeys(const ex::ChoiceTexts& choices) {
  std::vector<std::string> keys;
  // A text without '=' has find return npos, so the whole text is kept as the key.
  for (const std::string& grid : choices.vary) keys.push_back(grid.substr(0, grid.find('=')));
  return keys;
}

// A calculation of one variant, with the section as typed beside it.
struct Solved {
  // Left empty when a template variant's build threw; a data file's variant always holds a copy.
  std::optional<SectionFile> file;
  SectionCalculation calculation;
};

// The loads' sentence: each force, on its line or through the centroid when
// the line is not given (the template's default, a unit force).
std::string LoadSentence(const std::vector<std::string>& keys, const std::vector<double>& in,
                         const ex::Units& units) {
  // keys and in are parallel, both in side.inputKeys' order; a key that is absent gives nullopt.
  const auto at = [&](const char* key) -> std::optional<double> {
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) return std::nullopt;
    return in[static_cast<std::size_t>(found - keys.begin())];
  };
  const auto force = [&](const char* name, const char* coord, const char* axis) {
    // A force that is not among the inputs is stated as 1.
    const std::string value = WithUnit(StatementNumber(at(name).value_or(1)), units.force);
    const std::optional<double> line = at(coord);
    return line ? Translate("%1 = %2, na linha %3 = %4",
                            {name, value, axis, WithUnit(StatementNumber(*line), units.length)})
                : Translate("%1 = %2, pelo centroide", {name, value});
  };
  return Translate("Atuam a força cortante horizontal %1 e a vertical %2.",
                   {force("Vy", "coordY", "y"), force("Vx", "coordX", "x")});
}

// "(0, 0)–(0, 200), e = 2" or the arc's words, for a data file's statement.
std::string SegmentWords(const Segment& s, const ex::Units& units) {
  const auto point = [](double x, double y) {
    return "(" + StatementNumber(x) + ", " + StatementNumber(y) + ")";
  };
  // The thickness carries the length unit; the coordinates are bare numbers.
  const std::string thickness = WithUnit(StatementNumber(s.e), units.length);
  if (s.IsArc())
    return Translate("arco de %1 a %2 com centro %3, e = %4",
                     {point(s.Xi, s.Yi), point(s.Xf, s.Yf), point(s.Xo, s.Yo), thickness});
  return Translate("reta de %1 a %2, e = %3", {point(s.Xi, s.Yi), point(s.Xf, s.Yf), thickness});
}

// A length the drawing measured, without the last digits' noise of arcs and
// sums: ten significant digits.
double Tidy(double value) {
  // Round-trips through text at ten significant digits, so 199.99999999997 prints as "200" and
  // reads back as 200. If reading fails, the unrounded value is kept.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 10);
  double tidy = value;
  std::from_chars(text, end.ptr, tidy);
  return tidy;
}

// The drawing lambda captures the model, the legend and the unit by value, so the figure can be
// drawn after this call returns.
resmat::ReportFigure StatementPicture(const SectionModel& model, std::vector<std::string> legend,
                                      const std::string& lengthUnit) {
  return {Translate("Seção"), kPictureSize,
          [model, legend = std::move(legend), lengthUnit](resmat::Canvas& canvas) {
            DrawSectionStatement(
                canvas, model, legend,
                [&](double v) { return WithUnit(StatementNumber(Tidy(v)), lengthUnit); },
                kPictureSize);
          }};
}

}  // namespace

std::vector<std::string> AskableKeys() { return {std::begin(kBatchKeys), std::end(kBatchKeys)}; }

// Checks the asked keys in order: an empty list, or one whose values are all finite and whose α is
// well conditioned, gives "". The negated comparison also refuses α when I1 or I2 is NaN. Example:
// I1 = 100 and I2 = 100.00005 differ by 5e-5, which is below 1e-6 × 200.00005 ≈ 2e-4, so "alfa" is
// returned.
std::string UnaskableResult(const std::vector<std::string>& asked,
                            const resmat::Calculation& calculation) {
  for (const std::string& key : asked) {
    if (!std::isfinite(calculation.Value(key))) return key;
    if (key == "alfa") {
      const double i1 = calculation.Value("I1"), i2 = calculation.Value("I2");
      if (!(std::fabs(i1 - i2) > kIllConditioned * (std::fabs(i1) + std::fabs(i2)))) return key;
    }
  }
  return "";
}

ex::SetOutcome MakeExerciseSet(const ExerciseRequest& request) {
  // Key problems are usage errors; only a data file that fails to read clears usage.
  ex::SetOutcome refused;
  refused.usage = true;
  const SectionTemplate* shape = request.shape;
  const std::vector<std::string> variedKeys = VariedKeys(request.choices);
  // A key counts when it has a text or is varied by --vary.
  const auto named = [&](const std::string& key) {
    return request.texts.count(key) ||
           std::find(variedKeys.begin(), variedKeys.end(), key) != variedKeys.end();
  };

  ex::CalculatorSide side;
  side.program = "thinwall";
  side.askable = AskableKeys();
  std::vector<std::string> typed;  // the inputs' texts as given, by side.inputKeys
  // A data file's section, read once: its loads vary, nothing else.
  std::optional<SectionFile> file;
  if (shape) {
    side.name = Translate(shape->caption);
    // The dimensions given or varied (an optional one left out keeps its
    // default), then the loads given or varied.
    for (const TemplateDimension& d : shape->dimensions)
      if (named(d.key)) side.inputKeys.push_back(d.key);
    // The input keys are the dimensions first, then the loads, each only when named; typed stays
    // parallel, with "" for a key that is varied but has no text.
    for (const char* key : kTemplateLoadKeys)
      if (named(key)) side.inputKeys.push_back(key);
    for (const std::string& key : side.inputKeys) {
      const auto given = request.texts.find(key);
      typed.push_back(given == request.texts.end() ? std::string() : given->second);
    }
    // Keys the template does not take are the template's to refuse; a varied
    // dimension is given.
    TemplateTexts keys = request.texts;
    // Varied keys get a placeholder "1" so the template sees them as given; emplace leaves an
    // existing text as it is.
    for (const std::string& key : variedKeys) keys.emplace(key, "1");
    if (std::string problem = TemplateKeysProblem(*shape, keys); !problem.empty()) {
      refused.problem = problem;
      return refused;
    }
  } else {
    side.name = Translate("Seção de parede fina");
    try {
      // A window's table, when present, wins over the data file's name; a file that does not read
      // refuses the set.
      file = request.table ? *request.table : ReadSectionFile(request.dataFile);
    } catch (const resmat::Fault& fault) {
      refused.problem = fault.what();
      refused.usage = false;
      return refused;
    }
    side.inputKeys.assign(kTemplateLoadKeys.begin(), kTemplateLoadKeys.end());
    // This order must match kTemplateLoadKeys, because solve assigns texts[0..3] to the loads by
    // position.
    typed = {file->loads.vy, file->loads.coordY, file->loads.vx, file->loads.coordX};
  }

  // texts are parallel to side.inputKeys. Any Fault, whether from building or from calculating,
  // ends up in calculation.fault; a template variant's file may then stay empty.
  const auto solve = [&](const std::vector<std::string>& texts, bool working) {
    Solved solved;
    const resmat::Detail detail{.texts = working, .working = working};
    try {
      if (shape) {
        TemplateTexts given = request.texts;
        for (std::size_t i = 0; i < side.inputKeys.size(); ++i) given[side.inputKeys[i]] = texts[i];
        solved.file = BuildTemplate(*shape, given);
      } else {
        solved.file = *file;
        solved.file->loads = {texts[0], texts[1], texts[2], texts[3]};
      }
      solved.calculation = Calculate(solved.file->loads, solved.file->rows,
                                     CountValue(solved.file->countText), detail);
    } catch (const resmat::Fault& fault) {
      solved.calculation.fault = fault.what();
    }
    return solved;
  };
  // A data file's section, the same in every variant.
  const SectionModel kept = shape ? SectionModel{} : solve(typed, false).calculation.model;
  // The maker asks for a variant's calculation with its working, then for
  // its report and its picture: the last one made serves them all.
  std::vector<std::string> lastTexts;
  Solved last;
  bool lastWorking = false;
  // Recomputes when the texts change, or when working is asked and the last solve had none. A
  // solve with working therefore also serves later requests without it: calculate(t, true)
  // followed by variantPicture(t, false) solves once.
  const auto solved = [&](const std::vector<std::string>& texts, bool working) -> const Solved& {
    if (texts != lastTexts || (working && !lastWorking)) {
      last = solve(texts, working);
      lastTexts = texts;
      lastWorking = working;
    }
    return last;
  };
  side.calculate = [&](const std::vector<std::string>& texts, bool working) {
    // Returns only the resmat::Calculation part of the cached SectionCalculation.
    return static_cast<resmat::Calculation>(solved(texts, working).calculation);
  };
  side.unaskable = UnaskableResult;
  // The problem text ReadUnits writes is dropped here; only the length unit is kept, for the
  // pictures.
  const std::string lengthUnit = [&] {
    ex::Units units;
    std::string ignored;
    ex::ReadUnits(request.choices.units, units, &ignored);
    return units.length;
  }();
  // in and varied are parallel to side.inputKeys. The loads sentence appears when Mt is asked,
  // since the torque depends on the loads, or when a load varies.
  side.statement = [&](const std::vector<double>& in, const std::vector<bool>& varied,
                       const std::vector<std::string>& asked, const ex::Units& units) {
    std::string text;
    const std::vector<std::string>& keys = side.inputKeys;
    bool loads = Asks(asked, "Mt");
    if (shape) {
      std::vector<std::string> sizes;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool load = std::find(kTemplateLoadKeys.begin(), kTemplateLoadKeys.end(), keys[i]) !=
                          kTemplateLoadKeys.end();
        if (load)
          loads = loads || varied[i];
        else
          sizes.push_back(keys[i] + " = " + WithUnit(StatementNumber(in[i]), units.length));
      }
      text = Translate("A seção de parede fina da figura (%1) tem, na linha média, as medidas %2.",
                       {Translate(shape->caption), Listed(sizes)});
    } else {
      std::vector<std::string> segments;
      for (std::size_t k = 0; k < kept.segments.size(); ++k)
        segments.push_back(std::to_string(k + 1) + ": " + SegmentWords(kept.segments[k], units));
      text = Translate(
          "A seção de parede fina da figura tem %1 trechos de linha média (coordenadas "
          "x, y) e espessura e: %2.",
          {std::to_string(segments.size()), Listed(segments)});
      // A data file's inputs are all loads, so any varied input brings in the loads sentence.
      loads = loads || std::any_of(varied.begin(), varied.end(), [](bool v) { return v; });
    }
    if (loads) text += " " + LoadSentence(keys, in, units);
    return text + " " + Translate("Determine:");
  };
  side.words = WordsOf;
  side.caption = ResultCaption;
  // The inputs a result depends on: every dimension for each key, and the loads only for Mt.
  side.inputsOf = [&](const std::string& key) {
    // The section's every dimension; the loads for the torque.
    std::vector<std::string> inputs;
    for (const std::string& input : side.inputKeys) {
      const bool load = std::find(kTemplateLoadKeys.begin(), kTemplateLoadKeys.end(), input) !=
                        kTemplateLoadKeys.end();
      if (!load || key == "Mt") inputs.push_back(input);
    }
    return inputs;
  };
  // Uses the cached solve with working. The data file's name goes into the report only when there
  // is no template.
  side.report = [&](const std::vector<std::string>& texts, const resmat::Calculation&) {
    const Solved& made = solved(texts, true);
    resmat::Report report =
        SectionReport(made.file, shape ? "" : request.dataFile, made.calculation);
    if (shape) {
      // Rebuilds the template's command line: its name, then key=value in the order of its
      // dimensions followed by the loads, listing only keys that have a text.
      std::string line = shape->name;
      TemplateTexts given = request.texts;
      for (std::size_t i = 0; i < side.inputKeys.size(); ++i) given[side.inputKeys[i]] = texts[i];
      // In the template's order, as the command line lists its keys.
      std::vector<std::string> keys;
      for (const TemplateDimension& d : shape->dimensions) keys.push_back(d.key);
      keys.insert(keys.end(), kTemplateLoadKeys.begin(), kTemplateLoadKeys.end());
      for (const std::string& key : keys)
        if (const auto at = given.find(key); at != given.end())
          line += " " + key + "=" + at->second;
      report.inputs.insert(report.inputs.begin(), {Translate("Modelo de seção"), line, {}});
    }
    return report;
  };
  side.strainFactor = [](const ex::Units&) { return 1.0; };
  if (shape) {
    // Each variant's section drawn at its own dimensions.
    side.variantPicture = [&](const std::vector<std::string>& texts, const resmat::Calculation&) {
      const SectionModel& model = solved(texts, false).calculation.model;
      std::vector<std::string> legend;
      for (std::size_t i = 0; i < side.inputKeys.size(); ++i)
        if (std::find(kTemplateLoadKeys.begin(), kTemplateLoadKeys.end(), side.inputKeys[i]) ==
            kTemplateLoadKeys.end())
          legend.push_back(side.inputKeys[i] + " = " +
                           WithUnit(StatementNumber(resmat::csv::ParseNumber(texts[i]).value_or(0)),
                                    lengthUnit));
      return StatementPicture(model, legend, lengthUnit);
    };
  } else {
    // One picture serves every variant, because a data file's section never changes.
    side.picture = StatementPicture(kept, {}, lengthUnit);
  }
  // typed holds the base texts, parallel to side.inputKeys.
  return ex::MakeSet(side, typed, request.choices);
}

}  // namespace thinwall
