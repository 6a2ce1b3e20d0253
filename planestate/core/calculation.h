#pragma once
// One entry per calculator, used by its windows, the command line and the
// batch: the input texts as the user typed them, converted naming their boxes,
// computed, and the results with their numbers (and their texts, the working,
// when asked).
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/calculation.h"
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

// The most inputs a calculator takes (the stress rosette's).
inline constexpr std::size_t kMostInputs = 11;

// What a calculator takes besides its input boxes.
struct CalculationOptions {
  // The optional yield stress box as typed; blank: no safety factors.
  std::string yield;
  // The unit of the gauge readings (the strain-gauge rosette only).
  StrainUnit unit = StrainUnit::Strain;
  // What to make besides the numbers: the result texts, the working.
  resmat::Detail detail = {};
};

// The inputs' numbers as read, in the order of Inputs(); NaN from the first
// that did not convert on.
using InputNumbers = std::array<double, kMostInputs>;

// A calculation of this program. The Mohr figure reads, besides the results,
// two inputs that no result shows: the plane state's reference face is its x
// face as typed (σx, τxz), and the gauge rosette's figure marks the plane of
// gauge b, whose angle is typed.
struct Calculation : resmat::Calculation {
  InputNumbers inputs = Unread();

  static InputNumbers Unread() {
    InputNumbers none;
    none.fill(std::numeric_limits<double>::quiet_NaN());
    return none;
  }
};

// `texts` holds one text per input, in the order of Inputs(). Each shows the
// equivalent stresses as a group right after its principal stresses, so a
// fault at the strains leaves it standing. A text that does not convert
// places the fault at its box (its key of InputKeys()), a bad yield stress at
// kYieldKey.
Calculation CalculatePlaneState(const std::vector<std::string>& texts,
                                const CalculationOptions& options = {});
Calculation CalculateRosette(const std::vector<std::string>& texts,
                             const CalculationOptions& options = {});
// The strain-gauge rosette; its Mohr figure's plane is that of gauge b.
Calculation CalculateGauges(const std::vector<std::string>& texts,
                            const CalculationOptions& options = {});
Calculation Calculate(Calculator calculator, const std::vector<std::string>& texts,
                      const CalculationOptions& options = {});
// The same into `out`, for a caller that calculates case after case: `out`
// comes emptied (its storage is reused), and the inputs' numbers go to
// `inputs` when given.
void Calculate(Calculator calculator, std::span<const std::string_view> texts,
               const CalculationOptions& options, resmat::Calculation& out,
               InputNumbers* inputs = nullptr);

// The state the Mohr figure draws, from the calculation's numbers: none until
// the principal stresses are reached, nor for a state too large to draw.
std::optional<PlaneStateData> FigureState(Calculator calculator, const Calculation& calculation);

}  // namespace planestate
