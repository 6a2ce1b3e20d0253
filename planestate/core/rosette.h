#pragma once
// The stress rosette: the stresses on the three faces of a triangular element
// completed from those given, then the plane state they belong to.
#include <array>
#include <string>
#include <string_view>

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

// Angles at which the given set is nearly dependent: `%1` is the condition
// number of the equations of the stresses in use.
inline constexpr const char* kNearlyUndetermined =
    "Os ângulos estão próximos demais de uma posição em que as tensões dadas não determinam "
    "o estado plano (número de condição %1, acima de 1E+06): o resultado seria impreciso. "
    "Informe outros ângulos ou outra combinação de tensões.";

// Angles at which the three faces nearly share one direction, so that no set
// of stresses would do; `%1`, `%2` are α and β.
inline constexpr const char* kFacesTooClose =
    "Os ângulos estão próximos demais para determinar o estado plano: com alfa = %1 e "
    "beta = %2 as três faces do elemento têm quase a mesma direção, e nenhuma combinação "
    "de tensões o determina. Informe ângulos mais afastados.";

// A given stress beyond the three in use that the state they fix does not
// reproduce: `%1` its box, `%2` its value, `%3` .. `%5` the three in use,
// `%6` the value the state implies.
inline constexpr const char* kDisagreeingStress =
    "%1 = %2 não concorda com %3, %4 e %5, que determinam %1 = %6 (a diferença excede o "
    "arredondamento dos valores digitados). Corrija essas tensões ou deixe %1 sem valor "
    "(10E+10).";

inline constexpr const char* kNotATriangle =
    "Os ângulos alfa e beta não formam um triângulo: devem ser positivos "
    "e somar menos de 180 graus.";

// Face stresses in this order everywhere: σa σb σc τa τb τc.
enum FaceStress { kSigmaA, kSigmaB, kSigmaC, kTauA, kTauB, kTauC, kFaceStressCount };
using FaceStresses = std::array<double, kFaceStressCount>;

struct RosetteInput {
  FaceStresses stresses{};
  // Half a unit of the last digit typed in each given stress (0.05 for
  // "12.3"): how far the typed value may be from the one meant. Zero: taken
  // from the shortest text of the value.
  FaceStresses halfUnits{};
  double alfa = 0, beta = 0, teta = 0;  // degrees
  double e = 0, nu = 0;
};

// How the face stresses were completed. The state is fixed by three of the
// given stresses, the best conditioned three; any other given stress must
// agree with it within the rounding of the typed values, and is shown as typed.
enum class Completion {
  TableRow,     // the three in use are a row of the table of cases
  LinearSolve,  // another three, or a row whose formulas fail at these angles,
                // solved from the equilibrium
  AllGiven,     // all six given: nothing to complete, every typed value kept
};

struct RosetteResult {
  // 0: nothing finished; 1: the thirteen stress results; 2: the strains too.
  int groupsDone = 0;
  Completion completion = Completion::TableRow;
  int row = 0;           // the table row used, 1 to 27, or 0
  unsigned inUse = 0;    // the three stresses that fix the state, as a bit set
  double condition = 0;  // the 2-norm condition number of their equations
  FaceStresses stresses{};
  // Every face stress as the three in use fix it (a given stress beyond them
  // may differ by its rounding): the strains are computed from these.
  FaceStresses fromState{};
  double sigmaX = 0, sigmaZ = 0, tauXZ = 0;  // the state in the frame of face c
  double c = 0, d = 0, r2 = 0;
  double sigma1 = 0, sigma2 = 0, teta1 = 0, teta2 = 0;  // angles in degrees
  double sigmaTheta = 0, tauTheta = 0, tauMax = 0;
  double epsA = 0, epsB = 0, epsC = 0, gamaA = 0, gamaB = 0, gamaC = 0;
  double eps1 = 0, eps2 = 0, epsTheta = 0, gamaTheta = 0;
};

// The largest condition number of the equations of the stresses in use that
// is solved: beyond it a rounding of the inputs moves the state too far.
inline constexpr double kWorstCondition = 1e6;

// Fills `result` group by group. A fault propagates with result.groupsDone
// telling which groups were finished before it. Angles that form no triangle
// (α ≤ 0, β ≤ 0 or α + β ≥ 180), sets whose equations have a condition
// number above kWorstCondition and given stresses that disagree with the rest
// are refused before anything is computed.
void SolveRosette(const RosetteInput& input, RosetteResult& result);
RosetteResult SolveRosette(const RosetteInput& input);

// The given stresses as a bit set (bit i for FaceStress i).
unsigned GivenSet(const FaceStresses& stresses);
// The table row whose set is exactly `given`, or 0 (all six given included).
int TableRowFor(unsigned given);
// Whether the given stresses fix the state at all.
bool Determinable(unsigned given);

// Half a unit of the last digit of a typed number ("12.3": 0.05, "4E+3":
// 500, "1,25": 0.005); 0 for a text that is not a plain number.
double HalfUnitOfLastDigit(std::string_view text);

// The texts of the finished groups, in the window's order of writing.
resmat::ResultTexts Texts(const RosetteResult& result);
// The same, appended to `out`; with `texts` off every text is "" and nothing
// is formatted.
void PutResults(const RosetteResult& result, bool texts, resmat::ResultTexts& out);

}  // namespace planestate
