#include "planestate/core/command_line.h"

#include "common/core/headless.h"

namespace planestate {

const char* const kUsage =
    "uso: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] "
    "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] "
    "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] "
    "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png ARQUIVO"
    "  (figura da janela)\n"
    "     planestate --gauges THA THB THC E NU [--micro] < LEITURAS  (CSV na saída)\n"
    "Na roseta, uma tensão não dada é escrita 10E+10. --yield dá a tensão de escoamento "
    "(fatores de segurança); --micro lê as deformações em microstrain.\n";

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
