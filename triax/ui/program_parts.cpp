#include "triax/ui/program_parts.h"

#include <iostream>
#include <optional>

#include "common/core/headless.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"
#include "triax/core/calculation_report.h"
#include "triax/core/command_line.h"
#include "triax/ui/calculator_layout.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/mohr_window.h"
#include "triax/ui/opening_window.h"

namespace triax {

namespace {

// `--window-png` beside `--calc`: the calculator filled in as a user would
// type the values, after "Calcular".
int PictureCalculator(Program program, const std::vector<std::string>& args,
                      const resmat::WindowShot& shoot) {
  const ParsedCommandLine parsed = ParseCommandLine(args, program);
  if (parsed.kind != ParsedCommandLine::Kind::Calc) return 0;  // the help only
  OpeningWindow opening(program);
  opening.onStart();
  CalculatorWindow* calculator = opening.calculator();
  for (const InputRow& row : InputRows(program))
    calculator->findChild<QLineEdit*>(row.name)->setText(
        resmat::ToQ(parsed.request.texts[row.text]));
  if (calculator->yieldBox()) calculator->yieldBox()->setText(resmat::ToQ(parsed.request.yield));
  const bool finished = calculator->onCalculate();
  const bool written = shoot(calculator);
  return finished && written ? 0 : resmat::kExitFault;
}

}  // namespace

int RunCommandLine(Program program, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) {
  // The cases come on the standard input; no window is involved.
  if (!args.empty() && args[0] == "--batch") return RunBatch(program, args, std::cin, out, err);
  const ParsedCommandLine parsed = ParseCommandLine(args, program);
  if (parsed.kind == ParsedCommandLine::Kind::Help) {
    out << Usage(program);
    return 0;
  }
  if (parsed.kind == ParsedCommandLine::Kind::Usage) {
    err << parsed.problem << "\n" << Usage(program);
    return resmat::kExitUsage;
  }
  const CalcRequest& request = parsed.request;
  std::string fault;
  resmat::Working working;
  const bool steps = request.steps || !request.memorialPath.empty();
  const resmat::ResultTexts results =
      Calculate(program, request.texts, fault, request.yield, steps ? &working : nullptr);
  resmat::PrintResults(out, results);
  if (request.steps) out << "\n" << resmat::PlainText(working);
  out.flush();
  int status = 0;
  if (!fault.empty()) {
    err << fault << "\n";
    status = resmat::kExitFault;
  }
  // After a fault too: the report holds the steps reached and the fault.
  if (!request.memorialPath.empty() &&
      resmat::WriteMemorial(
          CalculationReport(program, request.texts, request.yield, results, fault, working),
          request.memorialPath, err) != 0)
    status = resmat::kExitFault;
  if (!parsed.request.pngPath.empty()) {
    // The figure as the Mohr window would show it after this calculation.
    std::optional<TriaxialStateData> state;
    if (fault.empty()) state = StateDataFrom(program, results);
    const resmat::Size size = parsed.request.pngSize;
    if (!resmat::SaveFigure(parsed.request.pngPath, QSize(size.width, size.height), 1,
                            resmat::colors::BtnFace,
                            [&](resmat::Canvas& c) { DrawMohrFigure(c, state, size); })) {
      err << resmat::CannotWritePicture(parsed.request.pngPath) << "\n";
      status = resmat::kExitFault;
    }
  }
  return status;
}

resmat::ProgramParts PartsOf(Program program) {
  resmat::ProgramParts parts;
  parts.commandLine = [program](const std::vector<std::string>& args, std::ostream& out,
                                std::ostream& err) {
    return RunCommandLine(program, args, out, err);
  };
  parts.openWindows = [program]() -> std::unique_ptr<QWidget> {
    auto opening = std::make_unique<OpeningWindow>(program);
    opening->show();
    return opening;
  };
  parts.usage = [program] { return Usage(program); };
  parts.calculatorShot = [program](const std::vector<std::string>& args,
                                   const resmat::WindowShot& shoot) {
    return PictureCalculator(program, args, shoot);
  };
  return parts;
}

}  // namespace triax
