#pragma once
// The triaxial state of stress: principal stresses and directions, octahedral
// stresses, the stresses on a given plane, invariants and the deviator.
#include <array>
#include <string>

#include "common/core/headless.h"
#include "triax/core/principal.h"

namespace triax {

struct TriaxialStressInput {
  double sigmaX = 0, sigmaY = 0, sigmaZ = 0;
  double tauXY = 0, tauYZ = 0, tauZX = 0;
  // Angles (degrees) of the plane's normal with principal directions 1, 2, 3;
  // the squares of their cosines must sum to 1 within 0.01 (typed angles are
  // rounded), and are then made a unit direction.
  double alfa = 0, beta = 0, gama = 0;
  // The plane's normal, of any length: given instead of the angles (those all
  // zero), never beside them.
  double nx = 0, ny = 0, nz = 0;
};

// The input texts in reading order: SigmaX, SigmaY, SigmaZ, TauXY, TauYZ, TauZX,
// alfa, beta, gama, nx, ny, nz.
using StressTexts = std::array<std::string, 12>;
// The captions of the input boxes in reading order, in Portuguese: the
// catalogue gives them in the user's language.
inline constexpr std::array<const char*, 12> kStressCaptions = {
    "SigmaX",   "SigmaY",   "SigmaZ",   "TauXY", "TauYZ", "TauZX",
    "alfa (1)", "beta (2)", "gama (3)", "nx",    "ny",    "nz"};

// Converts in reading order; the first text that is not a number raises its
// conversion fault, which names the box by its caption, and leaves its index
// in `failed` when given.
TriaxialStressInput ReadStressInput(const StressTexts& texts, int* failed = nullptr);
const StressTexts& StressDefaults();  // typed with a point

struct TriaxialStressResult {
  std::array<double, 3> principal{};    // group 1
  std::array<Vec3, 3> cosines{};        // groups 2, 3, 4
  double sigmaOct = 0, tauOct = 0;      // group 5
  double planeSigma = 0, planeTau = 0;  // group 6
  // The message of a refused plane: group 6 is then passed without values,
  // and the later groups are still calculated.
  std::string planeRefusal;
  double i1 = 0, i2 = 0, i3 = 0;     // group 7
  std::array<double, 3> deviator{};  // group 8
  double j1 = 0, j2 = 0, j3 = 0;     // group 9
  // Groups finished, in writing order; a fault leaves the later ones unwritten.
  int groupsDone = 0;
};
inline constexpr int kStressGroups = 9;

// Fills `result` group by group and raises the fault of the first step that
// fails, leaving `groupsDone` at the groups finished before it. A plane given
// badly (angles of no direction, no plane, or both angles and normal) is
// refused (an InputFault) after every other group is finished.
void ComputeTriaxialStress(const TriaxialStressInput& input, TriaxialStressResult& result);

// (key, text) of every finished group, in writing order, as the boxes show them;
// a refused plane has none.
resmat::ResultTexts StressResultTexts(const TriaxialStressResult& result);
// The same results appended to `out`, each with its number, and its text only
// with `texts`.
void PutStressResults(resmat::ResultTexts& out, const TriaxialStressResult& result, bool texts);

}  // namespace triax
