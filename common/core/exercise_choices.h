#pragma once
// What a teacher chooses for a set of exercises, and how the command line's
// texts of those choices are read: which inputs vary and over which grid,
// which results are asked, how answers are marked, how many variants, the
// seed, the title and the words of the units. Every number in these texts is
// written with a point, whatever the user's settings, so a set is made again
// the same from the same line on any machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resmat::exercises {

// The values one input may take: a range with a step or a list, as drawn.
struct Grid {
  std::string key;             // the input's key, as --batch names it
  std::string text;            // as given, after "key=": it names the grid in messages
  std::vector<double> values;  // in increasing order for a range, as given for a list
};

// How an answer is marked right: within a fraction of its size (a relative
// tolerance, never less than a share of the variant's largest answer, so an
// answer near zero is still gradable) or within an amount in its unit.
struct Tolerance {
  bool relative = true;
  double amount = 0.01;  // relative: the fraction (1 % is 0.01)
};

// The words the statement writes after its numbers, by kind of quantity.
struct Units {
  std::string stress = "MPa";
  std::string length = "mm";
  std::string strain;  // none: strains are plain numbers
  std::string force = "N";
};

struct Choices {
  int count = 0;           // --exercises N
  std::uint64_t seed = 1;  // --seed S
  std::string folder;      // --out DIR
  std::vector<Grid> vary;  // in the order of the calculator's inputs
  std::vector<std::string> ask;
  Tolerance tolerance;
  std::string title;  // "" until read: the caller puts the language's default
  Units units;
};

// The most variants a set may hold.
inline constexpr int kMostVariants = 10000;

// `key=min:max:step` or `key=v1,v2,…` against the calculator's input keys.
// Nothing, with what was wrong in `problem`, for an unknown key, an empty
// range, a step of zero or one larger than its range, a list with a value
// twice, or a text that is not a number.
std::optional<Grid> ReadGrid(std::string_view text, const std::vector<std::string>& inputKeys,
                             std::string* problem);
// "2%" (relative) or "0.5" (absolute, in the result's unit); > 0.
std::optional<Tolerance> ReadTolerance(std::string_view text, std::string* problem);
// "stress=MPa,length=mm,strain=µε": words for the kinds given, the others
// kept as `units` holds them.
bool ReadUnits(std::string_view text, Units& units, std::string* problem);
// "sigma1,sigma2,…": result keys of the calculator, each once.
std::optional<std::vector<std::string>> ReadAsked(std::string_view text,
                                                  const std::vector<std::string>& resultKeys,
                                                  std::string* problem);

// "a, b ,c" as its items without the blanks around them.
std::vector<std::string> SplitList(std::string_view text);

// The options as the command line gives them (each "" when not given; `vary`
// one text per --vary). Fills `choices` and returns "" or what was wrong,
// naming the option, in the user's language. Checked too: a count within
// 1..kMostVariants and no more than the grid holds, a seed that is a whole
// number, at least one asked result.
struct ChoiceTexts {
  std::string count, seed, folder, tolerance, title, units, ask;
  std::vector<std::string> vary;
};
std::string ReadChoices(const ChoiceTexts& texts, const std::vector<std::string>& inputKeys,
                        const std::vector<std::string>& resultKeys, Choices& choices);

// How many different variants the grids make (saturating at the largest
// uint64); 1 without grids.
std::uint64_t GridSize(const std::vector<Grid>& grids);

// The tolerance of an answer: an absolute one as given; a relative p gives
// p·max(|answer|, s), s being 1 % of `largest`, the largest magnitude among
// the variant's asked answers of the same kind (stresses, angles, …).
double ToleranceOf(const Tolerance& tolerance, double answer, double largest);

// The factor from a plain strain to the unit a word names: 1e6 for
// microstrain (µε, με, ue, microstrain), else 1.
double StrainFactor(std::string_view word);

// The shortest text with a point that reads back to the same double, never
// in the exponent form ("0.00012", "-40", "200000"): how drawn values are
// written in statements and how answers are given to a quiz.
std::string DecimalText(double value);

}  // namespace resmat::exercises
