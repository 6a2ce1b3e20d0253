#pragma once
// thinwall's side of a set of exercises: a standard section whose dimensions
// and loads may vary (a template), or a data file's section whose loads may
// vary. Each statement says the section in words, shows it drawn with its
// dimensions and nothing a student is asked (no centroid, no shear centre),
// and asks some of the scalar results --batch writes; each variant is
// computed through the same entry as --calc and --template … --calc.
#include <optional>
#include <string>
#include <vector>

#include "common/core/calculation.h"
#include "common/core/exercise_choices.h"
#include "common/core/exercise_maker.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_templates.h"

namespace thinwall {

struct ExerciseRequest {
  // A template and its texts by key (dimensions and loads, with a point) as
  // given; or, without a template, the data file whose section is kept.
  const SectionTemplate* shape = nullptr;
  TemplateTexts texts;
  // Else the section kept: a window's table as it is (texts with a point), or
  // the data file's.
  std::optional<SectionFile> table;
  std::string dataFile;
  resmat::exercises::ChoiceTexts choices;
};

// The result keys a set may ask: the scalars of --batch.
std::vector<std::string> AskableKeys();

// "" when a calculation's asked results can be marked; else the key of the
// first that is undefined (a calculation that stopped, a value not reached)
// or ill-conditioned (α where I1 and I2 are equal, or nearly: every axis is
// then principal).
std::string UnaskableResult(const std::vector<std::string>& asked,
                            const resmat::Calculation& calculation);

// The set the request asks for: the choices read (the varied keys are the
// template's dimensions and the loads Vy coordY Vx coordX, or the loads alone
// for a data file), the variants drawn and computed, their statements,
// pictures and reports. Numbers are read with a point.
resmat::exercises::SetOutcome MakeExerciseSet(const ExerciseRequest& request);

}  // namespace thinwall
