#include "planestate/core/calculation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "planestate/core/limits.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/plane_state_working.h"
#include "planestate/core/rosette.h"
#include "planestate/core/rosette_working.h"

namespace planestate {
namespace {

const std::vector<InputBox> kPlaneStateInputs = {
    {"SigmaX", "120"},
    {"SigmaZ", "-85"},
    {"TauXZ", "-75"},
    {"teta (z)", "45"},
    {"Módulo de elasticidade", "2100000"},
    {"Coeficiente de Poisson", "0.3"},
};

const std::vector<InputBox> kRosetteInputs = {
    {"SigmaA", "100"},
    {"SigmaB", "200"},
    {"SigmaC", "300"},
    {"TauA", "10E+10"},
    {"TauB", "10E+10"},
    {"TauC", "10E+10"},
    {"alfa (graus)", "60"},
    {"beta (graus)", "60"},
    {"teta", "45"},
    {"Módulo de elasticidade", "2100"},
    {"Coeficiente de Poisson", "0.3"},
};

// A rectangular rosette on steel, readings in microstrain, E in MPa.
const std::vector<InputBox> kGaugeInputs = {
    {"teta a", "0"},
    {"teta b", "45"},
    {"teta c", "90"},
    {"Epsa", "600"},
    {"Epsb", "-100"},
    {"Epsc", "200"},
    {"Módulo de elasticidade", "200000"},
    {"Coeficiente de Poisson", "0.3"},
};

// Reads the texts in order, each named by its box.
class Reader {
 public:
  Reader(Calculator calculator, const std::vector<std::string>& texts)
      : boxes_(Inputs(calculator)), texts_(texts) {
    if (texts.size() != boxes_.size())
      throw std::invalid_argument("a calculator takes one text per input box");
  }
  double Next() {
    const std::size_t i = next_++;
    return resmat::ReadNumber(resmat::Translate(boxes_[i].caption), texts_[i]);
  }

 private:
  const std::vector<InputBox>& boxes_;
  const std::vector<std::string>& texts_;
  std::size_t next_ = 0;
};

// A text as typed, without the blanks around it.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// The inputs `which` (indices of Inputs()) named by their boxes, as typed.
std::vector<NamedValue> Named(Calculator calculator, const std::vector<std::string>& texts,
                              std::initializer_list<std::size_t> which) {
  const std::vector<InputBox>& boxes = Inputs(calculator);
  std::vector<NamedValue> named;
  for (const std::size_t i : which)
    named.push_back({resmat::Translate(boxes[i].caption), Trimmed(texts[i])});
  return named;
}

void AddYield(std::vector<NamedValue>& named, const std::optional<double>& yield) {
  if (yield) named.push_back({resmat::Translate(resmat::kYieldCaption), NumberText(*yield)});
}

// The plane state's equivalent stresses: σ3 = 0 said, then the group's steps.
void AddPlaneEquivalentSteps(resmat::Working& working, const resmat::EquivalentGroup& group,
                             std::optional<double> yield, double sigma1, double sigma2) {
  working.State("sigma3", resmat::Expr::Symbol("σ", "3"), 0, resmat::FormatResult(0, 1),
                resmat::Translate("No estado plano a terceira tensão principal é 0."));
  resmat::AddEquivalentSteps(working, group, yield, std::max(std::fabs(sigma1), std::fabs(sigma2)));
}

const char* const kStressesWhat = "as tensões";
const char* const kStrainsWhat = "as deformações";
const char* const kEquivalentWhat = "as tensões equivalentes";
const char* const kFactorsWhat = "os fatores de segurança";

std::string Find(const resmat::ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return {};
}

// The equivalent stresses of the plane state σ1, σ2, appended to `out`. A
// fault here comes right after the principal stresses: it stands in for any
// later one and the groups after the stresses are dropped. `inputs` names
// the inputs of the stresses, for a fault's message only.
template <typename Inputs>
bool PutEquivalentGroup(Calculation& out, double sigma1, double sigma2, std::optional<double> yield,
                        const Inputs& inputs,
                        std::optional<resmat::EquivalentGroup>* kept = nullptr) {
  const char* what = kEquivalentWhat;
  try {
    const resmat::EquivalentStress stress = resmat::EquivalentOfPlaneStress(sigma1, sigma2);
    what = kFactorsWhat;
    const resmat::EquivalentGroup group = resmat::ComputeEquivalentGroup(stress, yield);
    resmat::PutEquivalentTexts(out.results, group, std::max(std::fabs(sigma1), std::fabs(sigma2)));
    if (kept) *kept = group;
    return true;
  } catch (const resmat::MathFault& fault) {
    std::vector<NamedValue> named = inputs();
    if (what == kFactorsWhat) AddYield(named, yield);
    out.fault = ArithmeticFaultMessage(what, named, fault);
    return false;
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
    return false;
  }
}

}  // namespace

const std::vector<InputBox>& Inputs(Calculator calculator) {
  switch (calculator) {
    case Calculator::PlaneState:
      return kPlaneStateInputs;
    case Calculator::Rosette:
      return kRosetteInputs;
    case Calculator::Gauges:
      break;
  }
  return kGaugeInputs;
}

Calculation CalculatePlaneState(const std::vector<std::string>& texts,
                                const CalculationOptions& options) {
  Calculation out;
  Reader read(Calculator::PlaneState, texts);
  PlaneStateResult result;
  std::optional<double> yield;
  PlaneStateInput input;
  try {
    input.sigmaX = read.Next();
    input.sigmaZ = read.Next();
    input.tauXZ = read.Next();
    input.teta = read.Next();
    input.e = read.Next();
    input.nu = read.Next();
    yield = resmat::ReadYieldStress(options.yield);
    ComputePlaneState(input, result);
  } catch (const resmat::MathFault& fault) {
    out.fault =
        result.groupsDone < 1
            ? ArithmeticFaultMessage(kStressesWhat,
                                     Named(Calculator::PlaneState, texts, {0, 1, 2, 3}), fault)
            : ArithmeticFaultMessage(
                  kStrainsWhat, Named(Calculator::PlaneState, texts, {0, 1, 2, 3, 4, 5}), fault);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  std::optional<resmat::EquivalentGroup> equivalent;
  if (result.groupsDone >= 1 && !PutEquivalentGroup(
                                    out, result.sigma1, result.sigma2, yield,
                                    [&] {
                                      return Named(Calculator::PlaneState, texts, {0, 1, 2});
                                    },
                                    &equivalent))
    result.groupsDone = 1;
  if (options.working) {
    out.working.emplace();
    std::vector<std::string> typed;
    for (const std::string& text : texts) typed.push_back(Trimmed(text));
    AddPlaneStateSteps(*out.working, input, typed, result);
    if (equivalent)
      AddPlaneEquivalentSteps(*out.working, *equivalent, yield, result.sigma1, result.sigma2);
    if (!out.fault.empty()) out.working->Stop(out.fault);
  }
  if (result.groupsDone < 1) return out;
  // Today's keys first, the equivalent group after them.
  resmat::ResultTexts shown = Texts(result);
  shown.insert(shown.end(), out.results.begin(), out.results.end());
  out.results = std::move(shown);
  // The reference face is the x face, as typed.
  out.figure = PlaneStateData{Calculator::PlaneState,
                              Find(out.results, "sigma1"),
                              Find(out.results, "sigma2"),
                              texts[0],
                              texts[2],
                              Find(out.results, "sigma"),
                              Find(out.results, "tau")};
  return out;
}

Calculation CalculateRosette(const std::vector<std::string>& texts,
                             const CalculationOptions& options) {
  Calculation out;
  Reader read(Calculator::Rosette, texts);
  RosetteResult result;
  std::optional<double> yield;
  RosetteInput input;
  // The stresses the state was computed from: those given, and the angles.
  const auto named = [&](bool material) {
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < kFaceStressCount; ++i)
      if (input.stresses[i] != kNotGiven) which.push_back(i);
    which.insert(which.end(), {6, 7, 8});
    if (material) which.insert(which.end(), {9, 10});
    std::vector<NamedValue> out;
    for (const std::size_t i : which) out.push_back(Named(Calculator::Rosette, texts, {i})[0]);
    return out;
  };
  try {
    for (std::size_t i = 0; i < kFaceStressCount; ++i) {
      input.stresses[i] = read.Next();
      input.halfUnits[i] = HalfUnitOfLastDigit(texts[i]);
    }
    input.alfa = read.Next();
    input.beta = read.Next();
    input.teta = read.Next();
    input.e = read.Next();
    input.nu = read.Next();
    yield = resmat::ReadYieldStress(options.yield);
    SolveRosette(input, result);
  } catch (const resmat::MathFault& fault) {
    out.fault = ArithmeticFaultMessage(result.groupsDone < 1 ? kStressesWhat : kStrainsWhat,
                                       named(result.groupsDone >= 1), fault);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  // The groups finished before a fault stay, the equivalent group after
  // today's keys.
  std::optional<resmat::EquivalentGroup> equivalent;
  if (result.groupsDone >= 1 &&
      !PutEquivalentGroup(
          out, result.sigma1, result.sigma2, yield, [&] { return named(false); }, &equivalent))
    result.groupsDone = 1;
  if (options.working) {
    out.working.emplace();
    std::vector<std::string> typed;
    for (const std::string& text : texts) typed.push_back(Trimmed(text));
    AddRosetteSteps(*out.working, input, typed, result);
    if (equivalent)
      AddPlaneEquivalentSteps(*out.working, *equivalent, yield, result.sigma1, result.sigma2);
    if (!out.fault.empty()) out.working->Stop(out.fault);
  }
  resmat::ResultTexts shown = Texts(result);
  shown.insert(shown.end(), out.results.begin(), out.results.end());
  out.results = std::move(shown);
  // The figure reads the stresses only, which the first group holds; its
  // reference face is face c.
  if (result.groupsDone >= 1)
    out.figure = PlaneStateData{Calculator::Rosette,         Find(out.results, "sigma1"),
                                Find(out.results, "sigma2"), Find(out.results, "sigmaC"),
                                Find(out.results, "tauC"),   Find(out.results, "sigma"),
                                Find(out.results, "tau")};
  return out;
}

Calculation CalculateGauges(const std::vector<std::string>& texts,
                            const CalculationOptions& options) {
  Calculation out;
  Reader read(Calculator::Gauges, texts);
  GaugeResult result;
  int done = kGaugeNothing;
  std::optional<double> yield;
  double tetaB = 0;
  try {
    const double tetaA = read.Next();
    tetaB = read.Next();
    const double tetaC = read.Next();
    const double ea = read.Next(), eb = read.Next(), ec = read.Next();
    const double e = read.Next(), nu = read.Next();
    yield = resmat::ReadYieldStress(options.yield);
    if (options.working) {
      out.working.emplace();
      const double values[8] = {tetaA, tetaB, tetaC, ea, eb, ec, e, nu};
      const char* bases[8] = {"θ", "θ", "θ", "ε", "ε", "ε", "E", "ν"};
      const char* indices[8] = {"a", "b", "c", "a", "b", "c", "", ""};
      for (int i = 0; i < 8; ++i)
        out.working->Given(resmat::Expr::Symbol(bases[i], indices[i]), values[i],
                           Trimmed(texts[i]));
    }
    const GaugeRosette rosette(tetaA, tetaB, tetaC, options.unit);
    rosette.Solve(ea, eb, ec, e, nu, result, &done, out.working ? &*out.working : nullptr);
  } catch (const resmat::MathFault& fault) {
    out.fault = done < kGaugeStrains
                    ? ArithmeticFaultMessage(
                          kStrainsWhat, Named(Calculator::Gauges, texts, {0, 1, 2, 3, 4, 5}), fault)
                    : ArithmeticFaultMessage(
                          done < kGaugeStresses ? kStressesWhat : kEquivalentWhat,
                          Named(Calculator::Gauges, texts, {0, 1, 2, 3, 4, 5, 6, 7}), fault);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  out.results = Texts(result, done);
  const auto stop = [&out] {
    if (out.working && !out.fault.empty()) out.working->Stop(out.fault);
  };
  if (done < kGaugeStresses) {
    stop();
    return out;
  }
  if (done >= kGaugeEquivalent) {
    try {
      const resmat::EquivalentGroup group =
          resmat::ComputeEquivalentGroup({result.vonmises, result.tresca, result.tauabs}, yield);
      resmat::PutSafetyFactors(out.results, group);
      if (out.working)
        AddPlaneEquivalentSteps(*out.working, group, yield, result.sigma1, result.sigma2);
    } catch (const resmat::MathFault& fault) {
      std::vector<NamedValue> inputs = Named(Calculator::Gauges, texts, {0, 1, 2, 3, 4, 5, 6, 7});
      AddYield(inputs, yield);
      out.fault = ArithmeticFaultMessage(kFactorsWhat, inputs, fault);
    } catch (const resmat::Fault& fault) {
      out.fault = fault.what();
    }
  }
  stop();
  // The Mohr figure's given plane is that of gauge b: a point of its own on
  // the circle for the usual rosettes, apart from the x face of gauge a.
  const double scale = std::max(std::fabs(result.sigma1), std::fabs(result.sigma2));
  const auto f = [scale](double v) { return resmat::FormatResult(v, scale); };
  try {
    const PlaneStateResult plane =
        ComputePlaneState({result.sigmax, result.sigmaz, result.tauxz, tetaB, 1, 0});
    out.figure = PlaneStateData{Calculator::Gauges,
                                Find(out.results, "sigma1"),
                                Find(out.results, "sigma2"),
                                Find(out.results, "sigmax"),
                                Find(out.results, "tauxz"),
                                f(plane.sigmaTheta),
                                f(plane.tauTheta)};
  } catch (const resmat::Fault&) {
    // A state whose plane overflows has no figure; its fault was told.
  }
  return out;
}

Calculation Calculate(Calculator calculator, const std::vector<std::string>& texts,
                      const CalculationOptions& options) {
  switch (calculator) {
    case Calculator::PlaneState:
      return CalculatePlaneState(texts, options);
    case Calculator::Rosette:
      return CalculateRosette(texts, options);
    case Calculator::Gauges:
      break;
  }
  return CalculateGauges(texts, options);
}

}  // namespace planestate
