#pragma once
// The plane state of stress at a point: principal stresses and their planes,
// the stresses on a given plane, and the strains by Hooke's law.
#include <utility>

#include "common/core/headless.h"
#include "common/core/stored.h"

namespace planestate {

using resmat::kPi;
using resmat::Stored;

struct PlaneStateInput {
  double sigmaX = 0, sigmaZ = 0, tauXZ = 0;
  double teta = 0;  // degrees
  double e = 0, nu = 0;
};

struct PlaneStateResult {
  double c = 0, d = 0, r2 = 0;  // centre, half difference, squared radius
  double sigma1 = 0, sigma2 = 0;
  double teta1 = 0, teta2 = 0;  // degrees
  double sigmaTheta = 0, tauTheta = 0, tauMax = 0;
  double epsX = 0, epsZ = 0, gamaXZ = 0;
  double epsTheta = 0, gamaTheta = 0;
  double eps1 = 0, eps2 = 0;
  // 0: nothing finished; 1: the stresses (they need no E); 2: the strains too.
  int groupsDone = 0;
};

// Fills `result` group by group; a fault (E = 0, overflow) propagates with
// result.groupsDone telling which groups were finished before it.
void ComputePlaneState(const PlaneStateInput& input, PlaneStateResult& result);
// The same, for callers that want every group or the fault.
PlaneStateResult ComputePlaneState(const PlaneStateInput& input);

// The plane angles (radians) carrying σ1 and σ2, for the state with centre c
// and half difference d. Shared with the rosette.
std::pair<double, double> SelectPrincipalAngles(double c, double d, double sigmaX, double sigmaZ,
                                                double tauXZ);

// The results of the finished groups (fourteen in all) as the window writes
// them, in its order of writing.
resmat::ResultTexts Texts(const PlaneStateResult& result);

}  // namespace planestate
