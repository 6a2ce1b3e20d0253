#include "planestate/ui/program.h"

#include "common/core/headless.h"
#include "common/qt/figure_box.h"
#include "planestate/core/command_line.h"
#include "planestate/core/mohr_plot.h"
#include "planestate/ui/graphics_window.h"
#include "planestate/ui/opening_window.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/rosette_window.h"

namespace planestate {

Program::Program() : form3(std::make_unique<TForm3>()) {
  form1 = new TForm1(form3.get());
  form2 = new TForm2(form3.get());
  form4 = new TForm4(form3.get());
  form3->SetCalculators(form1, form4);
  form1->SetGraphics(form2);
  form4->SetGraphics(form2);
  form2->SetCalculators(form1, form4);
}

Program::~Program() = default;

int RunHeadless(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto command = ParseCommandLine(args);
  if (!command) {
    err << kUsage;
    return resmat::kExitUsage;
  }
  const HeadlessOutcome outcome = RunCalculation(*command);
  resmat::PrintResults(out, outcome.results);
  std::string fault = outcome.fault;
  if (!command->pngPath.empty() && outcome.figureReady) {
    std::string figureFault, principalFault;
    const PlaneStateData data = outcome.figure;
    const bool principal = command->principal;
    const bool saved = resmat::SaveFigurePng(
        command->pngPath, kPlotWidth, kPlotHeight, resmat::colors::BtnFace,
        [&](resmat::Canvas& canvas) { DrawMohrFigure(canvas, data, principal, &principalFault); },
        &figureFault);
    if (!saved) {
      err << "Não foi possível gravar a figura em " << command->pngPath << "\n";
      if (fault.empty()) return resmat::kExitFault;
    }
    if (fault.empty()) fault = !figureFault.empty() ? figureFault : principalFault;
  }
  if (!fault.empty()) {
    err << fault << "\n";
    return resmat::kExitFault;
  }
  return 0;
}

}  // namespace planestate
