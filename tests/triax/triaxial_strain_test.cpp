// The strain calculator through its texts.
#include "triax/core/triaxial_strain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace triax {
namespace {

using resmat::ResultTexts;

// Runs the whole path from texts to result texts. A thrown resmat::Fault only has its message
// stored, and the result is still turned into texts, so the texts show exactly the groups finished
// before the throw. With no fault pointer, the message is dropped.
ResultTexts RunStrain(const StrainTexts& texts, std::string* fault = nullptr) {
  TriaxialStrainResult r;
  try {
    ComputeTriaxialStrain(ReadStrainInput(texts), r);
  } catch (const resmat::Fault& f) {
    if (fault) *fault = f.what();
  }
  return StrainResultTexts(r);
}

std::string TextOf(const ResultTexts& texts, const std::string& key) {
  for (const auto& t : texts)
    if (t.key == key) return t.text;
  return "<none>";
}

TEST(TriaxialStrain, DefaultStateGivesTheWorkedResultsInWritingOrder) {
  // The expected texts are written with a decimal point, so the separator is set before anything
  // is formatted.
  resmat::SetDecimalSeparator('.');
  std::string fault;
  // The vector is compared whole, so both order and count are checked: three principal strains,
  // three direction cosine triples, the octahedral pair, the plane pair and the three invariants,
  // 19 texts in all.
  const ResultTexts expected = {
      {"eps1", "4.622"},   {"eps2", "2.487"},    {"eps3", "-2.109"},    {"c1x", "-0.025"},
      {"c1y", "0.519"},    {"c1z", "0.854"},     {"c2x", "-0.151"},     {"c2y", "-0.847"},
      {"c2z", "0.510"},    {"c3x", "0.988"},     {"c3y", "-0.116"},     {"c3z", "0.100"},
      {"epsoct", "1.667"}, {"gamaoct", "5.617"}, {"epsilon", "-0.222"}, {"gama", "-4.478"},
      {"J1", "5.000"},     {"J2", "-3.500"},     {"J3", "-24.250"}};
  EXPECT_EQ(RunStrain(StrainDefaults(), &fault), expected);
  EXPECT_EQ(fault, "");
}

// The positions of nx, ny and nz among the twelve input texts; the tangent's positions are used
// through the kT names.
enum { kNx = 6, kNy = 7, kNz = 8 };

// Copies the defaults, then overwrites the listed positions in order, so a later pair for the same
// position wins.
StrainTexts WithDefaults(std::initializer_list<std::pair<int, const char*>> changes) {
  StrainTexts t = StrainDefaults();
  for (auto [i, text] : changes) t[i] = text;
  return t;
}

// The name becomes the test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct VersorCase {
  std::string name;
  StrainTexts texts;
  std::string epsilon, gama;
};

class StrainPlane : public ::testing::TestWithParam<VersorCase> {};

// The plane results must depend only on the directions of n and t. Typed vectors of any length, or
// reversed, must give the worked texts.
TEST_P(StrainPlane, FollowsTheUnitVectorsOfTheTypedOnes) {
  resmat::SetDecimalSeparator('.');
  std::string fault;
  const ResultTexts r = RunStrain(GetParam().texts, &fault);
  ASSERT_EQ(fault, "");
  EXPECT_EQ(TextOf(r, "epsilon"), GetParam().epsilon);
  EXPECT_EQ(TextOf(r, "gama"), GetParam().gama);
}

// In x_and_y, n = (2,0,0) becomes x and t = (0,3,0) becomes y, so epsilon is epsX and gama is
// gamaXY. The tiny and huge cases put lengths near the ends of the double range through the same
// normalisation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrainPlane,
    ::testing::Values(
        // The default normal and tangent at other lengths: the worked results.
        VersorCase{"normal_doubled",
                   WithDefaults({{kNx, "1.3332"}, {kNy, "-1.3332"}, {kNz, "0.6666"}}), "-0.222",
                   "-4.478"},
        VersorCase{"normal_thirds", WithDefaults({{kNx, "2"}, {kNy, "-2"}, {kNz, "1"}}), "-0.222",
                   "-4.478"},
        VersorCase{"tangent_times_ten", WithDefaults({{kTx, "7.071"}, {kTy, "7.071"}, {kTz, "0"}}),
                   "-0.222", "-4.478"},
        // Along the axes the results are the typed strains themselves.
        VersorCase{
            "x_and_y",
            WithDefaults({{kNx, "2"}, {kNy, "0"}, {kNz, "0"}, {kTx, "0"}, {kTy, "3"}, {kTz, "0"}}),
            "-2.000", "1.000"},
        VersorCase{
            "z_and_minus_y",
            WithDefaults({{kNx, "0"}, {kNy, "0"}, {kNz, "5"}, {kTx, "0"}, {kTy, "-4"}, {kTz, "0"}}),
            "4.000", "-2.000"},
        VersorCase{
            "tiny",
            WithDefaults(
                {{kNx, "1e-300"}, {kNy, "0"}, {kNz, "0"}, {kTx, "0"}, {kTy, "1e-300"}, {kTz, "0"}}),
            "-2.000", "1.000"},
        VersorCase{
            "huge",
            WithDefaults(
                {{kNx, "1e300"}, {kNy, "0"}, {kNz, "0"}, {kTx, "0"}, {kTy, "1e300"}, {kTz, "0"}}),
            "-2.000", "1.000"}),
    [](const auto& info) { return info.param.name; });

// The message is compared byte for byte with the fault's text.
struct RefusedCase {
  std::string name;
  StrainTexts texts;
  std::string message;
};

// Makes gtest print the case name instead of the bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedPlane : public ::testing::TestWithParam<RefusedCase> {};

// The plane's strains are left out; every other group is calculated.
TEST_P(RefusedPlane, LeavesThePlaneEmptyAndTheRestCalculated) {
  resmat::SetDecimalSeparator('.');
  TriaxialStrainResult r;
  try {
    ComputeTriaxialStrain(ReadStrainInput(GetParam().texts), r);
    // Reached only if no fault was thrown; FAIL ends the test here.
    FAIL() << "no fault";
  } catch (const resmat::InputFault& f) {
    EXPECT_EQ(std::string(f.what()), GetParam().message);
  }
  // A refused plane still lets every group count as done. Only the plane's two texts are withheld,
  // leaving 17 of the 19.
  EXPECT_EQ(r.groupsDone, kStrainGroups);
  const ResultTexts texts = StrainResultTexts(r);
  ASSERT_EQ(texts.size(), 17u);
  EXPECT_EQ(TextOf(texts, "epsilon"), "<none>");
  EXPECT_EQ(TextOf(texts, "gama"), "<none>");
  EXPECT_EQ(TextOf(texts, "gamaoct"), "5.617");
  EXPECT_EQ(TextOf(texts, "J3"), "-24.250");
}

// Builds the refusal text. The angle is written with three decimals, as the cases give it.
std::string NotPerpendicular(const std::string& degrees) {
  return "O versor t (tx, ty, tz) não é perpendicular ao versor n (nx, ny, nz): o ângulo entre "
         "eles é de " +
         degrees + " graus.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPlane,
    ::testing::Values(
        RefusedCase{"zero_normal", WithDefaults({{kNx, "0"}, {kNy, "0.0"}, {kNz, "-0"}}),
                    "O versor n é nulo."},
        RefusedCase{"zero_tangent", WithDefaults({{kTx, "0"}, {kTy, "0"}, {kTz, "0"}}),
                    "O versor t é nulo."},
        // The normal's boxes come first.
        RefusedCase{
            "both_zero",
            WithDefaults({{kNx, "0"}, {kNy, "0"}, {kNz, "0"}, {kTx, "0"}, {kTy, "0"}, {kTz, "0"}}),
            "O versor n é nulo."},
        // The default normal with the tangent 0.7071, 0, 0.7071: cosine 0.7071.
        RefusedCase{"tangent_at_45_degrees",
                    WithDefaults({{kTx, "0.7071"}, {kTy, "0"}, {kTz, "0.7071"}}),
                    NotPerpendicular("45.000")},
        RefusedCase{"tangent_along_the_normal", WithDefaults({{kTx, "2"}, {kTy, "-2"}, {kTz, "1"}}),
                    NotPerpendicular("0.000")},
        RefusedCase{"tangent_against_the_normal",
                    WithDefaults({{kTx, "-0.6666"}, {kTy, "0.6666"}, {kTz, "-0.3333"}}),
                    NotPerpendicular("180.000")},
        // Cosine 0.0011 after both are made unit: just beyond the rounding of
        // typed unit vectors.
        RefusedCase{"cosine_just_beyond",
                    WithDefaults({{kNx, "1"},
                                  {kNy, "0"},
                                  {kNz, "0"},
                                  {kTx, "0.0011"},
                                  {kTy, "0.9999993949998168"},
                                  {kTz, "0"}}),
                    NotPerpendicular("89.937")}),
    [](const auto& info) { return info.param.name; });

// Within 0.001 the tangent is taken as perpendicular: its part along the
// normal is dropped, so the shear strain is that of the plane's direction.
TEST(TriaxialStrain, NearlyPerpendicularTangentIsMadePerpendicular) {
  resmat::SetDecimalSeparator('.');
  // With n = x, the tangent (0.0009, 1, 0) has cosine about 0.0009 with n, inside the 0.001
  // allowance. The result must still be the exact x/y values.
  for (const char* along : {"0.0009", "-0.0009", "0.0001"}) {
    std::string fault;
    const ResultTexts nearly = RunStrain(
        WithDefaults({{kNx, "1"}, {kNy, "0"}, {kNz, "0"}, {kTx, along}, {kTy, "1"}, {kTz, "0"}}),
        &fault);
    EXPECT_EQ(fault, "") << along;
    EXPECT_EQ(TextOf(nearly, "epsilon"), "-2.000") << along;
    EXPECT_EQ(TextOf(nearly, "gama"), "1.000") << along;  // gama XY itself
  }
  // A hydrostatic state shears no direction, whatever the rounding of t.
  std::string fault;
  // Here n·t = 0.6666·(0.7071−0.7072) ≈ −6.7e−5. Kept as typed, 2·1e6·n·t would show about −133 as
  // gama. Only removing t's part along n gives 0.000.
  const ResultTexts hydrostatic = RunStrain({"1e6", "1e6", "1e6", "0", "0", "0", "0.6666",
                                             "-0.6666", "0.3333", "0.7071", "0.7072", "0.0"},
                                            &fault);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(TextOf(hydrostatic, "epsilon"), "1000000.000");
  EXPECT_EQ(TextOf(hydrostatic, "gama"), "0.000");
}

// The strains on the plane rebuilt from the principal strains and directions:
// with unit vectors n and t, eps_n = sum e_k (n.v_k)^2 and
// gama_nt = 2 sum e_k (n.v_k)(t.v_k). Random states and vectors of any length.
TEST(TriaxialStrain, PlaneStrainsAgreeWithThePrincipalFrame) {
  // A fixed seed makes the 500 random cases the same on every run.
  std::mt19937_64 random(917);
  std::uniform_real_distribution<double> component(-5, 5);
  // Lengths of n and t are scaled by 1e−30 to 1e30 to check that normalisation copes with any
  // magnitude.
  std::uniform_real_distribution<double> exponent(-30, 30);
  for (int i = 0; i < 500; ++i) {
    TriaxialStrainInput in;
    in.epsX = component(random);
    in.epsY = component(random);
    in.epsZ = component(random);
    in.gamaXY = component(random);
    in.gamaYZ = component(random);
    in.gamaXZ = component(random);
    Vec3 n{component(random), component(random), component(random)};
    // A tangent perpendicular to the normal: n x a for a random a.
    const Vec3 a{component(random), component(random), component(random)};
    // The cross product n × a is perpendicular to n by construction, so the calculator never
    // refuses the pair.
    Vec3 t{n[1] * a[2] - n[2] * a[1], n[2] * a[0] - n[0] * a[2], n[0] * a[1] - n[1] * a[0]};
    // Only the typed vectors are scaled. The reference below uses the unscaled n and t, since
    // scaling keeps their directions.
    const double nScale = std::pow(10.0, exponent(random)),
                 tScale = std::pow(10.0, exponent(random));
    in.nx = n[0] * nScale;
    in.ny = n[1] * nScale;
    in.nz = n[2] * nScale;
    in.tx = t[0] * tScale;
    in.ty = t[1] * tScale;
    in.tz = t[2] * tScale;
    TriaxialStrainResult r;
    ComputeTriaxialStrain(in, r);
    ASSERT_EQ(r.groupsDone, kStrainGroups);

    const double nLength = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double tLength = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    double eps = 0, gama = 0;
    for (int k = 0; k < 3; ++k) {
      // Each principal direction is used as a unit vector in the rebuild, so a cosine triple that
      // is not unit length shows up as a mismatch.
      const Vec3& v = r.cosines[k];
      const double nv = (n[0] * v[0] + n[1] * v[1] + n[2] * v[2]) / nLength;
      const double tv = (t[0] * v[0] + t[1] * v[1] + t[2] * v[2]) / tLength;
      eps += r.principal[k] * nv * nv;
      gama += 2 * r.principal[k] * nv * tv;
    }
    // The tolerance is relative to |e1| + |e3|, the extreme principal strains. gama gets twice as
    // much because of its factor of 2.
    const double tolerance = 1e-12 * (std::fabs(r.principal[0]) + std::fabs(r.principal[2]));
    EXPECT_NEAR(r.planeEps, eps, tolerance) << i;
    EXPECT_NEAR(r.planeGama, gama, 2 * tolerance) << i;
  }
}

// An engineering shear gamaXY of 100 is a tensor shear of 50, so the principal strains are ±50.
// gamaoct = 2·sqrt(2/3)·50 = 81.650.
TEST(TriaxialStrain, PureShearUsesHalfTheEngineeringStrain) {
  resmat::SetDecimalSeparator('.');
  std::string fault;
  const ResultTexts r =
      RunStrain({"0", "0", "0", "100", "0", "0", "1", "0", "0", "0", "1", "0"}, &fault);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(TextOf(r, "eps1"), "50.000");
  EXPECT_EQ(TextOf(r, "eps2"), "0.000");
  EXPECT_EQ(TextOf(r, "eps3"), "-50.000");
  EXPECT_EQ(TextOf(r, "gama"), "100.000");  // 2 t.eps.n with n = x, t = y
  // gamma_oct = 2 sqrt(2/3) * 50
  EXPECT_EQ(TextOf(r, "gamaoct"), "81.650");
}

TEST(TriaxialStrain, TangentBoxesAreReadInTheWindowsOrder) {
  resmat::SetDecimalSeparator('.');
  // The boxes run tx, tz, ty: with two bad texts, tz's is named first.
  StrainTexts t = StrainDefaults();
  t[kTy] = "ty?";
  t[kTz] = "tz?";
  try {
    ReadStrainInput(t);
    FAIL() << "no fault";
  } catch (const resmat::ConversionFault& f) {
    EXPECT_STREQ(f.what(), "tz: 'tz?' não é um número válido.");
  }
}

// Every box is tried with an empty text, a non-number and a value beyond the double range. The
// message must name that box by its caption.
TEST(TriaxialStrain, BadTextNamesItsBox) {
  resmat::SetDecimalSeparator('.');
  for (int box = 0; box < 12; ++box)
    for (const char* text : {"", "abc", "1e999"}) {
      StrainTexts t = StrainDefaults();
      t[box] = text;
      try {
        ReadStrainInput(t);
        ADD_FAILURE() << "accepted '" << text << "' in input " << box;
      } catch (const resmat::ConversionFault& f) {
        EXPECT_EQ(std::string(f.what()),
                  std::string(kStrainCaptions[box]) + ": '" + text + "' não é um número válido.");
      }
    }
}

TEST(TriaxialStrain, StrainsOfPlainSizeKeepTheirAccuracy) {
  resmat::SetDecimalSeparator('.');
  // A state of the order of 1e-3, scaled up a thousand times, gives the same
  // texts as the state itself written in thousandths.
  const ResultTexts big = RunStrain({"-2", "3", "4", "1", "2", "-1", "1", "0", "0", "0", "1", "0"});
  const ResultTexts small = RunStrain(
      {"-0.002", "0.003", "0.004", "0.001", "0.002", "-0.001", "1", "0", "0", "0", "1", "0"});
  ASSERT_EQ(big.size(), small.size());
  for (size_t i = 3; i < 12; ++i) EXPECT_EQ(big[i], small[i]) << big[i].key;  // cosines
}

}  // namespace
}  // namespace triax
