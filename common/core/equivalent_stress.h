#pragma once
// "Does it yield?": the equivalent stresses of von Mises and Tresca and the
// absolute maximum shear stress from the principal stresses, and the safety
// factors against a yield stress. Shared by the plane and the triaxial
// calculators.
#include <optional>
#include <string>
#include <string_view>

#include "common/core/headless.h"
#include "common/core/working.h"

namespace resmat {

struct EquivalentStress {
  double vonMises = 0;  // √(½[(σ1 − σ2)² + (σ2 − σ3)² + (σ3 − σ1)²])
  double tresca = 0;    // σ1 − σ3
  double tauAbs = 0;    // (σ1 − σ3)/2, the largest shear on any plane
};

// The three principal stresses in any order (they are sorted here).
// Overflow is the usual fault.
EquivalentStress EquivalentFromPrincipal(double s1, double s2, double s3);
// Plane stress: the principal stresses in the plane, with 0 as the third.
EquivalentStress EquivalentOfPlaneStress(double s1, double s2);

// σy/σeq; nothing where σeq is 0 (no stress, no factor).
std::optional<double> SafetyFactor(double yield, double equivalent);

// The caption of the yield stress box, which names it in messages.
inline constexpr const char* kYieldCaption = "Tensão de escoamento";
// The optional yield stress as typed: an empty (or blank) text is none; a text
// that is not a number is the usual conversion fault, and a stress that is not
// positive an input fault, both naming the box.
std::optional<double> ReadYieldStress(std::string_view text);

// The group a calculator shows: the equivalent stresses and, with a yield
// stress, the two safety factors (nothing where σeq is 0).
struct EquivalentGroup {
  EquivalentStress stress;
  bool withYield = false;
  std::optional<double> vonMisesFactor, trescaFactor;
};
// Computed whole before it is shown: a fault (overflow) leaves nothing of it.
EquivalentGroup ComputeEquivalentGroup(const EquivalentStress& stress, std::optional<double> yield);

// The group's texts as the boxes show them: vonmises, tresca, tauabs, then
// PutSafetyFactors. `scale`: the state's largest principal magnitude, beside
// which a value below 1e-12 of it is rounding noise (von Mises of a
// hydrostatic state). Without `texts`, the numbers alone (every text "").
void PutEquivalentTexts(ResultTexts& out, const EquivalentGroup& group, double scale,
                        bool texts = true);
// With a yield stress, nvm and ntresca ("" where σeq is 0); nothing without.
void PutSafetyFactors(ResultTexts& out, const EquivalentGroup& group, bool texts = true);

// The caption of one of the group's results (vonmises, tresca, tauabs, nvm,
// ntresca) in the user's language, for a report's table; nullptr for another
// key.
const char* EquivalentCaption(std::string_view key);

// The group's working, after the principal stresses σ1, σ2, σ3 (in any order;
// plane stress gives σ3 = 0) are in `working`: von Mises, Tresca as the
// largest difference, the absolute maximum shear, and with a yield stress the
// two safety factors. `scale` as for the texts.
void AddEquivalentSteps(Working& working, const EquivalentGroup& group, std::optional<double> yield,
                        double scale);

}  // namespace resmat
