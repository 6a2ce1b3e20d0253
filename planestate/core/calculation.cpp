/*
 * Turns the texts of the three plane-state calculators into a resmat::Calculation: the results, an
 * optional working, a fault message with its place, and the numbers read. Calculate sends each
 * calculator to its own Solve function. That function reads the boxes in Inputs() order through a
 * Reader, then reads the yield stress, then solves. Whatever stage was reached, it then adds the
 * equivalent group, builds the working when asked and puts the results. The inputs a fault message
 * names are chosen by how far the calculation got. FigureState later reads the results and inputs
 * back to place the points of the Mohr figure.
 */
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
#include "planestate/core/command_line.h"
#include "planestate/core/limits.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/plane_state_working.h"
#include "planestate/core/rosette.h"
#include "planestate/core/rosette_working.h"

namespace planestate {
namespace {

// The order of these boxes is the order Reader::Next reads them. The indices passed to Named and
// read by FigureState refer to it.
const std::vector<InputBox> kPlaneStateInputs = {
    {"SigmaX", "120"},
    {"SigmaZ", "-85"},
    {"TauXZ", "-75"},
    {"teta (z)", "45"},
    {"Módulo de elasticidade", "2100000"},
    {"Coeficiente de Poisson", "0.3"},
};

// Indices 6 to 8 are the angles and 9 to 10 the material, as the named list in SolveRosette
// hard-codes.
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

// Reads the texts in order. A text that does not convert is named by its
// box's caption and places the fault at the box; the caption is looked up
// only then, so that a batch of good cases pays nothing for it.
class Reader {
 public:
  // out_ is held by reference and is written only when a read fails.
  Reader(Calculator calculator, std::span<const std::string_view> texts, resmat::Calculation& out,
         InputNumbers* numbers)
      : calculator_(calculator), texts_(texts), out_(out), numbers_(numbers) {
    // This is thrown from the constructor, before any Solve function's try, so it reaches the
    // caller instead of becoming a fault message.
    if (texts.size() != Inputs(calculator).size())
      throw std::invalid_argument("a calculator takes one text per input box");
  }
  // Each call consumes the next text. The constructor's size check keeps callers to exactly
  // Inputs().size() calls.
  double Next() {
    const std::size_t i = next_++;
    double value;
    try {
      value = resmat::StrToFloat(texts_[i]);
    } catch (const resmat::ConversionFault& fault) {
      // The place is set before the throw, so it stays in out when the Solve function's catch
      // copies only the message.
      out_.place = resmat::Place::Box(InputKeys(calculator_)[i]);
      throw resmat::ConversionFault(std::string(resmat::Translate(Inputs(calculator_)[i].caption)) +
                                    ": " + fault.what());
    }
    // With CalculateTexts this is out.inputs, which FigureState reads later. Entries after a
    // failing read keep whatever value they held before.
    if (numbers_) (*numbers_)[i] = value;
    return value;
  }

 private:
  Calculator calculator_;
  std::span<const std::string_view> texts_;
  resmat::Calculation& out_;
  InputNumbers* numbers_;
  std::size_t next_ = 0;
};

// The yield stress box; its fault is placed there.
std::optional<double> ReadYield(const std::string& text, resmat::Calculation& out) {
  // The fault is rethrown as the same object, so the caller's catch clauses still see its original
  // type.
  try {
    return resmat::ReadYieldStress(text);
  } catch (const resmat::Fault&) {
    out.place = resmat::Place::Box(kYieldKey);
    throw;
  }
}

// A text as typed, without the blanks around it.
std::string Trimmed(std::string_view text) {
  // The cast to unsigned char keeps std::isspace defined for bytes above 127. For example, "  1,5
  // " becomes "1,5".
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// The working shows these trimmed texts next to each given value.
std::vector<std::string> TrimmedAll(std::span<const std::string_view> texts) {
  std::vector<std::string> typed;
  for (const std::string_view text : texts) typed.push_back(Trimmed(text));
  return typed;
}

// The inputs `which` (indices of Inputs()) named by their boxes, as typed.
std::vector<NamedValue> Named(Calculator calculator, std::span<const std::string_view> texts,
                              std::initializer_list<std::size_t> which) {
  // Texts are trimmed but not converted, so a fault message shows what was typed. For example, {0,
  // 1} on the plane state gives the translated captions of SigmaX and SigmaZ with their texts.
  const std::vector<InputBox>& boxes = Inputs(calculator);
  std::vector<NamedValue> named;
  for (const std::size_t i : which)
    named.push_back({resmat::Translate(boxes[i].caption), Trimmed(texts[i])});
  return named;
}

void AddYield(std::vector<NamedValue>& named, const std::optional<double>& yield) {
  // The yield is given as its number formatted by NumberText, not as the text typed.
  if (yield) named.push_back({resmat::Translate(resmat::kYieldCaption), NumberText(*yield)});
}

// The plane state's equivalent stresses: σ3 = 0 said, then the group's steps.
void AddPlaneEquivalentSteps(resmat::Working& working, const resmat::EquivalentGroup& group,
                             std::optional<double> yield, double sigma1, double sigma2) {
  working.State("sigma3", resmat::Expr::Symbol("σ", "3"), 0, resmat::FormatResult(0, 1),
                resmat::Translate("No estado plano a terceira tensão principal é 0."));
  // The scale is the larger magnitude: σ1 = 30 and σ2 = -80 give 80.
  resmat::AddEquivalentSteps(working, group, yield, std::max(std::fabs(sigma1), std::fabs(sigma2)));
}

// EquivalentGroupOf tells these apart by pointer, not by text.
const char* const kStressesWhat = "as tensões";
const char* const kStrainsWhat = "as deformações";
const char* const kEquivalentWhat = "as tensões equivalentes";
const char* const kFactorsWhat = "os fatores de segurança";

// The safety factors as the boxes show them, or their numbers alone.
void PutFactors(resmat::ResultTexts& out, const resmat::EquivalentGroup& group, bool texts) {
  if (texts) {
    resmat::PutSafetyFactors(out, group);
    return;
  }
  // Without a yield stress, the numbers-only output has no factor keys at all.
  if (!group.withYield) return;
  // A factor that is absent is put as NaN, so its key is still present.
  const auto put = [&out](const char* key, const std::optional<double>& n) {
    PutResult(out, key, n ? *n : std::numeric_limits<double>::quiet_NaN());
  };
  put("nvm", group.vonMisesFactor);
  put("ntresca", group.trescaFactor);
}

// The equivalent group's results, as the boxes show them or numbers alone.
void PutEquivalent(resmat::ResultTexts& out, const resmat::EquivalentGroup& group, double scale,
                   bool texts) {
  if (texts) {
    resmat::PutEquivalentTexts(out, group, scale);
    return;
  }
  const resmat::EquivalentStress& s = group.stress;
  PutResult(out, "vonmises", s.vonMises);
  PutResult(out, "tresca", s.tresca);
  PutResult(out, "tauabs", s.tauAbs);
  PutFactors(out, group, false);
}

// The equivalent group of the plane state σ1, σ2. A fault here comes right
// after the principal stresses: it stands in for any earlier one (the groups
// after the stresses are dropped). `inputs` names the inputs of the stresses,
// for a fault's message only.
template <typename NamedInputs>
std::optional<resmat::EquivalentGroup> EquivalentGroupOf(resmat::Calculation& out, double sigma1,
                                                         double sigma2, std::optional<double> yield,
                                                         const NamedInputs& inputs) {
  // `what` advances to kFactorsWhat once the stresses are done, so a MathFault raised while
  // computing the factors also names the yield.
  const char* what = kEquivalentWhat;
  try {
    const resmat::EquivalentStress stress = resmat::EquivalentOfPlaneStress(sigma1, sigma2);
    what = kFactorsWhat;
    return resmat::ComputeEquivalentGroup(stress, yield);
  } catch (const resmat::MathFault& fault) {
    // inputs() is called only on a fault, so a calculation that succeeds never builds these names.
    std::vector<NamedValue> named = inputs();
    if (what == kFactorsWhat) AddYield(named, yield);
    out.fault = ArithmeticFaultMessage(what, named, fault);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  // A failure at this stage belongs to no single box.
  out.place = {};
  return std::nullopt;
}

// This is the same magnitude that AddPlaneEquivalentSteps takes, here given to PutEquivalentTexts.
double Scale(double sigma1, double sigma2) {
  return std::max(std::fabs(sigma1), std::fabs(sigma2));
}

void SolvePlaneState(std::span<const std::string_view> texts, const CalculationOptions& options,
                     resmat::Calculation& out, InputNumbers* numbers) {
  Reader read(Calculator::PlaneState, texts, out, numbers);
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
    yield = ReadYield(options.yield, out);
    ComputePlaneState(input, result);
  } catch (const resmat::MathFault& fault) {
    // Before the first group is done the stresses stage failed, so only σx, σz, τxz and θ are
    // named. After it, the strains stage also names E and ν.
    out.fault =
        result.groupsDone < 1
            ? ArithmeticFaultMessage(kStressesWhat,
                                     Named(Calculator::PlaneState, texts, {0, 1, 2, 3}), fault)
            : ArithmeticFaultMessage(
                  kStrainsWhat, Named(Calculator::PlaneState, texts, {0, 1, 2, 3, 4, 5}), fault);
  } catch (const resmat::Fault& fault) {
    // Read and yield faults keep their own message; Reader or ReadYield has already set their
    // place.
    out.fault = fault.what();
  }
  std::optional<resmat::EquivalentGroup> equivalent;
  // This needs only σ1 and σ2, so it also runs after a strains fault. It overwrites out.fault only
  // when it fails itself.
  if (result.groupsDone >= 1) {
    equivalent = EquivalentGroupOf(out, result.sigma1, result.sigma2, yield, [&] {
      return Named(Calculator::PlaneState, texts, {0, 1, 2});
    });
    if (!equivalent) result.groupsDone = 1;
  }
  // The working is built after solving, from whatever `result` reached. Stop is called once every
  // reached step is in.
  if (options.detail.working) {
    out.working.emplace();
    AddPlaneStateSteps(*out.working, input, TrimmedAll(texts), result);
    if (equivalent)
      AddPlaneEquivalentSteps(*out.working, *equivalent, yield, result.sigma1, result.sigma2);
    if (!out.fault.empty()) out.working->Stop(out.fault);
  }
  // Today's keys first, the equivalent group after them.
  PutResults(result, options.detail.texts, out.results);
  if (equivalent)
    PutEquivalent(out.results, *equivalent, Scale(result.sigma1, result.sigma2),
                  options.detail.texts);
}

void SolveRosette(std::span<const std::string_view> texts, const CalculationOptions& options,
                  resmat::Calculation& out, InputNumbers* numbers) {
  Reader read(Calculator::Rosette, texts, out, numbers);
  RosetteResult result;
  std::optional<double> yield;
  RosetteInput input;
  // The stresses the state was computed from: those given, and the angles.
  const auto named = [&](bool material) {
    // Only the faces that were given are kept: a stress equal to kNotGiven is left out. The angles
    // 6 to 8 always follow, and the material 9 to 10 only for the strains stage.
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
      // This is computed from the untrimmed text and paired by index with its stress.
      input.halfUnits[i] = HalfUnitOfLastDigit(texts[i]);
    }
    input.alfa = read.Next();
    input.beta = read.Next();
    input.teta = read.Next();
    input.e = read.Next();
    input.nu = read.Next();
    yield = ReadYield(options.yield, out);
    planestate::SolveRosette(input, result);
  } catch (const resmat::MathFault& fault) {
    out.fault = ArithmeticFaultMessage(result.groupsDone < 1 ? kStressesWhat : kStrainsWhat,
                                       named(result.groupsDone >= 1), fault);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  // The groups finished before a fault stay, the equivalent group after
  // today's keys.
  std::optional<resmat::EquivalentGroup> equivalent;
  if (result.groupsDone >= 1) {
    // A fault in the equivalent group names the faces and angles but not the material.
    equivalent =
        EquivalentGroupOf(out, result.sigma1, result.sigma2, yield, [&] { return named(false); });
    if (!equivalent) result.groupsDone = 1;
  }
  if (options.detail.working) {
    out.working.emplace();
    AddRosetteSteps(*out.working, input, TrimmedAll(texts), result);
    if (equivalent)
      AddPlaneEquivalentSteps(*out.working, *equivalent, yield, result.sigma1, result.sigma2);
    if (!out.fault.empty()) out.working->Stop(out.fault);
  }
  PutResults(result, options.detail.texts, out.results);
  if (equivalent)
    PutEquivalent(out.results, *equivalent, Scale(result.sigma1, result.sigma2),
                  options.detail.texts);
}

void SolveGauges(std::span<const std::string_view> texts, const CalculationOptions& options,
                 resmat::Calculation& out, InputNumbers* numbers) {
  Reader read(Calculator::Gauges, texts, out, numbers);
  GaugeResult result;
  // Solve advances `done` stage by stage. Its final value picks the fault message and how many
  // results PutResults writes.
  int done = kGaugeNothing;
  std::optional<double> yield;
  try {
    const double tetaA = read.Next();
    const double tetaB = read.Next();
    const double tetaC = read.Next();
    const double ea = read.Next(), eb = read.Next(), ec = read.Next();
    const double e = read.Next(), nu = read.Next();
    yield = ReadYield(options.yield, out);
    // The working is created before solving so that rosette.Solve can add its steps. The givens go
    // first, in input order.
    if (options.detail.working) {
      out.working.emplace();
      const double values[8] = {tetaA, tetaB, tetaC, ea, eb, ec, e, nu};
      // These arrays run parallel to `values`: θa, θb, θc, εa, εb, εc, E and ν.
      const char* bases[8] = {"θ", "θ", "θ", "ε", "ε", "ε", "E", "ν"};
      const char* indices[8] = {"a", "b", "c", "a", "b", "c", "", ""};
      for (int i = 0; i < 8; ++i)
        out.working->Given(resmat::Expr::Symbol(bases[i], indices[i]), values[i],
                           Trimmed(texts[i]));
    }
    const GaugeRosette rosette(tetaA, tetaB, tetaC, options.unit);
    // Without a working, Solve receives nullptr.
    rosette.Solve(ea, eb, ec, e, nu, result, &done, out.working ? &*out.working : nullptr);
  } catch (const resmat::MathFault& fault) {
    // A fault before the strains are done names only the angles and readings. Later stages also
    // name E and ν.
    out.fault = done < kGaugeStrains
                    ? ArithmeticFaultMessage(
                          kStrainsWhat, Named(Calculator::Gauges, texts, {0, 1, 2, 3, 4, 5}), fault)
                    : ArithmeticFaultMessage(
                          done < kGaugeStresses ? kStressesWhat : kEquivalentWhat,
                          Named(Calculator::Gauges, texts, {0, 1, 2, 3, 4, 5, 6, 7}), fault);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  // `done` limits the output to the groups that were reached.
  PutResults(result, done, options.detail.texts, out.results);
  // Unlike the other two calculators, the equivalent stresses come from rosette.Solve. Only the
  // factors are computed here, outside the main try.
  if (done >= kGaugeEquivalent) {
    try {
      const resmat::EquivalentGroup group =
          resmat::ComputeEquivalentGroup({result.vonmises, result.tresca, result.tauabs}, yield);
      PutFactors(out.results, group, options.detail.texts);
      // The equivalent steps, with σ3 = 0, are added only when the group succeeded.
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
  // This comes last, so the working ends after every step added above, including the equivalent
  // ones.
  if (out.working && !out.fault.empty()) out.working->Stop(out.fault);
}

// The texts of a window or a command line, as the calculation reads them.
Calculation CalculateTexts(Calculator calculator, const std::vector<std::string>& texts,
                           const CalculationOptions& options) {
  // The views live on the stack and point into `texts`, which outlives the call. Too many texts
  // throw here. Too few reach Reader's check instead.
  std::array<std::string_view, kMostInputs> views;
  if (texts.size() > views.size())
    throw std::invalid_argument("a calculator takes one text per input box");
  for (std::size_t i = 0; i < texts.size(); ++i) views[i] = texts[i];
  Calculation out;
  Calculate(calculator, std::span<const std::string_view>(views.data(), texts.size()), options, out,
            &out.inputs);
  return out;
}

}  // namespace

// Gauges leaves the switch, so every path returns. An enum value outside the switch also gets the
// gauge inputs.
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
  return CalculateTexts(Calculator::PlaneState, texts, options);
}

Calculation CalculateRosette(const std::vector<std::string>& texts,
                             const CalculationOptions& options) {
  return CalculateTexts(Calculator::Rosette, texts, options);
}

Calculation CalculateGauges(const std::vector<std::string>& texts,
                            const CalculationOptions& options) {
  return CalculateTexts(Calculator::Gauges, texts, options);
}

Calculation Calculate(Calculator calculator, const std::vector<std::string>& texts,
                      const CalculationOptions& options) {
  return CalculateTexts(calculator, texts, options);
}

// This dispatches like Inputs(): Gauges and any value the switch does not handle go to
// SolveGauges.
void Calculate(Calculator calculator, std::span<const std::string_view> texts,
               const CalculationOptions& options, resmat::Calculation& out, InputNumbers* inputs) {
  switch (calculator) {
    case Calculator::PlaneState:
      SolvePlaneState(texts, options, out, inputs);
      return;
    case Calculator::Rosette:
      SolveRosette(texts, options, out, inputs);
      return;
    case Calculator::Gauges:
      break;
  }
  SolveGauges(texts, options, out, inputs);
}

std::optional<PlaneStateData> FigureState(Calculator calculator, const Calculation& calculation) {
  // Without both principal stresses there is no circle to draw.
  if (!calculation.Find("sigma1") || !calculation.Find("sigma2")) return std::nullopt;
  PlaneStateData data;
  data.calculator = calculator;
  data.sigma1 = calculation.Value("sigma1");
  data.sigma2 = calculation.Value("sigma2");
  switch (calculator) {
    case Calculator::PlaneState:
      // The reference face is the x face, as typed.
      data.sigmaRef = calculation.inputs[0];
      data.tauRef = calculation.inputs[2];
      data.sigmaPlane = calculation.Value("sigma");
      data.tauPlane = calculation.Value("tau");
      break;
    case Calculator::Rosette:
      // The rosette's reference point is face C's stress pair.
      data.sigmaRef = calculation.Value("sigmaC");
      data.tauRef = calculation.Value("tauC");
      data.sigmaPlane = calculation.Value("sigma");
      data.tauPlane = calculation.Value("tau");
      break;
    case Calculator::Gauges:
      // The given plane is that of gauge b: a point of its own on the circle
      // for the usual rosettes, apart from the x face of gauge a.
      data.sigmaRef = calculation.Value("sigmax");
      data.tauRef = calculation.Value("tauxz");
      try {
        // This passes E = 1 and ν = 0 with θ taken from inputs[1], gauge b's angle; only σθ and τθ
        // are used. For example, a rectangular rosette with θb = 45 gives the point at 45°.
        const PlaneStateResult plane = ComputePlaneState(
            {data.sigmaRef, calculation.Value("sigmaz"), data.tauRef, calculation.inputs[1], 1, 0});
        data.sigmaPlane = plane.sigmaTheta;
        data.tauPlane = plane.tauTheta;
      } catch (const resmat::Fault&) {
        return std::nullopt;  // a plane that overflows; the calculation told its fault
      }
      break;
  }
  // Any non-finite coordinate, such as a NaN result, drops the whole figure.
  for (const double v :
       {data.sigma1, data.sigma2, data.sigmaRef, data.tauRef, data.sigmaPlane, data.tauPlane})
    if (!std::isfinite(v)) return std::nullopt;
  return data;
}

}  // namespace planestate
