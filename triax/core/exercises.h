#pragma once
// triaxstress's and triaxstrain's side of a set of exercises: the state's
// statement in each program's sentence, the symbols and units of its
// results, which drawn states cannot be asked (a principal direction where
// two principal values meet, a plane the calculation refuses), and the set
// made by the common maker, each variant computed through the same entry as
// --calc.
#include <array>
#include <string>
#include <vector>

#include "common/core/calculation.h"
#include "common/core/exercise_maker.h"
#include "triax/core/program.h"

namespace triax {

// "" when the asked results can be marked, else the key of the first that is
// undefined (not reached, not finite) or ill-conditioned: a principal
// direction's cosine where its principal value is within a millionth of the
// state's size of another.
std::string UnaskableResult(Program program, const std::vector<std::string>& asked,
                            const resmat::Calculation& calculation);

// `texts`: the twelve values of --calc (with a point); `yield` triaxstress's
// --yield ("" for none).
resmat::exercises::SetOutcome MakeExerciseSet(Program program,
                                              const std::array<std::string, 12>& texts,
                                              const std::string& yield,
                                              const resmat::exercises::ChoiceTexts& choices);

}  // namespace triax
