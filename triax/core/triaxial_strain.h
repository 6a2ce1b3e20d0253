#pragma once
// The triaxial state of strain (engineering shear strains as input): principal
// strains and directions, octahedral strains, the strains on a plane given by a
// normal and a tangent (made unit vectors), and the invariants.
#include <array>
#include <string>

#include "common/core/headless.h"
#include "triax/core/principal.h"

namespace triax {

struct TriaxialStrainInput {
  double epsX = 0, epsY = 0, epsZ = 0;
  double gamaXY = 0, gamaYZ = 0, gamaXZ = 0;
  double nx = 0, ny = 0, nz = 0;
  double tx = 0, ty = 0, tz = 0;
};

// The input texts by role: Epsilon X, Y, Z, Gama XY, YZ, XZ, nx, ny, nz, tx, ty, tz.
using StrainTexts = std::array<std::string, 12>;
enum StrainText { kTx = 9, kTy = 10, kTz = 11 };
// The captions of the input boxes by role, in Portuguese: the catalogue gives
// them in the user's language.
inline constexpr std::array<const char*, 12> kStrainCaptions = {
    "Epsilon X", "Epsilon Y", "Epsilon Z", "Gama XY", "Gama YZ", "Gama XZ",
    "nx",        "ny",        "nz",        "tx",      "ty",      "tz"};

// Converts in the window's reading order, whose tangent boxes run tx, tz, ty;
// the first text that is not a number raises its conversion fault, which names
// the box by its caption, and leaves its index in `failed` when given.
TriaxialStrainInput ReadStrainInput(const StrainTexts& texts, int* failed = nullptr);
const StrainTexts& StrainDefaults();  // typed with a point

struct TriaxialStrainResult {
  std::array<double, 3> principal{};   // group 1
  std::array<Vec3, 3> cosines{};       // groups 2, 3, 4
  double epsOct = 0, gamaOct = 0;      // group 5
  double planeEps = 0, planeGama = 0;  // group 6
  // The message of a refused plane: group 6 is then passed without values,
  // and the later groups are still calculated.
  std::string planeRefusal;
  double j1 = 0, j2 = 0, j3 = 0;  // group 7
  int groupsDone = 0;
};
inline constexpr int kStrainGroups = 7;

// As ComputeTriaxialStress: group by group, up to the first fault. The normal
// and the tangent are taken as directions, of any length; the tangent must be
// perpendicular to the normal (their cosine within 0.001, the small rest taken
// out of the tangent). A zero vector or a tangent off the plane is refused
// (an InputFault naming it) after every other group is finished.
void ComputeTriaxialStrain(const TriaxialStrainInput& input, TriaxialStrainResult& result);

// (key, text) of every finished group, in writing order, as the boxes show them;
// a refused plane has none.
resmat::ResultTexts StrainResultTexts(const TriaxialStrainResult& result);
// The same results appended to `out`, each with its number, and its text only
// with `texts`.
void PutStrainResults(resmat::ResultTexts& out, const TriaxialStrainResult& result, bool texts);

}  // namespace triax
