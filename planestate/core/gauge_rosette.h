#pragma once
// The strain-gauge rosette: three gauges at known angles read three normal
// strains, and the plane state at the point follows. A gauge at θ reads what
// the usual calculator shows as "Epsilon" for the plane at θ:
//   ε(θ) = (εx + εz)/2 + (εx − εz)/2·cos 2θ − γxz/2·sin 2θ.
// The three angles fix a linear system whose inverse is taken once, so that a
// log of readings is reduced row after row with no further set-up.
#include <array>
#include <string>

#include "common/core/headless.h"
#include "common/core/working.h"

namespace planestate {

// Readings in strain, or in microstrain (1e-6). Strains are solved and shown
// in the unit of the readings; only the stresses need the unit, as
// σ = E·ε·1e-6 for readings in microstrain.
enum class StrainUnit { Strain, Microstrain };

// Every quantity of a reduced reading, named by its command-line key.
// Strains in the unit of the readings, angles in degrees, stresses in the
// unit of E.
struct GaugeResult {
  double epsx = 0, epsz = 0, gamaxz = 0;
  double eps1 = 0, eps2 = 0;
  double tetap = 0;    // the plane of ε1 (and σ1), chosen as the usual teta1
  double gamamax = 0;  // the in-plane maximum shear strain, ε1 − ε2
  double sigmax = 0, sigmaz = 0, tauxz = 0;
  double sigma1 = 0, sigma2 = 0;
  double vonmises = 0, tresca = 0, tauabs = 0;
};

// The groups of a result, in order of computation: a fault in one leaves the
// earlier ones finished.
enum GaugeGroup {
  kGaugeNothing = 0,
  kGaugeStrains = 1,     // epsx .. gamamax: the readings alone
  kGaugeStresses = 2,    // sigmax .. sigma2: Hooke's law, needs E and ν
  kGaugeEquivalent = 3,  // vonmises, tresca, tauabs
};

class GaugeRosette {
 public:
  // Angles in degrees. Two gauges in the same direction (angles equal modulo
  // 180°), or so close that the equations' condition number exceeds
  // kWorstGaugeCondition, are refused with an input fault naming them.
  GaugeRosette(double tetaA, double tetaB, double tetaC, StrainUnit unit = StrainUnit::Strain);

  // Reduces one set of readings; it allocates nothing, so a log is reduced
  // row after row at the cost of the arithmetic. Faults (E or ν out of
  // range, see CheckMaterial; overflow) propagate; `groupsDone`, when given, tells which groups
  // of `out` were finished before one.
  // With `working`, whose inputs (θa θb θc, εa εb εc, E, ν) are given, the
  // steps of each finished group are added as it is computed.
  void Solve(double ea, double eb, double ec, double e, double nu, GaugeResult& out,
             int* groupsDone = nullptr, resmat::Working* working = nullptr) const;
  GaugeResult Solve(double ea, double eb, double ec, double e, double nu) const;

  StrainUnit Unit() const { return unit_; }

 private:
  // Rows map (εa, εb, εc) to (εm, εd, γxz/2): the mean and half difference of
  // εx and εz and half the shear strain.
  std::array<std::array<double, 3>, 3> inverse_{};
  StrainUnit unit_;
};

// The largest 2-norm condition number of the gauges' matrix taken: 3.2 for
// the rectangular rosette, 2 for the delta, some 1.1e5 for two gauges a
// thousandth of a degree apart.
inline constexpr double kWorstGaugeCondition = 1e4;

// The messages of a set of angles that does not give three independent
// equations, in the user's language: two gauges in one direction, or two so
// close that the readings' rounding would swamp the state.
std::string SameDirectionMessage(char first, char second);
std::string CloseGaugesMessage(char first, char second, double condition);

// The result texts of the finished groups, in the window's order: strains in
// "0.000E+00", tetap and stresses in "0.000".
resmat::ResultTexts Texts(const GaugeResult& result, int groupsDone = kGaugeEquivalent);
// The same, appended to `out`; with `texts` off every text is "" and nothing
// is formatted.
void PutResults(const GaugeResult& result, int groupsDone, bool texts, resmat::ResultTexts& out);

}  // namespace planestate
