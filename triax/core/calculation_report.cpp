#include "triax/core/calculation_report.h"

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {

resmat::Report CalculationReport(Program program, const std::array<std::string, 12>& texts,
                                 const std::string& yield, const resmat::ResultTexts& results,
                                 const std::string& fault, const resmat::Working& working) {
  const bool stress = program == Program::Stress;
  resmat::Report report;
  report.program = stress ? "triaxstress" : "triaxstrain";
  report.calculator =
      resmat::Translate(stress ? "Estado triplo de tensão" : "Estado triplo de deformação");
  report.date = resmat::ReportDate();
  const auto& captions = stress ? kStressCaptions : kStrainCaptions;
  for (std::size_t i = 0; i < texts.size(); ++i)
    report.inputs.push_back({resmat::Translate(captions[i]), texts[i]});
  if (stress && !yield.empty())
    report.inputs.push_back({resmat::Translate(resmat::kYieldCaption), yield});
  for (const resmat::ResultText& result : results)
    report.results.push_back({result.key, result.text});
  report.working = working;
  if (report.working.Fault().empty()) report.working.Stop(fault);
  return report;
}

}  // namespace triax
