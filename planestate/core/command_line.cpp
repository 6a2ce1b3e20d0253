#include "planestate/core/command_line.h"

#include "common/core/headless.h"

namespace planestate {

const char* const kUsage =
    "uso: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU "
    "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU "
    "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
    "     planestate [--calc ... | --rosette ...] --window-png ARQUIVO  (figura da janela)\n"
    "     planestate --gauges THA THB THC E NU [--micro] < LEITURAS  (CSV na saída)\n"
    "Na roseta, uma tensão não dada é escrita 10E+10.\n";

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
  } else {
    return std::nullopt;
  }
  if (args.size() < 1 + count) return std::nullopt;
  command.inputs.assign(args.begin() + 1, args.begin() + 1 + static_cast<long>(count));
  std::size_t i = 1 + count;
  if (i < args.size()) {
    if (args[i] != "--png" || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
    command.pngPath = args[i + 1];
    i += 2;
    bool haveSize = false;
    while (i < args.size()) {
      if (args[i] == "--principal" && !command.principal) {
        command.principal = true;
        ++i;
      } else if (args[i] == "--png-size" && !haveSize && i + 1 < args.size()) {
        const auto size = resmat::ParsePictureSize(args[i + 1]);
        if (!size) return std::nullopt;
        command.pngSize = *size;
        haveSize = true;
        i += 2;
      } else {
        return std::nullopt;
      }
    }
  }
  if (i != args.size()) return std::nullopt;
  return command;
}

}  // namespace planestate
