#pragma once
// One entry per calculator, used by its window and by the command line: the
// input texts as the user typed them, converted naming their boxes, computed,
// and the texts of the result groups finished.
#include <optional>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/core/working.h"
#include "planestate/core/calculator.h"
#include "planestate/core/gauge_rosette.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {

// An input box: its caption as the window shows it, which names the box in
// messages ("SigmaX: 'abc' não é um número válido."), and its default text,
// written with a point. The caption is Portuguese; windows and messages show
// it through resmat::Translate.
struct InputBox {
  const char* caption;
  const char* defaultText;
};

// The inputs in their order of reading, which is the command line's order.
const std::vector<InputBox>& Inputs(Calculator calculator);

// What a calculator takes besides its input boxes.
struct CalculationOptions {
  // The optional yield stress box as typed; blank: no safety factors.
  std::string yield;
  // The unit of the gauge readings (the strain-gauge rosette only).
  StrainUnit unit = StrainUnit::Strain;
  // Whether to build the working of the results (the usual calculator).
  bool working = false;
};

struct Calculation {
  resmat::ResultTexts results;  // the groups finished, in order of writing
  std::string fault;            // "" when the calculation finished
  // The state the Mohr window draws, once the results it reads exist.
  std::optional<PlaneStateData> figure;
  // How the results were reached, when the options asked for it.
  std::optional<resmat::Working> working;
};

// `texts` holds one text per input, in the order of Inputs(). Each shows the
// equivalent stresses as a group right after its principal stresses, so a
// fault at the strains leaves it standing.
Calculation CalculatePlaneState(const std::vector<std::string>& texts,
                                const CalculationOptions& options = {});
Calculation CalculateRosette(const std::vector<std::string>& texts,
                             const CalculationOptions& options = {});
// The strain-gauge rosette; its Mohr figure's plane is that of gauge b.
Calculation CalculateGauges(const std::vector<std::string>& texts,
                            const CalculationOptions& options = {});
Calculation Calculate(Calculator calculator, const std::vector<std::string>& texts,
                      const CalculationOptions& options = {});

}  // namespace planestate
