#include "triax/core/command_line.h"

#include <algorithm>
#include <optional>

#include "common/core/batch.h"
#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/core/report.h"
#include "triax/core/principal_groups.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_strain_working.h"
#include "triax/core/triaxial_stress.h"
#include "triax/core/triaxial_stress_working.h"

namespace triax {

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, Program program) {
  ParsedCommandLine parsed;
  bool haveCalc = false, havePng = false, haveSize = false, haveYield = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      parsed.kind = ParsedCommandLine::Kind::Help;
      return parsed;
    }
    if (arg == "--calc") {
      if (haveCalc) {
        parsed.problem = resmat::Translate("--calc dado duas vezes");
        return parsed;
      }
      // The values are taken as they stand: negative numbers start with '-'.
      if (args.size() - i - 1 < 12) {
        parsed.problem = resmat::Translate("--calc precisa de 12 valores");
        return parsed;
      }
      for (int k = 0; k < 12; ++k) parsed.request.texts[k] = args[i + 1 + k];
      i += 12;
      haveCalc = true;
    } else if (arg == "--yield" && program == Program::Stress) {
      if (haveYield || i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.problem = resmat::Translate("--yield precisa de uma tensão de escoamento");
        return parsed;
      }
      parsed.request.yield = args[++i];
      haveYield = true;
    } else if (arg == "--steps" && !parsed.request.steps) {
      parsed.request.steps = true;
    } else if (arg == "--memorial") {
      if (!parsed.request.memorialPath.empty() || i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.problem = resmat::Translate("--memorial precisa de um nome de arquivo");
        return parsed;
      }
      parsed.request.memorialPath = args[++i];
      if (!resmat::ReportFormatOf(parsed.request.memorialPath)) {
        parsed.problem = resmat::ReportSuffixProblem();
        return parsed;
      }
    } else if (arg == "--png") {
      if (havePng || i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.problem = resmat::Translate("--png precisa de um nome de arquivo");
        return parsed;
      }
      parsed.request.pngPath = args[++i];
      havePng = true;
    } else if (arg == "--png-size") {
      const auto size = i + 1 < args.size() ? resmat::ParsePictureSize(args[i + 1]) : std::nullopt;
      if (haveSize || !size) {
        parsed.problem =
            resmat::Translate("--png-size precisa de um tamanho, LARGURAxALTURA em pixels");
        return parsed;
      }
      parsed.request.pngSize = *size;
      haveSize = true;
      ++i;
    } else {
      parsed.problem = resmat::Translate("argumento inesperado '%1'", {arg});
      return parsed;
    }
  }
  if (!haveCalc) {
    parsed.problem = resmat::Translate("falta --calc");
    return parsed;
  }
  if (haveSize && !havePng) {
    parsed.problem = resmat::Translate("--png-size precisa de --png");
    return parsed;
  }
  parsed.kind = ParsedCommandLine::Kind::Calc;
  return parsed;
}

std::string Usage(Program program) {
  const bool stress = program == Program::Stress;
  const char* name = stress ? "triaxstress" : "triaxstrain";
  const char* values = stress ? "SX SY SZ TXY TYZ TZX ALFA BETA GAMA NX NY NZ [--yield S] [--steps]"
                              : "EX EY EZ GXY GYZ GXZ NX NY NZ TX TY TZ [--steps]";
  std::string usage = resmat::Translate(
      "uso: %1                       (abre as janelas)\n"
      "     %1 --window-png ARQUIVO  (grava a janela de abertura)\n"
      "     %1 --calc %2\n"
      "                 [--memorial ARQUIVO] [--png ARQUIVO [--png-size LARGURAxALTURA]]\n"
      "                 [--window-png ARQUIVO [--working | --report-page]]\n"
      "     %1 --batch%3 [--as-shown] < CASOS  (12 valores por linha; CSV na saída)\n",
      {name, values, stress ? " [--yield S]" : ""});
  if (stress)
    usage += resmat::Translate(
        "     --yield: tensão de escoamento (fatores de segurança de von Mises e Tresca)\n");
  usage += resmat::Translate("     --steps: depois dos resultados, como foram calculados\n");
  usage += resmat::Translate(
      "     --memorial ARQUIVO: grava o memorial de cálculo (dados, resultados e passo a passo);\n"
      "       o formato vem do sufixo: %1\n",
      {resmat::ReportSuffixes()});
  return usage;
}

const std::array<std::string, 12>& InputKeys(Program program) {
  static const std::array<std::string, 12> stress = {"sx",   "sy",   "sz",   "txy", "tyz", "tzx",
                                                     "alfa", "beta", "gama", "nx",  "ny",  "nz"};
  static const std::array<std::string, 12> strain = {"ex", "ey", "ez", "gxy", "gyz", "gxz",
                                                     "nx", "ny", "nz", "tx",  "ty",  "tz"};
  return program == Program::Stress ? stress : strain;
}

namespace {

// What a group holds, for a message: its name in the user's language and its
// keys.
std::string GroupName(Program program, int group) {
  struct Name {
    const char* words;
    const char* keys;
  };
  static const Name kStress[] = {
      {"as tensões principais e suas direções", "sigma1, sigma2, sigma3"},
      {"as tensões octaédricas", "sigmaoct, tauoct"},
      {"as tensões no plano dado", "sigma, tau"},
      {"os invariantes das tensões", "I1, I2, I3"},
      {"as tensões desviadoras", "devx, devy, devz"},
      {"os invariantes das tensões desviadoras", "J1, J2, J3"}};
  static const Name kStrain[] = {{"as deformações principais e suas direções", "eps1, eps2, eps3"},
                                 {"as deformações octaédricas", "epsoct, gamaoct"},
                                 {"as deformações no plano dado", "epsilon, gama"},
                                 {"os invariantes das deformações", "J1, J2, J3"}};
  // Groups 1 to 4 are the principal values and their directions, solved together.
  const int index = group <= 4 ? 0 : group - 4;
  const Name& name = program == Program::Stress ? kStress[index] : kStrain[index];
  return std::string(resmat::Translate(name.words)) + " (" + name.keys + ")";
}

// "SigmaX = 1e300, SigmaY = 0, …": the boxes `from` to `to` (excluded) as typed.
std::string InputsAsTyped(Program program, const std::array<std::string, 12>& texts, int from,
                          int to) {
  const auto& captions = program == Program::Stress ? kStressCaptions : kStrainCaptions;
  std::string list;
  for (int i = from; i < to; ++i) {
    if (!list.empty()) list += ", ";
    list += std::string(resmat::Translate(captions[i])) + " = " + texts[i];
  }
  return list;
}

// An arithmetic fault (a result beyond the double range) told with the results
// it left out and the inputs they come from.
std::string CouldNotCalculate(const std::string& results, const std::string& inputs,
                              const resmat::MathFault& fault) {
  return resmat::Translate("Não foi possível calcular %1 a partir de %2: %3",
                           {results, inputs, fault.what()});
}

// The message of an arithmetic fault met at `group` (the first not finished).
std::string GroupFault(Program program, const std::array<std::string, 12>& texts, int group,
                       const resmat::MathFault& fault) {
  // Every group comes from the six components; the plane's from its boxes too.
  const bool plane = group == 6;
  return CouldNotCalculate(GroupName(program, group),
                           InputsAsTyped(program, texts, 0, plane ? 12 : 6), fault);
}

}  // namespace

resmat::ResultTexts Calculate(Program program, const std::array<std::string, 12>& texts,
                              std::string& fault, const std::string& yield,
                              resmat::Working* working) {
  fault.clear();
  if (program == Program::Stress) {
    TriaxialStressResult result;
    std::optional<double> yieldStress;
    TriaxialStressInput input;
    // The steps of what was finished, then the fault that stopped the rest.
    const auto addSteps = [&](const std::optional<resmat::EquivalentGroup>& equivalent) {
      if (!working) return;
      AddTriaxialStressSteps(*working, input, texts, result);
      if (equivalent)
        resmat::AddEquivalentSteps(*working, *equivalent, yieldStress,
                                   StateScale(result.principal));
      if (!fault.empty()) working->Stop(fault);
    };
    try {
      input = ReadStressInput(texts);
      yieldStress = resmat::ReadYieldStress(yield);
      ComputeTriaxialStress(input, result);
    } catch (const resmat::MathFault& f) {
      fault = GroupFault(program, texts, result.groupsDone + 1, f);
    } catch (const resmat::Fault& f) {
      fault = f.what();
    }
    if (result.groupsDone < 1) {
      addSteps(std::nullopt);
      return StressResultTexts(result);
    }
    // Needs the principal stresses only; a fault here comes before any later
    // group's and ends the calculation there.
    std::optional<resmat::EquivalentGroup> equivalent;
    const auto& p = result.principal;
    std::optional<resmat::EquivalentStress> stress;
    try {
      stress = resmat::EquivalentFromPrincipal(p[0], p[1], p[2]);
      equivalent = resmat::ComputeEquivalentGroup(*stress, yieldStress);
    } catch (const resmat::MathFault& f) {
      const std::string components = InputsAsTyped(program, texts, 0, 6);
      fault =
          stress
              ? CouldNotCalculate(
                    resmat::Translate("os fatores de segurança") + std::string(" (nvm, ntresca)"),
                    components + ", " + resmat::Translate(resmat::kYieldCaption) + " = " + yield, f)
              : CouldNotCalculate(resmat::Translate("as tensões equivalentes") +
                                      std::string(" (vonmises, tresca, tauabs)"),
                                  components, f);
      result.groupsDone = std::min(result.groupsDone, 4);
    }
    resmat::ResultTexts shown = StressResultTexts(result);
    if (equivalent) resmat::PutEquivalentTexts(shown, *equivalent, StateScale(result.principal));
    addSteps(equivalent);
    return shown;
  }
  TriaxialStrainResult result;
  TriaxialStrainInput input;
  try {
    input = ReadStrainInput(texts);
    ComputeTriaxialStrain(input, result);
  } catch (const resmat::MathFault& f) {
    fault = GroupFault(program, texts, result.groupsDone + 1, f);
  } catch (const resmat::Fault& f) {
    fault = f.what();
  }
  if (working) {
    AddTriaxialStrainSteps(*working, input, texts, result);
    if (!fault.empty()) working->Stop(fault);
  }
  return StrainResultTexts(result);
}

int RunBatch(Program program, std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const bool stress = program == Program::Stress;
  resmat::batch::Table table;
  table.asShown = resmat::batch::TakeAsShown(args);
  table.parallel = true;
  // A refused plane leaves the other results: the row keeps them, as --calc does.
  table.faultingRows = true;
  std::string yield;
  if (stress && args.size() == 3 && args[1] == "--yield" && !args[2].empty()) {
    yield = args[2];
  } else if (args.size() != 1 || args[0] != "--batch") {
    err << Usage(program);
    return resmat::kExitUsage;
  }
  // The fields were read with a point, and so is every text they are given as.
  resmat::SetDecimalSeparator('.');
  const auto& keys = InputKeys(program);
  table.inputKeys.assign(keys.begin(), keys.end());
  // The keys of a whole calculation; a yield stress that fails fails every case, told once.
  std::string fault;
  const resmat::ResultTexts whole =
      Calculate(program, stress ? StressDefaults() : StrainDefaults(), fault, yield);
  if (!fault.empty()) {
    err << fault << "\n";
    return resmat::kExitFault;
  }
  for (const resmat::ResultText& r : whole) table.resultKeys.push_back(r.key);
  // Called on several threads at once: everything it changes is its own.
  const auto solve = [&](std::span<const std::string_view> fields, const resmat::Detail&,
                         resmat::Calculation& out) {
    std::array<std::string, 12> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].assign(fields[i]);
    out.results = Calculate(program, texts, out.fault, yield);
  };
  return resmat::batch::Run(table, solve, in, out, err);
}

TriaxialStateData StateDataFrom(Program program, const resmat::ResultTexts& results) {
  const bool stress = program == Program::Stress;
  TriaxialStateData data;
  data.strain = !stress;
  struct Field {
    const char* key;
    std::string* text;
  };
  const Field fields[] = {{stress ? "sigma1" : "eps1", &data.principal1},
                          {stress ? "sigma2" : "eps2", &data.principal2},
                          {stress ? "sigma3" : "eps3", &data.principal3},
                          {stress ? "sigma" : "epsilon", &data.planeNormal},
                          {stress ? "tau" : "gama", &data.planeShear}};
  for (const auto& r : results)
    for (const auto& f : fields)
      if (r.key == f.key) *f.text = r.text;
  return data;
}

}  // namespace triax
