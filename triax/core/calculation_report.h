#pragma once
// A triaxial calculator's report: its inputs as typed, its results as shown
// and its working, for `--memorial` and for the working window's "Salvar
// memorial…".
#include <array>
#include <string>

#include "common/core/calculation.h"
#include "common/core/headless.h"
#include "common/core/report.h"
#include "triax/core/program.h"

namespace triax {

// A result as a report and an exercise name it: what it is, with its symbol,
// in the user's language (`stress`: triaxstress's words); the key itself for
// a key it does not know.
std::string ResultCaption(bool stress, const std::string& key);

// `texts` and `yield` as given to Calculate(), and what it returned (with
// its texts and working).
resmat::Report CalculationReport(Program program, const std::array<std::string, 12>& texts,
                                 const std::string& yield, const resmat::Calculation& calculation);

}  // namespace triax
