#include "planestate/core/calculation_report.h"

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"

namespace planestate {

resmat::Report CalculationReport(Calculator calculator, const std::vector<std::string>& texts,
                                 const CalculationOptions& options,
                                 const Calculation& calculation) {
  resmat::Report report;
  report.program = "planestate";
  report.calculator =
      resmat::Translate(calculator == Calculator::PlaneState ? "Estado plano de tensões"
                        : calculator == Calculator::Rosette  ? "Roseta de tensões"
                                                             : "Roseta de extensômetros");
  report.date = resmat::ReportDate();
  const std::vector<InputBox>& boxes = Inputs(calculator);
  for (std::size_t i = 0; i < boxes.size() && i < texts.size(); ++i)
    report.inputs.push_back({resmat::Translate(boxes[i].caption), texts[i]});
  // --micro, the window's choice of unit: the readings above are in it.
  if (calculator == Calculator::Gauges && options.unit == StrainUnit::Microstrain)
    report.inputs.push_back({resmat::Translate("Unidade das leituras"), "microstrain"});
  if (!options.yield.empty())
    report.inputs.push_back({resmat::Translate(resmat::kYieldCaption), options.yield});
  for (const resmat::ResultText& result : calculation.results)
    report.results.push_back({result.key, result.text});
  if (calculation.working) report.working = *calculation.working;
  // A fault met before the working began (a box that is not a number) still
  // ends the report.
  if (report.working.Fault().empty()) report.working.Stop(calculation.fault);
  return report;
}

}  // namespace planestate
