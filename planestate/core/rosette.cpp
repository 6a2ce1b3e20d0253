#include "planestate/core/rosette.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "planestate/core/limits.h"
#include "planestate/core/plane_state.h"

namespace planestate {
namespace {

using L = long double;
using resmat::Divide;

enum class Op { PairShear, PairNormal, BaseShear, FaceC, FaceB, FaceA };
enum Doubled { k2Alfa, k2Beta, k2Delta };

// One step of a row: `target` = Op(arguments). PairShear takes σp σq τ;
// PairNormal takes σ and two shears with their signs.
struct Step {
  Op op;
  int target = 0, p = 0, q = 0, t1 = 0, t2 = 0;
  int sign1 = 1, sign2 = 1;
  Doubled angle = k2Alfa;
};

constexpr Step Shear(int target, int p, int q, int t, Doubled angle) {
  return {Op::PairShear, target, p, q, t, 0, 1, 1, angle};
}
constexpr Step Normal(int target, int s, int sign1, int t1, int sign2, int t2, Doubled angle) {
  return {Op::PairNormal, target, s, 0, t1, t2, sign1, sign2, angle};
}
constexpr Step Base() { return {Op::BaseShear}; }
constexpr Step FaceC() { return {Op::FaceC}; }
constexpr Step FaceB() { return {Op::FaceB}; }
constexpr Step FaceA() { return {Op::FaceA}; }

constexpr unsigned Bit(int stress) { return 1u << stress; }
constexpr unsigned Set(std::initializer_list<int> stresses) {
  unsigned s = 0;
  for (int x : stresses) s |= Bit(x);
  return s;
}

struct Row {
  unsigned given;
  std::vector<Step> steps;
};

enum : int { SA = kSigmaA, SB = kSigmaB, SC = kSigmaC, TA = kTauA, TB = kTauB, TC = kTauC };

// The table of cases, rows 1 to 27 in order.
const std::vector<Row>& Table() {
  static const std::vector<Row> table = {
      {Set({SA, SB, SC}), {Base(), Shear(TA, SA, SC, TC, k2Beta), Shear(TB, SC, SB, TC, k2Alfa)}},
      {Set({SA, SB, SC, TA}), {Shear(TC, SA, SC, TA, k2Beta), Shear(TB, SC, SB, TC, k2Alfa)}},
      {Set({SA, SB, SC, TB}), {Shear(TC, SC, SB, TB, k2Alfa), Shear(TA, SA, SC, TC, k2Beta)}},
      {Set({SA, SB, SC, TC}), {Shear(TB, SC, SB, TC, k2Alfa), Shear(TA, SA, SC, TC, k2Beta)}},
      {Set({SA, SB, SC, TA, TB}), {Shear(TC, SC, SB, TB, k2Alfa)}},
      {Set({SA, SB, SC, TA, TC}), {Shear(TB, SC, SB, TC, k2Alfa)}},
      {Set({SA, SB, SC, TB, TC}), {Shear(TA, SA, SC, TC, k2Beta)}},
      {Set({SA, SB, TA}), {Shear(TB, SB, SA, TA, k2Delta), FaceC()}},
      {Set({SA, SC, TA}), {Shear(TC, SA, SC, TA, k2Beta), FaceB()}},
      {Set({SA, SB, TB}), {Shear(TA, SB, SA, TB, k2Delta), FaceC()}},
      {Set({SB, SC, TB}), {Shear(TC, SC, SB, TB, k2Alfa), FaceA()}},
      {Set({SA, SC, TC}), {Shear(TA, SA, SC, TC, k2Beta), FaceB()}},
      {Set({SB, SC, TC}), {Shear(TB, SC, SB, TC, k2Alfa), FaceA()}},
      {Set({SA, TA, TB}), {Normal(SB, SA, 1, TA, 1, TB, k2Delta), FaceC()}},
      {Set({SA, TA, TC}), {Normal(SC, SA, -1, TA, -1, TC, k2Beta), FaceB()}},
      {Set({SB, TB, TC}), {Normal(SC, SB, 1, TB, 1, TC, k2Alfa), FaceA()}},
      {Set({SC, TA, TC}), {Normal(SA, SC, 1, TA, 1, TC, k2Beta), FaceB()}},
      {Set({SC, TB, TC}), {Normal(SB, SC, -1, TB, -1, TC, k2Alfa), FaceA()}},
      {Set({SA, SB, TA, TB}), {FaceC()}},
      {Set({SA, SC, TA, TC}), {FaceB()}},
      {Set({SB, SC, TB, TC}), {FaceA()}},
      {Set({SA, TA, TB, TC}),
       {Normal(SB, SA, 1, TA, 1, TB, k2Delta), Normal(SC, SA, -1, TA, -1, TC, k2Beta)}},
      {Set({SB, TA, TB, TC}),
       {Normal(SA, SB, -1, TA, -1, TB, k2Delta), Normal(SC, SA, -1, TA, -1, TC, k2Beta)}},
      {Set({SC, TA, TB, TC}),
       {Normal(SA, SC, 1, TA, 1, TC, k2Beta), Normal(SB, SA, 1, TA, 1, TB, k2Delta)}},
      {Set({SA, SB, TA, TB, TC}), {Normal(SC, SA, -1, TA, -1, TC, k2Beta)}},
      {Set({SA, SC, TA, TB, TC}), {Normal(SB, SA, 1, TA, 1, TB, k2Delta)}},
      {Set({SB, SC, TA, TB, TC}), {Normal(SA, SB, -1, TA, -1, TB, k2Delta)}},
  };
  return table;
}

constexpr unsigned kAllSix = (1u << kFaceStressCount) - 1;
constexpr unsigned kShearsOnly = Bit(TA) | Bit(TB) | Bit(TC);

// Angles and factors of the triangle, each held as a double.
struct Triangle {
  double alfa, beta, delta, teta;
  double doubled[3];  // 2α, 2β, 2δ
  double k1, k2, k3;
  double sin2Alfa, sin2Beta, sin2Delta;  // squared sines
};

Triangle MakeTriangle(const RosetteInput& in) {
  Triangle t{};
  t.alfa = Stored(kPi * in.alfa / 180);
  t.beta = Stored(kPi * in.beta / 180);
  t.teta = Stored(kPi * in.teta / 180);
  t.delta = Stored(kPi - t.alfa - t.beta);
  t.doubled[k2Alfa] = Stored(2.0L * t.alfa);
  t.doubled[k2Beta] = Stored(2.0L * t.beta);
  t.doubled[k2Delta] = Stored(2.0L * t.delta);
  const L ca = std::cos(static_cast<L>(t.alfa)), cb = std::cos(static_cast<L>(t.beta)),
          cd = std::cos(static_cast<L>(t.delta));
  t.k1 = Stored(cb * ca + cd);
  t.k2 = Stored(ca * cd + cb);
  t.k3 = Stored(cd * cb + ca);
  const L sa = std::sin(static_cast<L>(t.alfa)), sb = std::sin(static_cast<L>(t.beta)),
          sd = std::sin(static_cast<L>(t.delta));
  t.sin2Alfa = Stored(sa * sa);
  t.sin2Beta = Stored(sb * sb);
  t.sin2Delta = Stored(sd * sd);
  return t;
}

double PairShear(L sp, L sq, L tau, L w2) {
  return Stored(Divide(std::sin(w2) * (sp - sq), 1 - std::cos(w2)) - tau);
}

double PairNormal(L sigma, L t1, L t2, L w2) {
  return Stored(Divide((1 - std::cos(w2)) * (t1 + t2), std::sin(w2)) + sigma);
}

double BaseShearFromNormals(L sa, L sb, L sc, L a2, L b2) {
  return Stored(
      Divide((std::cos(a2) - 1) * sa - (std::cos(b2) - 1) * sb - (std::cos(a2) - std::cos(b2)) * sc,
             std::sin(a2 + b2) - std::sin(a2) - std::sin(b2)));
}

double ThirdFaceSigma(L sp, L sq, L tp, L tq, L u, L v, L kp, L kq, L s) {
  return Stored(Divide(
      sp * kp * std::cos(u) + sq * kq * std::cos(v) - tp * kp * std::sin(u) + tq * kq * std::sin(v),
      s));
}

double ThirdFaceTau(L sp, L sq, L tp, L tq, L u, L v, L kp, L kq, L s) {
  return Stored(Divide(
      sp * kp * std::sin(u) - sq * kq * std::sin(v) + tp * kp * std::cos(u) + tq * kq * std::cos(v),
      s));
}

// The third face from the complete stresses on the two others.
void ThirdFace(FaceStresses& f, int sigma, int tau, int p, int q, double u, double v, double kp,
               double kq, double s) {
  const int tp = p + 3, tq = q + 3;
  f[sigma] = ThirdFaceSigma(f[p], f[q], f[tp], f[tq], u, v, kp, kq, s);
  f[tau] = ThirdFaceTau(f[p], f[q], f[tp], f[tq], u, v, kp, kq, s);
}

void RunRow(const Row& row, const Triangle& t, FaceStresses& f) {
  for (const Step& step : row.steps) {
    switch (step.op) {
      case Op::PairShear:
        f[step.target] = PairShear(f[step.p], f[step.q], f[step.t1], t.doubled[step.angle]);
        break;
      case Op::PairNormal:
        f[step.target] = PairNormal(f[step.p], static_cast<L>(step.sign1) * f[step.t1],
                                    static_cast<L>(step.sign2) * f[step.t2], t.doubled[step.angle]);
        break;
      case Op::BaseShear:
        f[TC] = BaseShearFromNormals(f[SA], f[SB], f[SC], t.doubled[k2Alfa], t.doubled[k2Beta]);
        break;
      case Op::FaceC:
        ThirdFace(f, SC, TC, SA, SB, t.beta, t.alfa, t.k2, t.k3, t.sin2Delta);
        break;
      case Op::FaceB:
        ThirdFace(f, SB, TB, SC, SA, t.alfa, t.delta, t.k3, t.k1, t.sin2Beta);
        break;
      case Op::FaceA:
        ThirdFace(f, SA, TA, SB, SC, t.delta, t.beta, t.k1, t.k2, t.sin2Alfa);
        break;
    }
  }
}

// The divisors of the table's formulas are of order one in most triangles.
// At a right angle PairNormal's tangent is infinite (held as some 1e16) and
// multiplies a sum of shears that vanishes there, so the product means
// nothing; such a row is left to the general solution, which also tells
// whether the set still fixes the state.
constexpr L kSingularDivisor = 1e-12L;
constexpr L kSingularTangent = 1e12L;

bool Singular(const Row& row, const Triangle& t) {
  const auto small = [](L divisor) { return std::fabs(divisor) <= kSingularDivisor; };
  for (const Step& step : row.steps) {
    const L w2 = t.doubled[step.angle];
    switch (step.op) {
      case Op::PairShear:
        if (small(1 - std::cos(w2))) return true;
        break;
      case Op::PairNormal: {
        const L sine = std::sin(w2);
        if (small(sine) || std::fabs((1 - std::cos(w2)) / sine) > kSingularTangent) return true;
        break;
      }
      case Op::BaseShear: {
        const L a2 = t.doubled[k2Alfa], b2 = t.doubled[k2Beta];
        if (small(std::sin(a2 + b2) - std::sin(a2) - std::sin(b2))) return true;
        break;
      }
      case Op::FaceC:
        if (small(t.sin2Delta)) return true;
        break;
      case Op::FaceB:
        if (small(t.sin2Beta)) return true;
        break;
      case Op::FaceA:
        if (small(t.sin2Alfa)) return true;
        break;
    }
  }
  return false;
}

// Each face stress is linear in the state (SigmaX, SigmaZ, TauXZ) of face c's
// frame; a face at plane angle φ has σ = X(1+cos2φ)/2 + Z(1−cos2φ)/2 − T·sin2φ
// and τ = (X − Z)·sin2φ/2 + T·cos2φ. Face c lies at 0, b at α, a at 180° − β.
std::array<L, 3> Coefficients(int stress, const Triangle& t) {
  L c2 = 1, s2 = 0;
  const int face = stress % 3;
  if (face == SB) {
    c2 = std::cos(static_cast<L>(t.doubled[k2Alfa]));
    s2 = std::sin(static_cast<L>(t.doubled[k2Alfa]));
  } else if (face == SA) {
    c2 = std::cos(static_cast<L>(t.doubled[k2Beta]));
    s2 = -std::sin(static_cast<L>(t.doubled[k2Beta]));
  }
  if (stress < 3) return {(1 + c2) / 2, (1 - c2) / 2, -s2};
  return {s2 / 2, -s2 / 2, c2};
}

// The state that reproduces the given stresses: exactly for three of them, in
// the least-squares sense for more (which is exact for consistent data).
// Householder reduction keeps the conditioning of the equations themselves.
void SolveFromGiven(unsigned given, const Triangle& t, FaceStresses& f) {
  std::vector<std::array<L, 3>> a;
  std::vector<L> b;
  for (int i = 0; i < kFaceStressCount; ++i)
    if (given & Bit(i)) {
      a.push_back(Coefficients(i, t));
      b.push_back(f[i]);
    }
  const std::size_t m = a.size();
  for (int k = 0; k < 3; ++k) {
    L norm = 0;
    for (std::size_t i = k; i < m; ++i) norm += a[i][k] * a[i][k];
    norm = std::sqrt(norm);
    if (norm == 0) continue;  // a zero column: the back substitution reports it
    const L alpha = a[k][k] > 0 ? -norm : norm;
    std::vector<L> v(m, 0);
    for (std::size_t i = k; i < m; ++i) v[i] = a[i][k];
    v[k] -= alpha;
    L vv = 0;
    for (std::size_t i = k; i < m; ++i) vv += v[i] * v[i];
    if (vv == 0) continue;
    for (int j = k; j < 3; ++j) {
      L dot = 0;
      for (std::size_t i = k; i < m; ++i) dot += v[i] * a[i][j];
      for (std::size_t i = k; i < m; ++i) a[i][j] -= 2 * dot / vv * v[i];
    }
    L dot = 0;
    for (std::size_t i = k; i < m; ++i) dot += v[i] * b[i];
    for (std::size_t i = k; i < m; ++i) b[i] -= 2 * dot / vv * v[i];
  }
  // The coefficients are of order one: a vanishing pivot means these faces
  // cannot separate the state at these angles (two mirror faces of an
  // isosceles triangle, for one, or the shears of two perpendicular faces,
  // which are always equal and opposite).
  for (int k = 0; k < 3; ++k)
    if (std::fabs(a[k][k]) < 1e-12L)
      throw resmat::InputFault(resmat::Translate(kUndeterminedForAngles));
  L x[3];
  for (int k = 2; k >= 0; --k) {
    L sum = b[k];
    for (int j = k + 1; j < 3; ++j) sum -= a[k][j] * x[j];
    x[k] = Divide(sum, a[k][k]);
  }
  for (int i = 0; i < kFaceStressCount; ++i) {
    if (given & Bit(i)) continue;
    const auto coefficients = Coefficients(i, t);
    f[i] = Stored(coefficients[0] * x[0] + coefficients[1] * x[1] + coefficients[2] * x[2]);
  }
}

// Above this the equations of the stresses in use are dependent but for
// rounding: the set never fixes the state at these angles.
constexpr long double kDependentCondition = 1e12L;

int Count(unsigned set) {
  int n = 0;
  for (int i = 0; i < kFaceStressCount; ++i) n += (set >> i) & 1u;
  return n;
}

// The stresses of a set of three, in the order of FaceStress.
std::array<int, 3> Members(unsigned triple) {
  std::array<int, 3> members{};
  int n = 0;
  for (int i = 0; i < kFaceStressCount && n < 3; ++i)
    if (triple & Bit(i)) members[static_cast<std::size_t>(n++)] = i;
  return members;
}

void Equations(unsigned triple, const Triangle& t, L (&m)[3][3]) {
  const auto members = Members(triple);
  for (int k = 0; k < 3; ++k) {
    const auto row = Coefficients(members[static_cast<std::size_t>(k)], t);
    for (int j = 0; j < 3; ++j) m[k][j] = row[static_cast<std::size_t>(j)];
  }
}

L Condition(unsigned triple, const Triangle& t) {
  L m[3][3];
  Equations(triple, t, m);
  return ConditionNumber(m);
}

// Every set of three that may fix the state: the table's rows first, so that
// of two sets as well conditioned the textbook's formulas are used.
const std::vector<unsigned>& Triples() {
  static const std::vector<unsigned> triples = [] {
    std::vector<unsigned> out;
    for (const Row& row : Table())
      if (Count(row.given) == 3) out.push_back(row.given);
    for (unsigned set = 0; set <= kAllSix; ++set)
      if (Count(set) == 3 && Determinable(set) && TableRowFor(set) == 0) out.push_back(set);
    return out;
  }();
  return triples;
}

struct Choice {
  unsigned triple = 0;
  L condition = std::numeric_limits<L>::infinity();
};

// The best conditioned three among `given`.
Choice BestTriple(unsigned given, const Triangle& t) {
  Choice best;
  for (const unsigned triple : Triples()) {
    if ((triple & given) != triple) continue;
    const L condition = Condition(triple, t);
    // An earlier set wins a tie of rounding.
    if (condition < best.condition * (1 - 1e-9L)) best = {triple, condition};
  }
  return best;
}

// The face stresses the three in use fix: every one of `f` completed from
// them, the others given overwritten.
FaceStresses CompleteFrom(unsigned triple, const Triangle& t, const FaceStresses& given,
                          RosetteResult& r) {
  FaceStresses f;
  f.fill(kNotGiven);
  for (const int i : Members(triple))
    f[static_cast<std::size_t>(i)] = given[static_cast<std::size_t>(i)];
  const int row = TableRowFor(triple);
  if (row > 0 && !Singular(Table()[static_cast<std::size_t>(row - 1)], t)) {
    r.completion = Completion::TableRow;
    r.row = row;
    RunRow(Table()[static_cast<std::size_t>(row - 1)], t, f);
  } else {
    r.completion = Completion::LinearSolve;
    SolveFromGiven(triple, t, f);
  }
  return f;
}

double HalfUnitOf(const RosetteInput& in, int i) {
  const double h = in.halfUnits[static_cast<std::size_t>(i)];
  if (h > 0) return h;
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, in.stresses[static_cast<std::size_t>(i)]).ptr;
  return HalfUnitOfLastDigit(std::string_view(text, static_cast<std::size_t>(end - text)));
}

const char* const kStressNames[kFaceStressCount] = {"SigmaA", "SigmaB", "SigmaC",
                                                    "TauA",   "TauB",   "TauC"};

std::string ImpliedText(double value) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 10).ptr;
  return resmat::LocalizeDefault(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Each given stress beyond the three in use against the value the state they
// fix implies. The typed values are roundings of those meant, by up to half a
// unit of their last digit; carried through the solution (the sensitivity of
// the implied value to each of the three) and added to the stress's own, they
// bound how far apart the two may be, with a billionth of the state's size for
// the arithmetic.
void CheckExtraStresses(const RosetteInput& in, unsigned given, unsigned triple, const Triangle& t,
                        const FaceStresses& implied, double size) {
  L m[3][3];
  Equations(triple, t, m);
  const L cof[3][3] = {
      {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
       m[1][0] * m[2][1] - m[1][1] * m[2][0]},
      {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
       m[0][1] * m[2][0] - m[0][0] * m[2][1]},
      {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
       m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
  const L det = m[0][0] * cof[0][0] + m[0][1] * cof[0][1] + m[0][2] * cof[0][2];
  const auto members = Members(triple);
  for (int k = 0; k < kFaceStressCount; ++k) {
    if (!(given & Bit(k)) || (triple & Bit(k))) continue;
    const auto c = Coefficients(k, t);
    // The state is M⁻¹·b, M⁻¹ = cofᵀ/det: the implied value's weight on the
    // j-th stress in use is Σ c[i]·cof[j][i]/det.
    L spread = HalfUnitOf(in, k) + 1e-9L * size;
    for (int j = 0; j < 3; ++j) {
      const L weight = (c[0] * cof[j][0] + c[1] * cof[j][1] + c[2] * cof[j][2]) / det;
      spread += std::fabs(weight) * HalfUnitOf(in, members[static_cast<std::size_t>(j)]);
    }
    const auto i = static_cast<std::size_t>(k);
    if (!(std::fabs(static_cast<L>(in.stresses[i]) - implied[i]) <= spread))
      throw resmat::InputFault(resmat::Translate(
          kDisagreeingStress,
          {resmat::Translate(kStressNames[k]), NumberText(in.stresses[i]),
           resmat::Translate(kStressNames[members[0]]), resmat::Translate(kStressNames[members[1]]),
           resmat::Translate(kStressNames[members[2]]), ImpliedText(implied[i])}));
  }
}

// Refuses a set whose best three are too close to dependent, saying why.
void RefuseIllConditioned(const RosetteInput& in, const Triangle& t, L condition) {
  L anywhere = std::numeric_limits<L>::infinity();
  for (const unsigned triple : Triples()) anywhere = std::min(anywhere, Condition(triple, t));
  if (!(anywhere <= kWorstCondition))
    throw resmat::InputFault(
        resmat::Translate(kFacesTooClose, {NumberText(in.alfa), NumberText(in.beta)}));
  if (!(condition <= kDependentCondition))
    throw resmat::InputFault(resmat::Translate(kUndeterminedForAngles));
  throw resmat::InputFault(resmat::Translate(
      kNearlyUndetermined, {resmat::FormatFloat("0.0E+00", static_cast<double>(condition))}));
}

}  // namespace

double HalfUnitOfLastDigit(std::string_view text) {
  std::size_t i = 0;
  const auto blank = [&] { return i < text.size() && (text[i] == ' ' || text[i] == '\t'); };
  const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  while (blank()) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0, decimals = 0;
  while (digit()) ++i, ++digits;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    while (digit()) ++i, ++digits, ++decimals;
  }
  if (digits == 0) return 0;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digit()) return 0;
    long value = 0;
    while (digit()) {
      if (value < 100000) value = value * 10 + (text[i] - '0');
      ++i;
    }
    exponent = static_cast<int>(negative ? -value : value);
  }
  while (blank()) ++i;
  if (i != text.size()) return 0;
  return static_cast<double>(0.5L * std::pow(10.0L, exponent - decimals));
}

unsigned GivenSet(const FaceStresses& stresses) {
  unsigned given = 0;
  for (int i = 0; i < kFaceStressCount; ++i)
    if (stresses[i] != kNotGiven) given |= Bit(i);
  return given;
}

int TableRowFor(unsigned given) {
  const auto& table = Table();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].given == given) return static_cast<int>(i) + 1;
  return 0;
}

bool Determinable(unsigned given) {
  int count = 0;
  for (int i = 0; i < kFaceStressCount; ++i) count += (given >> i) & 1u;
  // The shears alone leave the mean stress free.
  return count >= 3 && given != kShearsOnly;
}

void SolveRosette(const RosetteInput& in, RosetteResult& r) {
  r = RosetteResult{};
  // Written to refuse a NaN too.
  if (!(in.alfa > 0 && in.beta > 0 && in.alfa + in.beta < 180))
    throw resmat::InputFault(resmat::Translate(kNotATriangle));
  const Triangle t = MakeTriangle(in);
  const unsigned given = GivenSet(in.stresses);
  if (!Determinable(given)) throw resmat::InputFault(resmat::Translate(kUndeterminedState));
  const Choice choice = BestTriple(given, t);
  if (!(choice.condition <= kWorstCondition)) RefuseIllConditioned(in, t, choice.condition);
  // The state comes from the three in use; the boxes show every given stress
  // as typed and the others as the state implies them.
  const FaceStresses g = CompleteFrom(choice.triple, t, in.stresses, r);
  if (given == kAllSix) r.completion = Completion::AllGiven;
  r.inUse = choice.triple;
  r.condition = static_cast<double>(choice.condition);
  FaceStresses f = g;
  for (int i = 0; i < kFaceStressCount; ++i)
    if (given & Bit(i)) f[static_cast<std::size_t>(i)] = in.stresses[static_cast<std::size_t>(i)];

  // The state in the frame of face c, from the three in use.
  const L sc = g[SC], tc = g[TC], sb = g[SB];
  const L a2 = t.doubled[k2Alfa];
  const double sigmaZ = Stored(
      Divide(std::sin(a2) * (2 * tc) + (2 * sb - (std::cos(a2) + 1) * sc), 1 - std::cos(a2)));
  const L sx = g[SC], sz = sigmaZ;
  const double c = Stored((sx + sz) / 2);
  // Infinite for a state beyond some 1e154, whose radius is still finite.
  const double r2 = static_cast<double>((sx - sz) * (sx - sz) / 4 + tc * tc);
  const double d = Stored((sx - sz) / 2);
  const L root = MohrRadius(c, d, tc);
  const double sigma1 = Stored(root + c);
  const double sigma2 = Stored(c - root);
  CheckExtraStresses(in, given, choice.triple, t, g,
                     std::max(std::fabs(sigma1), std::fabs(sigma2)));
  const L b2 = t.doubled[k2Beta];
  const double sigmaPerpA =
      Stored(static_cast<L>(d) * std::cos(3 * kPi - b2) + c - tc * std::sin(3 * kPi - b2));
  const double sigmaPerpB =
      Stored(static_cast<L>(d) * std::cos(a2 + kPi) + c - tc * std::sin(a2 + kPi));
  const auto [teta1, teta2] = SelectPrincipalAngles(c, d, g[SC], sigmaZ, g[TC]);
  const double cos2 = Stored(std::cos(2.0L * t.teta));
  const double sin2 = Stored(std::sin(2.0L * t.teta));
  const double sigmaTheta = Stored(static_cast<L>(d) * cos2 + c - tc * sin2);
  const double tauTheta = Stored(static_cast<L>(d) * sin2 + tc * cos2);
  const double tauMax = Stored((static_cast<L>(sigma1) - sigma2) / 2);

  r.stresses = f;
  r.fromState = g;
  r.sigmaX = g[SC];
  r.sigmaZ = sigmaZ;
  r.tauXZ = g[TC];
  r.c = c;
  r.d = d;
  r.r2 = r2;
  r.sigma1 = sigma1;
  r.sigma2 = sigma2;
  r.teta1 = Stored(teta1 * 180 / kPi);
  r.teta2 = Stored(teta2 * 180 / kPi);
  r.sigmaTheta = sigmaTheta;
  r.tauTheta = tauTheta;
  r.tauMax = tauMax;
  r.groupsDone = 1;

  CheckMaterial(in.e, in.nu);
  const L e = in.e, nu = in.nu;
  const double gamaC = Stored(Divide((1 + nu) * (tc * 2), e));
  const double epsC = Stored(Divide(sc - nu * sigmaZ, e));
  const double epsZ = Stored(Divide(sz - nu * sc, e));
  const double epsM = Stored((static_cast<L>(epsC) + epsZ) / 2);
  const double epsD = Stored((static_cast<L>(epsC) - epsZ) / 2);
  const double epsA = Stored(Divide(g[SA] - nu * sigmaPerpA, e));
  const double epsB = Stored(Divide(g[SB] - nu * sigmaPerpB, e));
  const double epsTheta =
      Stored(static_cast<L>(cos2) * epsD + epsM - static_cast<L>(sin2) * gamaC / 2);
  const double gamaA = Stored(Divide((1 + nu) * (static_cast<L>(g[TA]) * 2), e));
  const double gamaB = Stored(Divide((1 + nu) * (static_cast<L>(g[TB]) * 2), e));
  const double gamaTheta = Stored(Divide((1 + nu) * (static_cast<L>(tauTheta) * 2), e));
  const double eps1 = Stored(Divide(sigma1 - nu * sigma2, e));
  const double eps2 = Stored(Divide(sigma2 - nu * sigma1, e));
  r.epsA = epsA;
  r.epsB = epsB;
  r.epsC = epsC;
  r.gamaA = gamaA;
  r.gamaB = gamaB;
  r.gamaC = gamaC;
  r.eps1 = eps1;
  r.eps2 = eps2;
  r.epsTheta = epsTheta;
  r.gamaTheta = gamaTheta;
  r.groupsDone = 2;
}

RosetteResult SolveRosette(const RosetteInput& input) {
  RosetteResult result;
  SolveRosette(input, result);
  return result;
}

void PutResults(const RosetteResult& r, bool texts, resmat::ResultTexts& out) {
  // Against the state's size: what is below 1e-12 of it is rounding noise.
  ResultPutter put(out, texts, r.sigma1, r.sigma2, r.eps1, r.eps2);
  const auto f = [&](const char* key, double v) { put.Stress(key, v); };
  const auto a = [&](const char* key, double v) { put.Angle(key, v); };
  const auto g = [&](const char* key, double v) { put.Strain(key, v); };
  if (r.groupsDone >= 1) {
    f("sigma1", r.sigma1);
    f("sigma2", r.sigma2);
    a("teta1", r.teta1);
    a("teta2", r.teta2);
    f("sigma", r.sigmaTheta);
    f("tau", r.tauTheta);
    f("taumax", r.tauMax);
    f("sigmaA", r.stresses[kSigmaA]);
    f("sigmaB", r.stresses[kSigmaB]);
    f("sigmaC", r.stresses[kSigmaC]);
    f("tauA", r.stresses[kTauA]);
    f("tauB", r.stresses[kTauB]);
    f("tauC", r.stresses[kTauC]);
  }
  if (r.groupsDone >= 2) {
    g("epsa", r.epsA);
    g("epsb", r.epsB);
    g("epsc", r.epsC);
    g("gamaa", r.gamaA);
    g("gamab", r.gamaB);
    g("gamac", r.gamaC);
    g("eps1", r.eps1);
    g("eps2", r.eps2);
    g("epsilon", r.epsTheta);
    g("gama", r.gamaTheta);
  }
}

resmat::ResultTexts Texts(const RosetteResult& r) {
  resmat::ResultTexts out;
  PutResults(r, true, out);
  return out;
}

}  // namespace planestate
