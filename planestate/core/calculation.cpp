#include "planestate/core/calculation.h"

#include <stdexcept>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "planestate/core/plane_state.h"
#include "planestate/core/rosette.h"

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
    return resmat::ReadNumber(boxes_[i].caption, texts_[i]);
  }

 private:
  const std::vector<InputBox>& boxes_;
  const std::vector<std::string>& texts_;
  std::size_t next_ = 0;
};

std::string Find(const resmat::ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return {};
}

}  // namespace

const std::vector<InputBox>& Inputs(Calculator calculator) {
  return calculator == Calculator::PlaneState ? kPlaneStateInputs : kRosetteInputs;
}

Calculation CalculatePlaneState(const std::vector<std::string>& texts) {
  Calculation out;
  Reader read(Calculator::PlaneState, texts);
  try {
    PlaneStateInput input;
    input.sigmaX = read.Next();
    input.sigmaZ = read.Next();
    input.tauXZ = read.Next();
    input.teta = read.Next();
    input.e = read.Next();
    input.nu = read.Next();
    out.results = Texts(ComputePlaneState(input));
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
    return out;
  }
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

Calculation CalculateRosette(const std::vector<std::string>& texts) {
  Calculation out;
  Reader read(Calculator::Rosette, texts);
  RosetteResult result;
  try {
    RosetteInput input;
    for (double& stress : input.stresses) stress = read.Next();
    input.alfa = read.Next();
    input.beta = read.Next();
    input.teta = read.Next();
    input.e = read.Next();
    input.nu = read.Next();
    SolveRosette(input, result);
  } catch (const resmat::Fault& fault) {
    out.fault = fault.what();
  }
  // The groups finished before a fault stay.
  out.results = Texts(result);
  // The figure reads the stresses only, which the first group holds; its
  // reference face is face c.
  if (result.groupsDone >= 1)
    out.figure = PlaneStateData{Calculator::Rosette,         Find(out.results, "sigma1"),
                                Find(out.results, "sigma2"), Find(out.results, "sigmaC"),
                                Find(out.results, "tauC"),   Find(out.results, "sigma"),
                                Find(out.results, "tau")};
  return out;
}

Calculation Calculate(Calculator calculator, const std::vector<std::string>& texts) {
  return calculator == Calculator::PlaneState ? CalculatePlaneState(texts)
                                              : CalculateRosette(texts);
}

}  // namespace planestate
