/*
 * Turns a finished calculation into a resmat::Report. ResultCaption gives each result key a
 * translated caption, and CalculationReport gathers the calculator's name, the typed inputs under
 * their boxes' captions, the unit and yield stress when given, the results, the Mohr figure and
 * the working. The figure is not drawn here: the report keeps a lambda holding its own copy of the
 * state, so drawing it later does not need the calculation.
 */
#include "planestate/core/calculation_report.h"

#include <cctype>
#include <utility>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

// The keys are those of every planestate calculator; the rosette's faces and
// the gauges share the usual calculator's words.
std::string ResultCaption(const std::string& key) {
  using resmat::Translate;
  // Equivalent-stress keys come from the shared catalogue first; any key it does not name falls
  // through to the planestate words below.
  if (const char* caption = resmat::EquivalentCaption(key)) return caption;
  // substr(5) leaves only the digit, so "sigma2" gives "2" and the caption reads σ2.
  if (key == "sigma1" || key == "sigma2") return Translate("Tensão principal σ%1", {key.substr(5)});
  if (key == "eps1" || key == "eps2") return Translate("Deformação principal ε%1", {key.substr(3)});
  if (key == "teta1" || key == "teta2")
    return Translate("Ângulo do plano de σ%1 (graus)", {key.substr(4)});
  if (key == "sigma") return Translate("Tensão normal no plano dado");
  if (key == "tau") return Translate("Tensão de cisalhamento no plano dado");
  if (key == "epsilon") return Translate("Deformação normal no plano dado");
  if (key == "gama") return Translate("Distorção do plano dado");
  if (key == "taumax") return Translate("Tensão tangencial máxima");
  // These exact keys must stay above the face loop: "epsx", "sigmax" and "sigmaz" are a prefix
  // plus one letter, and the loop would caption them as faces X and Z.
  if (key == "epsx") return Translate("Deformação normal εx");
  if (key == "epsz") return Translate("Deformação normal εz");
  if (key == "gamaxz") return Translate("Distorção γxz");
  if (key == "tetap") return Translate("Ângulo principal θp (graus)");
  if (key == "gamamax") return Translate("Distorção máxima γmáx");
  if (key == "sigmax") return Translate("Tensão normal σx");
  if (key == "sigmaz") return Translate("Tensão normal σz");
  if (key == "tauxz") return Translate("Tensão de cisalhamento τxz");
  // The rosette's faces: sigmaA, tauB, epsc, gamaa…
  const auto face = [&key](const char* prefix, const char* caption) -> std::string {
    const std::string p(prefix);
    // Only the prefix plus exactly one character matches: "taub" becomes face B, while "tauxz" or
    // a bare "tau" gives the empty text and the next prefix is tried.
    if (key.size() != p.size() + 1 || key.compare(0, p.size(), p) != 0) return {};
    // The letter goes through unsigned char so toupper never sees a negative value; "epsc" shows
    // as face C.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key.back())));
    return Translate(caption, {std::string(1, letter)});
  };
  for (const auto& [prefix, caption] : {std::pair{"sigma", "Tensão normal na face %1"},
                                        std::pair{"tau", "Tensão de cisalhamento na face %1"},
                                        std::pair{"eps", "Deformação normal na face %1"},
                                        std::pair{"gama", "Distorção da face %1"}})
    if (std::string named = face(prefix, caption); !named.empty()) return named;
  // An unknown key is shown as itself rather than left out.
  return key;
}

resmat::Report CalculationReport(Calculator calculator, const std::vector<std::string>& texts,
                                 const CalculationOptions& options,
                                 const Calculation& calculation) {
  resmat::Report report;
  report.program = "planestate";
  // Any calculator that is neither PlaneState nor Rosette is named the strain-gauge rosette.
  report.calculator =
      resmat::Translate(calculator == Calculator::PlaneState ? "Estado plano de tensões"
                        : calculator == Calculator::Rosette  ? "Roseta de tensões"
                                                             : "Roseta de extensômetros");
  report.date = resmat::ReportDate();
  const std::vector<InputBox>& boxes = Inputs(calculator);
  // Stops at the shorter list: extra texts are dropped, and boxes without a text are left out.
  for (std::size_t i = 0; i < boxes.size() && i < texts.size(); ++i)
    report.inputs.push_back({resmat::Translate(boxes[i].caption), texts[i], {}});
  // --micro, the window's choice of unit: the readings above are in it.
  if (calculator == Calculator::Gauges && options.unit == StrainUnit::Microstrain)
    report.inputs.push_back({resmat::Translate("Unidade das leituras"), "microstrain", {}});
  // A blank yield stress means none was asked, so no line is written.
  if (!options.yield.empty())
    report.inputs.push_back({resmat::Translate(resmat::kYieldCaption), options.yield, {}});
  for (const resmat::ResultText& result : calculation.results)
    report.results.push_back({ResultCaption(result.key), result.text, result.key});
  // The Mohr window's figure, as it first shows it.
  if (const std::optional<PlaneStateData> figure = FigureState(calculator, calculation))
    report.figures.push_back(
        {resmat::Translate("Círculo de Mohr"), kPlotSize, [data = *figure](resmat::Canvas& canvas) {
           DrawMohrFigure(canvas, data, false, kPlotSize);
         }});
  // A calculation made without the working has none to copy, and the report's working stays empty
  // apart from the fault below.
  if (calculation.working) report.working = *calculation.working;
  // A fault met before the working began (a box that is not a number) still
  // ends the report.
  if (report.working.Fault().empty()) report.working.Stop(calculation.fault);
  return report;
}

}  // namespace planestate
