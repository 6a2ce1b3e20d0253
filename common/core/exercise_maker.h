#pragma once
// A set of exercises made from what a calculator tells about itself: its
// inputs, the results it can be asked, its calculation, its sentence and its
// picture. The making is the same for every calculator: the choices read,
// the inputs kept as typed checked, the variants drawn with the calculator
// judging each, then each variant computed with its working and its answers
// put in the statement's units.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/calculation.h"
#include "common/core/exercise_choices.h"
#include "common/core/exercise_set.h"

namespace resmat::exercises {

// An asked result as the sheet writes it: its symbol and its kind.
struct ResultWords {
  std::string base;   // "σ"
  std::string index;  // "1"
  Quantity kind = Quantity::Plain;
};

struct CalculatorSide {
  std::string program;  // "planestate"
  std::string name;     // in the user's language
  std::vector<std::string> inputKeys;
  std::vector<std::string> askable;  // the result keys a set may ask
  ReportFigure picture;
  // One variant's calculation from its input texts (with a point), with its
  // working when asked; what --calc computes.
  std::function<Calculation(const std::vector<std::string>& texts, bool working)> calculate;
  // "" when the asked results can be marked, else the key of the first that
  // is undefined or ill-conditioned.
  std::function<std::string(const std::vector<std::string>& asked, const Calculation&)> unaskable;
  // The statement with the values: every input in `varied` named.
  std::function<std::string(const std::vector<double>& inputs, const std::vector<bool>& varied,
                            const std::vector<std::string>& asked, const Units& units)>
      statement;
  std::function<ResultWords(const std::string& key)> words;
  std::function<std::string(const std::string& key)> caption;
  // The inputs a result depends on (keys of inputKeys, or an option's words
  // such as "--yield 250"), to name them when a set is impossible.
  std::function<std::vector<std::string>(const std::string& key)> inputsOf;
  std::function<Report(const std::vector<std::string>& texts, const Calculation&)> report;
  // A variant's own picture (what it shows depends on its inputs); none: every
  // statement shows `picture`.
  std::function<ReportFigure(const std::vector<std::string>& texts, const Calculation&)>
      variantPicture;
  // How many of the statement's strain unit a result's strain is.
  std::function<double(const Units& units)> strainFactor;
};

struct SetOutcome {
  std::optional<ExerciseSet> set;
  std::string problem;  // in the user's language
  bool usage = false;   // a bad choice (exit 2) rather than an impossible set (exit 1)
};

// `inputs`: the calculator's texts as typed (with a point); those not varied
// must be numbers.
SetOutcome MakeSet(const CalculatorSide& side, const std::vector<std::string>& inputs,
                   const ChoiceTexts& texts);

// A number of a statement: as drawn or typed, with a true minus sign.
std::string StatementNumber(double value);
// "80 MPa", or the number alone without a unit.
std::string WithUnit(const std::string& number, const std::string& unit);

}  // namespace resmat::exercises
