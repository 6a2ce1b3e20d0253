#pragma once
// A set of exercises as a file of Moodle's question import (its XML format):
// a category named after the set's title, then one embedded-answers (Cloze)
// question per variant. The statement is the question's text, the picture
// attached to it as a PNG file and shown inline; each asked result is a
// NUMERICAL answer with its tolerance, written with a point. The worked
// solution is the general feedback, its formulas as TeX between \( and \)
// for Moodle's MathJax filter (its HTML cleaning would strip MathML).
#include <string>
#include <string_view>

#include "common/core/exercise_set.h"

namespace resmat::exercises {

// `picturePng`: the PNG file of `set.picture`, `width` × `height` pixels as
// shown; none (empty) leaves the picture out.
std::string MoodleXml(const ExerciseSet& set, std::string_view picturePng, int width, int height);

// The embedded answer of one result: {1:NUMERICAL:=value:tolerance}.
std::string ClozeNumerical(double value, double tolerance);

// RFC 4648 base64, without line breaks.
std::string Base64(std::string_view bytes);

// The working of a report as the feedback's HTML: each step's sentence, then
// its line "symbol = formula = numbers = value" as TeX between \( and \).
std::string FeedbackHtml(const Report& report);

}  // namespace resmat::exercises
