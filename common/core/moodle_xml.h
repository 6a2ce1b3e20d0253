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
#include <vector>

#include "common/core/exercise_set.h"

namespace resmat::exercises {

// A picture of a question: its PNG file and the size it is shown at.
struct QuizPicture {
  std::string png;  // none (empty) leaves the picture out
  int width = 0, height = 0;
};
// `pictures`: each variant's PictureOf as a PNG, or one for all when every
// variant shows the set's.
std::string MoodleXml(const ExerciseSet& set, const std::vector<QuizPicture>& pictures);

// The embedded answer of one result: {1:NUMERICAL:=value:tolerance}.
std::string ClozeNumerical(double value, double tolerance);

// RFC 4648 base64, without line breaks.
std::string Base64(std::string_view bytes);

// The working of a report as the feedback's HTML: each step's sentence, then
// its line "symbol = formula = numbers = value" as TeX between \( and \).
std::string FeedbackHtml(const Report& report);

}  // namespace resmat::exercises
