// The strain calculator through its texts.
#include <gtest/gtest.h>

#include <string>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "triax/core/triaxial_strain.h"

namespace triax {
namespace {

using resmat::ResultTexts;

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
  resmat::SetDecimalSeparator('.');
  std::string fault;
  const ResultTexts expected = {
      {"eps1", "4.622"},    {"eps2", "2.487"},    {"eps3", "-2.109"},   {"c1x", "-0.025"},
      {"c1y", "0.519"},     {"c1z", "0.854"},     {"c2x", "-0.151"},    {"c2y", "-0.847"},
      {"c2z", "0.510"},     {"c3x", "0.988"},     {"c3y", "-0.116"},    {"c3z", "0.100"},
      {"epsoct", "1.667"},  {"gamaoct", "5.617"}, {"epsilon", "-0.222"}, {"gama", "-4.478"},
      {"J1", "5.000"},      {"J2", "-3.500"},     {"J3", "-24.250"}};
  EXPECT_EQ(RunStrain(StrainDefaults(), &fault), expected);
  EXPECT_EQ(fault, "");
}

TEST(TriaxialStrain, TangentIsUsedAsTyped) {
  resmat::SetDecimalSeparator('.');
  StrainTexts t = StrainDefaults();
  // The worked example: tx, ty, tz = 0.7071, 0, 0.7071.
  t[kTx] = "0.7071";
  t[kTy] = "0";
  t[kTz] = "0.7071";
  EXPECT_EQ(TextOf(RunStrain(t), "gama"), "-2.121");
  // A tangent equal to the normal gives twice the normal strain.
  t = StrainDefaults();
  t[kTx] = t[6];
  t[kTy] = t[7];
  t[kTz] = t[8];
  TriaxialStrainResult same;
  ComputeTriaxialStrain(ReadStrainInput(t), same);
  EXPECT_NEAR(same.planeEps, -0.2222, 1e-4);
  EXPECT_NEAR(same.planeGama, 2 * same.planeEps, 1e-15);
}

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
  const ResultTexts small =
      RunStrain({"-0.002", "0.003", "0.004", "0.001", "0.002", "-0.001", "1", "0", "0", "0", "1", "0"});
  ASSERT_EQ(big.size(), small.size());
  for (size_t i = 3; i < 12; ++i) EXPECT_EQ(big[i], small[i]) << big[i].key;  // cosines
}

}  // namespace
}  // namespace triax
