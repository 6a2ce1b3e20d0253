/*
 * Holds planestate's command line: the usage text, each calculator's input keys, the grammar the
 * common argument reader checks against, and the two entry points built on it. ParseCommandLine
 * turns one calculation's request into a CommandLine; RunBatch checks a batch request, runs the
 * calculator once on its default inputs, then hands the input lines to the common batch driver,
 * which calls Calculate on several threads. Action ids carry the choice: a Calculator for one
 * calculation, kBatchAction plus it for a batch, kGaugeLogAction for --gauges, and both entry
 * points tell them apart by these ranges.
 */
#include "planestate/core/command_line.h"

#include "common/core/batch.h"
#include "common/core/catalogue.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"

namespace planestate {

// The value counts in each synopsis line agree with the grammar: 6 for --calc, 11 for --rosette, 8
// for --gaugecalc and 5 for --gauges.
const char* const kUsage =
    "uso: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] [--steps] "
    "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] [--steps] "
    "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] [--steps] "
    "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png ARQUIVO"
    " [--working | --report-page | --exercises-dialog]  (figura da janela, do passo a passo, "
    "da 1a página do memorial ou dos exercícios)\n"
    "     planestate --batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown] < CASOS"
    "  (os valores de --calc, --rosette ou --gaugecalc por linha; CSV na saída)\n"
    "     planestate --gauges THA THB THC E NU [--micro] < LEITURAS  (CSV na saída)\n"
    "     planestate --calc|--rosette|--gaugecalc ... [--micro] [--yield S] --exercises N --out "
    "PASTA --ask CHAVE,CHAVE,... "
    "[--vary CHAVE=MIN:MAX:PASSO | --vary CHAVE=V1,V2,...]... [--seed S] [--tolerance 2% | "
    "--tolerance 0.5] [--title TEXTO] [--units stress=MPa,strain=µε]  (N variantes: folha, "
    "gabarito, questionário Moodle e CSV na PASTA)\n"
    "Na roseta, uma tensão não dada é escrita 10E+10. --yield dá a tensão de escoamento "
    "(fatores de segurança); --micro lê as deformações em microstrain; --steps escreve, "
    "depois dos resultados, como foram calculados; --memorial grava o memorial de cálculo "
    "(dados, resultados e passo a passo) no formato do sufixo do arquivo: .html, .pdf, "
    ".tex ou .txt.\n";

// Each list is in the order of Inputs(calculator), and through count() in the grammar its size
// fixes how many values the action takes.
const std::vector<std::string>& InputKeys(Calculator calculator) {
  static const std::vector<std::string> planeState = {"sigmax", "sigmaz", "tauxz",
                                                      "teta",   "E",      "nu"};
  static const std::vector<std::string> rosette = {"sa",   "sb",   "sc",   "ta", "tb", "tc",
                                                   "alfa", "beta", "teta", "E",  "nu"};
  static const std::vector<std::string> gauges = {"tha", "thb", "thc", "ea", "eb", "ec", "E", "nu"};
  switch (calculator) {
    case Calculator::PlaneState:
      return planeState;
    case Calculator::Rosette:
      return rosette;
    case Calculator::Gauges:
      return gauges;
  }
  // Reached only for a value outside the enum; it keeps every path returning a list.
  return planeState;
}

int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  if (reading.help) {
    out << resmat::Translate(kUsage);
    return 0;
  }
  // Only ids from kBatchAction up to, but not including, kGaugeLogAction are batches (10 to 12); a
  // single calculation or --gauges is refused here with the usage.
  if (!reading.problem.empty() || reading.action < kBatchAction ||
      reading.action >= kGaugeLogAction)
    return resmat::arguments::Refuse(
        err,
        !reading.problem.empty() ? reading.problem : resmat::arguments::MissingAction({"--batch"}),
        resmat::Translate(kUsage));
  // Subtracting kBatchAction gives back the Calculator: "--batch rosette" is 10 + 1 = 11, so 11 -
  // 10 = 1, Rosette.
  const auto calculator = static_cast<Calculator>(reading.action - kBatchAction);
  CalculationOptions options;
  options.yield = reading.Value("--yield");
  if (reading.Has("--micro")) options.unit = StrainUnit::Microstrain;
  resmat::batch::Table table;
  table.asShown = reading.Has("--as-shown");
  table.parallel = true;
  table.inputKeys = InputKeys(calculator);
  // The fields were read with a point, and so is every text they are given as.
  resmat::SetDecimalSeparator('.');
  // The keys of a whole calculation; a yield stress that fails fails every
  // case, told once.
  std::vector<std::string> defaults;
  for (const InputBox& box : Inputs(calculator)) defaults.emplace_back(box.defaultText);
  // This trial run on the default texts checks the options before any line is read and supplies
  // the result keys that head the CSV columns, in the calculation's own order.
  const Calculation whole = Calculate(calculator, defaults, options);
  if (!whole.fault.empty()) {
    err << whole.fault << '\n';
    return resmat::kExitFault;
  }
  for (const resmat::ResultText& r : whole.results) table.resultKeys.push_back(r.key);
  // The options of every case, made once: the driver asks for texts with
  // --as-shown only, and never for a working.
  CalculationOptions numbers = options, shown = options;
  // Both option sets are made before the threads start and are only read afterwards, so the
  // threads share them by reference.
  numbers.detail = {.texts = false, .working = false};
  shown.detail = {.texts = true, .working = false};
  // Called on several threads at once: everything it changes is its own.
  const auto solve = [&](std::span<const std::string_view> fields, const resmat::Detail& detail,
                         resmat::Calculation& out) {
    // Only detail.texts picks the set; the span overload empties `out` before filling it, so one
    // case's results never carry into the next.
    Calculate(calculator, fields, detail.texts ? shown : numbers, out);
  };
  return resmat::batch::Run(table, solve, in, out, err);
}

const resmat::arguments::Grammar& CommandLineGrammar() {
  namespace cli = resmat::arguments;
  // Built once by the immediately called lambda on the first call; later calls return the same
  // object.
  static const cli::Grammar grammar = [] {
    const std::vector<std::string> calculation = {
        "--yield",    "--steps",      "--memorial", "--png",         "--principal",
        "--png-size", "--window-png", "--working",  "--report-page", "--exercises-dialog"};
    // A set of exercises drawn from any of the three.
    const std::vector<std::string> exercises = cli::ExerciseOptionNames();
    std::vector<std::string> withExercises = calculation;
    withExercises.insert(withExercises.end(), exercises.begin(), exercises.end());
    // Only the strain-gauge rosette takes --micro, since its readings are the only strains typed.
    std::vector<std::string> gauges = withExercises;
    gauges.emplace_back("--micro");
    // A batch takes no working, pictures or exercises, only these options.
    const std::vector<std::string> batch = {"--yield", "--as-shown"};
    const std::vector<std::string> gaugeBatch = {"--micro", "--yield", "--as-shown"};
    const auto id = [](Calculator c) { return static_cast<int>(c); };
    // Ties each action's number of values to InputKeys, so adding a key there changes the command
    // line too.
    const auto count = [](Calculator c) { return static_cast<int>(InputKeys(c).size()); };
    const Calculator usual = Calculator::PlaneState, rosette = Calculator::Rosette,
                     gauge = Calculator::Gauges;
    cli::Grammar g;
    g.program = "planestate";
    // The single calculations get ids 0 to 2 and the batches 10 to 12, matching the ranges
    // RunBatch and ParseCommandLine test.
    g.actions = {
        cli::Named(id(usual), "--calc", count(usual), cli::ValueKind::Text, withExercises),
        cli::Named(id(rosette), "--rosette", count(rosette), cli::ValueKind::Text, withExercises),
        cli::Named(id(gauge), "--gaugecalc", count(gauge), cli::ValueKind::Text, gauges),
        cli::Worded(kBatchAction + id(usual), "--batch", "calc", batch),
        cli::Worded(kBatchAction + id(rosette), "--batch", "rosette", batch),
        cli::Worded(kBatchAction + id(gauge), "--batch", "gaugecalc", gaugeBatch),
        // Another name for gaugecalc, kept for the command lines that use it.
        cli::Worded(kBatchAction + id(gauge), "--batch", "gauge", gaugeBatch, false),
        cli::Named(kGaugeLogAction, "--gauges", 5, cli::ValueKind::Text, {"--micro"}),
    };
    g.options = {cli::WithValue("--yield", cli::ValueKind::Value), cli::Flag("--micro"),
                 cli::Flag("--steps"), cli::WithValue("--memorial", cli::ValueKind::File),
                 cli::WithValue("--png", cli::ValueKind::File), cli::Flag("--principal", "--png"),
                 cli::PictureSize("--png-size", 1, "--png"), cli::Flag("--as-shown"),
                 cli::WithValue("--window-png", cli::ValueKind::File),
                 // Which window --window-png shows: the working, the
                 // report's first page or the exercises' dialog.
                 cli::Flag("--working", "--window-png"), cli::Flag("--report-page", "--window-png"),
                 cli::Flag("--exercises-dialog", "--window-png")};
    for (cli::Option& option : cli::ExerciseOptions()) g.options.push_back(std::move(option));
    g.alone = {"--window-png"};
    return g;
  }();
  return grammar;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* problem) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  const auto refuse = [&](const std::string& why) -> std::optional<CommandLine> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  // --help gives no command with an empty problem, which callers take as the sign to print the
  // usage.
  if (reading.help) return refuse("");
  if (!reading.problem.empty()) return refuse(reading.problem);
  // Only ids 0 to 2 pass: a missing action, any batch and --gauges (20) are refused, the last two
  // because both are at least kBatchAction.
  if (reading.action == resmat::arguments::kNoAction || reading.action >= kBatchAction)
    return refuse(resmat::arguments::MissingAction({"--calc", "--rosette", "--gaugecalc"}));
  CommandLine command;
  command.calculator = static_cast<Calculator>(reading.action);
  // The values stay text here; Calculate converts them later and names the box of one that fails.
  command.inputs = reading.values;
  // The text is converted as the box converts it, naming the box.
  command.options.yield = reading.Value("--yield");
  if (reading.Has("--micro")) command.options.unit = StrainUnit::Microstrain;
  command.steps = reading.Has("--steps");
  command.memorialPath = reading.Value("--memorial");
  // The working is made only when it will be printed or written to a memorial; otherwise the
  // report would have no steps.
  command.options.detail.working = command.steps || !command.memorialPath.empty();
  command.pngPath = reading.Value("--png");
  command.principal = reading.Has("--principal");
  // A picture size not given falls back to kPlotSize, the same default the CommandLine field
  // holds.
  command.pngSize = reading.SizeOr("--png-size", kPlotSize);
  std::string exercisesProblem;
  command.exercises = resmat::arguments::ExerciseChoices(reading, &exercisesProblem);
  // A bad exercise choice refuses the whole command line, even though the calculation's own values
  // were read.
  if (!exercisesProblem.empty()) return refuse(exercisesProblem);
  return command;
}

}  // namespace planestate
