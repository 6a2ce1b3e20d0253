/*
 * Holds thinwall's command-line entry points. One grammar, built once, is shared by the --calc,
 * --batch and --template readers. RunCalc passes the template action to RunTemplate; otherwise it
 * parses CalcArgs, refuses outputs for which no writer was supplied, calculates the file and hands
 * everything to PrintCalculation for results, working, report and picture. RunBatch drives
 * resmat::batch::Run with a single input column, the data file's path, solved through
 * CalculateFile.
 */
#include "thinwall/core/headless_calc.h"

#include "common/core/batch.h"
#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/headless.h"
#include "common/core/working.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_report.h"
#include "thinwall/core/template_command.h"

namespace thinwall {

const resmat::arguments::Grammar& CommandLineGrammar() {
  namespace cli = resmat::arguments;
  // A static local built by an immediately called lambda, so the grammar is assembled on the first
  // call and the same object is returned afterwards.
  static const cli::Grammar grammar = [] {
    cli::Grammar g;
    g.program = "thinwall";
    // Either section may make a set of exercises.
    const std::vector<std::string> exercises = cli::ExerciseOptionNames();
    // The options each action accepts. Both --calc and --template also accept every option that
    // makes a set of exercises.
    std::vector<std::string> calc = {"--steps", "--memorial",   "--png",        "--png-size",
                                     "--view",  "--window-png", "--report-page"};
    std::vector<std::string> shape = {"--out", "--calc",     "--steps", "--memorial",
                                      "--png", "--png-size", "--view",  "--window-png"};
    calc.insert(calc.end(), exercises.begin(), exercises.end());
    shape.insert(shape.end(), exercises.begin(), exercises.end());
    g.actions = {
        cli::Named(kCalcAction, "--calc", 1, cli::ValueKind::File, calc),
        cli::Named(kBatchAction, "--batch", 0, cli::ValueKind::Text, {"--as-shown"}),
        // The template and its key=value texts; --calc is then a flag.
        cli::Named(kTemplateAction, "--template", cli::kAnyValues, cli::ValueKind::Text, shape)};
    // A size and a view are for a picture.
    g.options = {cli::WithValue("--memorial", cli::ValueKind::File),
                 cli::WithValue("--png", cli::ValueKind::File),
                 cli::PictureSize("--png-size", kPngSideMin, "--png"),
                 cli::Choice("--view", {"section", "shear", "omega"}, "--png"),
                 cli::Flag("--as-shown"),
                 cli::WithValue("--window-png", cli::ValueKind::File),
                 cli::Flag("--report-page", "--window-png"),
                 cli::WithValue("--out", cli::ValueKind::File),
                 cli::Flag("--calc"),
                 cli::Flag("--steps")};
    // --out is the template's data file, or the folder of a set of exercises.
    for (cli::Option& option : cli::ExerciseOptions())
      if (option.name != "--out") g.options.push_back(std::move(option));
    g.alone = {"--window-png"};
    return g;
  }();
  return grammar;
}

// Help yields nullopt with an empty problem, which RunCalc reads as a request to print usage.
// problem may be null. A --view other than shear or omega keeps CalcArgs' default view.
std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args, std::string* problem) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  const auto refuse = [&](const std::string& why) -> std::optional<CalcArgs> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  if (reading.help) return refuse("");
  if (!reading.problem.empty()) return refuse(reading.problem);
  if (reading.action != kCalcAction) return refuse(resmat::arguments::MissingAction({"--calc"}));
  CalcArgs parsed;
  parsed.dataFile = reading.values[0];
  parsed.pngFile = reading.Value("--png");
  parsed.memorialFile = reading.Value("--memorial");
  // A memorial's file name must end in a suffix whose report format is known.
  if (!parsed.memorialFile.empty() && !resmat::ReportFormatOf(parsed.memorialFile))
    return refuse(resmat::ReportSuffixProblem());
  parsed.pngSize = reading.SizeOr("--png-size", kPngSize);
  parsed.steps = reading.Has("--steps");
  const std::string view = reading.Value("--view");
  if (view == "shear") {
    parsed.view = SectionView::ShearFlow;
  } else if (view == "omega") {
    parsed.view = SectionView::Sectorial;
  }
  return parsed;
}

// Results are printed first. A calculation that did not finish sets the fault status but still
// gets its report. The picture is written only when everything before it succeeded.
int PrintCalculation(const SectionCalculation& calculation,
                     const std::optional<SectionFile>& inputs, const resmat::ReportRow& source,
                     const CalcArgs& args, std::ostream& out, std::ostream& err,
                     const PictureWriter& writePicture, const ReportWriter& writeReport) {
  resmat::PrintResults(out, calculation.results);
  if (args.steps && calculation.working) out << "\n" << resmat::PlainText(*calculation.working);
  int status = 0;
  if (!calculation.Finished()) {
    // Flushes out before writing the fault to err, so the results come out before the message.
    out.flush();
    err << calculation.fault << '\n';
    status = resmat::kExitFault;
  }
  if (!args.memorialFile.empty()) {
    resmat::Report report = SectionReport(inputs, "", calculation);
    // The source row, a data file or a template line, goes first among the report's inputs.
    report.inputs.insert(report.inputs.begin(), source);
    if (writeReport(report, args.memorialFile, err) != 0) status = resmat::kExitFault;
  }
  if (status != 0) return status;
  if (!args.pngFile.empty()) {
    try {
      // writePicture may throw a Fault; its message goes to err and the fault status is returned.
      writePicture(calculation.model, calculation.section, args.pngFile, args.pngSize, args.view);
    } catch (const resmat::Fault& fault) {
      err << fault.what() << '\n';
      return resmat::kExitFault;
    }
  }
  return 0;
}

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PictureWriter& writePicture, const ReportWriter& writeReport) {
  // The arguments are read once here just to detect --template, and ParseCalcArgs reads them
  // again.
  if (resmat::arguments::Read(args, CommandLineGrammar()).action == kTemplateAction)
    return RunTemplate(args, out, err, writePicture, writeReport);
  std::string problem;
  const std::optional<CalcArgs> parsed = ParseCalcArgs(args, &problem);
  // nullopt with no problem means help was asked: usage goes to out and the exit is 0.
  if (!parsed && problem.empty()) {
    out << resmat::Translate(kCalcUsage);
    return 0;
  }
  if (!parsed) return resmat::arguments::Refuse(err, problem, resmat::Translate(kCalcUsage));
  // The writers may be empty, for a run that cannot write pictures or reports; asking for those
  // outputs is then refused.
  if (!parsed->pngFile.empty() && !writePicture)
    return resmat::arguments::Refuse(err,
                                     resmat::Translate("Esta execução não grava figuras (--png)."),
                                     resmat::Translate(kCalcUsage));
  if (!parsed->memorialFile.empty() && !writeReport)
    return resmat::arguments::Refuse(
        err, resmat::Translate("Esta execução não grava memoriais (--memorial)."),
        resmat::Translate(kCalcUsage));
  const bool report = !parsed->memorialFile.empty();
  const SectionCalculation calculation =
      CalculateFile(parsed->dataFile, {.working = report || parsed->steps});
  // The table as the file holds it, for the report; a file that does not
  // read leaves the report its fault alone.
  std::optional<SectionFile> inputs;
  if (report) {
    try {
      // The file is read a second time, as typed, for the report's table. A read Fault is
      // swallowed, so the report carries only the calculation's fault.
      inputs = ReadSectionFile(parsed->dataFile);
    } catch (const resmat::Fault&) {
    }
  }
  return PrintCalculation(calculation, inputs,
                          {resmat::Translate("Arquivo de dados"), parsed->dataFile, {}}, *parsed,
                          out, err, writePicture, writeReport);
}

int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  if (reading.help) {
    out << resmat::Translate(kCalcUsage);
    return 0;
  }
  if (!reading.problem.empty() || reading.action != kBatchAction)
    return resmat::arguments::Refuse(
        err,
        !reading.problem.empty() ? reading.problem : resmat::arguments::MissingAction({"--batch"}),
        resmat::Translate(kCalcUsage));
  resmat::batch::Table table;
  table.asShown = reading.Has("--as-shown");
  // The single input column is a file path, not a number.
  table.numeric = false;
  table.inputKeys = {"file"};
  // The same keys that AskableKeys offers to exercise sets.
  table.resultKeys.assign(std::begin(kBatchKeys), std::end(kBatchKeys));
  const auto solve = [](std::span<const std::string_view> fields, const resmat::Detail& detail,
                        resmat::Calculation& out) {
    // fields[0] is the row's file path, copied into a std::string for CalculateFile.
    out = CalculateFile(std::string(fields[0]), detail);
  };
  return resmat::batch::Run(table, solve, in, out, err);
}

}  // namespace thinwall
