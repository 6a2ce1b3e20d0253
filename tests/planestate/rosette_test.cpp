#include "planestate/core/rosette.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "common/core/faults.h"
#include "planestate/core/plane_state.h"

namespace planestate {
namespace {

RosetteInput DefaultInput() {
  RosetteInput in;
  in.stresses = {100, 200, 300, kNotGiven, kNotGiven, kNotGiven};
  in.alfa = 60;
  in.beta = 60;
  in.teta = 45;
  in.e = 2100;
  in.nu = 0.3;
  return in;
}

TEST(SolveRosette, DefaultInputsShowTheListedResults) {
  const RosetteResult r = SolveRosette(DefaultInput());
  EXPECT_EQ(r.row, 1);
  const resmat::ResultTexts expected = {
      {"sigma1", "315.470"},    {"sigma2", "84.530"},    {"teta1", "15.000"},
      {"teta2", "105.000"},     {"sigma", "257.735"},    {"tau", "100.000"},
      {"taumax", "115.470"},    {"sigmaA", "100.000"},   {"sigmaB", "200.000"},
      {"sigmaC", "300.000"},    {"tauA", "-57.735"},     {"tauB", "115.470"},
      {"tauC", "-57.735"},      {"epsa", "4.762E-03"},   {"epsb", "6.667E-02"},
      {"epsc", "1.286E-01"},    {"gamaa", "-7.148E-02"}, {"gamab", "1.430E-01"},
      {"gamac", "-7.148E-02"},  {"eps1", "1.381E-01"},   {"eps2", "-4.815E-03"},
      {"epsilon", "1.024E-01"}, {"gama", "1.238E-01"}};
  EXPECT_EQ(Texts(r), expected);
}

// The face stresses of a known state, from the plane-state formulas with face
// c as the x face: c at 0, b at α, a at 180° − β.
FaceStresses FacesOf(double x, double z, double t, double alfa, double beta) {
  const auto at = [&](double phi) { return ComputePlaneState({x, z, t, phi, 1, 0}); };
  const auto c = at(0), b = at(alfa), a = at(180 - beta);
  return {a.sigmaTheta, b.sigmaTheta, c.sigmaTheta, a.tauTheta, b.tauTheta, c.tauTheta};
}

int Count(unsigned set) { return static_cast<int>(std::bitset<6>(set).count()); }

TEST(Determinable, SetsSplitAsTheTableAndTheEquilibriumSay) {
  int table = 0, solved = 0, undetermined = 0;
  for (unsigned set = 0; set < 64; ++set) {
    if (TableRowFor(set) > 0)
      ++table;
    else if (Determinable(set))
      ++solved;
    else
      ++undetermined;
    if (Count(set) < 3) {
      EXPECT_FALSE(Determinable(set)) << set;
    }
  }
  EXPECT_EQ(table, 28);  // rows 1 to 27 and all six
  EXPECT_EQ(solved, 13);
  EXPECT_EQ(undetermined, 23);
  EXPECT_FALSE(Determinable((1u << kTauA) | (1u << kTauB) | (1u << kTauC)));
}

// Every determinable set of given stresses recovers random states on random
// triangles, whichever way it is completed.
TEST(SolveRosette, EveryDeterminableSetRecoversTheState) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> stress(-400, 400), corner(20, 75);
  for (int trial = 0; trial < 300; ++trial) {
    const double x = stress(rng), z = stress(rng), t = stress(rng);
    const double alfa = corner(rng), beta = corner(rng);
    const FaceStresses faces = FacesOf(x, z, t, alfa, beta);
    const auto expected = ComputePlaneState({x, z, t, 45, 1, 0});
    for (unsigned set = 1; set < 64; ++set) {
      if (!Determinable(set)) continue;
      RosetteInput in;
      for (int i = 0; i < kFaceStressCount; ++i)
        in.stresses[static_cast<std::size_t>(i)] =
            (set >> i) & 1u ? faces[static_cast<std::size_t>(i)] : kNotGiven;
      in.alfa = alfa;
      in.beta = beta;
      in.teta = 45;
      in.e = 1;
      in.nu = 0;
      const RosetteResult r = SolveRosette(in);
      const double tolerance = 1e-7 * 1200;
      for (int i = 0; i < kFaceStressCount; ++i)
        ASSERT_NEAR(r.stresses[static_cast<std::size_t>(i)], faces[static_cast<std::size_t>(i)],
                    tolerance)
            << "set " << std::bitset<6>(set) << " row " << r.row << " stress " << i;
      EXPECT_NEAR(r.sigma1, expected.sigma1, tolerance);
      EXPECT_NEAR(r.sigma2, expected.sigma2, tolerance);
      EXPECT_NEAR(r.sigmaTheta, expected.sigmaTheta, tolerance);
      EXPECT_NEAR(r.tauTheta, expected.tauTheta, tolerance);
      EXPECT_EQ(r.completion,
                TableRowFor(set) > 0 ? Completion::TableRow : Completion::LinearSolve);
    }
  }
}

TEST(SolveRosette, UndeterminedSetsStopWithTheMessageBeforeAnyResult) {
  const FaceStresses faces = FacesOf(120, -40, 30, 50, 70);
  for (unsigned set = 0; set < 64; ++set) {
    if (Determinable(set)) continue;
    RosetteInput in = DefaultInput();
    for (int i = 0; i < kFaceStressCount; ++i)
      in.stresses[static_cast<std::size_t>(i)] =
          (set >> i) & 1u ? faces[static_cast<std::size_t>(i)] : kNotGiven;
    RosetteResult r;
    try {
      SolveRosette(in, r);
      ADD_FAILURE() << "set " << std::bitset<6>(set) << " solved";
    } catch (const resmat::InputFault& fault) {
      EXPECT_STREQ(fault.what(), kUndeterminedState);
    }
    EXPECT_EQ(r.groupsDone, 0);
    EXPECT_TRUE(Texts(r).empty());
  }
}

TEST(SolveRosette, AllSixGivenReplaceSigmaAByTheFallbackRow) {
  RosetteInput in = DefaultInput();
  in.stresses = FacesOf(120, -40, 30, 50, 70);
  in.alfa = 50;
  in.beta = 70;
  const double typed = in.stresses[kSigmaA];
  in.stresses[kSigmaA] = typed + 25;  // inconsistent on purpose: it is not used
  const RosetteResult r = SolveRosette(in);
  EXPECT_EQ(r.row, 27);
  EXPECT_NEAR(r.stresses[kSigmaA], typed, 1e-9);
}

TEST(SolveRosette, NotGivenIsTheNumberNotTheText) {
  RosetteInput in = DefaultInput();
  in.stresses[kTauA] = 1e11;
  in.stresses[kTauB] = 100000000000.0;
  EXPECT_EQ(SolveRosette(in).row, 1);
  in.stresses[kTauA] = 1.0000001e11;  // a typed number near it is a given stress
  EXPECT_EQ(SolveRosette(in).row, 2);
}

TEST(SolveRosette, AnglesThatFormNoTriangleAreRefusedBeforeAnyResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, double> refused[] = {{0, 60},    {60, 0},  {-10, 60}, {60, -10},
                                               {100, 100}, {90, 90}, {120, 60}, {179.5, 0.6},
                                               {nan, 60},  {60, nan}};
  for (const auto& [alfa, beta] : refused) {
    RosetteInput in = DefaultInput();
    in.alfa = alfa;
    in.beta = beta;
    RosetteResult r;
    try {
      SolveRosette(in, r);
      ADD_FAILURE() << alfa << ", " << beta << " solved";
    } catch (const resmat::InputFault& fault) {
      EXPECT_STREQ(fault.what(), kNotATriangle);
    }
    EXPECT_EQ(r.groupsDone, 0);
  }
  const std::pair<double, double> accepted[] = {{0.5, 60}, {60, 0.5}, {90, 89.5}, {179, 0.5}};
  for (const auto& [alfa, beta] : accepted) {
    RosetteInput in = DefaultInput();
    in.alfa = alfa;
    in.beta = beta;
    EXPECT_EQ(SolveRosette(in).groupsDone, 2) << alfa << ", " << beta;
  }
}

TEST(SolveRosette, ZeroModulusKeepsTheStressGroup) {
  RosetteInput in = DefaultInput();
  in.e = 0;
  RosetteResult r;
  try {
    SolveRosette(in, r);
    ADD_FAILURE() << "no fault";
  } catch (const resmat::MathFault& fault) {
    EXPECT_STREQ(fault.what(), resmat::kDivisionByZero);
  }
  EXPECT_EQ(r.groupsDone, 1);
  const auto texts = Texts(r);
  ASSERT_EQ(texts.size(), 13u);
  EXPECT_EQ(texts.front().text, "315.470");
  EXPECT_EQ(texts.back().key, "tauC");
}

}  // namespace
}  // namespace planestate

namespace planestate {
namespace {

// Some sets outside the table fix the state only for most triangles: the two
// mirror faces of an isosceles triangle cannot be told apart by σa, σb and τc.
TEST(SolveRosette, ASetSingularForTheseAnglesStopsWithItsMessage) {
  RosetteInput in = DefaultInput();
  in.stresses = {100, 200, kNotGiven, kNotGiven, kNotGiven, -57.735};
  RosetteResult r;
  try {
    SolveRosette(in, r);
    ADD_FAILURE() << "solved";
  } catch (const resmat::InputFault& fault) {
    EXPECT_STREQ(fault.what(), kUndeterminedForAngles);
  }
  EXPECT_EQ(r.groupsDone, 0);
  in.beta = 70;  // no longer isosceles
  EXPECT_EQ(SolveRosette(in).completion, Completion::LinearSolve);
}

}  // namespace
}  // namespace planestate
