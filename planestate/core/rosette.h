#pragma once
// The stress rosette: the stresses on the three faces of a triangular element
// completed from those given, then the plane state they belong to.
#include <array>
#include <string>

#include "common/core/headless.h"

namespace planestate {

// A face stress equal to this number is not given.
inline constexpr double kNotGiven = 1e11;

// The faults of a rosette that cannot be completed, in Portuguese; they are
// thrown in the user's language.
inline constexpr const char* kUndeterminedState =
    "As tensões dadas não determinam o estado plano: informe pelo menos três tensões, "
    "e não apenas as três tangenciais.";

inline constexpr const char* kUndeterminedForAngles =
    "As tensões dadas não determinam o estado plano com estes ângulos: "
    "informe outra combinação de tensões.";

inline constexpr const char* kNotATriangle =
    "Os ângulos alfa e beta não formam um triângulo: devem ser positivos "
    "e somar menos de 180 graus.";

// Face stresses in this order everywhere: σa σb σc τa τb τc.
enum FaceStress { kSigmaA, kSigmaB, kSigmaC, kTauA, kTauB, kTauC, kFaceStressCount };
using FaceStresses = std::array<double, kFaceStressCount>;

struct RosetteInput {
  FaceStresses stresses{};
  double alfa = 0, beta = 0, teta = 0;  // degrees
  double e = 0, nu = 0;
};

// How the face stresses were completed.
enum class Completion {
  TableRow,     // a row of the table of cases
  LinearSolve,  // another set, or a row whose formulas fail at these angles,
                // solved from the equilibrium
  AllGiven,     // all six given: nothing to complete, every typed value kept
};

struct RosetteResult {
  // 0: nothing finished; 1: the thirteen stress results; 2: the strains too.
  int groupsDone = 0;
  Completion completion = Completion::TableRow;
  int row = 0;  // the table row used, 1 to 27, or 0
  FaceStresses stresses{};
  double sigmaX = 0, sigmaZ = 0, tauXZ = 0;  // the state in the frame of face c
  double c = 0, d = 0, r2 = 0;
  double sigma1 = 0, sigma2 = 0, teta1 = 0, teta2 = 0;  // angles in degrees
  double sigmaTheta = 0, tauTheta = 0, tauMax = 0;
  double epsA = 0, epsB = 0, epsC = 0, gamaA = 0, gamaB = 0, gamaC = 0;
  double eps1 = 0, eps2 = 0, epsTheta = 0, gamaTheta = 0;
};

// Fills `result` group by group. A fault propagates with result.groupsDone
// telling which groups were finished before it. Angles that form no triangle
// (α ≤ 0, β ≤ 0 or α + β ≥ 180) are refused before anything is computed.
void SolveRosette(const RosetteInput& input, RosetteResult& result);
RosetteResult SolveRosette(const RosetteInput& input);

// The given stresses as a bit set (bit i for FaceStress i).
unsigned GivenSet(const FaceStresses& stresses);
// The table row whose set is exactly `given`, or 0 (all six given included).
int TableRowFor(unsigned given);
// Whether the given stresses fix the state at all.
bool Determinable(unsigned given);

// The texts of the finished groups, in the window's order of writing.
resmat::ResultTexts Texts(const RosetteResult& result);

}  // namespace planestate
