#include "planestate/core/gauge_rosette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "common/core/faults.h"
#include "planestate/core/plane_state.h"

namespace planestate {
namespace {

// What the usual calculator shows as "Epsilon" on the plane at θ: the reading
// of a gauge at θ.
double GaugeReading(double sx, double sz, double txz, double teta, double e, double nu) {
  return ComputePlaneState({sx, sz, txz, teta, e, nu}).epsTheta;
}

struct State {
  double sx, sz, txz, e, nu;
};

// Readings of the usual calculator at the three angles, in `unit`, solved back.
GaugeResult RoundTrip(const State& s, const double (&angles)[3], StrainUnit unit) {
  const double scale = unit == StrainUnit::Microstrain ? 1e6 : 1;
  const GaugeRosette rosette(angles[0], angles[1], angles[2], unit);
  return rosette.Solve(scale * GaugeReading(s.sx, s.sz, s.txz, angles[0], s.e, s.nu),
                       scale * GaugeReading(s.sx, s.sz, s.txz, angles[1], s.e, s.nu),
                       scale * GaugeReading(s.sx, s.sz, s.txz, angles[2], s.e, s.nu), s.e, s.nu);
}

// The gauge solution agrees with the usual calculator on the same state.
void ExpectSameState(const State& s, const GaugeResult& g, double scale, const std::string& where) {
  const PlaneStateResult p = ComputePlaneState({s.sx, s.sz, s.txz, 0, s.e, s.nu});
  const double stressTol = 1e-9 * (std::fabs(p.sigma1) + std::fabs(p.sigma2) + 1);
  const double strainTol = 1e-9 * (std::fabs(p.eps1) + std::fabs(p.eps2) + 1e-12);
  SCOPED_TRACE(where);
  EXPECT_NEAR(g.sigmax, s.sx, stressTol);
  EXPECT_NEAR(g.sigmaz, s.sz, stressTol);
  EXPECT_NEAR(g.tauxz, s.txz, stressTol);
  EXPECT_NEAR(g.sigma1, p.sigma1, stressTol);
  EXPECT_NEAR(g.sigma2, p.sigma2, stressTol);
  EXPECT_NEAR(g.epsx, scale * p.epsX, scale * strainTol);
  EXPECT_NEAR(g.epsz, scale * p.epsZ, scale * strainTol);
  EXPECT_NEAR(g.gamaxz, scale * p.gamaXZ, scale * strainTol);
  EXPECT_NEAR(g.eps1, scale * p.eps1, scale * strainTol);
  EXPECT_NEAR(g.eps2, scale * p.eps2, scale * strainTol);
  EXPECT_NEAR(g.gamamax, scale * (p.eps1 - p.eps2), scale * strainTol);
  // The principal planes are those of the stresses; where σ1 and σ2 nearly
  // coincide the angle is not defined well enough to compare.
  if (p.sigma1 - p.sigma2 > 1e-6 * (std::fabs(p.sigma1) + std::fabs(p.sigma2))) {
    EXPECT_NEAR(g.tetap, p.teta1, 1e-5);
  }
}

TEST(GaugeRosette, RandomStatesAtRandomIndependentAnglesComeBack) {
  std::mt19937 rng(12);
  std::uniform_real_distribution<double> stress(-500, 500), angle(-180, 360), modulus(10, 3e5),
      poisson(0, 0.49);
  int sets = 0;
  while (sets < 2000) {
    const double angles[3] = {angle(rng), angle(rng), angle(rng)};
    // Keep the sets the solver can take well: directions at least 5° apart.
    bool apart = true;
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) {
        const double gap = std::fabs(std::remainder(angles[i] - angles[j], 180.0));
        apart = apart && gap > 5;
      }
    if (!apart) continue;
    ++sets;
    const State s{stress(rng), stress(rng), stress(rng), modulus(rng), poisson(rng)};
    const StrainUnit unit = sets % 2 ? StrainUnit::Strain : StrainUnit::Microstrain;
    const GaugeResult g = RoundTrip(s, angles, unit);
    ExpectSameState(s, g, unit == StrainUnit::Microstrain ? 1e6 : 1,
                    "angles " + std::to_string(angles[0]) + " " + std::to_string(angles[1]) + " " +
                        std::to_string(angles[2]));
    if (HasFailure()) return;
  }
}

TEST(GaugeRosette, BothPresetsGiveTheUsualCalculatorsState) {
  const State s{120, -85, -75, 2100000, 0.3};
  const double rectangular[3] = {0, 45, 90};
  const double delta[3] = {0, 60, 120};
  ExpectSameState(s, RoundTrip(s, rectangular, StrainUnit::Strain), 1, "0/45/90");
  ExpectSameState(s, RoundTrip(s, delta, StrainUnit::Strain), 1, "0/60/120");
  ExpectSameState(s, RoundTrip(s, delta, StrainUnit::Microstrain), 1e6, "0/60/120 micro");
}

// The rectangular rosette in closed form: εx = εa, εz = εc, γxz = εa + εc − 2εb
// (the reading at 45° is εm − γxz/2).
TEST(GaugeRosette, RectangularRosetteMatchesItsClosedForm) {
  const GaugeRosette rosette(0, 45, 90);
  const GaugeResult g = rosette.Solve(400, 100, -200, 200000, 0.3);
  EXPECT_NEAR(g.epsx, 400, 1e-9);
  EXPECT_NEAR(g.epsz, -200, 1e-9);
  EXPECT_NEAR(g.gamaxz, 400 - 200 - 200, 1e-9);
}

// Microstrain changes the unit of the strains shown, never the stresses.
TEST(GaugeRosette, MicrostrainReadingsGiveTheSameStresses) {
  const GaugeRosette strain(0, 60, 120, StrainUnit::Strain);
  const GaugeRosette micro(0, 60, 120, StrainUnit::Microstrain);
  const GaugeResult a = strain.Solve(5e-4, -1e-4, 2e-4, 210000, 0.3);
  const GaugeResult b = micro.Solve(500, -100, 200, 210000, 0.3);
  EXPECT_NEAR(b.epsx, 1e6 * a.epsx, 1e-9);
  EXPECT_NEAR(b.gamamax, 1e6 * a.gamamax, 1e-9);
  EXPECT_NEAR(b.tetap, a.tetap, 1e-9);
  for (const auto& [x, y] : {std::pair{a.sigmax, b.sigmax},
                             {a.sigmaz, b.sigmaz},
                             {a.tauxz, b.tauxz},
                             {a.sigma1, b.sigma1},
                             {a.vonmises, b.vonmises}})
    EXPECT_NEAR(x, y, 1e-9 * std::fabs(x));
  EXPECT_GT(std::fabs(a.sigmax), 10);  // a state with stresses worth comparing
}

// The shown texts follow the usual calculator: strains "0.000E+00", the angle
// and stresses "0.000".
TEST(GaugeRosette, TextsOfTheDefaultStateInTheUsualNumberFormat) {
  const State s{120, -85, -75, 2100000, 0.3};
  const double rectangular[3] = {0, 45, 90};
  const resmat::ResultTexts texts = Texts(RoundTrip(s, rectangular, StrainUnit::Strain));
  const resmat::ResultTexts expected = {
      {"epsx", "6.929E-05"},    {"epsz", "-5.762E-05"}, {"gamaxz", "-9.286E-05"},
      {"eps1", "8.446E-05"},    {"eps2", "-7.279E-05"}, {"tetap", "18.097"},
      {"gamamax", "1.572E-04"}, {"sigmax", "120.000"},  {"sigmaz", "-85.000"},
      {"tauxz", "-75.000"},     {"sigma1", "144.509"},  {"sigma2", "-109.509"},
      {"vonmises", "220.681"},  {"tresca", "254.018"},  {"tauabs", "127.009"}};
  EXPECT_EQ(texts, expected);
}

TEST(GaugeRosette, TextsStopAtTheGroupsFinished) {
  const GaugeRosette rosette(0, 45, 90);
  GaugeResult r;
  int done = -1;
  // ν = 1 leaves Hooke's law without a plane-stress stiffness.
  EXPECT_THROW(rosette.Solve(1, 2, 3, 1000, 1, r, &done), resmat::InputFault);
  EXPECT_EQ(done, kGaugeStrains);
  const resmat::ResultTexts texts = Texts(r, done);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts.back().key, "gamamax");
}

struct SingularCase {
  const char* name;
  double a, b, c;
  const char* message;             // "" for the message of two gauges too close
  char first = 'a', second = 'b';  // the two gauges too close
};
void PrintTo(const SingularCase& c, std::ostream* out) { *out << c.name; }

class SingularAngles : public ::testing::TestWithParam<SingularCase> {};

TEST_P(SingularAngles, AreRefusedWithAMessage) {
  const auto& p = GetParam();
  try {
    GaugeRosette rosette(p.a, p.b, p.c);
    FAIL() << "accepted";
  } catch (const resmat::InputFault& fault) {
    if (*p.message) {
      EXPECT_EQ(fault.what(), std::string(p.message));
    } else {
      // The condition number is told too; the words before it name the pair.
      const std::string whole = CloseGaugesMessage(p.first, p.second, 1.5e5);
      const std::string named = whole.substr(0, whole.find("1.5E+05"));
      EXPECT_EQ(std::string(fault.what()).substr(0, named.size()), named) << fault.what();
    }
  }
}

const std::string kAB = SameDirectionMessage('a', 'b');
const std::string kAC = SameDirectionMessage('a', 'c');
const std::string kBC = SameDirectionMessage('b', 'c');

INSTANTIATE_TEST_SUITE_P(
    Sets, SingularAngles,
    ::testing::Values(SingularCase{"SameAngle", 30, 30, 90, kAB.c_str()},
                      SingularCase{"HalfTurnApart", 0, 45, 180, kAC.c_str()},
                      SingularCase{"TurnsApart", 10, 370, 100, kAB.c_str()},
                      SingularCase{"NegativeHalfTurn", 0, 60, -120, kBC.c_str()},
                      SingularCase{"AllThree", 45, 45, 45, kAB.c_str()},
                      // 180.1 − 0.1 is not exactly 180 in binary: the
                      // determinant catches what the comparison misses.
                      SingularCase{"HalfTurnByRounding", 0.1, 60, 180.1, "", 'a', 'c'},
                      SingularCase{"NearlyTheSame", 20, 20 + 1e-12, 100, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal readings on every gauge: a pure dilatation, the same strain in every
// direction; the rosette's inverse need not give an exact zero difference.
TEST(GaugeRosette, EqualReadingsAreAnEqualBiaxialState) {
  const double e = 200000, nu = 0.3;
  for (const auto& angles :
       {std::array{0.0, 45.0, 90.0}, std::array{0.0, 60.0, 120.0}, std::array{10.0, 55.0, 137.0}}) {
    for (const double reading : {200.0, -1462.543, 1e-9, 0.0}) {
      SCOPED_TRACE(reading);
      const GaugeRosette rosette(angles[0], angles[1], angles[2], StrainUnit::Microstrain);
      GaugeResult r;
      EXPECT_NO_THROW(r = rosette.Solve(reading, reading, reading, e, nu));
      const double tol = 1e-12 * std::fabs(reading);
      EXPECT_NEAR(r.eps1, reading, tol);
      EXPECT_NEAR(r.eps2, reading, tol);
      EXPECT_NEAR(r.gamamax, 0, tol);
      const double sigma = e * reading * 1e-6 / (1 - nu);
      EXPECT_NEAR(r.sigma1, sigma, 1e-12 * std::fabs(sigma));
      EXPECT_NEAR(r.sigma2, sigma, 1e-12 * std::fabs(sigma));
      EXPECT_NEAR(r.vonmises, std::fabs(sigma), 1e-12 * std::fabs(sigma) + 1e-300);
    }
  }
}

TEST(GaugeRosette, CloseButDistinctAnglesAreTaken) {
  // A tenth of a degree apart: ill-conditioned but independent.
  const GaugeRosette rosette(0, 0.1, 90);
  const State s{50, 20, 10, 1000, 0.25};
  const double angles[3] = {0, 0.1, 90};
  const GaugeResult g = RoundTrip(s, angles, StrainUnit::Strain);
  EXPECT_NEAR(g.sigmax, 50, 1e-6);
  EXPECT_NEAR(g.tauxz, 10, 1e-6);
}

}  // namespace
}  // namespace planestate
