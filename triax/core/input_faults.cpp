/*
 * Builds the translated messages for the inputs the triaxial calculators refuse. Each message
 * names the boxes concerned by their captions from kStressCaptions or kStrainCaptions, so renaming
 * a caption changes its messages too. The stress captions 6–8 are used as the plane's angles and
 * 9–11 as its normal vector. Numbers are formatted with FormatFloat to a fixed number of decimals.
 */
#include "triax/core/input_faults.h"

#include <string>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {
namespace {

// Captions are translated on their own before being placed in a message, so they read in the same
// language as the sentence.
std::string Caption(const char* portuguese) { return resmat::Translate(portuguese); }

}  // namespace

std::string AnglesAreNotADirection(double sumOfSquares) {
  // Four decimals: the tolerance is 0.01, so the sum shows how far off it is.
  return resmat::Translate(
      "Os ângulos %1, %2 e %3 não são os de uma direção: cos²α + cos²β + cos²γ = %4, e "
      "deveria ser 1.",
      {Caption(kStressCaptions[6]), Caption(kStressCaptions[7]), Caption(kStressCaptions[8]),
       resmat::FormatFloat("0.0000", sumOfSquares)});
}

// Names all six plane boxes: the angles first, then the normal vector.
std::string NoPlaneGiven() {
  return resmat::Translate(
      "Dê os ângulos ou o vetor normal do plano: %1, %2, %3 e %4, %5, %6 são todos zero.",
      {Caption(kStressCaptions[6]), Caption(kStressCaptions[7]), Caption(kStressCaptions[8]),
       Caption(kStressCaptions[9]), Caption(kStressCaptions[10]), Caption(kStressCaptions[11])});
}

std::string PlaneGivenTwice() {
  return resmat::Translate(
      "Dê os ângulos ou o vetor normal do plano, não ambos: %1, %2, %3 e %4, %5, %6 têm "
      "valores diferentes de zero.",
      {Caption(kStressCaptions[6]), Caption(kStressCaptions[7]), Caption(kStressCaptions[8]),
       Caption(kStressCaptions[9]), Caption(kStressCaptions[10]), Caption(kStressCaptions[11])});
}

// `name` is the versor's letter, placed into the text as a one-character string.
std::string ZeroVersor(char name) {
  return resmat::Translate("O versor %1 é nulo.", {std::string(1, name)});
}

// The tangent's boxes come from kTx, kTy and kTz, and the normal's from strain captions 6–8. The
// angle is shown to three decimals.
std::string TangentNotPerpendicular(double degrees) {
  return resmat::Translate(
      "O versor t (%1, %2, %3) não é perpendicular ao versor n (%4, %5, %6): o ângulo entre "
      "eles é de %7 graus.",
      {Caption(kStrainCaptions[kTx]), Caption(kStrainCaptions[kTy]),
       Caption(kStrainCaptions[kTz]), Caption(kStrainCaptions[6]), Caption(kStrainCaptions[7]),
       Caption(kStrainCaptions[8]), resmat::FormatFloat("0.000", degrees)});
}

}  // namespace triax
