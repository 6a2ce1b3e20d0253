/*
 * Supplies planestate's entry points: the windowed start, the command-line run and the filled-in
 * calculator snapshot, gathered by Parts for the shared entry. RunCommandLine tries its cases in
 * order (help, gauge log, batch, a parse failure, exercises, a bad report suffix) and otherwise
 * runs one calculation, prints it, and may add working steps, a memorial file and a Mohr figure
 * PNG. Faults go to err and make the exit status kExitFault, with the calculation's own fault
 * taking precedence over figure faults.
 */
#include "planestate/ui/program.h"

#include <iostream>

#include "common/core/catalogue.h"
#include "common/core/headless.h"
#include "common/core/report.h"
#include "common/qt/exercise_files.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/report_files.h"
#include "planestate/core/calculation.h"
#include "planestate/core/calculation_report.h"
#include "planestate/core/command_line.h"
#include "planestate/core/exercises.h"
#include "planestate/core/gauge_log.h"
#include "planestate/core/mohr_plot.h"
#include "planestate/ui/gauge_window.h"
#include "planestate/ui/opening_window.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/rosette_window.h"

namespace planestate {

std::unique_ptr<QWidget> OpenWindows() {
  auto opening = std::make_unique<OpeningWindow>();
  opening->show();
  return opening;
}

namespace {

// `--exercises`: the set made, then its six files written into the folder,
// all or none.
int RunExercises(const CommandLine& command, std::ostream& out, std::ostream& err) {
  // The choices and the inputs are read with a point, whatever the settings.
  resmat::SetDecimalSeparator('.');
  const resmat::exercises::SetOutcome made =
      MakeExerciseSet({command.calculator, command.inputs, command.options, *command.exercises});
  return resmat::exercises::WriteExercises(made.set, made.problem, made.usage,
                                           command.exercises->folder, resmat::Translate(kUsage),
                                           out, err);
}

}  // namespace

// Help is answered before anything else, and the gauge-log and batch actions leave before
// ParseCommandLine, which never sees their arguments.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  if (reading.help) {
    out << resmat::Translate(kUsage);
    return 0;
  }
  // The log of readings and the cases come on the standard input; no window is involved.
  if (reading.action == kGaugeLogAction) return RunGaugeLog(args, std::cin, out, err);
  // Every action value from kBatchAction upward goes to the batch run.
  if (reading.action >= kBatchAction) return RunBatch(args, std::cin, out, err);
  std::string problem;
  const auto command = ParseCommandLine(args, &problem);
  // When ParseCommandLine returns nothing, `problem` holds the reason, which Refuse prints with
  // the usage.
  if (!command) return resmat::arguments::Refuse(err, problem, resmat::Translate(kUsage));
  if (command->exercises) return RunExercises(*command, out, err);
  // The report suffix is checked before calculating, so an unknown one refuses the run without
  // printing any results.
  if (!command->memorialPath.empty() && !resmat::ReportFormatOf(command->memorialPath))
    return resmat::arguments::Refuse(err, resmat::ReportSuffixProblem(), resmat::Translate(kUsage));
  const Calculation calculation = Calculate(command->calculator, command->inputs, command->options);
  // Results are printed even when the calculation recorded a fault; the fault itself goes to err
  // at the end.
  resmat::PrintResults(out, calculation.results);
  bool reportFailed = false;
  // Working steps and the memorial both come from the same report, built only when the working
  // detail is asked for; without it a memorial path writes nothing.
  if (command->options.detail.working) {
    // The report's working ends with the fault even when it came before the
    // first step, and --steps prints the same.
    const resmat::Report report =
        CalculationReport(command->calculator, command->inputs, command->options, calculation);
    if (command->steps) out << "\n" << resmat::PlainText(report.working);
    if (!command->memorialPath.empty())
      reportFailed = resmat::WriteMemorial(report, command->memorialPath, err) != 0;
  }
  std::string fault = calculation.fault;
  // FigureState may be empty, and then no PNG is made even when a path was given.
  const std::optional<PlaneStateData> figure = FigureState(command->calculator, calculation);
  if (!command->pngPath.empty() && figure) {
    std::string figureFault, principalFault;
    const PlaneStateData& data = *figure;
    const bool principal = command->principal;
    const bool saved = resmat::SaveFigure(
        command->pngPath, QSize(command->pngSize.width, command->pngSize.height), 1,
        resmat::colors::BtnFace,
        [&](resmat::Canvas& canvas) {
          DrawMohrFigure(canvas, data, principal, command->pngSize, &principalFault);
        },
        &figureFault);
    if (!saved) {
      err << resmat::CannotWritePicture(command->pngPath) << "\n";
      // A failed save ends the run at once only when there is no calculation fault; otherwise that
      // fault is printed below instead.
      if (fault.empty()) return resmat::kExitFault;
    }
    // Precedence: the calculation's fault, then the figure saver's, then the one from drawing the
    // principal directions.
    if (fault.empty()) fault = !figureFault.empty() ? figureFault : principalFault;
  }
  if (!fault.empty()) {
    err << fault << "\n";
    return resmat::kExitFault;
  }
  return reportFailed ? resmat::kExitFault : 0;
}

// The calculator is driven as a user would: opened from a stack OpeningWindow, inputs and options
// typed, then Calculate; both the calculation and the shot must succeed for exit 0.
int ShootCalculator(const std::vector<std::string>& args, const resmat::WindowShot& shoot) {
  const auto command = ParseCommandLine(args);
  if (!command) return resmat::kExitUsage;
  OpeningWindow opening;
  CalculatorWindow* calculator = opening.Start(command->calculator);
  calculator->TypeInputs(command->inputs);
  calculator->TypeOptions(command->options);
  const bool calculated = calculator->onCalculate();
  const bool shot = shoot(calculator);
  return calculated && shot ? 0 : resmat::kExitFault;
}

resmat::ProgramParts Parts() {
  return {RunCommandLine, OpenWindows, ShootCalculator,
          [] { return std::string(resmat::Translate(kUsage)); }, &CommandLineGrammar()};
}

}  // namespace planestate
