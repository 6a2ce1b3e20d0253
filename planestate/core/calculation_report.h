#pragma once
// A calculator's report: its inputs as typed, its results as shown and its
// working, for `--memorial` and for the working window's "Salvar memorial…".
#include <string>
#include <vector>

#include "common/core/report.h"
#include "planestate/core/calculation.h"

namespace planestate {

// `texts` and `options` as given to Calculate(); `calculation` its value,
// built with `options.working` (without it the report has no steps).
// A result as a report and an exercise name it: what it is, with its symbol,
// in the user's language; the key itself for a key it does not know.
std::string ResultCaption(const std::string& key);

resmat::Report CalculationReport(Calculator calculator, const std::vector<std::string>& texts,
                                 const CalculationOptions& options, const Calculation& calculation);

}  // namespace planestate
