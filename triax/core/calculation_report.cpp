/*
 * Assembles a resmat::Report for either triaxial program. It holds the twelve inputs under the
 * program's captions, plus the yield stress for triaxstress when one was given. Each result is
 * captioned by ResultCaption and keeps its key. A Mohr-circle figure is added when the calculation
 * has no fault, and the calculation's working is copied in.
 */
#include "triax/core/calculation_report.h"

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "triax/core/command_line.h"
#include "triax/core/mohr_three_circles.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {

std::string ResultCaption(bool stress, const std::string& key) {
  using resmat::Translate;
  // Equivalent-stress keys are checked first; the rest are matched by name. last is the key's
  // final character, so "sigma2" gives "2", and an empty key gives a space.
  if (const char* caption = resmat::EquivalentCaption(key)) return caption;
  const std::string last(1, key.empty() ? ' ' : key.back());
  if (key == "sigma1" || key == "sigma2" || key == "sigma3")
    return Translate("Tensão principal σ%1", {last});
  if (key == "eps1" || key == "eps2" || key == "eps3")
    return Translate("Deformação principal ε%1", {last});
  // Only three-character keys starting with c reach this: "c2y" names direction 2 and axis y.
  if (key.size() == 3 && key[0] == 'c')  // c1x … c3z
    return Translate("Cosseno diretor da direção principal %1 com o eixo %2",
                     {key.substr(1, 1), key.substr(2, 1)});
  if (key == "sigma") return Translate("Tensão normal no plano dado");
  if (key == "tau") return Translate("Tensão de cisalhamento no plano dado");
  if (key == "epsilon") return Translate("Deformação normal no plano dado");
  if (key == "gama") return Translate("Distorção do plano dado");
  if (key == "sigmaoct") return Translate("Tensão normal octaédrica");
  if (key == "tauoct") return Translate("Tensão de cisalhamento octaédrica");
  if (key == "epsoct") return Translate("Deformação normal octaédrica");
  if (key == "gamaoct") return Translate("Distorção octaédrica");
  if (key == "I1" || key == "I2" || key == "I3")
    return Translate("Invariante %1 das tensões", {key});
  if (key == "devx" || key == "devy" || key == "devz")
    return Translate("Tensão desviadora normal na direção %1", {last});
  // triaxstress's J are its deviator's invariants; triaxstrain's, the strains'.
  if (key == "J1" || key == "J2" || key == "J3")
    return Translate(stress ? "Invariante %1 do desviador" : "Invariante %1 das deformações",
                     {key});
  return key;
}

resmat::Report CalculationReport(Program program, const std::array<std::string, 12>& texts,
                                 const std::string& yield, const resmat::Calculation& calculation) {
  const resmat::ResultTexts& results = calculation.results;
  const std::string& fault = calculation.fault;
  const bool stress = program == Program::Stress;
  resmat::Report report;
  report.program = stress ? "triaxstress" : "triaxstrain";
  report.calculator =
      resmat::Translate(stress ? "Estado triplo de tensão" : "Estado triplo de deformação");
  report.date = resmat::ReportDate();
  const auto& captions = stress ? kStressCaptions : kStrainCaptions;
  // texts and the caption table share their order, box by box.
  for (std::size_t i = 0; i < texts.size(); ++i)
    report.inputs.push_back({resmat::Translate(captions[i]), texts[i], {}});
  // An empty yield adds no row.
  if (stress && !yield.empty())
    report.inputs.push_back({resmat::Translate(resmat::kYieldCaption), yield, {}});
  for (const resmat::ResultText& result : results)
    report.results.push_back({ResultCaption(stress, result.key), result.text, result.key});
  // The Mohr window's figure: none after a fault, as the window draws none.
  if (fault.empty())
    report.figures.push_back(
        {resmat::Translate(stress ? "Círculos de Mohr das tensões principais"
                                  : "Círculos de Mohr das deformações principais"),
         {kMohrWidth, kMohrHeight},
         [state = StateDataFrom(program, calculation)](resmat::Canvas& canvas) {
           // state was captured by value when the report was built, so this drawer can run after
           // calculation is gone.
           DrawMohrThreeCircles(canvas, state, {kMohrWidth, kMohrHeight});
         }});
  if (calculation.working) report.working = *calculation.working;
  // A fault the working already holds is kept; otherwise the working is stopped with the
  // calculation's fault.
  if (report.working.Fault().empty()) report.working.Stop(fault);
  return report;
}

}  // namespace triax
