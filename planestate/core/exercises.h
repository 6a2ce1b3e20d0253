#pragma once
// planestate's side of a set of exercises: each calculator's statement in
// its own sentence, the symbols and units of its results, which drawn states
// cannot be asked (an undefined or ill-conditioned result), and the set
// itself (common/core/exercise_maker), each variant computed through the
// same entry as --calc, --rosette or --gaugecalc.
#include <optional>
#include <string>
#include <vector>

#include "common/core/exercise_choices.h"
#include "common/core/exercise_maker.h"
#include "common/core/exercise_set.h"
#include "planestate/core/calculation.h"

namespace planestate {

struct ExerciseRequest {
  Calculator calculator = Calculator::PlaneState;
  std::vector<std::string> inputs;  // the texts of --calc, --rosette or --gaugecalc, with a point
  CalculationOptions options;       // --yield, --micro
  resmat::exercises::ChoiceTexts texts;
};

// The result keys a set may ask of the calculator with these options.
std::vector<std::string> AskableKeys(Calculator calculator, const CalculationOptions& options);

// "" when a calculation's asked results can be marked; else the key of the
// first that is undefined (not reached, not finite) or ill-conditioned (a
// principal angle where the two principal values are equal, or nearly: a
// Mohr circle that is a point).
std::string UnaskableResult(Calculator calculator, const std::vector<std::string>& asked,
                            const resmat::Calculation& calculation);

// The inputs (keys of InputKeys, and kYieldKey) a result depends on, for the
// message of an impossible set.
std::vector<std::string> InputsOfResult(Calculator calculator, const std::string& key);

// The set the request asks for: the choices read, the variants drawn and
// computed, their statements and reports. Numbers are read with a point.
resmat::exercises::SetOutcome MakeExerciseSet(const ExerciseRequest& request);

}  // namespace planestate
