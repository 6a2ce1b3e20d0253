#include "planestate/core/rosette.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <initializer_list>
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

constexpr unsigned kAllSix = 63;

unsigned SetOf(std::initializer_list<int> stresses) {
  unsigned set = 0;
  for (int s : stresses) set |= 1u << s;
  return set;
}

// The faces of `set` typed, the others not given.
RosetteInput InputFor(unsigned set, const FaceStresses& faces, double alfa, double beta) {
  RosetteInput in;
  for (int i = 0; i < kFaceStressCount; ++i)
    in.stresses[static_cast<std::size_t>(i)] =
        (set >> i) & 1u ? faces[static_cast<std::size_t>(i)] : kNotGiven;
  in.alfa = alfa;
  in.beta = beta;
  in.teta = 45;
  in.e = 1;
  in.nu = 0;
  return in;
}

// Whether the faces of `set` fix the state at these angles: some three of them
// respond independently to σx, σz and τxz.
bool FixesTheState(unsigned set, double alfa, double beta) {
  const FaceStresses x = FacesOf(1, 0, 0, alfa, beta), z = FacesOf(0, 1, 0, alfa, beta),
                     t = FacesOf(0, 0, 1, alfa, beta);
  const auto row = [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    return std::array<double, 3>{x[k], z[k], t[k]};
  };
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j)
      for (int k = j + 1; k < 6; ++k) {
        if (((set >> i) & (set >> j) & (set >> k) & 1u) == 0) continue;
        const auto a = row(i), b = row(j), c = row(k);
        const double det = a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                           a[2] * (b[0] * c[1] - b[1] * c[0]);
        if (std::fabs(det) > 1e-9) return true;
      }
  return false;
}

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
  EXPECT_EQ(table, 27);   // rows 1 to 27
  EXPECT_EQ(solved, 14);  // all six among them
  EXPECT_EQ(TableRowFor(kAllSix), 0);
  EXPECT_EQ(undetermined, 23);
  EXPECT_FALSE(Determinable((1u << kTauA) | (1u << kTauB) | (1u << kTauC)));
}

// Every determinable set of given stresses recovers random states on random
// triangles, whichever way it is completed, unless the triangle's angles make
// its faces dependent; then it is refused. Right angles at each corner and
// isosceles triangles are drawn on purpose: there the table's tangents are
// infinite and mirror faces alike.
TEST(SolveRosette, EveryDeterminableSetRecoversTheStateOrIsRefusedAtItsAngles) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> stress(-400, 400), corner(20, 75), unit(0, 1);
  int refused = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const double x = stress(rng), z = stress(rng), t = stress(rng);
    const int kind = trial % 6;
    double alfa = corner(rng), beta = corner(rng);
    if (kind == 1) alfa = 90;
    if (kind == 2) beta = 90;
    if (kind == 3) beta = 90 - alfa;
    if (kind == 4) beta = alfa;
    if (kind == 5) {  // an obtuse α
      alfa = 95 + 55 * unit(rng);
      beta = 10 + (165 - alfa - 10) * unit(rng);
    }
    const FaceStresses faces = FacesOf(x, z, t, alfa, beta);
    const auto expected = ComputePlaneState({x, z, t, 45, 1, 0});
    for (unsigned set = 1; set < 64; ++set) {
      if (!Determinable(set)) continue;
      const RosetteInput in = InputFor(set, faces, alfa, beta);
      RosetteResult r;
      if (!FixesTheState(set, alfa, beta)) {
        ++refused;
        try {
          SolveRosette(in, r);
          ADD_FAILURE() << "set " << std::bitset<6>(set) << " solved at " << alfa << ", " << beta;
        } catch (const resmat::InputFault& fault) {
          EXPECT_STREQ(fault.what(), kUndeterminedForAngles);
        }
        EXPECT_EQ(r.groupsDone, 0);
        continue;
      }
      SolveRosette(in, r);
      const double tolerance = 1e-7 * 1200;
      for (int i = 0; i < kFaceStressCount; ++i)
        ASSERT_NEAR(r.stresses[static_cast<std::size_t>(i)], faces[static_cast<std::size_t>(i)],
                    tolerance)
            << "set " << std::bitset<6>(set) << " row " << r.row << " stress " << i << " at "
            << alfa << ", " << beta;
      EXPECT_NEAR(r.sigma1, expected.sigma1, tolerance);
      EXPECT_NEAR(r.sigma2, expected.sigma2, tolerance);
      EXPECT_NEAR(r.sigmaTheta, expected.sigmaTheta, tolerance);
      EXPECT_NEAR(r.tauTheta, expected.tauTheta, tolerance);
      // Three of the given fix the state; a table row when they are one.
      EXPECT_EQ(Count(r.inUse), 3);
      EXPECT_EQ(r.inUse & set, r.inUse);
      EXPECT_LE(r.condition, kWorstCondition);
      if (kind == 0) {
        EXPECT_EQ(r.completion, set == kAllSix             ? Completion::AllGiven
                                : TableRowFor(r.inUse) > 0 ? Completion::TableRow
                                                           : Completion::LinearSolve);
        if (Count(set) == 3) EXPECT_EQ(r.row, TableRowFor(set));
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// At a right angle the table's tangent is infinite. The sets it completes are
// then solved from the equilibrium, and refused where the right angle leaves
// them short (the shears of two perpendicular faces are equal and opposite).
TEST(SolveRosette, RightAnglesSolveTheGivenSetOrRefuseIt) {
  struct Case {
    unsigned set;
    double alfa, beta;
    bool fixes;
    Completion completion;
  };
  const Case cases[] = {
      {SetOf({kSigmaA, kTauA, kTauB, kTauC}), 60, 90, true, Completion::LinearSolve},
      {SetOf({kSigmaA, kTauA, kTauB, kTauC}), 30, 60, true, Completion::LinearSolve},
      {SetOf({kSigmaB, kTauA, kTauB, kTauC}), 30, 60, true, Completion::LinearSolve},
      {SetOf({kSigmaB, kTauA, kTauB, kTauC}), 50, 90, true, Completion::LinearSolve},
      {SetOf({kSigmaC, kTauA, kTauB, kTauC}), 35, 90, true, Completion::LinearSolve},
      {SetOf({kSigmaC, kTauA, kTauB, kTauC}), 25, 65, true, Completion::LinearSolve},
      {SetOf({kSigmaA, kSigmaB, kTauA, kTauB, kTauC}), 40, 90, true, Completion::LinearSolve},
      {SetOf({kSigmaA, kSigmaC, kTauA, kTauB, kTauC}), 20, 70, true, Completion::LinearSolve},
      {SetOf({kSigmaB, kSigmaC, kTauA, kTauB, kTauC}), 55, 35, true, Completion::LinearSolve},
      {SetOf({kSigmaA, kTauA, kTauB}), 30, 60, false, Completion::LinearSolve},
      {SetOf({kSigmaA, kTauA, kTauC}), 60, 90, false, Completion::LinearSolve},
      {SetOf({kSigmaB, kTauB, kTauC}), 90, 60, false, Completion::LinearSolve},
      {SetOf({kSigmaC, kTauA, kTauC}), 45, 90, false, Completion::LinearSolve},
      {SetOf({kSigmaC, kTauB, kTauC}), 90, 45, false, Completion::LinearSolve},
      // The same rows where their own angles are not right keep the table.
      {SetOf({kSigmaB, kTauB, kTauC}), 60, 90, true, Completion::TableRow},
      {SetOf({kSigmaA, kTauA, kTauC}), 90, 60, true, Completion::TableRow},
      {SetOf({kSigmaC, kTauA, kTauB, kTauC}), 90, 35, true, Completion::TableRow},
  };
  const double x = 120, z = -40, t = 30;
  const auto expected = ComputePlaneState({x, z, t, 45, 1, 0});
  for (const Case& c : cases) {
    const unsigned set = c.set;
    const FaceStresses faces = FacesOf(x, z, t, c.alfa, c.beta);
    SCOPED_TRACE(testing::Message()
                 << "set " << std::bitset<6>(set) << " at " << c.alfa << ", " << c.beta);
    ASSERT_EQ(FixesTheState(set, c.alfa, c.beta), c.fixes);
    RosetteResult r;
    if (!c.fixes) {
      try {
        SolveRosette(InputFor(set, faces, c.alfa, c.beta), r);
        ADD_FAILURE() << "solved";
      } catch (const resmat::InputFault& fault) {
        EXPECT_STREQ(fault.what(), kUndeterminedForAngles);
      }
      EXPECT_EQ(r.groupsDone, 0);
      continue;
    }
    SolveRosette(InputFor(set, faces, c.alfa, c.beta), r);
    // Beyond three given, the three in use are chosen by their conditioning.
    if (Count(set) == 3) EXPECT_EQ(r.completion, c.completion);
    for (int i = 0; i < kFaceStressCount; ++i)
      EXPECT_NEAR(r.stresses[static_cast<std::size_t>(i)], faces[static_cast<std::size_t>(i)], 1e-9)
          << "stress " << i;
    EXPECT_NEAR(r.sigma1, expected.sigma1, 1e-9);
    EXPECT_NEAR(r.sigma2, expected.sigma2, 1e-9);
  }
}

TEST(SolveRosette, RightAngleAtBetaWithTheShearsAndSigmaA) {
  RosetteInput in = DefaultInput();
  in.stresses = {300, kNotGiven, kNotGiven, -80, -126.60254, 80};
  in.beta = 90;
  const resmat::ResultTexts texts = Texts(SolveRosette(in));
  const resmat::ResultTexts stresses(texts.begin(), texts.begin() + 13);
  const resmat::ResultTexts expected = {
      {"sigma1", "328.062"}, {"sigma2", "71.938"},  {"teta1", "109.330"},  {"teta2", "19.330"},
      {"sigma", "120.000"},  {"tau", "-100.000"},   {"taumax", "128.062"}, {"sigmaA", "300.000"},
      {"sigmaB", "180.718"}, {"sigmaC", "100.000"}, {"tauA", "-80.000"},   {"tauB", "-126.603"},
      {"tauC", "80.000"}};
  EXPECT_EQ(stresses, expected);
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

// All six typed: each box keeps its value, and the state comes from the best
// conditioned three of them; one that disagrees beyond rounding is refused,
// named with the three it was checked against.
TEST(SolveRosette, AllSixGivenKeepEveryTypedValueOrRefuseADisagreement) {
  const std::pair<double, double> angles[] = {{50, 70}, {30, 60}, {60, 90}, {90, 45}};
  for (const auto& [alfa, beta] : angles) {
    SCOPED_TRACE(testing::Message() << alfa << ", " << beta);
    RosetteInput in = DefaultInput();
    in.stresses = FacesOf(120, -40, 30, alfa, beta);
    in.alfa = alfa;
    in.beta = beta;
    const RosetteResult r = SolveRosette(in);
    EXPECT_EQ(r.completion, Completion::AllGiven);
    EXPECT_EQ(r.stresses, in.stresses);
    const auto expected = ComputePlaneState({120, -40, 30, 45, 1, 0});
    EXPECT_NEAR(r.sigma1, expected.sigma1, 1e-9);
    EXPECT_NEAR(r.sigma2, expected.sigma2, 1e-9);
    // Off by 25 in each stress in turn: whichever the three in use, some
    // stress disagrees.
    for (int i = 0; i < kFaceStressCount; ++i) {
      RosetteInput off = in;
      off.stresses[static_cast<std::size_t>(i)] += 25;
      RosetteResult refused;
      try {
        SolveRosette(off, refused);
        ADD_FAILURE() << "stress " << i << " off by 25 accepted";
      } catch (const resmat::InputFault& fault) {
        EXPECT_NE(std::string(fault.what()).find("não concorda com"), std::string::npos)
            << fault.what();
      }
      EXPECT_EQ(refused.groupsDone, 0);
    }
  }
}

TEST(SolveRosette, NotGivenIsTheNumberNotTheText) {
  RosetteInput in = DefaultInput();
  in.stresses[kTauA] = 1e11;
  in.stresses[kTauB] = 100000000000.0;
  EXPECT_EQ(SolveRosette(in).row, 1);
  // A typed number near it is a given stress, and this one disagrees with
  // the three normal stresses.
  in.stresses[kTauA] = 1.0000001e11;
  try {
    SolveRosette(in);
    ADD_FAILURE() << "accepted";
  } catch (const resmat::InputFault& fault) {
    EXPECT_STREQ(fault.what(),
                 "TauA = 100000010000 não concorda com SigmaA, SigmaB e SigmaC, que determinam "
                 "TauA = -57.73502692 (a diferença excede o arredondamento dos valores "
                 "digitados). Corrija essas tensões ou deixe TauA sem valor (10E+10).");
  }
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
  } catch (const resmat::InputFault& fault) {
    EXPECT_STREQ(fault.what(), "Módulo de elasticidade: deve ser maior que zero (valor: 0).");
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
