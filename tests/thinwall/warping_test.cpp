// Principal axes, the warping constant with the sectorial coordinate at the
// nodes, and where the shear stress of each segment peaks: textbook closed
// forms, forms integrated here independently of the program, and what must
// not change when a section is moved, turned, renumbered or re-entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/thinwall/random_section.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/arc.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/sectorial.h"
#include "thinwall/core/shear_flow.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;
constexpr double kPi = std::numbers::pi;

SectionResults Compute(const SectionModel& m, LoadCase loads = {1, 0, 1, 0}) {
  SectionResults r;
  ComputeSection(m, loads, r);
  return r;
}

// ---------------------------------------------------------------------------
// Closed forms of Cw.

// Both flanges b wide, the web h high (centre lines), thickness t.
SectionModel Channel(double b, double h, double t) {
  return Polyline({{b, h}, {0, h}, {0, 0}, {b, 0}}, t);
}
SectionModel ZSection(double b, double h, double t) {
  return Polyline({{b, h}, {0, h}, {0, 0}, {-b, 0}}, t);
}
// Flanges b wide and tf thick, h apart; a web of its own thickness.
SectionModel DoublySymmetricI(double b, double h, double tf, double tw) {
  return Model({Line(1, 2, -b / 2, h, 0, h, tf), Line(2, 3, 0, h, b / 2, h, tf),
                Line(2, 4, 0, h, 0, 0, tw), Line(5, 4, -b / 2, 0, 0, 0, tf),
                Line(4, 6, 0, 0, b / 2, 0, tf)});
}
// Legs from one point in the directions given (degrees), lengths and
// thicknesses of their own.
SectionModel Star(double x, double y, const std::vector<double>& degrees) {
  std::vector<Segment> legs;
  int node = 2;
  for (const double d : degrees) {
    const double length = 3 + node, t = 0.3 * node;
    const double ex = x + length * std::cos(d * kDeg), ey = y + length * std::sin(d * kDeg);
    legs.push_back(node % 2 ? Line(1, node, x, y, ex, ey, t) : Line(node, 1, ex, ey, x, y, t));
    ++node;
  }
  return Model(legs);
}

// One circular wall about (xo, yo), symmetric about the direction `towards`
// (degrees), of half-angle alpha, in `pieces` arcs.
SectionModel CircularWall(double xo, double yo, double R, double alpha, double towards, int pieces,
                          double t) {
  std::vector<Segment> arcs;
  const double start = towards - alpha / kDeg, span = 2 * alpha / kDeg / pieces;
  for (int i = 0; i < pieces; ++i)
    arcs.push_back(Arc(i + 1, i + 2, xo, yo, R, start + i * span, span, t));
  // Each arc starts exactly where the one before ends.
  for (int i = 1; i < pieces; ++i) {
    arcs[i].Xi = arcs[i - 1].Xf;
    arcs[i].Yi = arcs[i - 1].Yf;
  }
  return Model(arcs);
}

// Cw of a circular wall of half-angle alpha, integrated here: the shear
// centre e = 2R(sin α − α·cos α)/(α − sin α·cos α) from the centre towards
// the wall, ω about it by dω = (R² − e·R·cos θ) dθ, then ∫(ω − mean)² t R dθ
// by Simpson's rule on a fine grid.
double CircularWallCw(double R, double alpha, double t) {
  const double e = 2 * R * (std::sin(alpha) - alpha * std::cos(alpha)) /
                   (alpha - std::sin(alpha) * std::cos(alpha));
  const int n = 20000;
  const double h = 2 * alpha / n;
  const auto omega = [&](double theta) {
    return R * R * (theta + alpha) - e * R * (std::sin(theta) + std::sin(alpha));
  };
  const auto simpson = [&](const std::function<double(double)>& f) {
    double sum = f(-alpha) + f(alpha);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(-alpha + i * h);
    return sum * h / 3;
  };
  const double mean = simpson(omega) / (2 * alpha);
  return t * R * simpson([&](double th) { return (omega(th) - mean) * (omega(th) - mean); });
}

struct CwCase {
  const char* name;  // and the source of the expected value
  SectionModel model;
  double Cw;
  double scale;  // of Cw, for the tolerance of the sections without warping
};

void PrintTo(const CwCase& c, std::ostream* os) { *os << c.name; }

std::vector<CwCase> CwCases() {
  const auto channel = [](double b, double h, double t) {
    return t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h));
  };
  const auto zed = [](double b, double h, double t) {
    return t * b * b * b * h * h * (b + 2 * h) / (12 * (2 * b + h));
  };
  const double R = 5, t = 0.4;
  return {
      {"ChannelTextbook", Channel(10, 20, 1), channel(10, 20, 1), 0},
      {"ChannelThinWide", Channel(12, 7, 0.25), channel(12, 7, 0.25), 0},
      {"ChannelEnteredBackwards", Polyline({{10, 0}, {0, 0}, {0, 20}, {10, 20}}),
       channel(10, 20, 1), 0},
      {"DoublySymmetricI", DoublySymmetricI(10, 20, 1, 0.6), 1 * 1000.0 * 400 / 24, 0},
      {"DoublySymmetricIThickFlanges", DoublySymmetricI(8, 30, 1.5, 3), 1.5 * 512.0 * 900 / 24, 0},
      {"Z", ZSection(10, 20, 1), zed(10, 20, 1), 0},
      {"ZShortWeb", ZSection(9, 4, 0.3), zed(9, 4, 0.3), 0},
      {"Angle", Polyline({{10, 0}, {0, 0}, {0, 6}}), 0, 1e4},
      {"InclinedAngle", Star(3, -2, {20, 135}), 0, 1e4},
      {"Tee", Star(0, 0, {0, 90, 180}), 0, 1e4},
      {"Cross", Star(-7, 4, {0, 90, 180, 270}), 0, 1e4},
      {"FiveLegsFarAway", Star(1e5, -3e5, {10, 80, 150, 200, 300}), 0, 1e4},
      // 2π·t·R⁵·(π²/3 − 2), the shear centre 2R from the centre
      {"SlitTube", CircularWall(2, 3, R, kPi, 0, 3, t),
       t * std::pow(R, 5) * (2 * kPi * kPi * kPi / 3 - 4 * kPi), 0},
      {"SlitTubeIn8", CircularWall(-4, 1, R, kPi, 90, 8, t),
       t * std::pow(R, 5) * (2 * kPi * kPi * kPi / 3 - 4 * kPi), 0},
      {"Arc20", CircularWall(0, 0, 7, 20 * kDeg, 30, 1, 0.2), CircularWallCw(7, 20 * kDeg, 0.2), 0},
      {"Arc45", CircularWall(1, 1, 3, 45 * kDeg, 200, 2, 0.5), CircularWallCw(3, 45 * kDeg, 0.5),
       0},
      {"Semicircle", CircularWall(0, 10, 10, 90 * kDeg, 0, 2, 1), CircularWallCw(10, kPi / 2, 1),
       0},
      {"Arc135", CircularWall(-3, 2, 4, 135 * kDeg, -60, 3, 0.3),
       CircularWallCw(4, 135 * kDeg, 0.3), 0},
      {"Arc170", CircularWall(0, 0, 2, 170 * kDeg, 90, 1, 0.1), CircularWallCw(2, 170 * kDeg, 0.1),
       0},
  };
}

class CwClosedForm : public ::testing::TestWithParam<CwCase> {};

TEST_P(CwClosedForm, MatchesAndOmegaHasNoMean) {
  const CwCase& c = GetParam();
  const SectionResults r = Compute(c.model);
  ASSERT_EQ(r.groupsDone, kGroupWarping);
  if (c.Cw == 0) {
    EXPECT_NEAR(r.Cw, 0, 1e-12 * c.scale);
    for (const NodeOmega& w : r.omega) EXPECT_NEAR(w.omega, 0, 1e-9) << "node " << w.node;
  } else {
    // An arc's closed form takes the sines of its ends in doubles: a shallow
    // arc, whose ω is a small difference of large terms, keeps 9 digits.
    EXPECT_NEAR(r.Cw, c.Cw, 1e-8 * c.Cw);
  }
  // One value a node, ascending.
  std::vector<int> nodes;
  for (const Segment& s : c.model.segments) nodes.insert(nodes.end(), {s.startNode, s.endNode});
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  ASSERT_EQ(r.omega.size(), nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(r.omega[i].node, nodes[i]);
}

INSTANTIATE_TEST_SUITE_P(Sections, CwClosedForm, ::testing::ValuesIn(CwCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ω of the channel at its nodes: at the web's ends ±e'·h/2 and at the flange
// tips ∓(b − e')·h/2 with e' = 3b²/(h + 6b) from the web, of the opposite
// signs at top and bottom.
TEST(Warping, ChannelOmegaAtTheNodes) {
  const double b = 10, h = 20, e = 3 * b * b / (h + 6 * b);
  const SectionResults r = Compute(Channel(b, h, 1));
  ASSERT_EQ(r.omega.size(), 4u);
  const double web = e * h / 2, tip = (b - e) * h / 2;
  // The top of the web walked from the shear centre's side: positive one way round.
  EXPECT_NEAR(std::fabs(r.omega[1].omega), web, 1e-9);
  EXPECT_NEAR(r.omega[1].omega, -r.omega[2].omega, 1e-9);
  EXPECT_NEAR(std::fabs(r.omega[0].omega), tip, 1e-9);
  EXPECT_NEAR(r.omega[0].omega, -r.omega[3].omega, 1e-9);
  EXPECT_LT(r.omega[0].omega * r.omega[1].omega, 0);
}

// The slit tube's ω along its wall against R²(θ − π) + 2R²·sin θ, measured
// from the slit.
TEST(Warping, SlitTubeOmegaAlongTheWall) {
  const double R = 5;
  const SectionModel tube = CircularWall(0, 0, R, kPi, 0, 4, 1);  // the slit at (−R, 0)
  const SectionResults r = Compute(tube);
  for (int k = 1; k <= 4; ++k)
    for (const double f : {0.0, 0.3, 0.5, 0.9, 1.0}) {
      const double theta = (k - 1 + f) * kPi / 2;  // from the slit
      const double expected = R * R * (theta - kPi) + 2 * R * R * std::sin(theta);
      // The sign depends on the way round; the magnitude does not.
      EXPECT_NEAR(std::fabs(SectorialAt(tube, r, k, f)), std::fabs(expected), 1e-9 * R * R)
          << k << " " << f;
    }
}

// ---------------------------------------------------------------------------
// Principal axes.

struct AxesCase {
  const char* name;
  SectionModel model;
  double I1, I2, alpha;
};

void PrintTo(const AxesCase& c, std::ostream* os) { *os << c.name; }

std::vector<AxesCase> AxesCases() {
  const double b = 12;
  return {
      // the channel's axes are its own: I1 = Iy
      {"Channel", Channel(10, 20, 1), 8000.0 / 3, 1250.0 / 3, 0},
      {"ChannelTurned90", Rotated(Channel(10, 20, 1), 90), 8000.0 / 3, 1250.0 / 3, 90},
      // the Z: tan 2α = −2·Iyz/(Iy − Iz) = −2000/2000
      {"Z", ZSection(10, 20, 1), 5000.0 / 3 + 1000 * std::sqrt(2.0),
       5000.0 / 3 - 1000 * std::sqrt(2.0), -22.5},
      // equal legs b from one corner: b³t/3 about the axis at 45°, b³t/12 across
      {"EqualAngle", Polyline({{b, 0}, {0, 0}, {0, b}}), b * b * b / 3, b * b * b / 12, 45},
      {"EqualAngleOtherWay", Polyline({{-b, 0}, {0, 0}, {0, b}}), b * b * b / 3, b * b * b / 12,
       -45},
      // a strip: t·L³/12 about the perpendicular to it, nothing about itself
      {"StripAt30", Polyline({{0, 0}, {10 * std::cos(30 * kDeg), 10 * std::sin(30 * kDeg)}}, 2),
       2 * 1000.0 / 12, 0, -60},
      {"VerticalStrip", Polyline({{0, 0}, {0, 10}}), 1000.0 / 12, 0, 0},
      // equal second moments about every axis: α = 0
      {"EqualCross",
       Model({Line(1, 2, 0, 0, 5, 0), Line(1, 3, 0, 0, 0, 5), Line(1, 4, 0, 0, -5, 0),
              Line(1, 5, 0, 0, 0, -5)}),
       250.0 / 3, 250.0 / 3, 0},
  };
}

class PrincipalAxesClosedForm : public ::testing::TestWithParam<AxesCase> {};

TEST_P(PrincipalAxesClosedForm, Matches) {
  const AxesCase& c = GetParam();
  SectionResults r;
  try {
    ComputeSection(c.model, {1, 0, 1, 0}, r);
  } catch (const resmat::Fault&) {
    // A strip has no shear centre: the axes are not reached.
    ASSERT_LT(r.groupsDone, kGroupWarping);
    const PrincipalAxes a = PrincipalAxesOf(r.Iy, r.Iz, r.IyzUnzeroed);
    r.I1 = a.I1, r.I2 = a.I2, r.alpha = a.alpha;
  }
  EXPECT_NEAR(r.I1, c.I1, 1e-9 * c.I1);
  EXPECT_NEAR(r.I2, c.I2, 1e-9 * c.I1);
  EXPECT_NEAR(r.alpha, c.alpha, 1e-9);
  EXPECT_GE(r.I1, r.I2);
  EXPECT_GT(r.alpha, -90);
  EXPECT_LE(r.alpha, 90);
}

INSTANTIATE_TEST_SUITE_P(Sections, PrincipalAxesClosedForm, ::testing::ValuesIn(AxesCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The axis at −90° is the one at 90°: α stays in (−90, 90] whatever the
// sign of a zero product.
TEST(PrincipalAxes, HalfTurnRange) {
  for (const double zero : {0.0, -0.0}) {
    EXPECT_EQ(PrincipalAxesOf(1, 3, zero).alpha, 90);
    EXPECT_EQ(PrincipalAxesOf(3, 1, zero).alpha, 0);
    EXPECT_FALSE(std::signbit(PrincipalAxesOf(3, 1, zero).alpha));
  }
  // Equal to 1e-9 of their sum: no axis is preferred.
  EXPECT_EQ(PrincipalAxesOf(1, 1 + 1e-10, 1e-12).alpha, 0);
  // A product alone turns the axes by 45°, whichever its size.
  EXPECT_NEAR(PrincipalAxesOf(5, 5, -1e-6).alpha, 45, 1e-12);
  EXPECT_NEAR(PrincipalAxesOf(5, 5, 1e-6).alpha, -45, 1e-12);
}

// Turning a section by φ adds φ to α (modulo 180°) and keeps I1 and I2.
class RandomAxes : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomAxes, TurningAddsTheAngle) {
  const unsigned seed = GetParam();
  const SectionModel m = RandomSection(seed * 31u, 2 + static_cast<int>(seed % 11));
  const SectionResults a = Compute(m);
  if (a.I1 - a.I2 < 1e-3 * (a.I1 + a.I2)) GTEST_SKIP() << "nearly equal second moments";
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> turn(-400, 400);
  for (int i = 0; i < 5; ++i) {
    const double phi = turn(rng);
    const SectionResults b = Compute(Rotated(m, phi));
    EXPECT_NEAR(b.I1, a.I1, 1e-9 * a.I1);
    EXPECT_NEAR(b.I2, a.I2, 1e-9 * a.I1);
    double d = std::fmod(b.alpha - a.alpha - phi, 180.0);
    if (d > 90) d -= 180;
    if (d < -90) d += 180;
    EXPECT_NEAR(d, 0, 1e-6) << "phi " << phi;
    EXPECT_NEAR(b.Cw, a.Cw, 1e-9 * (1 + a.Cw)) << "phi " << phi;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomAxes, ::testing::Range(1u, 41u));

// ---------------------------------------------------------------------------
// Invariance of Cw and ω.

double OmegaAt(const SectionResults& r, int node) {
  for (const NodeOmega& w : r.omega)
    if (w.node == node) return w.omega;
  ADD_FAILURE() << "no ω at node " << node;
  return 0;
}

// Every length but the thickness times s.
SectionModel Stretched(const SectionModel& m, double s) {
  return Mapped(
      m,
      [=](double x, double y) {
        return std::pair{x * s, y * s};
      },
      false);
}

class WarpingInvariance : public ::testing::TestWithParam<unsigned> {};

TEST_P(WarpingInvariance, MovingRenumberingReorderingReversingAndScaling) {
  const unsigned seed = GetParam();
  const SectionModel m = RandomSection(seed * 977u, 2 + static_cast<int>(seed % 13));
  const SectionResults a = Compute(m);
  const double tol = 1e-9 * (1 + a.Cw);
  // ω is of the size of √(Cw/A).
  const double omegaTol = 1e-8 * (1 + std::sqrt(a.Cw / a.area));

  const SectionResults moved = Compute(Translated(m, 250.5, -1e3));
  EXPECT_NEAR(moved.Cw, a.Cw, tol);
  for (const NodeOmega& w : a.omega) EXPECT_NEAR(OmegaAt(moved, w.node), w.omega, omegaTol);

  const SectionResults rn = Compute(Renumbered(m));
  EXPECT_NEAR(rn.Cw, a.Cw, tol);
  for (const NodeOmega& w : a.omega)
    EXPECT_NEAR(OmegaAt(rn, kMaxNode + 1 - w.node), w.omega, omegaTol);

  const SectionModel reordered = Reordered(m), reversed = StraightWallsReversed(m);
  for (const SectionModel* other : {&reordered, &reversed}) {
    const SectionResults b = Compute(*other);
    EXPECT_NEAR(b.Cw, a.Cw, tol);
    for (const NodeOmega& w : a.omega) EXPECT_NEAR(OmegaAt(b, w.node), w.omega, omegaTol);
  }

  // A mirror image warps as much, with ω of the other sign.
  const SectionResults mirrored = Compute(MirroredX(m));
  EXPECT_NEAR(mirrored.Cw, a.Cw, tol);
  for (const NodeOmega& w : a.omega) EXPECT_NEAR(OmegaAt(mirrored, w.node), -w.omega, omegaTol);

  // Cw grows with length⁵ and with t; ω with length².
  for (const double s : {1e-2, 3.0, 40.0}) {
    const SectionResults b = Compute(Stretched(m, s));
    EXPECT_NEAR(b.Cw, a.Cw * std::pow(s, 5), 1e-9 * (1 + a.Cw) * std::pow(s, 5)) << s;
    for (const NodeOmega& w : a.omega)
      EXPECT_NEAR(OmegaAt(b, w.node), w.omega * s * s, omegaTol * s * s) << s;
  }
  SectionModel thicker = m;
  for (Segment& s : thicker.segments) s.e *= 2.5;
  EXPECT_NEAR(Compute(thicker).Cw, 2.5 * a.Cw, 2.5 * tol);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WarpingInvariance, ::testing::Range(1u, 41u));

// The shear centre is the pole about which ∫ω² dA, with its mean taken off,
// is least: integrated here segment by segment with Gauss–Legendre about
// poles around it, never below Cw, equal to it at the centre itself.
double SquaredSectorialAbout(const SectionModel& m, double px, double py) {
  // Walk with the test's own stepping: ω at fine points of every segment
  // from the segment's start, starts joined along a walk of the tree.
  const int n = m.segmentCount;
  std::vector<double> atNode(kMaxNode + 1, 0);
  std::vector<bool> known(kMaxNode + 1, false);
  known[m.segments[0].startNode] = true;
  const auto point = [](const Segment& s, double f) { return PointOn(s, f); };
  // dω over a part of a segment, by the trapezoid of (x − px)dy − (y − py)dx.
  const auto increment = [&](const Segment& s, double f0, double f1, int steps) {
    double sum = 0;
    CentreLinePoint p = point(s, f0);
    for (int i = 1; i <= steps; ++i) {
      const CentreLinePoint q = point(s, f0 + (f1 - f0) * i / steps);
      sum += ((p.x + q.x) / 2 - px) * (q.y - p.y) - ((p.y + q.y) / 2 - py) * (q.x - p.x);
      p = q;
    }
    return sum;
  };
  for (int pass = 0; pass < n; ++pass)
    for (const Segment& s : m.segments) {
      if (known[s.startNode] && !known[s.endNode]) {
        atNode[s.endNode] = atNode[s.startNode] + increment(s, 0, 1, 20000);
        known[s.endNode] = true;
      } else if (known[s.endNode] && !known[s.startNode]) {
        atNode[s.startNode] = atNode[s.endNode] - increment(s, 0, 1, 20000);
        known[s.startNode] = true;
      }
    }
  // Midpoint sums of ω and ω² along each segment.
  double area = 0, first = 0, second = 0;
  for (const Segment& s : m.segments) {
    const int steps = 2000;
    const double length = CentreLineLength(s);
    double w = atNode[s.startNode];
    double f = 0;
    for (int i = 0; i < steps; ++i) {
      const double mid = (i + 0.5) / steps;
      const double wm = w + increment(s, f, mid, 4);
      const double dA = s.e * length / steps;
      area += dA;
      first += wm * dA;
      second += wm * wm * dA;
      w = wm;
      f = mid;
    }
  }
  return second - first * first / area;
}

TEST(Warping, TheShearCentreIsThePoleOfLeastWarping) {
  for (const unsigned seed : {3u, 8u, 21u}) {
    const SectionModel m = RandomSection(seed * 101u, 4 + static_cast<int>(seed % 5));
    const SectionResults r = Compute(m);
    const double atCentre = SquaredSectorialAbout(m, r.xS, r.yS);
    EXPECT_NEAR(atCentre, r.Cw, 1e-5 * (1 + r.Cw)) << "seed " << seed;
    for (const auto& [dx, dy] : {std::pair{0.5, 0.0}, {0.0, -0.5}, {0.3, 0.3}})
      EXPECT_GT(SquaredSectorialAbout(m, r.xS + dx, r.yS + dy), r.Cw) << "seed " << seed;
  }
}

// ---------------------------------------------------------------------------
// Maximum shear stress along each segment.

// The channel's web under a vertical load peaks at the neutral axis, between
// its nodes: V·Q/(I·t) with Q = b·t·h/2 + t·(h/2)²/2.
TEST(SegmentMaxima, ChannelWebPeaksAtTheNeutralAxis) {
  const double b = 10, h = 20, t = 1, V = 3;
  const SectionResults r = Compute(Channel(b, h, t), {0, 0, V, 0});
  const double I = t * h * h * h / 12 + 2 * b * t * (h / 2) * (h / 2);
  const double Q = b * t * h / 2 + t * (h / 2) * (h / 2) / 2;
  ASSERT_EQ(r.maxima.size(), 3u);
  EXPECT_NEAR(r.maxima[1].tauVz, V * Q / (I * t), 1e-12);
  EXPECT_NEAR(r.maxima[1].posVz, h / 2, 1e-9);
  EXPECT_NEAR(r.maxima[1].tau, V * Q / (I * t), 1e-12);
  EXPECT_NEAR(r.maxima[1].pos, h / 2, 1e-9);
  // The flanges peak where they meet the web: V·b·t·(h/2)/(I·t).
  EXPECT_NEAR(r.maxima[0].tauVz, V * b * h / 2 / I, 1e-12);
  EXPECT_NEAR(r.maxima[0].posVz, b, 1e-9);
  EXPECT_NEAR(r.maxima[2].tauVz, V * b * h / 2 / I, 1e-12);
  EXPECT_NEAR(r.maxima[2].posVz, 0, 1e-9);
  // No horizontal load, no stress from it: the first place of a zero.
  EXPECT_EQ(r.maxima[1].tauVy, 0);
  EXPECT_EQ(r.maxima[1].posVy, 0);
}

// Under a horizontal load the channel's web carries a flow falling linearly
// from +Q to −Q: equal at both ends, and the first one counts.
TEST(SegmentMaxima, ATieGivesTheFirstPlace) {
  const SectionResults r = Compute(Channel(10, 20, 1), {1, 0, 0, 0});
  // Qx of a flange = 10·(5 − 2.5), over Iz = 416.667
  EXPECT_NEAR(r.maxima[1].tauVy, 25 / (1250.0 / 3), 1e-12);
  EXPECT_EQ(r.maxima[1].posVy, 0);
  EXPECT_EQ(RowTexts(r.rows[2], ScalesOf(r))[1], MaximumTexts(2, r.maxima[1], ScalesOf(r))[1]);
}

// The semicircle under a horizontal load: the flow is stationary where the
// wall is at x = XG, cos θ* = 2/π from the centre, with
// Qx = R²t·((1 + sin θ*) − (2/π)(θ* + π/2)).
TEST(SegmentMaxima, SemicirclePeaksWhereTheWallCrossesTheCentroid) {
  const double R = 10, t = 1;
  const SectionResults r = Compute(ExampleSemicircle(), {1, 0, 0, 0});
  const double theta = -std::acos(2 / kPi);
  const double Qx = R * R * t * ((1 + std::sin(theta)) - 2 / kPi * (theta + kPi / 2));
  const double Iz = R * R * R * t * (kPi / 2 - 4 / kPi);
  ASSERT_EQ(r.maxima.size(), 2u);
  EXPECT_NEAR(r.Iz, Iz, 1e-9);
  EXPECT_NEAR(r.maxima[0].tauVy, std::fabs(Qx) / (Iz * t), 1e-12);
  EXPECT_NEAR(r.maxima[0].posVy, R * (theta + kPi / 2), 1e-9);
  EXPECT_NEAR(r.maxima[1].tauVy, std::fabs(Qx) / (Iz * t), 1e-12);
  EXPECT_NEAR(r.maxima[1].posVy, R * -theta, 1e-9);
}

// Over random sections the maximum is never exceeded anywhere along the
// segment, is reached where it says, and is the largest of a fine sampling.
class RandomMaxima : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomMaxima, NothingAlongTheSegmentExceedsIt) {
  const unsigned seed = GetParam();
  const SectionModel m = RandomSection(seed * 7u + 1, 2 + static_cast<int>(seed % 12));
  const LoadCase loads{1.7, 2, -0.6, -1};
  const SectionResults r = Compute(m, loads);
  const ShearFlowField field(m, r);
  for (int k = 1; k <= m.segmentCount; ++k) {
    const Segment& s = m.segments[k - 1];
    const double length = CentreLineLength(s);
    const SegmentMaximum& mx = r.maxima[k - 1];
    for (const auto& [Vy, Vx, tau, pos] : {std::tuple{loads.Vy, 0.0, mx.tauVy, mx.posVy},
                                           {0.0, loads.Vx, mx.tauVz, mx.posVz},
                                           {loads.Vy, loads.Vx, mx.tau, mx.pos}}) {
      ASSERT_GE(pos, 0);
      ASSERT_LE(pos, length * (1 + 1e-12));
      EXPECT_NEAR(std::fabs(field.Flow(k, pos / length, Vy, Vx)) / s.e, tau, 1e-9 * (1 + tau));
      double sampled = 0;
      const int samples = 2000;
      for (int i = 0; i <= samples; ++i) {
        const double value =
            std::fabs(field.Flow(k, static_cast<double>(i) / samples, Vy, Vx)) / s.e;
        EXPECT_LE(value, tau * (1 + 1e-9) + 1e-12) << "segment " << k << " at " << i;
        sampled = std::max(sampled, value);
      }
      EXPECT_NEAR(sampled, tau, 1e-5 * (1 + tau)) << "segment " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMaxima, ::testing::Range(1u, 41u));

// A fault in a later group leaves the groups before it on view, and says
// which results it could not give and from what: a load near the end of the
// double range through the shear centre has a moment, but no stresses a
// double can hold on a small channel.
TEST(Warping, TheGroupsBeforeStayWhenItStops) {
  const SectionModel small = Channel(0.1, 0.2, 0.01);
  SectionResults r;
  ComputeSection(small, {1, 0, 1, 0}, r);
  const double yS = r.yS;
  EXPECT_EQ(
      MessageOf([&] {
        ComputeSection(small, {1e308, yS, 0, 0}, r);
      }),
      "Não foi possível calcular as tensões Tf(Vy) e Tf(Vz) nos pontos a partir de Vy e Vx: " +
          std::string(resmat::kOverflow));
  EXPECT_EQ(r.groupsDone, kGroupShearCentre);
  EXPECT_TRUE(std::isfinite(r.Mt));
  EXPECT_TRUE(r.rows.empty());
  EXPECT_TRUE(r.omega.empty());
  EXPECT_TRUE(r.maxima.empty());
  bool hasMt = false;
  for (const auto& t : SectionTexts(r)) {
    EXPECT_NE(t.key, "row");
    EXPECT_NE(t.key, "Cw");
    hasMt = hasMt || t.key == "Mt";
  }
  EXPECT_TRUE(hasMt);
}

}  // namespace
}  // namespace thinwall
