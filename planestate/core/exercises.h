#pragma once
// planestate's side of a set of exercises: the usual calculator's statement
// in its own sentence, the units of its inputs and results, which drawn
// states cannot be asked (an undefined or ill-conditioned result), and the
// set itself, each variant computed through the same entry as --calc.
#include <optional>
#include <string>
#include <vector>

#include "common/core/exercise_choices.h"
#include "common/core/exercise_set.h"
#include "planestate/core/calculation.h"

namespace planestate {

struct ExerciseRequest {
  Calculator calculator = Calculator::PlaneState;
  std::vector<std::string> inputs;  // the texts of --calc, with a point
  CalculationOptions options;       // --yield
  resmat::exercises::ChoiceTexts texts;
};

struct ExerciseOutcome {
  std::optional<resmat::exercises::ExerciseSet> set;
  // What was wrong, in the user's language: a bad choice (kExitUsage) or a
  // set that cannot be drawn (kExitFault).
  std::string problem;
  int status = 0;
};

// The calculators that make exercises.
bool MakesExercises(Calculator calculator);

// The result keys a set may ask of the calculator with these options.
std::vector<std::string> AskableKeys(Calculator calculator, const CalculationOptions& options);

// "" when a calculation's asked results can be marked; else the key of the
// first that is undefined (not reached, not finite) or ill-conditioned (a
// principal angle of a state whose Mohr circle is a point, or nearly).
std::string UnaskableResult(Calculator calculator, const std::vector<std::string>& asked,
                            const Calculation& calculation);

// The inputs (keys of InputKeys) a result depends on, for the message of an
// impossible set.
std::vector<std::string> InputsOfResult(Calculator calculator, const std::string& key);

// The set the request asks for: the choices read, the variants drawn and
// computed, their statements and reports. Numbers are read with a point.
ExerciseOutcome MakeExerciseSet(const ExerciseRequest& request);

}  // namespace planestate
