/*
 * Reads the command line's exercise options into Choices. Each text is split on its separator,
 * trimmed of blanks and tabs, checked against the calculator's input or result keys, and read with
 * csv::ParseNumber, so a number always takes a point. Each reader stops at its first fault,
 * returning nothing or false, and writes the translated message through an optional problem
 * pointer. ReadChoices runs the readers in a fixed order and returns the first message, or "" when
 * all pass. The remaining helpers serve marking and writing: the saturating count of grid points,
 * an answer's tolerance, the microstrain factor and a value's fixed-point text.
 */
#include "common/core/exercise_choices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/core/catalogue.h"
#include "common/core/csv.h"

namespace resmat::exercises {

namespace {

// A grid longer than this is a typing slip (a step of 0.0001 over a range of
// thousands), not a choice.
constexpr std::size_t kMostGridValues = 1000000;

// Only spaces and tabs are taken off, and only at the two ends; blanks inside are kept.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // With end at npos, end − start is more than what is left, so the last part runs to the end of
    // the text. There is always at least one part: an empty text gives one empty part, and two
    // separators in a row give an empty part between them.
    parts.push_back(Trimmed(text.substr(start, end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : ", ") + word;
  return out;
}

// The decimals a number's text is written with ("2.50" has 2, "1e-3" 3), so
// that the grid's values are the numbers the teacher meant, not the
// rounding of min + k·step.
int DecimalsOf(std::string_view text) {
  int decimals = 0;
  const std::size_t point = text.find('.');
  std::size_t exponent = text.find_first_of("eE");
  // The decimals are the digits between the point and the exponent or the end: "2.50" gives 4 − 1
  // − 1 = 2.
  if (point != std::string_view::npos)
    decimals =
        static_cast<int>((exponent == std::string_view::npos ? text.size() : exponent) - point - 1);
  if (exponent != std::string_view::npos) {
    int power = 0;
    std::string_view digits = text.substr(exponent + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // The exponent moves the point: "1e-3" has no point and power −3, so 0 − (−3) = 3 decimals;
    // "1.5e2" gives 1 − 2 = −1, which the clamp raises to 0. A leading '+' is dropped before
    // from_chars, and an exponent it cannot read leaves power at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), power);
    decimals -= power;
  }
  // Bounding the decimals to 0..15 bounds the power of ten that ReadGrid rounds with.
  return std::clamp(decimals, 0, 15);
}

// Returns false so that a bool reader can fail in one statement; the message is dropped when
// problem is null.
bool Fail(std::string* problem, std::string message) {
  if (problem) *problem = std::move(message);
  return false;
}

}  // namespace

std::optional<Grid> ReadGrid(std::string_view text, const std::vector<std::string>& inputKeys,
                             std::string* problem) {
  const std::string whole(text);
  // Only the first '=' parts the key from the grid; any later '=' stays in the grid text and fails
  // there as a number.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    Fail(problem,
         Translate("--vary espera CHAVE=MIN:MAX:PASSO ou CHAVE=V1,V2,…; recebeu '%1'.", {whole}));
    return std::nullopt;
  }
  Grid grid;
  grid.key = Trimmed(text.substr(0, equals));
  grid.text = Trimmed(text.substr(equals + 1));
  // The trimmed key must match an input key exactly; the message lists every key.
  if (std::find(inputKeys.begin(), inputKeys.end(), grid.key) == inputKeys.end()) {
    Fail(problem, Translate("--vary: '%1' não é um dado desta calculadora; os dados são %2.",
                            {grid.key, Joined(inputKeys)}));
    return std::nullopt;
  }
  const auto number = [&](const std::string& part) -> std::optional<double> {
    const std::optional<double> value = csv::ParseNumber(part);
    if (!value)
      Fail(problem,
           Translate("--vary %1: '%2' não é um número (com ponto decimal).", {grid.key, part}));
    return value;
  };
  // A colon anywhere makes the text a range; otherwise it is a comma list.
  if (grid.text.find(':') != std::string::npos) {
    const std::vector<std::string> parts = Split(grid.text, ':');
    if (parts.size() != 3) {
      Fail(problem,
           Translate("--vary %1 espera MIN:MAX:PASSO; recebeu '%2'.", {grid.key, grid.text}));
      return std::nullopt;
    }
    // Each number is read only when the one before it was, so problem names the first bad part,
    // and one test of step covers all three.
    const std::optional<double> min = number(parts[0]), max = min ? number(parts[1]) : min,
                                step = max ? number(parts[2]) : max;
    if (!step) return std::nullopt;
    if (*min > *max) {
      Fail(problem, Translate("--vary %1: o intervalo %2 está vazio (o mínimo passa do máximo).",
                              {grid.key, grid.text}));
      return std::nullopt;
    }
    if (*step <= 0) {
      Fail(problem, Translate("--vary %1: o passo deve ser maior que zero.", {grid.key}));
      return std::nullopt;
    }
    // With step > 0 here, this also refuses min equal to max, so a range always gives at least two
    // values.
    if (*step > *max - *min) {
      Fail(problem, Translate("--vary %1: o passo %2 é maior que o intervalo de %3 a %4.",
                              {grid.key, parts[2], parts[0], parts[1]}));
      return std::nullopt;
    }
    // The quotient is widened slightly so that one just below a whole number still reaches max:
    // 0:0.3:0.1 gives 0.3/0.1 = 2.9999999999999996, pushed past 3, so floor gives 3 steps and four
    // values.
    const double steps = std::floor((*max - *min) / *step * (1 + 1e-12) + 1e-9);
    // steps + 1 is the number of values; more than kMostGridValues is refused before any value is
    // stored.
    if (steps + 1 > static_cast<double>(kMostGridValues)) {
      Fail(problem, Translate("--vary %1: o intervalo tem valores demais (mais de %2).",
                              {grid.key, std::to_string(kMostGridValues)}));
      return std::nullopt;
    }
    const int decimals =
        std::max({DecimalsOf(parts[0]), DecimalsOf(parts[1]), DecimalsOf(parts[2])});
    const double unit = std::pow(10.0, decimals);
    for (long long k = 0; k <= static_cast<long long>(steps); ++k) {
      // Each value is rounded to the most decimals among the three texts: for 0:0.3:0.1 that is 1,
      // so 0 + 3·0.1 = 0.30000000000000004 becomes 0.3.
      const double value = std::round((*min + static_cast<double>(k) * *step) * unit) / unit;
      grid.values.push_back(value == 0 ? 0.0 : value);  // never -0
    }
    return grid;
  }
  // A list keeps its given order. Each item must be a number and appear once, compared as doubles,
  // so 1 and 1.0 count as the same value.
  for (const std::string& part : Split(grid.text, ',')) {
    const std::optional<double> value = number(part);
    if (!value) return std::nullopt;
    if (std::find(grid.values.begin(), grid.values.end(), *value) != grid.values.end()) {
      Fail(problem, Translate("--vary %1: o valor %2 está duas vezes na lista.", {grid.key, part}));
      return std::nullopt;
    }
    // −0 equals 0, so it is stored as 0 and is also a repeat of a 0 in the list.
    grid.values.push_back(*value == 0 ? 0.0 : *value);
  }
  return grid;
}

std::optional<Tolerance> ReadTolerance(std::string_view text, std::string* problem) {
  std::string body = Trimmed(text);
  Tolerance tolerance;
  // A trailing '%', after trimming, makes the tolerance relative and is removed before the number
  // is read; without it the tolerance is absolute.
  tolerance.relative = !body.empty() && body.back() == '%';
  if (tolerance.relative) body.pop_back();
  const std::optional<double> amount = csv::ParseNumber(body);
  if (!amount || *amount <= 0) {
    Fail(problem, Translate("--tolerance espera um número maior que zero, com % para relativa "
                            "(2%) ou sem ele para absoluta (0.5); recebeu '%1'.",
                            {std::string(text)}));
    return std::nullopt;
  }
  // A relative amount is kept as a fraction: "2%" becomes 0.02.
  tolerance.amount = tolerance.relative ? *amount / 100 : *amount;
  return tolerance;
}

bool ReadUnits(std::string_view text, Units& units, std::string* problem) {
  for (const std::string& part : Split(text, ',')) {
    const std::size_t equals = part.find('=');
    // Without '=', substr takes the whole part as the kind, and the test below refuses it.
    const std::string kind = Trimmed(part.substr(0, equals));
    std::string* word = kind == "stress"   ? &units.stress
                        : kind == "length" ? &units.length
                        : kind == "strain" ? &units.strain
                        : kind == "force"  ? &units.force
                                           : nullptr;
    // Each part must be kind=word with one of the four kinds. The first bad part ends the reading,
    // with the parts before it already written into units. A kind given twice keeps its last word.
    if (equals == std::string::npos || !word)
      return Fail(problem, Translate("--units espera stress=…, length=…, strain=… ou force=…; recebeu '%1'.",
                                     {part}));
    *word = Trimmed(part.substr(equals + 1));
  }
  return true;
}

std::optional<std::vector<std::string>> ReadAsked(std::string_view text,
                                                  const std::vector<std::string>& resultKeys,
                                                  std::string* problem) {
  std::vector<std::string> asked;
  for (const std::string& key : Split(text, ',')) {
    // Keys are compared after trimming, and asked keeps them in the order given.
    if (std::find(resultKeys.begin(), resultKeys.end(), key) == resultKeys.end()) {
      Fail(problem, Translate("--ask: '%1' não é um resultado desta calculadora; os resultados "
                              "são %2.",
                              {key, Joined(resultKeys)}));
      return std::nullopt;
    }
    if (std::find(asked.begin(), asked.end(), key) != asked.end()) {
      Fail(problem, Translate("--ask: %1 pedido duas vezes.", {key}));
      return std::nullopt;
    }
    asked.push_back(key);
  }
  return asked;
}

std::vector<std::string> SplitList(std::string_view text) { return Split(text, ','); }

std::uint64_t GridSize(const std::vector<Grid>& grids) {
  std::uint64_t size = 1;
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  for (const Grid& grid : grids) {
    const std::uint64_t n = grid.values.size();
    // The product saturates: size > most / n is tested before multiplying, and when it holds the
    // size becomes the uint64 maximum. A grid with no values makes the size 0; with no grids it
    // stays 1.
    size = n != 0 && size > most / n ? most : size * n;
  }
  return size;
}

std::string ReadChoices(const ChoiceTexts& texts, const std::vector<std::string>& inputKeys,
                        const std::vector<std::string>& resultKeys, Choices& choices) {
  std::string problem;
  {
    int count = 0;
    const std::string& t = texts.count;
    // The whole text must be the number, so a blank or any trailing character is refused, as is a
    // count outside 1..kMostVariants.
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), count);
    if (error != std::errc() || end != t.data() + t.size() || count < 1 || count > kMostVariants)
      return Translate("--exercises espera o número de variantes, de 1 a %1; recebeu '%2'.",
                       {std::to_string(kMostVariants), t});
    choices.count = count;
  }
  // Without --seed, choices.seed keeps what it held (1 by default). from_chars reads no sign for
  // an unsigned type, so a negative seed is refused.
  if (!texts.seed.empty()) {
    const std::string& t = texts.seed;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), choices.seed);
    if (error != std::errc() || end != t.data() + t.size())
      return Translate("--seed espera um número inteiro de 0 a %1; recebeu '%2'.",
                       {std::to_string(std::numeric_limits<std::uint64_t>::max()), t});
  }
  if (texts.folder.empty()) return Translate("--exercises precisa de --out PASTA.");
  choices.folder = texts.folder;
  // The grids are read anew on each call, and a key named by two --vary options is refused.
  choices.vary.clear();
  for (const std::string& text : texts.vary) {
    std::optional<Grid> grid = ReadGrid(text, inputKeys, &problem);
    if (!grid) return problem;
    for (const Grid& other : choices.vary)
      if (other.key == grid->key) return Translate("--vary %1 dado duas vezes.", {grid->key});
    choices.vary.push_back(std::move(*grid));
  }
  // The inputs' order, whatever the options' order: the same choices draw
  // the same variants.
  std::stable_sort(choices.vary.begin(), choices.vary.end(), [&](const Grid& a, const Grid& b) {
    // Each grid is placed by its key's position in inputKeys; every key is found there, since
    // ReadGrid refused any other.
    return std::find(inputKeys.begin(), inputKeys.end(), a.key) <
           std::find(inputKeys.begin(), inputKeys.end(), b.key);
  });
  if (texts.ask.empty())
    return Translate("--exercises precisa de --ask com os resultados pedidos.");
  std::optional<std::vector<std::string>> asked = ReadAsked(texts.ask, resultKeys, &problem);
  if (!asked) return problem;
  choices.ask = std::move(*asked);
  // Tolerance and units are optional; when they are not given, choices keep their defaults.
  if (!texts.tolerance.empty()) {
    const std::optional<Tolerance> tolerance = ReadTolerance(texts.tolerance, &problem);
    if (!tolerance) return problem;
    choices.tolerance = *tolerance;
  }
  if (!texts.units.empty() && !ReadUnits(texts.units, choices.units, &problem)) return problem;
  choices.title = texts.title;
  // Every variant is a different grid point, so count may not exceed the number of points: with no
  // --vary the size is 1, and only one variant can be asked.
  const std::uint64_t size = GridSize(choices.vary);
  if (size < static_cast<std::uint64_t>(choices.count))
    return Translate("--exercises %1: os valores de --vary formam só %2 variantes diferentes.",
                     {std::to_string(choices.count), std::to_string(size)});
  // After an earlier return, choices may be partly filled; only "" means every option was read.
  return "";
}

double ToleranceOf(const Tolerance& tolerance, double answer, double largest) {
  if (!tolerance.relative) return tolerance.amount;
  // A relative tolerance never falls below amount × 1 % of largest: 2 % of an answer of 0.5, where
  // the largest is 200, is 0.02 × max(0.5, 2) = 0.04.
  return tolerance.amount * std::max(std::fabs(answer), 0.01 * std::fabs(largest));
}

double StrainFactor(std::string_view word) {
  // Only these exact words give 1e6; any other word, the empty one included, gives 1.
  return word == "µε" || word == "με" || word == "ue" || word == "microstrain" ? 1e6 : 1;
}

std::string DecimalText(double value) {
  // 0 and −0 both give "0", so "-0" is never written.
  if (value == 0) return "0";
  // The buffer holds the longest fixed form of any double: about 310 digits for the largest value
  // and about 330 characters for the smallest subnormal.
  char text[400];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  return std::string(text, end);
}

}  // namespace resmat::exercises
