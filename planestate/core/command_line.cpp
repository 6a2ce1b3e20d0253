#include "planestate/core/command_line.h"

#include "common/core/batch.h"
#include "common/core/catalogue.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"

namespace planestate {

const char* const kUsage =
    "uso: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] [--steps] "
    "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] [--steps] "
    "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] [--steps] "
    "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png ARQUIVO"
    " [--working | --report-page]  (figura da janela, do passo a passo ou da 1a página do "
    "memorial)\n"
    "     planestate --batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown] < CASOS"
    "  (os valores de --calc, --rosette ou --gaugecalc por linha; CSV na saída)\n"
    "     planestate --gauges THA THB THC E NU [--micro] < LEITURAS  (CSV na saída)\n"
    "Na roseta, uma tensão não dada é escrita 10E+10. --yield dá a tensão de escoamento "
    "(fatores de segurança); --micro lê as deformações em microstrain; --steps escreve, "
    "depois dos resultados, como foram calculados; --memorial grava o memorial de cálculo "
    "(dados, resultados e passo a passo) no formato do sufixo do arquivo: .html, .pdf, "
    ".tex ou .txt.\n";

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
  return planeState;
}

int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  resmat::batch::Table table;
  table.asShown = resmat::batch::TakeAsShown(args);
  table.parallel = true;
  const auto usage = [&] {
    err << resmat::Translate(kUsage);
    return resmat::kExitUsage;
  };
  if (args.size() < 2 || args[0] != "--batch") return usage();
  // The options after the calculator's name, as --calc takes them after its values.
  Calculator calculator;
  if (args[1] == "calc") {
    calculator = Calculator::PlaneState;
  } else if (args[1] == "rosette") {
    calculator = Calculator::Rosette;
  } else if (args[1] == "gaugecalc" || args[1] == "gauge") {
    calculator = Calculator::Gauges;
  } else {
    return usage();
  }
  table.inputKeys = InputKeys(calculator);
  // Parsed as the matching --calc line with its values left out.
  std::vector<std::string> calc = {calculator == Calculator::PlaneState ? "--calc"
                                   : calculator == Calculator::Rosette  ? "--rosette"
                                                                        : "--gaugecalc"};
  for (const InputBox& box : Inputs(calculator)) calc.emplace_back(box.defaultText);
  calc.insert(calc.end(), args.begin() + 2, args.end());
  const std::optional<CommandLine> command = ParseCommandLine(calc);
  if (!command || !command->pngPath.empty() || !command->memorialPath.empty()) return usage();
  // The fields were read with a point, and so is every text they are given as.
  resmat::SetDecimalSeparator('.');
  // The keys of a whole calculation; a yield stress that fails fails every
  // case, told once.
  const Calculation whole = Calculate(calculator, command->inputs, command->options);
  if (!whole.fault.empty()) {
    err << whole.fault << '\n';
    return resmat::kExitFault;
  }
  for (const resmat::ResultText& r : whole.results) table.resultKeys.push_back(r.key);
  // Called on several threads at once: everything it changes is its own.
  const auto solve = [&](std::span<const std::string_view> fields, const resmat::Detail&,
                         resmat::Calculation& out) {
    std::vector<std::string> texts(fields.size());
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].assign(fields[i]);
    Calculation calculation = Calculate(calculator, texts, command->options);
    out.results = std::move(calculation.results);
    out.fault = std::move(calculation.fault);
  };
  return resmat::batch::Run(table, solve, in, out, err);
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  CommandLine command;
  std::size_t count;
  if (args[0] == "--calc") {
    command.calculator = Calculator::PlaneState;
    count = 6;
  } else if (args[0] == "--rosette") {
    command.calculator = Calculator::Rosette;
    count = 11;
  } else if (args[0] == "--gaugecalc") {
    command.calculator = Calculator::Gauges;
    count = 8;
  } else {
    return std::nullopt;
  }
  if (args.size() < 1 + count) return std::nullopt;
  command.inputs.assign(args.begin() + 1, args.begin() + 1 + static_cast<long>(count));
  bool haveYield = false, haveMicro = false, havePng = false, haveSize = false;
  for (std::size_t i = 1 + count; i < args.size();) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--yield" && !haveYield && hasValue && !args[i + 1].empty()) {
      // The text is converted as the box converts it, naming the box.
      command.options.yield = args[i + 1];
      haveYield = true;
      i += 2;
    } else if (arg == "--micro" && !haveMicro && command.calculator == Calculator::Gauges) {
      command.options.unit = StrainUnit::Microstrain;
      haveMicro = true;
      ++i;
    } else if (arg == "--steps" && !command.steps) {
      command.steps = true;
      command.options.working = true;
      ++i;
    } else if (arg == "--memorial" && command.memorialPath.empty() && hasValue &&
               !args[i + 1].empty()) {
      command.memorialPath = args[i + 1];
      command.options.working = true;
      i += 2;
    } else if (arg == "--png" && !havePng && hasValue && !args[i + 1].empty()) {
      command.pngPath = args[i + 1];
      havePng = true;
      i += 2;
    } else if (arg == "--principal" && havePng && !command.principal) {
      command.principal = true;
      ++i;
    } else if (arg == "--png-size" && havePng && !haveSize && hasValue) {
      const auto size = resmat::ParsePictureSize(args[i + 1]);
      if (!size) return std::nullopt;
      command.pngSize = *size;
      haveSize = true;
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return command;
}

}  // namespace planestate
