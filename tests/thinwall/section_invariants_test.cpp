// Properties that hold for every open section: the shear flow balances the
// load it carries, and moving, turning, mirroring, renumbering or re-entering
// a section moves its shear centre with it and keeps its stresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "tests/thinwall/random_section.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/arc.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/shear_flow.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;

// Runs ComputeSection into fresh results; the default loads are unit Vy and Vx at the origin.
SectionResults Compute(const SectionModel& m, LoadCase loads = {1, 0, 1, 0}) {
  SectionResults r;
  ComputeSection(m, loads, r);
  return r;
}

// Gauss–Legendre, 8 points on [0, 1].
constexpr double kNodes[8] = {0.019855071751231856, 0.10166676129318664, 0.2372337950418355,
                              0.40828267875217505,  0.591717321247825,   0.7627662049581645,
                              0.8983332387068134,   0.9801449282487681};
constexpr double kWeights[8] = {0.05061426814518813, 0.11119051722668724, 0.15685332293894363,
                                0.18134189168918100, 0.18134189168918100, 0.15685332293894363,
                                0.11119051722668724, 0.05061426814518813};

// Sum of the shear flow's force over every segment.
struct Resultant {
  double Fx = 0, Fy = 0, M = 0;  // force and its moment about (xs, ys)
};

// ∫ q·tangent ds over the whole section, each arc in pieces of at most 30°.
Resultant Integrate(const SectionModel& m, const ShearFlowField& field, double Vy, double Vx,
                    double xs, double ys) {
  Resultant out;
  for (int k = 1; k <= m.segmentCount; ++k) {
    const Segment& s = m.segments[k - 1];
    // Arcs are split into 1 + ⌊span / 30°⌋ equal pieces; a 75° arc gives 1 + 2 = 3 pieces of 25°.
    // Straight walls take one piece.
    const int pieces = s.IsArc() ? 1 + static_cast<int>(ArcOf(s).span / (30 * kDeg)) : 1;
    const double length = CentreLineLength(s);
    for (int p = 0; p < pieces; ++p)
      for (int i = 0; i < 8; ++i) {
        // Maps Gauss node i of piece p into [p/pieces, (p+1)/pieces], the fraction along the
        // segment where the flow is sampled.
        const double f = (p + kNodes[i]) / pieces;
        // Each piece carries a share length/pieces of the centre-line length, times the node's
        // weight.
        const double w = kWeights[i] * length / pieces;
        const CentreLinePoint pt = PointOn(s, f);
        // Flow in segment k (1-based) at fraction f for the given pair of loads.
        const double q = field.Flow(k, f, Vy, Vx);
        out.Fx += w * q * pt.tx;
        out.Fy += w * q * pt.ty;
        // The z component of (point − centre) × (q·tangent), so a flow that passes through (xs,
        // ys) adds nothing.
        out.M += w * q * ((pt.x - xs) * pt.ty - (pt.y - ys) * pt.tx);
      }
  }
  return out;
}

// Parameterised on a seed for RandomSection.
class Equilibrium : public ::testing::TestWithParam<unsigned> {};

// For any open section the shear flow of a load gives back that load, has no
// moment about the shear centre, vanishes at free edges and is conserved at
// junctions.
TEST_P(Equilibrium, ShearFlowCarriesTheLoadThroughTheShearCentre) {
  const unsigned seed = GetParam();
  // The seed also sets the segment count, from 2 to 13.
  const SectionModel m = RandomSection(seed, 2 + static_cast<int>(seed % 12));
  const SectionResults r = Compute(m);
  const ShearFlowField field(m, r);
  // Unit loads in each direction and one mixed pair.
  for (const auto& [Vy, Vx] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {-2.5, 4.0}}) {
    const Resultant res = Integrate(m, field, Vy, Vx, r.xS, r.yS);
    // Tolerances scale with the load's size; the moment's also scales by √area as a length of the
    // section.
    const double scale = std::hypot(Vy, Vx);
    // Fx is matched to Vy and Fy to Vx: in these results Vy acts along x and Vx along y.
    EXPECT_NEAR(res.Fx, Vy, 1e-9 * scale) << "seed " << seed;
    EXPECT_NEAR(res.Fy, Vx, 1e-9 * scale) << "seed " << seed;
    EXPECT_NEAR(res.M, 0, 1e-9 * scale * std::sqrt(r.area)) << "seed " << seed;

    // Per-node sums indexed directly by node number, up to kMaxNode.
    std::vector<double> leaving(kMaxNode + 1, 0.0), biggest(kMaxNode + 1, 0.0);
    std::vector<int> degree(kMaxNode + 1, 0);
    for (int k = 1; k <= m.segmentCount; ++k) {
      const Segment& s = m.segments[k - 1];
      const double qs = field.Flow(k, 0, Vy, Vx), qe = field.Flow(k, 1, Vy, Vx);
      // Flow at a segment's start counts as leaving its start node; flow at its end counts as
      // arriving at its end node.
      leaving[s.startNode] += qs;
      leaving[s.endNode] -= qe;
      biggest[s.startNode] = std::max(biggest[s.startNode], std::fabs(qs));
      biggest[s.endNode] = std::max(biggest[s.endNode], std::fabs(qe));
      ++degree[s.startNode];
      ++degree[s.endNode];
    }
    for (int node = 1; node <= kMaxNode; ++node) {
      // A node met by one segment is a free edge, where the flow must be exactly zero, not just
      // near it.
      if (degree[node] == 1) {
        EXPECT_EQ(leaving[node], 0.0) << "free edge " << node;
      } else if (degree[node] > 1) {
        // At junctions the tolerance is relative to the largest flow meeting there, with a floor
        // of 1e-12 for when every flow is zero.
        EXPECT_NEAR(leaving[node], 0, 1e-12 + 1e-9 * biggest[node]) << "junction " << node;
      }
    }
  }
}

// Seeds 1 to 60.
INSTANTIATE_TEST_SUITE_P(RandomSections, Equilibrium, ::testing::Range(1u, 61u));

// Both end values of every segment, sorted: the stress table's content
// whatever the order of the rows.
struct EndValue {
  // Shear stress from each unit load, and the wall thickness.
  double tauVy, tauVz, t;
};

std::vector<EndValue> EndValues(const SectionModel& m, const SectionResults& r,
                                bool swapLoads = false) {
  const ShearFlowField field(m, r);
  std::vector<EndValue> out;
  for (int k = 1; k <= m.segmentCount; ++k)
    for (double f : {0.0, 1.0}) {
      const double t = m.segments[k - 1].e;
      // Stress is |flow| / thickness; the absolute value makes a reversed segment direction give
      // the same values.
      double h = std::fabs(field.Flow(k, f, 1, 0)) / t, v = std::fabs(field.Flow(k, f, 0, 1)) / t;
      // Exchanges the two loads' stresses, for comparing with a section turned a quarter turn.
      if (swapLoads) std::swap(h, v);
      out.push_back({h, v, t});
    }
  // Sorted on values rounded to 1e-6, so tiny differences do not reorder equal values between
  // runs.
  std::sort(out.begin(), out.end(), [](const EndValue& a, const EndValue& b) {
    const long long ka = std::llround(a.tauVy * 1e6), kb = std::llround(b.tauVy * 1e6);
    if (ka != kb) return ka < kb;
    return std::llround(a.tauVz * 1e6) < std::llround(b.tauVz * 1e6);
  });
  return out;
}

void ExpectSameEnds(const std::vector<EndValue>& a, const std::vector<EndValue>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Tolerance 1e-8, relative to the stress but never below 1e-8.
    EXPECT_NEAR(a[i].tauVy, b[i].tauVy, 1e-8 * (1 + a[i].tauVy)) << i;
    EXPECT_NEAR(a[i].tauVz, b[i].tauVz, 1e-8 * (1 + a[i].tauVz)) << i;
  }
}

struct Base {
  const char* name;
  SectionModel model;
};

// Arcs starting in every quadrant, joined to inclined lips.
SectionModel ArcsAndLips() {
  // Centre (−2, 0), radius 5, from 90° through 120°, ending at 210°.
  const Segment second = Arc(2, 3, -2, 0, 5, 90, 120);  // (−2, 5) to 210°
  const double r3 = 3;
  // Centre of the third arc, placed so that its 300° point is exactly where the second arc ends.
  const double xo3 = second.Xf - r3 * std::cos(300 * kDeg),
               yo3 = second.Yf - r3 * std::sin(300 * kDeg);
  Segment third = Arc(3, 4, xo3, yo3, r3, 300, 200);
  // The start is copied from the second arc's end, so node 3 has the same coordinates in both
  // segments without rounding.
  third.Xi = second.Xf;
  third.Yi = second.Yf;
  return Model({Line(1, 2, -6, 9, -2, 5), second, third,
                Line(4, 5, third.Xf, third.Yf, 6, -12, 1.5), Arc(6, 2, 4, 5, 6, 105, 75, 0.7)});
}

std::vector<Base> Bases() {
  return {
      {"Semicircle", Model({Arc(1, 2, 0, 10, 10, -90, 90), Arc(2, 3, 0, 10, 10, 0, 90)})},
      {"Channel", Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}})},
      {"IUnequalFlanges",
       Model({Line(1, 2, -10, 20, 0, 20), Line(2, 3, 0, 20, 10, 20), Line(2, 4, 0, 20, 0, 0),
              Line(5, 4, -5, 0, 0, 0), Line(4, 6, 0, 0, 5, 0, 2)})},
      {"ArcsAndLips", ArcsAndLips()},
      {"AngleLegsOneAndHundred", Polyline({{1, 0}, {0, 0}, {0, 100}})},
      {"Random7", RandomSection(7, 9)},
      {"Random23", RandomSection(23, 14)},
  };
}

// The case by its name in the test log.
void PrintTo(const Base& c, std::ostream* os) { *os << c.name; }

// Parameterised on the named base sections.
class Invariance : public ::testing::TestWithParam<Base> {};

TEST_P(Invariance, TranslatingMovesTheCentreAndKeepsEverythingElse) {
  const SectionModel& m = GetParam().model;
  // Vy 1.5 at coordY 3 and Vx −2 at coordX 4.
  const LoadCase loads{1.5, 3, -2, 4};
  const SectionResults a = Compute(m, loads);
  // The load point moves with the section: coordY + dy and coordX + dx.
  const SectionResults b = Compute(Translated(m, 123.25, -47.5), {1.5, 3 - 47.5, -2, 4 + 123.25});
  EXPECT_NEAR(b.xS, a.xS + 123.25, 1e-9 * 200);
  EXPECT_NEAR(b.yS, a.yS - 47.5, 1e-9 * 200);
  for (auto [x, y] : {std::pair{a.area, b.area},
                      {a.Iy, b.Iy},
                      {a.Iz, b.Iz},
                      {a.Iyz, b.Iyz},
                      {a.It, b.It},
                      {a.imin, b.imin},
                      {a.ez, b.ez},
                      {a.ey, b.ey},
                      {a.Mt, b.Mt}})
    EXPECT_NEAR(x, y, 1e-9 * (1 + std::fabs(x)));
  ASSERT_EQ(a.rows.size(), b.rows.size());
  // Rows are compared by index, since translating keeps their order.
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    EXPECT_NEAR(a.rows[i].tauVy, b.rows[i].tauVy, 1e-9);
    EXPECT_NEAR(a.rows[i].tauVz, b.rows[i].tauVz, 1e-9);
    EXPECT_NEAR(a.rows[i].tauTorsion, b.rows[i].tauTorsion, 1e-9);
  }
}

// Far from the drawing's origin nothing loses its digits: the section's own
// coordinates are the only thing rounded there.
TEST_P(Invariance, TranslatingFarFromTheOriginKeepsTheDigits) {
  const SectionModel& m = GetParam().model;
  const LoadCase loads{1.5, 3, -2, 4};
  const SectionResults a = Compute(m, loads);
  for (const auto& [dx, dy] :
       {std::pair{1e6, -1e6}, {-1e7, 3e7}, {1e8, 1e8}, {-1e8, 2.5e7}, {0.0, -1e8}}) {
    // The same loads, moved with the section by each offset.
    const SectionResults b = Compute(Translated(m, dx, dy), {1.5, 3 + dy, -2, 4 + dx});
    // A fifth of the displayed digit's half: the random sections' own
    // coordinates, rounded at 1e8, move their results by up to 2e-5.
    const double tolerance = 1e-4;
    // The centroid, with the shift taken away, must match.
    EXPECT_NEAR(b.XG - dx, a.XG, tolerance) << dx << ", " << dy;
    EXPECT_NEAR(b.YG - dy, a.YG, tolerance) << dx << ", " << dy;
    for (auto [x, y] : {std::pair{a.area, b.area},
                        {a.Iy, b.Iy},
                        {a.Iz, b.Iz},
                        {a.Iyz, b.Iyz},
                        {a.It, b.It},
                        {a.imin, b.imin},
                        {a.ez, b.ez},
                        {a.ey, b.ey},
                        {a.Mt, b.Mt}})
      EXPECT_NEAR(x, y, tolerance) << dx << ", " << dy;
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
      EXPECT_NEAR(a.rows[i].tauVy, b.rows[i].tauVy, tolerance) << i;
      EXPECT_NEAR(a.rows[i].tauVz, b.rows[i].tauVz, tolerance) << i;
      EXPECT_NEAR(a.rows[i].tauTorsion, b.rows[i].tauTorsion, tolerance) << i;
    }
  }
}

// The same section in another unit: lengths scale by s, second moments and
// It by s⁴, and under the same loads a stress (a force over an area) by 1/s².
TEST_P(Invariance, ChangingTheUnitScalesEveryResult) {
  const SectionModel& m = GetParam().model;
  const LoadCase loads{1.5, 3, -2, 4};
  const SectionResults a = Compute(m, loads);
  for (const double s : {1e-3, 25.4, 1e3}) {
    const SectionResults b =
        Compute(Scaled(m, s), {loads.Vy, loads.coordY * s, loads.Vx, loads.coordX * s});
    // Iy + Iz times s⁴ is the scale for the Iyz tolerance, because Iyz itself may be zero.
    const double s4 = s * s * s * s, bending = (a.Iy + a.Iz) * s4;
    EXPECT_NEAR(b.xS, a.xS * s, 1e-9 * 100 * s) << s;
    EXPECT_NEAR(b.yS, a.yS * s, 1e-9 * 100 * s) << s;
    EXPECT_NEAR(b.Mt, a.Mt * s, 1e-9 * 100 * s) << s;
    EXPECT_NEAR(b.area, a.area * s * s, 1e-12 * b.area) << s;
    EXPECT_NEAR(b.Iyz, a.Iyz * s4, 1e-12 * bending) << s;
    EXPECT_NEAR(b.It, a.It * s4, 1e-12 * b.It) << s;
    // A zero Iyz must stay exactly zero, and a non-zero one non-zero.
    EXPECT_EQ(a.Iyz == 0, b.Iyz == 0) << s;
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
      // A stress times s² gives back the original.
      EXPECT_NEAR(b.rows[i].tauVy * s * s, a.rows[i].tauVy, 1e-9 * (1 + a.rows[i].tauVy)) << i;
      EXPECT_NEAR(b.rows[i].tauVz * s * s, a.rows[i].tauVz, 1e-9 * (1 + a.rows[i].tauVz)) << i;
      EXPECT_NEAR(b.rows[i].tauTorsion * s * s, a.rows[i].tauTorsion,
                  1e-9 * (1 + a.rows[i].tauTorsion))
          << i;
    }
  }
}

TEST_P(Invariance, RenumberingReorderingAndReversingChangeNothing) {
  const SectionModel& m = GetParam().model;
  // Three re-entries of the same section: node numbers changed, rows reordered, and straight walls
  // drawn from the other end.
  const SectionModel renumbered = Renumbered(m), reordered = Reordered(m),
                     reversed = StraightWallsReversed(m);
  const LoadCase loads{1.5, 3, -2, 4};
  const SectionResults a = Compute(m, loads);
  for (const SectionModel* other : {&renumbered, &reordered, &reversed}) {
    const SectionResults b = Compute(*other, loads);
    EXPECT_NEAR(a.xS, b.xS, 1e-9 * 50);
    EXPECT_NEAR(a.yS, b.yS, 1e-9 * 50);
    EXPECT_NEAR(a.Mt, b.Mt, 1e-9 * 50);
    EXPECT_NEAR(a.Iyz, b.Iyz, 1e-9 * (1 + std::fabs(a.Iyz)));
    // Compared through sorted end values, because reordering or reversing moves the rows.
    ExpectSameEnds(EndValues(m, a), EndValues(*other, b));
  }
  // The rows keep their places under renumbering, with the new node numbers.
  const SectionResults b = Compute(renumbered, loads);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    // Renumbered maps node n to kMaxNode + 1 − n, and the rows stay in place.
    EXPECT_EQ(b.rows[i].node, kMaxNode + 1 - a.rows[i].node);
    EXPECT_NEAR(a.rows[i].tauVy, b.rows[i].tauVy, 1e-9);
  }
}

TEST_P(Invariance, TurningAndMirroringCarryTheCentreAlong) {
  const SectionModel& m = GetParam().model;
  const SectionResults a = Compute(m);

  // A quarter turn swaps Iy and Iz and flips the sign of Iyz.
  const SectionResults quarter = Compute(Rotated(m, 90));  // (x, y) -> (−y, x)
  EXPECT_NEAR(quarter.xS, -a.yS, 1e-9 * 50);
  EXPECT_NEAR(quarter.yS, a.xS, 1e-9 * 50);
  EXPECT_NEAR(quarter.Iy, a.Iz, 1e-9 * (1 + a.Iz));
  EXPECT_NEAR(quarter.Iz, a.Iy, 1e-9 * (1 + a.Iy));
  EXPECT_NEAR(quarter.Iyz, -a.Iyz, 1e-9 * (1 + std::fabs(a.Iyz)));
  // The turned section's stresses match the original's with the two loads exchanged.
  ExpectSameEnds(EndValues(m, a, true), EndValues(Rotated(m, 90), quarter));

  // For a 37° turn only the centre's rotation and the turn-invariant area and Iy + Iz are checked.
  const double c = std::cos(37 * kDeg), s = std::sin(37 * kDeg);
  const SectionResults turned = Compute(Rotated(m, 37));
  EXPECT_NEAR(turned.xS, c * a.xS - s * a.yS, 1e-8 * 50);
  EXPECT_NEAR(turned.yS, s * a.xS + c * a.yS, 1e-8 * 50);
  EXPECT_NEAR(turned.area, a.area, 1e-9 * a.area);
  EXPECT_NEAR(turned.Iy + turned.Iz, a.Iy + a.Iz, 1e-9 * (a.Iy + a.Iz));

  // x → −x flips xS and Iyz, and keeps yS, It and the stresses.
  const SectionResults mirrored = Compute(MirroredX(m));
  EXPECT_NEAR(mirrored.xS, -a.xS, 1e-9 * 50);
  EXPECT_NEAR(mirrored.yS, a.yS, 1e-9 * 50);
  EXPECT_NEAR(mirrored.Iyz, -a.Iyz, 1e-9 * (1 + std::fabs(a.Iyz)));
  EXPECT_NEAR(mirrored.It, a.It, 1e-9 * a.It);
  ExpectSameEnds(EndValues(m, a), EndValues(MirroredX(m), mirrored));
}

// Random sections put anywhere up to 1e8 from the origin and given in units
// from 1e-4 to 1e4 times the first.
class Placement : public ::testing::TestWithParam<unsigned> {};

TEST_P(Placement, NeitherPlaceNorUnitChangesTheResults) {
  const unsigned seed = GetParam();
  // Seeds times 7919 give base sections other than those of Equilibrium.
  const SectionModel m = RandomSection(seed * 7919, 2 + static_cast<int>(seed % 10));
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> decades(0, 8), unit(-1, 1);
  // Offsets from 10⁰ to 10⁸ in size, each with a random sign.
  const double dx = std::copysign(std::pow(10.0, decades(rng)), unit(rng));
  const double dy = std::copysign(std::pow(10.0, decades(rng)), unit(rng));
  // A unit factor from 10⁻⁴ to 10⁴.
  const double s = std::pow(10.0, 4 * unit(rng));
  const LoadCase loads{1.5, 3, -2, 4};
  const SectionResults a = Compute(m, loads);

  const SectionResults moved = Compute(Translated(m, dx, dy), {1.5, 3 + dy, -2, 4 + dx});
  // Absolute tolerance 1e-4 for every quantity of the moved section.
  EXPECT_NEAR(moved.xS - dx, a.xS, 1e-4) << dx;
  EXPECT_NEAR(moved.yS - dy, a.yS, 1e-4) << dy;
  for (auto [x, y] : {std::pair{a.Iy, moved.Iy},
                      {a.Iz, moved.Iz},
                      {a.Iyz, moved.Iyz},
                      {a.imin, moved.imin},
                      {a.ez, moved.ez},
                      {a.ey, moved.ey},
                      {a.Mt, moved.Mt}})
    EXPECT_NEAR(x, y, 1e-4) << dx << ", " << dy;
  ASSERT_EQ(a.rows.size(), moved.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    EXPECT_NEAR(a.rows[i].tauVy, moved.rows[i].tauVy, 1e-4) << i;
    EXPECT_NEAR(a.rows[i].tauVz, moved.rows[i].tauVz, 1e-4) << i;
    EXPECT_NEAR(a.rows[i].tauTorsion, moved.rows[i].tauTorsion, 1e-4) << i;
  }

  const SectionResults scaled = Compute(Scaled(m, s), {1.5, 3 * s, -2, 4 * s});
  EXPECT_NEAR(scaled.xS / s, a.xS, 1e-9 * 50) << s;
  EXPECT_NEAR(scaled.yS / s, a.yS, 1e-9 * 50) << s;
  // The Iyz tolerance is relative to the original's Iy + Iz.
  EXPECT_NEAR(scaled.Iyz / (s * s * s * s), a.Iyz, 1e-12 * (a.Iy + a.Iz)) << s;
  EXPECT_NEAR(scaled.Mt / s, a.Mt, 1e-9 * 50) << s;
  for (std::size_t i = 0; i < a.rows.size(); ++i)
    EXPECT_NEAR(scaled.rows[i].tauVy * s * s, a.rows[i].tauVy, 1e-9 * (1 + a.rows[i].tauVy)) << i;
}

INSTANTIATE_TEST_SUITE_P(RandomSections, Placement, ::testing::Range(1u, 41u));

// The largest extent of a section's points, arc centres included.
double SizeOf(const SectionModel& m) {
  // Diagonal of the box around every segment's start and end points.
  double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
  for (const Segment& s : m.segments)
    for (const auto& [x, y] : {std::pair{s.Xi, s.Yi}, {s.Xf, s.Yf}}) {
      xMin = std::min(xMin, x), xMax = std::max(xMax, x);
      yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
  return std::hypot(xMax - xMin, yMax - yMin);
}

// The stresses of a section, whatever its size, carried up to 1e8 away: the
// far coordinates are rounded to about 2e-16 of their distance, so the moved
// stresses may differ from those at the origin by a few dozen such roundings
// relative to the section's size, and by no more; or by the last digit shown.
class FarAway : public ::testing::TestWithParam<unsigned> {};

TEST_P(FarAway, StressesKeepTheirDigits) {
  const unsigned seed = GetParam();
  std::mt19937 rng(seed * 104729);
  std::uniform_real_distribution<double> unit(0, 1);
  // 2 to 12 segments.
  const SectionModel base = RandomSection(seed * 31 + 7, 2 + static_cast<int>(rng() % 11));
  // Target size from 10⁻³ to 10⁴.
  const double size = std::pow(10.0, -3 + 7 * unit(rng));
  // Scaled so that SizeOf gives exactly the target size.
  const SectionModel m = Scaled(base, size / SizeOf(base));
  // Distance scale up to 10⁸; each offset is a uniform fraction of it with a random sign.
  const double far = std::pow(10.0, 8 * unit(rng));
  const double dx = (rng() % 2 ? far : -far) * unit(rng), dy = (rng() % 2 ? far : -far) * unit(rng);
  // The load point scales with the section, at 0.3 and 0.4 of its size.
  const LoadCase loads{1.5, 0.3 * size, -2, 0.4 * size};
  const SectionResults a = Compute(m, loads);
  const SectionResults b =
      Compute(Translated(m, dx, dy), {loads.Vy, loads.coordY + dy, loads.Vx, loads.coordX + dx});
  // Allowed relative error is 1e-14 times the offset over the size, floored at 1e-12. For example,
  // size 1 moved 10⁸ away gives 1e-6.
  const double relative = std::max(1e-14 * std::max(std::fabs(dx), std::fabs(dy)) / size, 1e-12);
  // Each column's values against its largest: a stress near zero is measured
  // by the stresses beside it.
  const auto expectClose = [&](const std::vector<double>& at, const std::vector<double>& moved,
                               const char* column) {
    ASSERT_EQ(at.size(), moved.size());
    double largest = 0;
    for (double v : at) largest = std::max(largest, std::fabs(v));
    for (std::size_t i = 0; i < at.size(); ++i)
      EXPECT_NEAR(moved[i], at[i], std::max(relative * largest, 1e-3))
          << column << " " << i << " size " << size << " moved " << dx << ", " << dy;
  };
  std::vector<double> vy, vz, tor, movedVy, movedVz, movedTor;
  for (const StressRow& r : a.rows)
    vy.push_back(r.tauVy), vz.push_back(r.tauVz), tor.push_back(r.tauTorsion);
  for (const StressRow& r : b.rows)
    movedVy.push_back(r.tauVy), movedVz.push_back(r.tauVz), movedTor.push_back(r.tauTorsion);
  expectClose(vy, movedVy, "Tf(Vy)");
  expectClose(vz, movedVz, "Tf(Vz)");
  expectClose(tor, movedTor, "T(tor)");
  // Each segment's maxima are compared the same way, per column.
  std::vector<double> peaks[3], movedPeaks[3];
  for (const SegmentMaximum& p : a.maxima)
    peaks[0].push_back(p.tauVy), peaks[1].push_back(p.tauVz), peaks[2].push_back(p.tau);
  for (const SegmentMaximum& p : b.maxima)
    movedPeaks[0].push_back(p.tauVy), movedPeaks[1].push_back(p.tauVz),
        movedPeaks[2].push_back(p.tau);
  expectClose(peaks[0], movedPeaks[0], "max Vy");
  expectClose(peaks[1], movedPeaks[1], "max Vz");
  expectClose(peaks[2], movedPeaks[2], "max");
}

// Seeds 1 to 300.
INSTANTIATE_TEST_SUITE_P(RandomSections, FarAway, ::testing::Range(1u, 301u));

// Each base section under its name.
INSTANTIATE_TEST_SUITE_P(Sections, Invariance, ::testing::ValuesIn(Bases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thinwall
