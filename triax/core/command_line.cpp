/*
 * Turns the command line of triaxstress or triaxstrain into a request, and runs a calculation from
 * twelve typed texts. Calculate reads the boxes and computes the result groups in order, plus the
 * equivalent stresses for triaxstress. It then writes whatever finished as results and steps, and
 * stops at the first fault, naming the box to blame when a text was refused. A math fault is
 * retold with the group it stopped and the inputs that group comes from. RunBatch reads the same
 * grammar and runs the same Calculate for each case, on several threads at once.
 */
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

// Each program's grammar is built once, in a function-local static, and returned by reference.
const resmat::arguments::Grammar& CommandLineGrammar(Program program) {
  namespace cli = resmat::arguments;
  const auto make = [](Program p) {
    const bool stress = p == Program::Stress;
    // These are the options --calc accepts alongside its values; --batch gets its own, shorter
    // list.
    std::vector<std::string> calc = {"--steps",       "--memorial",        "--png",
                                     "--png-size",    "--window-png",      "--working",
                                     "--report-page", "--exercises-dialog"};
    // A set of exercises drawn from the calculator.
    const std::vector<std::string> exercises = cli::ExerciseOptionNames();
    calc.insert(calc.end(), exercises.begin(), exercises.end());
    std::vector<std::string> batch = {"--as-shown"};
    if (stress) {
      // Only triaxstress lists --yield among the options of its actions.
      calc.emplace_back("--yield");
      batch.emplace_back("--yield");
    }
    cli::Grammar g;
    g.program = stress ? "triaxstress" : "triaxstrain";
    // --calc takes twelve text values and --batch none, since its cases come from the input
    // stream.
    g.actions = {cli::Named(kCalcAction, "--calc", 12, cli::ValueKind::Text, calc),
                 cli::Named(kBatchAction, "--batch", 0, cli::ValueKind::Text, batch)};
    // triaxstrain knows --yield as its sibling's, and says so.
    g.options = {cli::WithValue("--yield", cli::ValueKind::Value), cli::Flag("--steps"),
                 cli::WithValue("--memorial", cli::ValueKind::File),
                 cli::WithValue("--png", cli::ValueKind::File),
                 cli::PictureSize("--png-size", 1, "--png"), cli::Flag("--as-shown"),
                 cli::WithValue("--window-png", cli::ValueKind::File),
                 // Which window --window-png shows: the working, the
                 // report's first page or the exercises' dialog.
                 cli::Flag("--working", "--window-png"), cli::Flag("--report-page", "--window-png"),
                 cli::Flag("--exercises-dialog", "--window-png")};
    for (cli::Option& option : cli::ExerciseOptions()) g.options.push_back(std::move(option));
    g.alone = {"--window-png"};
    return g;
  };
  static const cli::Grammar stress = make(Program::Stress), strain = make(Program::Strain);
  return program == Program::Stress ? stress : strain;
}

// Checks run in order: help, a problem found by Read, the action, then the options. The first
// check that fails returns with problem set.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, Program program) {
  const resmat::arguments::Reading reading =
      resmat::arguments::Read(args, CommandLineGrammar(program));
  ParsedCommandLine parsed;
  if (reading.help) {
    parsed.kind = ParsedCommandLine::Kind::Help;
    return parsed;
  }
  if (!reading.problem.empty()) {
    parsed.problem = reading.problem;
    return parsed;
  }
  // --batch, or no action at all, is refused here; RunBatch reads the batch form.
  if (reading.action != kCalcAction) {
    parsed.problem = resmat::arguments::MissingAction({"--calc"});
    return parsed;
  }
  // The values are taken as they stand: negative numbers start with '-'.
  std::copy(reading.values.begin(), reading.values.end(), parsed.request.texts.begin());
  // The twelve --calc values fill texts in the order of InputKeys.
  parsed.request.yield = reading.Value("--yield");
  parsed.request.steps = reading.Has("--steps");
  parsed.request.memorialPath = reading.Value("--memorial");
  // A memorial whose suffix names no report format is refused before anything is calculated.
  if (!parsed.request.memorialPath.empty() &&
      !resmat::ReportFormatOf(parsed.request.memorialPath)) {
    parsed.problem = resmat::ReportSuffixProblem();
    return parsed;
  }
  parsed.request.pngPath = reading.Value("--png");
  // With no --png-size, the request keeps its own size.
  parsed.request.pngSize = reading.SizeOr("--png-size", parsed.request.pngSize);
  parsed.request.exercises = resmat::arguments::ExerciseChoices(reading, &parsed.problem);
  if (!parsed.problem.empty()) return parsed;
  // Only here does kind become Calc, after every check has passed.
  parsed.kind = ParsedCommandLine::Kind::Calc;
  return parsed;
}

std::string Usage(Program program) {
  const bool stress = program == Program::Stress;
  const char* name = stress ? "triaxstress" : "triaxstrain";
  // %2 is the program's value list, and %3 adds --yield to the batch line for triaxstress only.
  const char* values = stress ? "SX SY SZ TXY TYZ TZX ALFA BETA GAMA NX NY NZ [--yield S] [--steps]"
                              : "EX EY EZ GXY GYZ GXZ NX NY NZ TX TY TZ [--steps]";
  std::string usage = resmat::Translate(
      "uso: %1                       (abre as janelas)\n"
      "     %1 --window-png ARQUIVO  (grava a janela de abertura)\n"
      "     %1 --calc %2\n"
      "                 [--memorial ARQUIVO] [--png ARQUIVO [--png-size LARGURAxALTURA]]\n"
      "                 [--window-png ARQUIVO [--working | --report-page | --exercises-dialog]]\n"
      "     %1 --batch%3 [--as-shown] < CASOS  (12 valores por linha; CSV na saída)\n",
      {name, values, stress ? " [--yield S]" : ""});
  if (stress)
    usage += resmat::Translate(
        "     --yield: tensão de escoamento (fatores de segurança de von Mises e Tresca)\n");
  usage += resmat::Translate("     --steps: depois dos resultados, como foram calculados\n");
  usage += resmat::Translate(
      "     --exercises N --out PASTA --ask CHAVE,... [--vary "
      "CHAVE=MIN:MAX:PASSO|CHAVE=V1,V2,...]...\n"
      "       [--seed S] [--tolerance 2%|0.5] [--title TEXTO] [--units stress=MPa,strain=µε]:\n"
      "       com --calc, N variantes (folha, gabarito, questionário Moodle e CSV na PASTA)\n");
  usage += resmat::Translate(
      "     --memorial ARQUIVO: grava o memorial de cálculo (dados, resultados e passo a passo);\n"
      "       o formato vem do sufixo: %1\n",
      {resmat::ReportSuffixes()});
  return usage;
}

// There is one key per box, in the order of the texts and the caption tables. The index of a
// refused box picks its key from here.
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
  // Captions are translated; values are left as the user typed them.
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
  // Group 6 is the plane's, so its message lists all twelve boxes; any other group lists only the
  // six components.
  return CouldNotCalculate(GroupName(program, group),
                           InputsAsTyped(program, texts, 0, plane ? 12 : 6), fault);
}

}  // namespace

namespace {

// The equivalent stresses need the principal stresses only; a fault here
// comes before any later group's and ends the calculation there.
std::optional<resmat::EquivalentGroup> EquivalentGroupOf(const std::array<std::string, 12>& texts,
                                                         const std::string& yield,
                                                         const std::optional<double>& yieldStress,
                                                         TriaxialStressResult& result,
                                                         std::string& fault) {
  // stress is set only once the first step succeeds, so the catch can tell which step failed.
  // Without it, the equivalent stresses failed; with it, the safety factors did, and they bring in
  // the yield stress.
  const auto& p = result.principal;
  std::optional<resmat::EquivalentStress> stress;
  try {
    stress = resmat::EquivalentFromPrincipal(p[0], p[1], p[2]);
    return resmat::ComputeEquivalentGroup(*stress, yieldStress);
  } catch (const resmat::MathFault& f) {
    const std::string components = InputsAsTyped(Program::Stress, texts, 0, 6);
    // This message replaces any fault left by a later group, as the equivalents come before it.
    fault =
        stress
            ? CouldNotCalculate(
                  resmat::Translate("os fatores de segurança") + std::string(" (nvm, ntresca)"),
                  components + ", " + resmat::Translate(resmat::kYieldCaption) + " = " + yield, f)
            : CouldNotCalculate(resmat::Translate("as tensões equivalentes") +
                                    std::string(" (vonmises, tresca, tauabs)"),
                                components, f);
    // groupsDone falls to at most 4, the principal groups, so what is written afterwards stops
    // there.
    result.groupsDone = std::min(result.groupsDone, 4);
    return std::nullopt;
  }
}

void CalculateStress(const std::array<std::string, 12>& texts, const std::string& yield,
                     const resmat::Detail& detail, resmat::Calculation& out) {
  const Program program = Program::Stress;
  TriaxialStressResult result;
  TriaxialStressInput input;
  std::optional<double> yieldStress;
  std::string fault;
  resmat::Place place;
  // ReadStressInput sets this to the index of the box it refused, which becomes the fault's place.
  int failed = 0;
  try {
    input = ReadStressInput(texts, &failed);
  } catch (const resmat::Fault& f) {
    fault = f.what();
    place = resmat::Place::Box(InputKeys(program)[failed]);
  }
  // Each stage runs only when the stages before it left no fault.
  if (fault.empty()) {
    try {
      yieldStress = resmat::ReadYieldStress(yield);
    } catch (const resmat::Fault& f) {
      fault = f.what();
      place = resmat::Place::Box(kYieldKey);
    }
  }
  if (fault.empty()) {
    try {
      ComputeTriaxialStress(input, result);
    } catch (const resmat::MathFault& f) {
      // groupsDone + 1 is the group being computed. With five groups done, the fault is told
      // against group 6, the plane's, and lists all twelve inputs.
      fault = GroupFault(program, texts, result.groupsDone + 1, f);
    } catch (const resmat::Fault& f) {
      // Other faults keep their own message and get no box.
      fault = f.what();
    }
  }
  std::optional<resmat::EquivalentGroup> equivalent;
  // Group 1 gives the principal stresses, so the equivalents are tried even when a later group
  // failed.
  if (result.groupsDone >= 1)
    equivalent = EquivalentGroupOf(texts, yield, yieldStress, result, fault);
  // The same scale, derived from the principal values, goes to the equivalent texts and their
  // steps.
  const double scale = StateScale(result.principal);
  // Whatever result holds is written, even after a fault.
  PutStressResults(out.results, result, detail.texts);
  if (equivalent) resmat::PutEquivalentTexts(out.results, *equivalent, scale, detail.texts);
  // The steps of what was finished, then the fault that stopped the rest.
  if (detail.working) {
    out.working.emplace();
    AddTriaxialStressSteps(*out.working, input, texts, result);
    if (equivalent) resmat::AddEquivalentSteps(*out.working, *equivalent, yieldStress, scale);
  }
  // Stopping comes last, so results and working are already in out. A refused box carries its
  // place; a computing fault carries an empty one.
  if (!fault.empty()) out.Stop(std::move(fault), std::move(place));
}

// Runs the same stages as CalculateStress, without a yield stress or equivalent stresses.
void CalculateStrain(const std::array<std::string, 12>& texts, const resmat::Detail& detail,
                     resmat::Calculation& out) {
  const Program program = Program::Strain;
  TriaxialStrainResult result;
  TriaxialStrainInput input;
  std::string fault;
  resmat::Place place;
  int failed = 0;
  try {
    input = ReadStrainInput(texts, &failed);
  } catch (const resmat::Fault& f) {
    fault = f.what();
    place = resmat::Place::Box(InputKeys(program)[failed]);
  }
  if (fault.empty()) {
    try {
      ComputeTriaxialStrain(input, result);
    } catch (const resmat::MathFault& f) {
      fault = GroupFault(program, texts, result.groupsDone + 1, f);
    } catch (const resmat::Fault& f) {
      fault = f.what();
    }
  }
  PutStrainResults(out.results, result, detail.texts);
  if (detail.working) {
    out.working.emplace();
    AddTriaxialStrainSteps(*out.working, input, texts, result);
  }
  if (!fault.empty()) out.Stop(std::move(fault), std::move(place));
}

}  // namespace

void Calculate(Program program, const std::array<std::string, 12>& texts, const std::string& yield,
               const resmat::Detail& detail, resmat::Calculation& out) {
  // out may still hold an earlier call's working. Without this reset, that working would outlive a
  // call that asks for none.
  if (!detail.working) out.working.reset();
  if (program == Program::Stress)
    CalculateStress(texts, yield, detail, out);
  else
    CalculateStrain(texts, detail, out);
}

resmat::Calculation Calculate(Program program, const std::array<std::string, 12>& texts,
                              const std::string& yield, const resmat::Detail& detail) {
  resmat::Calculation out;
  Calculate(program, texts, yield, detail, out);
  return out;
}

// Reads the same grammar as ParseCommandLine but requires --batch. It prints the usage on help and
// refuses anything else with the usage attached.
int RunBatch(Program program, std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const bool stress = program == Program::Stress;
  resmat::batch::Table table;
  const resmat::arguments::Reading reading =
      resmat::arguments::Read(args, CommandLineGrammar(program));
  if (reading.help) {
    out << Usage(program);
    return 0;
  }
  if (!reading.problem.empty() || reading.action != kBatchAction)
    return resmat::arguments::Refuse(
        err,
        !reading.problem.empty() ? reading.problem : resmat::arguments::MissingAction({"--batch"}),
        Usage(program));
  table.asShown = reading.Has("--as-shown");
  table.parallel = true;
  // A refused plane leaves the other results: the row keeps them, as --calc does.
  table.faultingRows = true;
  const std::string yield = reading.Value("--yield");
  // The fields were read with a point, and so is every text they are given as.
  resmat::SetDecimalSeparator('.');
  const auto& keys = InputKeys(program);
  table.inputKeys.assign(keys.begin(), keys.end());
  // The keys of a whole calculation; a yield stress that fails fails every case, told once.
  const resmat::Calculation whole =
      Calculate(program, stress ? StressDefaults() : StrainDefaults(), yield, {.texts = false});
  // If this whole calculation on the defaults fails, as with a refused --yield, the batch ends
  // before any case is read.
  if (!whole.Finished()) {
    err << whole.fault << "\n";
    return resmat::kExitFault;
  }
  // The defaults' results give table.resultKeys, in their order.
  for (const resmat::ResultText& r : whole.results) table.resultKeys.push_back(r.key);
  // Called on several threads at once: everything it changes is its own, and
  // each thread's texts keep their storage from case to case.
  const auto solve = [&](std::span<const std::string_view> fields, const resmat::Detail& detail,
                         resmat::Calculation& out) {
    thread_local std::array<std::string, 12> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i].assign(fields[i]);
    // Only detail.texts is passed on, so batch cases never build working steps.
    Calculate(program, texts, yield, {.texts = detail.texts}, out);
  };
  return resmat::batch::Run(table, solve, in, out, err);
}

// Reads five values by key from the calculation's results, using stress or strain names as the
// program requires; the report's Mohr figure is drawn from them.
TriaxialStateData StateDataFrom(Program program, const resmat::Calculation& calculation) {
  const bool stress = program == Program::Stress;
  TriaxialStateData data;
  data.strain = !stress;
  data.principal1 = calculation.Value(stress ? "sigma1" : "eps1");
  data.principal2 = calculation.Value(stress ? "sigma2" : "eps2");
  data.principal3 = calculation.Value(stress ? "sigma3" : "eps3");
  data.planeNormal = calculation.Value(stress ? "sigma" : "epsilon");
  data.planeShear = calculation.Value(stress ? "tau" : "gama");
  return data;
}

}  // namespace triax
