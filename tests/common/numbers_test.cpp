#include "common/core/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/headless.h"

namespace resmat {
namespace {

class Separator : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

struct FloatCase {
  const char* text;
  double value;
  friend void PrintTo(const FloatCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class StrToFloatAccepts : public Separator, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(StrToFloatAccepts, Value) {
  EXPECT_EQ(StrToFloat(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatAccepts,
    ::testing::Values(FloatCase{"120", 120}, FloatCase{"-85", -85}, FloatCase{"+3", 3},
                      FloatCase{"62.04", 62.04}, FloatCase{"  0.3  ", 0.3},
                      FloatCase{"10E+10", 1e11}, FloatCase{"1e-3", 1e-3}, FloatCase{".5", 0.5},
                      FloatCase{"5.", 5}, FloatCase{"0.00", 0}, FloatCase{"1e-999", 0},
                      FloatCase{"100000000000", 1e11},
                      FloatCase{"1.7976931348623157e308", 1.7976931348623157e308}));

// Plain texts are read in place and padded ones the long way: both must agree
// on every value, the sign of zero and subnormals included.
TEST(StrToFloat, PlainAndPaddedTextsReadTheSame) {
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<std::uint64_t> bits;
  const char* formats[] = {"%.17g", "%.3e", "%.6f", "%.0f", "%.25e"};
  std::vector<std::string> texts = {
      "-0",         "0.0", "-0.000e5", "4.9e-324", "1e-330", "2.5e-308", "1.7976931348623157e308",
      "00012.5000", "-.5", "7."};
  for (int i = 0; i < 20000; ++i) {
    double v;
    const std::uint64_t b = bits(rng);
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) continue;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, formats[i % 5], v);
    texts.push_back(buffer);
  }
  for (const std::string& text : texts) {
    double plain = 0, padded = 0;
    bool plainRefused = false, paddedRefused = false;
    try {
      plain = StrToFloat(text);
    } catch (const ConversionFault&) {
      plainRefused = true;
    }
    try {
      padded = StrToFloat(" " + text + " ");
    } catch (const ConversionFault&) {
      paddedRefused = true;
    }
    ASSERT_EQ(plainRefused, paddedRefused) << text;
    if (plainRefused) continue;
    ASSERT_EQ(std::memcmp(&plain, &padded, sizeof plain), 0) << text;
    ASSERT_EQ(plain, std::strtod(text.c_str(), nullptr)) << text;
  }
}

class StrToFloatRefuses : public Separator, public ::testing::WithParamInterface<const char*> {};

TEST_P(StrToFloatRefuses, WithTheConversionMessage) {
  const std::string text = GetParam();
  try {
    StrToFloat(text);
    FAIL() << "accepted " << text;
  } catch (const ConversionFault& fault) {
    EXPECT_EQ(fault.what(), "'" + text + "' não é um número válido.");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatRefuses,
                         ::testing::Values("", " ", "abc", "1,5", "1e999", "-1e400", "nan", "inf",
                                           "0x10", "1.2.3", "1e", "1e+", "--1", "+", ".", "1 2",
                                           "1_000", "١"));

TEST_F(Separator, CommaSeparatorReadsCommaAndRefusesPoint) {
  SetDecimalSeparator(',');
  EXPECT_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_THROW(StrToFloat("1.5"), ConversionFault);
  EXPECT_EQ(FormatFloat("0.000", 2.25), "2,250");
  EXPECT_EQ(FormatFloat("0.000E+00", 6.929e-5), "6,929E-05");
  EXPECT_EQ(LocalizeDefault("0.3"), "0,3");
  EXPECT_EQ(StrToFloat(LocalizeDefault("62.04")), 62.04);
}

TEST(StrToInt, AcceptsDecimalIntegersIn32Bits) {
  EXPECT_EQ(StrToInt("25"), 25);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToInt, RefusesEverythingElse) {
  for (const char* text : {"", "abc", "1.0", "2147483648", "-2147483649", "0x10", " 1", "1e3",
                           "99999999999999999999"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ConversionFault& fault) {
      EXPECT_EQ(fault.what(), "'" + std::string(text) + "' não é um número inteiro válido.");
    }
  }
}

TEST(ReadNumber, NamesTheBoxOrCellItCameFrom) {
  EXPECT_EQ(ReadNumber("Vy", " 2.5 "), 2.5);
  EXPECT_EQ(ReadInteger("Linha 3, coluna Trecho", "3"), 3);
  const auto message = [](auto read) {
    try {
      read();
    } catch (const ConversionFault& fault) {
      return std::string(fault.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(message([] { ReadNumber("Vy", "abc"); }), "Vy: 'abc' não é um número válido.");
  EXPECT_EQ(message([] { ReadNumber("Coord. X", ""); }), "Coord. X: '' não é um número válido.");
  EXPECT_EQ(message([] { ReadInteger("Linha 3, coluna início", "2.5"); }),
            "Linha 3, coluna início: '2.5' não é um número inteiro válido.");
}

struct FormatCase {
  const char* pattern;
  double value;
  const char* text;
  friend void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.pattern << " of " << c.value << " -> " << c.text;
  }
};

class FormatFloatWrites : public Separator, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatFloatWrites, Text) {
  EXPECT_EQ(FormatFloat(GetParam().pattern, GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatFloatWrites,
    ::testing::Values(
        FormatCase{"0.000", 176.8, "176.800"}, FormatCase{"0.000", -110.8641, "-110.864"},
        FormatCase{"0.000", 0.0005, "0.001"},  // half of the decimal text rounds away
        FormatCase{"0.000", -0.0005, "-0.001"}, FormatCase{"0.000", 2.0005, "2.001"},
        FormatCase{"0.000", 0.00049, "0.000"},
        FormatCase{"0.000", -0.0004, "0.000"},  // no "-0.000"
        FormatCase{"0.000", -0.0, "0.000"}, FormatCase{"0.000", 9.9996, "10.000"},
        FormatCase{"0.000", 999.9995, "1000.000"}, FormatCase{"0.000", 1e11, "100000000000.000"},
        FormatCase{"0.000", 123456.78949, "123456.789"},
        FormatCase{"0.000E+00", 6.929e-5, "6.929E-05"},
        FormatCase{"0.000E+00", 0.1238, "1.238E-01"},
        FormatCase{"0.000E+00", -7.148e-2, "-7.148E-02"}, FormatCase{"0.000E+00", 0, "0.000E+00"},
        FormatCase{"0.000E+00", 9.9996, "1.000E+01"},
        FormatCase{"0.000E+00", 1.5e-300, "1.500E-300"},
        FormatCase{"0.000E+00", 123.45, "1.235E+02"},
        FormatCase{"0.000E+00", 2100000, "2.100E+06"}));

// A result's text: fixed between 0.01 and 1e12, the exponent form outside,
// zero for rounding noise of the calculation's scale, never "-0.000".
struct ResultCase {
  double value, scale;
  const char* text;
  const char* exponentText;  // the same as a quantity always shown in the exponent form
  friend void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.value << " of scale " << c.scale << " -> " << c.text;
  }
};

class FormatResultWrites : public Separator, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(FormatResultWrites, Text) {
  EXPECT_EQ(FormatResult(GetParam().value, GetParam().scale), GetParam().text);
  EXPECT_EQ(FormatResultExponent(GetParam().value, GetParam().scale), GetParam().exponentText);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FormatResultWrites,
    ::testing::Values(
        ResultCase{176.8, 200, "176.800", "1.768E+02"},
        ResultCase{-110.8641, 200, "-110.864", "-1.109E+02"},
        ResultCase{0.01, 1, "0.010", "1.000E-02"}, ResultCase{-0.01, 1, "-0.010", "-1.000E-02"},
        ResultCase{0.0004, 1, "4.000E-04", "4.000E-04"},  // a strain, not zero
        ResultCase{-0.0004, 1, "-4.000E-04", "-4.000E-04"},
        ResultCase{0.00999, 1, "9.990E-03", "9.990E-03"},
        ResultCase{1e-6, 1e-6, "1.000E-06", "1.000E-06"},  // Iy of a section in metres
        ResultCase{999999999999.0, 1e12, "999999999999.000", "1.000E+12"},
        ResultCase{999999999999.9996, 1e12, "1.000E+12", "1.000E+12"},  // 13 digits once rounded
        ResultCase{1e12, 1e12, "1.000E+12", "1.000E+12"},
        ResultCase{1458333333333333.2, 1e15, "1.458E+15", "1.458E+15"},
        ResultCase{-2.5e20, 1e20, "-2.500E+20", "-2.500E+20"},
        // rounding noise of the calculation's scale
        ResultCase{6.939e-18, 1, "0.000", "0.000E+00"},
        ResultCase{-2.776e-17, 0.5, "0.000", "0.000E+00"},
        ResultCase{1e-5, 123456789.123, "0.000", "0.000E+00"},
        ResultCase{1e-13, 1e-12, "1.000E-13", "1.000E-13"},  // small, but of its own scale
        ResultCase{0, 0, "0.000", "0.000E+00"}, ResultCase{-0.0, 1, "0.000", "0.000E+00"},
        ResultCase{0.00049, 0, "4.900E-04", "4.900E-04"}));

TEST_F(Separator, FormatResultUsesTheUsersSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatResult(4e-4, 1), "4,000E-04");
  EXPECT_EQ(FormatResult(-2.25, 1), "-2,250");
  EXPECT_EQ(FormatResult(1.458e15, 1), "1,458E+15");
  EXPECT_EQ(FormatResultExponent(1e-20, 1), "0,000E+00");
}

// Over random magnitudes: the text reads back within half its last digit, and
// a fixed text has at most 12 integer digits.
TEST(FormatResult, ReadsBackWithinItsLastDigit) {
  std::mt19937_64 rng(12);
  std::uniform_real_distribution<double> exponent(-20, 20), unit(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::copysign(std::pow(10.0, exponent(rng)), unit(rng));
    const std::string text = FormatResult(value, 0);
    const double back = StrToFloat(text);
    const bool exponentForm = text.find('E') != std::string::npos;
    // Half the last digit, and the double's own rounding of a 12-digit value.
    const double tolerance =
        (exponentForm ? 5e-4 * std::pow(10.0, std::floor(std::log10(std::fabs(back)))) : 5e-4) +
        1e-15 * std::fabs(value);
    EXPECT_NEAR(back, value, tolerance) << text;
    EXPECT_EQ(exponentForm, !(std::fabs(back) >= 0.01 && std::fabs(back) < 1e12)) << text;
    EXPECT_NE(text.rfind("-0.000", 0), 0u) << text;
  }
}

// The shortest text that reads back as `value`, rounded to `decimals` places
// half away from zero, by hand on its digits: what every fixed text means.
std::string RoundedShortestText(double value, int decimals) {
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed).ptr;
  std::string text(buffer, end);
  if (text.find('.') == std::string::npos) text += '.';
  text.append(static_cast<std::size_t>(decimals) + 1, '0');
  const std::size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
  if (text[point + 1 + decimals] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  std::string integer = digits.substr(0, digits.size() - decimals);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  const std::string fraction = digits.substr(digits.size() - decimals);
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
  return (std::signbit(value) && !zero ? "-" : "") + integer + (decimals ? "." + fraction : "");
}

// Values at, beside and far from the ties of every place: the texts are the
// shortest text's rounding, whatever way the digits are reached.
TEST(FormatFloat, FixedPatternsRoundTheShortestTextHalfAwayFromZero) {
  std::mt19937_64 rng(29);
  std::uniform_int_distribution<long long> mantissa(-99999999, 99999999);
  std::uniform_int_distribution<int> places(0, 6), shift(-8, 8), nudge(-3, 3);
  const char* const patterns[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
  for (int i = 0; i < 200000; ++i) {
    const int decimals = places(rng);
    // A tie of the last place kept, moved an ulp or not at all, or any value
    // short of the 18 integer digits where the exponent form takes over.
    double value = (static_cast<double>(mantissa(rng)) + 0.5) / std::pow(10.0, decimals);
    if (i % 3 == 1) value = std::nextafter(value, nudge(rng) > 0 ? 1e300 : -1e300);
    if (i % 3 == 2) value = static_cast<double>(mantissa(rng)) * std::pow(10.0, shift(rng));
    ASSERT_EQ(FormatFloat(patterns[decimals], value), RoundedShortestText(value, decimals))
        << std::setprecision(17) << value;
  }
}

// More than 18 digits before the point switch the fixed pattern to the
// exponent one; the boundary is the rounded text, not the value.
class FixedPatternBeyond18Digits : public Separator,
                                   public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FixedPatternBeyond18Digits, Text) {
  EXPECT_EQ(FormatFloat(GetParam().pattern, GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Magnitudes, FixedPatternBeyond18Digits,
    ::testing::Values(FormatCase{"0.000", 1e20, "1.000E+20"},
                      FormatCase{"0.000", -1e20, "-1.000E+20"},
                      FormatCase{"0.000", 1e18, "1.000E+18"},  // 19 digits
                      // The largest double below 1e18 keeps 18 digits and the fixed text.
                      FormatCase{"0.000", 999999999999999872.0, "999999999999999900.000"},
                      FormatCase{"0.000", -999999999999999872.0, "-999999999999999900.000"},
                      FormatCase{"0.000", 123456789012345678.0, "123456789012345680.000"},
                      FormatCase{"0.000", 9.9995e18, "1.000E+19"},  // the mantissa carries over
                      FormatCase{"0.000", 5.97e60, "5.970E+60"},
                      FormatCase{"0.000", 1e200, "1.000E+200"},
                      FormatCase{"0.000", std::numeric_limits<double>::max(), "1.798E+308"},
                      FormatCase{"0.000", -std::numeric_limits<double>::max(), "-1.798E+308"}));

TEST_F(Separator, FixedPatternBeyond18DigitsUsesTheUsersSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatFloat("0.000", 2.5e21), "2,500E+21");
  EXPECT_EQ(FormatFloat("0.000", 4.25e17), "425000000000000000,000");
}

// Over random magnitudes: below 1e18 the fixed text has at most 18 digits
// before the point and reads back to the value within half a unit of its
// last place (plus the double's own spacing); from 1e18 up the text is the
// exponent pattern's.
TEST_F(Separator, FixedPatternSwitchesExactlyAt1e18) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> decade(-4, 308);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::fmin(mantissa(random) * std::pow(10.0, decade(random)),
                                       std::numeric_limits<double>::max());
    const double value = i % 2 ? -magnitude : magnitude;
    const std::string text = FormatFloat("0.000", value);
    if (magnitude >= 1e18) {
      EXPECT_EQ(text, FormatFloat("0.000E+00", value)) << value;
    } else {
      ASSERT_EQ(text.find('E'), std::string::npos) << value;
      const std::size_t start = text[0] == '-' ? 1 : 0;
      EXPECT_LE(text.find('.') - start, 18u) << text;
      EXPECT_NEAR(StrToFloat(text), value, 5e-4 + 4e-16 * magnitude) << text;
    }
  }
}

TEST(Round, HalvesGoToEven) {
  EXPECT_EQ(Round(2.5L), 2);
  EXPECT_EQ(Round(3.5L), 4);
  EXPECT_EQ(Round(-2.5L), -2);
  EXPECT_EQ(Round(-0.5L), 0);
  EXPECT_EQ(Round(0.5000001L), 1);
  EXPECT_EQ(Round(241.4999L), 241);
}

// Doubles (which take the fast conversion) and long doubles between them
// round as nearbyintl does, halves included, over many magnitudes.
TEST(Round, AgreesWithTheLongDoubleRoundingOverRandomValues) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-4, 60);
  for (int n = 0; n < 200000; ++n) {
    const double d = std::ldexp(mantissa(random), exponent(random));
    const long double values[] = {d, std::floor(d) + 0.5L, static_cast<long double>(d) + 0x1p-70L,
                                  static_cast<long double>(d) - 0.5L};
    for (const long double x : values)
      ASSERT_EQ(Round(x), static_cast<long long>(std::nearbyintl(x))) << static_cast<double>(x);
  }
}

TEST(Round, HugeAndNonFiniteValuesStayInRange) {
  EXPECT_GT(Round(1e300L), 1'000'000'000'000LL);
  EXPECT_LT(Round(-1e300L), -1'000'000'000'000LL);
  EXPECT_GT(Round(std::numeric_limits<long double>::infinity()), 0);
  EXPECT_EQ(Round(std::nanl("")), 0);
}

TEST(ParsePictureSize, ReadsWidthByHeightInPixels) {
  EXPECT_EQ(ParsePictureSize("800x600"), (Size{800, 600}));
  EXPECT_EQ(ParsePictureSize("1x1"), (Size{1, 1}));
  EXPECT_EQ(ParsePictureSize("8192x8192"), (Size{kMaxPictureSide, kMaxPictureSide}));
  EXPECT_EQ(ParsePictureSize("800X600"), (Size{800, 600}));
  for (const char* bad : {"", "800", "800x", "x600", "0x600", "800x0", "8193x600", "-800x600",
                          "800x600x2", "800xX600", "80 0x600", "800x600 ", "1e3x600", "99999999x1"})
    EXPECT_FALSE(ParsePictureSize(bad)) << bad;
}

// A program that needs room for its drawing asks for a smallest side.
TEST(ParsePictureSize, ASmallestSideWhenAsked) {
  EXPECT_EQ(ParsePictureSize("64x64", 64), (Size{64, 64}));
  for (const char* small : {"63x600", "800x63", "1x1"}) {
    EXPECT_FALSE(ParsePictureSize(small, 64)) << small;
    EXPECT_TRUE(ParsePictureSize(small)) << small;
  }
}

}  // namespace
}  // namespace resmat
