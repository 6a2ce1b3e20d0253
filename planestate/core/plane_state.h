#pragma once
// The plane state of stress at a point: principal stresses and their planes,
// the stresses on a given plane, and the strains by Hooke's law.
#include <string>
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
  // Centre, half difference, squared radius; the squared radius of a state
  // beyond some 1e154 is infinite here, while the radius itself is not.
  double c = 0, d = 0, r2 = 0;
  double sigma1 = 0, sigma2 = 0;
  double teta1 = 0, teta2 = 0;  // degrees
  double sigmaTheta = 0, tauTheta = 0, tauMax = 0;
  double epsX = 0, epsZ = 0, gamaXZ = 0;
  double epsTheta = 0, gamaTheta = 0;
  double eps1 = 0, eps2 = 0;
  // 0: nothing finished; 1: the stresses (they need no E); 2: the strains too.
  int groupsDone = 0;
};

// Fills `result` group by group; a fault (E or ν out of range, overflow) propagates with
// result.groupsDone telling which groups were finished before it.
void ComputePlaneState(const PlaneStateInput& input, PlaneStateResult& result);
// The same, for callers that want every group or the fault.
PlaneStateResult ComputePlaneState(const PlaneStateInput& input);

// Principal values closer than this, relative to the state's size, are equal:
// the circle of Mohr is a point, its radius exactly 0.
inline constexpr long double kEqualPrincipal = 1e-12L;

// The radius of Mohr's circle of the state with centre c, half difference d
// and shear tau: √(d² + τ²), or exactly 0 when it is within kEqualPrincipal of
// the state's size |c| + radius (so that τmax and γmax are 0, not rounding
// noise). Shared with the rosette and the gauge rosette.
long double MohrRadius(long double c, long double d, long double tau);

// The plane angles (radians) carrying σ1 and σ2, for the state with centre c
// and half difference d. Shared with the rosette. Equal principal values
// (MohrRadius 0) make every plane principal: σ1 is then on the reference
// plane, 0, and σ2 at 90°.
std::pair<double, double> SelectPrincipalAngles(double c, double d, double sigmaX, double sigmaZ,
                                                double tauXZ);

// A result appended to `out` in place (a batch reuses the vector's storage
// case after case); its text, "" until the caller formats one.
inline std::string& PutResult(resmat::ResultTexts& out, const char* key, double value) {
  resmat::ResultText& result = out.emplace_back();
  result.key = key;
  result.value = value;
  return result.text;
}

// Appends a calculator's results by kind, each text (when `texts` asks for
// it) by the display rule against the state's own size: stresses against the
// larger principal stress, angles against 90°, strains always in the exponent
// form against the larger principal strain.
class ResultPutter {
 public:
  ResultPutter(resmat::ResultTexts& out, bool texts, double sigma1, double sigma2, double eps1,
               double eps2);
  void Stress(const char* key, double value);
  void Angle(const char* key, double value);
  void Strain(const char* key, double value);

 private:
  resmat::ResultTexts& out_;
  bool texts_;
  double stress_, strain_;
};

// The results of the finished groups (fourteen in all) as the window writes
// them, in its order of writing.
resmat::ResultTexts Texts(const PlaneStateResult& result);
// The same, appended to `out`; with `texts` off every text is "" and nothing
// is formatted (the numbers alone, for a caller that writes them in full).
void PutResults(const PlaneStateResult& result, bool texts, resmat::ResultTexts& out);

}  // namespace planestate
