/*
 * Binds one triax Program into resmat::ProgramParts: a command-line runner, a maker of the opening
 * window, the usage text, the grammar and a calculator picture maker. RunCommandLine dispatches in
 * this order: a batch action reads cases from standard input, help and usage errors return early,
 * and an exercises request writes an exercise set. Otherwise it calculates, prints the results and
 * optional steps, then writes an optional report and figure. PictureCalculator drives the real
 * windows as a user would: opening window, "Iniciar", typed inputs, "Calcular", then the shot.
 */
#include "triax/ui/program_parts.h"

#include <iostream>
#include <optional>

#include "common/core/headless.h"
#include "common/core/numbers.h"
#include "common/qt/exercise_files.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"
#include "triax/core/calculation_report.h"
#include "triax/core/command_line.h"
#include "triax/core/exercises.h"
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
  // Any parse other than Calc, whether help or a usage problem, pictures nothing and returns 0.
  if (parsed.kind != ParsedCommandLine::Kind::Calc) return 0;  // the help only
  OpeningWindow opening(program);
  // onStart resets the calculator to its default inputs first, so only the boxes filled below
  // differ from the defaults.
  opening.onStart();
  CalculatorWindow* calculator = opening.calculator();
  // Each input box is found by the row's object name and filled with the parsed text at that row's
  // text index.
  for (const InputRow& row : InputRows(program))
    calculator->findChild<QLineEdit*>(row.name)->setText(
        resmat::ToQ(parsed.request.texts[row.text]));
  if (calculator->yieldBox()) calculator->yieldBox()->setText(resmat::ToQ(parsed.request.yield));
  const bool finished = calculator->onCalculate();
  const bool written = shoot(calculator);
  // The status is 0 only when both the calculation and the shot succeed.
  return finished && written ? 0 : resmat::kExitFault;
}

}  // namespace

int RunCommandLine(Program program, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) {
  // The cases come on the standard input; no window is involved.
  if (resmat::arguments::Read(args, CommandLineGrammar(program)).action == kBatchAction)
    return RunBatch(program, args, std::cin, out, err);
  const ParsedCommandLine parsed = ParseCommandLine(args, program);
  if (parsed.kind == ParsedCommandLine::Kind::Help) {
    out << Usage(program);
    return 0;
  }
  if (parsed.kind == ParsedCommandLine::Kind::Usage)
    return resmat::arguments::Refuse(err, parsed.problem, Usage(program));
  const CalcRequest& request = parsed.request;
  if (request.exercises) {
    // The choices and the values are read with a point, whatever the settings.
    resmat::SetDecimalSeparator('.');
    const resmat::exercises::SetOutcome made =
        MakeExerciseSet(program, request.texts, request.yield, *request.exercises);
    return resmat::exercises::WriteExercises(made.set, made.problem, made.usage,
                                             request.exercises->folder, Usage(program), out, err);
  }
  // The working steps are produced whenever they are printed or needed for the report.
  const bool steps = request.steps || !request.memorialPath.empty();
  const resmat::Calculation calculation =
      Calculate(program, request.texts, request.yield, {.working = steps});
  resmat::PrintResults(out, calculation.results);
  if (request.steps) out << "\n" << resmat::PlainText(*calculation.working);
  out.flush();
  int status = 0;
  if (!calculation.Finished()) {
    err << calculation.fault << "\n";
    status = resmat::kExitFault;
  }
  // After a fault too: the report holds the steps reached and the fault.
  if (!request.memorialPath.empty() &&
      resmat::WriteMemorial(CalculationReport(program, request.texts, request.yield, calculation),
                            request.memorialPath, err) != 0)
    status = resmat::kExitFault;
  if (!parsed.request.pngPath.empty()) {
    // The figure as the Mohr window would show it after this calculation.
    std::optional<TriaxialStateData> state;
    // After a fault the state stays empty, so the PNG shows the notice sentence instead of
    // circles.
    if (calculation.Finished()) state = StateDataFrom(program, calculation);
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
  // Each part captures the program by value, so the parts stay usable after this call returns.
  parts.commandLine = [program](const std::vector<std::string>& args, std::ostream& out,
                                std::ostream& err) {
    return RunCommandLine(program, args, out, err);
  };
  parts.openWindows = [program]() -> std::unique_ptr<QWidget> {
    // The opening window is shown here and then handed to the caller as its owner.
    auto opening = std::make_unique<OpeningWindow>(program);
    opening->show();
    return opening;
  };
  parts.usage = [program] { return Usage(program); };
  // The grammar is stored by address, so what CommandLineGrammar returns must outlive the parts.
  parts.grammar = &CommandLineGrammar(program);
  parts.calculatorShot = [program](const std::vector<std::string>& args,
                                   const resmat::WindowShot& shoot) {
    return PictureCalculator(program, args, shoot);
  };
  return parts;
}

}  // namespace triax
