#include "planestate/core/command_line.h"

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/rosette.h"

namespace planestate {

const char* const kUsage =
    "usage: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU "
    "[--png FILE [--principal] [--png-size WxH]]\n"
    "       planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU "
    "[--png FILE [--principal] [--png-size WxH]]\n"
    "A stress not given in the rosette is written 10E+10.\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  CommandLine command;
  std::size_t count;
  if (args[0] == "--calc") {
    command.kind = CommandLine::Kind::Calc;
    count = 6;
  } else if (args[0] == "--rosette") {
    command.kind = CommandLine::Kind::Rosette;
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

namespace {

std::string Find(const resmat::ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return {};
}

void RunCalc(const CommandLine& command, HeadlessOutcome& out) {
  const auto& in = command.inputs;
  PlaneStateInput input;
  input.sigmaX = resmat::StrToFloat(in[0]);
  input.sigmaZ = resmat::StrToFloat(in[1]);
  input.tauXZ = resmat::StrToFloat(in[2]);
  input.teta = resmat::StrToFloat(in[3]);
  input.e = resmat::StrToFloat(in[4]);
  input.nu = resmat::StrToFloat(in[5]);
  out.results = Texts(ComputePlaneState(input));
  out.figureReady = true;
  out.figure = {"10",  Find(out.results, "sigma1"), Find(out.results, "sigma2"), in[0],
                in[2], Find(out.results, "sigma"),  Find(out.results, "tau")};
}

void RunRosette(const CommandLine& command, HeadlessOutcome& out) {
  const auto& in = command.inputs;
  RosetteInput input;
  for (int i = 0; i < kFaceStressCount; ++i)
    input.stresses[static_cast<std::size_t>(i)] =
        resmat::StrToFloat(in[static_cast<std::size_t>(i)]);
  input.alfa = resmat::StrToFloat(in[6]);
  input.beta = resmat::StrToFloat(in[7]);
  input.teta = resmat::StrToFloat(in[8]);
  input.e = resmat::StrToFloat(in[9]);
  input.nu = resmat::StrToFloat(in[10]);
  RosetteResult result;
  // The groups finished before a fault are written all the same.
  try {
    SolveRosette(input, result);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  out.results = Texts(result);
  // The figure reads the stresses only, which the first group holds.
  out.figureReady = result.groupsDone >= 1;
  out.figure = {"15",
                Find(out.results, "sigma1"),
                Find(out.results, "sigma2"),
                Find(out.results, "sigmaC"),
                Find(out.results, "tauC"),
                Find(out.results, "sigma"),
                Find(out.results, "tau")};
}

}  // namespace

HeadlessOutcome RunCalculation(const CommandLine& command) {
  HeadlessOutcome out;
  try {
    if (command.kind == CommandLine::Kind::Calc)
      RunCalc(command, out);
    else
      RunRosette(command, out);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  return out;
}

}  // namespace planestate
