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
resmat::Report CalculationReport(Calculator calculator, const std::vector<std::string>& texts,
                                 const CalculationOptions& options, const Calculation& calculation);

}  // namespace planestate
