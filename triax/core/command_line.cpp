#include "triax/core/command_line.h"

#include <algorithm>
#include <optional>

#include "common/core/equivalent_stress.h"
#include "common/core/faults.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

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
        parsed.problem = "--calc dado duas vezes";
        return parsed;
      }
      // The values are taken as they stand: negative numbers start with '-'.
      if (args.size() - i - 1 < 12) {
        parsed.problem = "--calc precisa de 12 valores";
        return parsed;
      }
      for (int k = 0; k < 12; ++k) parsed.request.texts[k] = args[i + 1 + k];
      i += 12;
      haveCalc = true;
    } else if (arg == "--yield" && program == Program::Stress) {
      if (haveYield || i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.problem = "--yield precisa de uma tensão de escoamento";
        return parsed;
      }
      parsed.request.yield = args[++i];
      haveYield = true;
    } else if (arg == "--png") {
      if (havePng || i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.problem = "--png precisa de um nome de arquivo";
        return parsed;
      }
      parsed.request.pngPath = args[++i];
      havePng = true;
    } else if (arg == "--png-size") {
      const auto size = i + 1 < args.size() ? resmat::ParsePictureSize(args[i + 1]) : std::nullopt;
      if (haveSize || !size) {
        parsed.problem = "--png-size precisa de um tamanho, LARGURAxALTURA em pixels";
        return parsed;
      }
      parsed.request.pngSize = *size;
      haveSize = true;
      ++i;
    } else {
      parsed.problem = "argumento inesperado '" + arg + "'";
      return parsed;
    }
  }
  if (!haveCalc) {
    parsed.problem = "falta --calc";
    return parsed;
  }
  if (haveSize && !havePng) {
    parsed.problem = "--png-size precisa de --png";
    return parsed;
  }
  parsed.kind = ParsedCommandLine::Kind::Calc;
  return parsed;
}

std::string Usage(Program program) {
  if (program == Program::Stress)
    return "uso: triaxstress                       (abre as janelas)\n"
           "     triaxstress --window-png ARQUIVO  (grava a janela de abertura)\n"
           "     triaxstress --calc SX SY SZ TXY TYZ TZX ALFA BETA GAMA NX NY NZ [--yield S]\n"
           "                 [--png ARQUIVO [--png-size LARGURAxALTURA]] [--window-png ARQUIVO]\n"
           "     --yield: tensão de escoamento (fatores de segurança de von Mises e Tresca)\n";
  return "uso: triaxstrain                       (abre as janelas)\n"
         "     triaxstrain --window-png ARQUIVO  (grava a janela de abertura)\n"
         "     triaxstrain --calc EX EY EZ GXY GYZ GXZ NX NY NZ TX TY TZ\n"
         "                 [--png ARQUIVO [--png-size LARGURAxALTURA]] [--window-png ARQUIVO]\n";
}

resmat::ResultTexts Calculate(Program program, const std::array<std::string, 12>& texts,
                              std::string& fault, const std::string& yield) {
  fault.clear();
  if (program == Program::Stress) {
    TriaxialStressResult result;
    std::optional<double> yieldStress;
    try {
      const TriaxialStressInput input = ReadStressInput(texts);
      yieldStress = resmat::ReadYieldStress(yield);
      ComputeTriaxialStress(input, result);
    } catch (const resmat::Fault& f) {
      fault = f.what();
    }
    if (result.groupsDone < 1) return StressResultTexts(result);
    // Needs the principal stresses only; a fault here comes before any later
    // group's and ends the calculation there.
    std::optional<resmat::EquivalentGroup> equivalent;
    try {
      const auto& p = result.principal;
      equivalent = resmat::ComputeEquivalentGroup(resmat::EquivalentFromPrincipal(p[0], p[1], p[2]),
                                                  yieldStress);
    } catch (const resmat::Fault& f) {
      fault = f.what();
      result.groupsDone = std::min(result.groupsDone, 4);
    }
    resmat::ResultTexts shown = StressResultTexts(result);
    if (equivalent) resmat::PutEquivalentTexts(shown, *equivalent);
    return shown;
  }
  TriaxialStrainResult result;
  try {
    ComputeTriaxialStrain(ReadStrainInput(texts), result);
  } catch (const resmat::Fault& f) {
    fault = f.what();
  }
  return StrainResultTexts(result);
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
