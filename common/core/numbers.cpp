#include "common/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/core/catalogue.h"
#include "common/core/faults.h"

namespace resmat {
namespace {

char gSeparator = '.';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotAFloat(std::string_view text) {
  throw ConversionFault(Translate("'%1' não é um número válido.", {text}));
}
[[noreturn]] void NotAnInteger(std::string_view text) {
  throw ConversionFault(Translate("'%1' não é um número inteiro válido.", {text}));
}

// Decimal digits of |value| as d1 d2 ... with value = 0.d1d2... * 10^exponent;
// digits past `count` read as zeros. Held in place: every result text of
// every working passes here.
struct DecimalText {
  char digits[24];  // a double's shortest text has at most 17
  int count = 0;
  int exponent = 0;

  char At(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
  static DecimalText Of(char digit, int exponent) {
    DecimalText d;
    d.digits[0] = digit;
    d.count = 1;
    d.exponent = exponent;
    return d;
  }
};

DecimalText Shortest(double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  DecimalText out;
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p)
    if (IsDigit(*p)) out.digits[out.count++] = *p;
  ++p;  // the 'e'
  if (p != result.ptr && *p == '+') ++p;
  std::from_chars(p, result.ptr, out.exponent);
  ++out.exponent;
  return out;
}

// Rounds the digits so that `keep` of them remain, halves away from zero.
void RoundDigits(DecimalText& d, int keep) {
  if (keep < 0) {
    d = DecimalText::Of('0', 1);
    return;
  }
  if (d.count <= keep) return;
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    // All nines: a one and the zeros, a place higher.
    if (keep > 0) d.digits[0] = '1';
    ++d.exponent;
  }
}

constexpr int kMaxFixedIntegerDigits = 18;

std::string FormatScientific(double value, int decimals, int exponentDigits) {
  DecimalText d = value == 0 ? DecimalText::Of('0', 1) : Shortest(std::fabs(value));
  RoundDigits(d, decimals + 1);
  const int exponent = value == 0 ? 0 : d.exponent - 1;
  char e[16];
  const auto written = std::to_chars(e, e + sizeof e, exponent < 0 ? -exponent : exponent);
  const int eDigits = static_cast<int>(written.ptr - e);
  std::string out;
  out.reserve(static_cast<std::size_t>(decimals + std::max(eDigits, exponentDigits) + 4));
  if (std::signbit(value) && value != 0) out += '-';
  out += d.At(0);
  if (decimals > 0) {
    out += gSeparator;
    for (int i = 1; i <= decimals; ++i) out += d.At(i);
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  out.append(static_cast<std::size_t>(std::max(0, exponentDigits - eDigits)), '0');
  out.append(e, written.ptr);
  return out;
}

// |value|·10^decimals rounded, when that is the rounding of the shortest text
// too: a value far from a tie (…5 in the first place dropped) rounds the same
// from the double and from the text that reads back as it, and most results
// are far from one. Else none, and the digits decide.
std::optional<std::uint64_t> RoundedFarFromTie(double value, int decimals) {
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  if (decimals < 0 || decimals > 6) return std::nullopt;
  // Below 1e11 the product is within 2e-5 of its exact value.
  const double scaled = std::fabs(value) * kPowers[decimals];
  if (!(scaled < 1e11)) return std::nullopt;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-4) return std::nullopt;
  return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

std::string FormatFixed(double value, int decimals) {
  const bool negative = std::signbit(value);
  if (const auto rounded = RoundedFarFromTie(value, decimals)) {
    // Written in place, then made a string once: every cell of a working passes here.
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, *rounded).ptr;
    const int count = static_cast<int>(end - digits), integers = count - decimals;
    char text[40];
    char* at = text;
    if (negative && *rounded != 0) *at++ = '-';
    if (integers > 0) {
      at = std::copy(digits, digits + integers, at);
    } else {
      *at++ = '0';
    }
    if (decimals > 0) {
      *at++ = gSeparator;
      if (integers < 0) at = std::fill_n(at, -integers, '0');
      at = std::copy(digits + std::max(integers, 0), end, at);
    }
    return std::string(text, at);
  }
  DecimalText d = value == 0 ? DecimalText::Of('0', 1) : Shortest(std::fabs(value));
  // Digits before the point: exponent; we keep exponent + decimals of them.
  const int keep = d.exponent + decimals;
  if (keep < 0) {
    d = DecimalText::Of('0', 1);
  } else if (keep == 0) {
    d = d.digits[0] >= '5' ? DecimalText::Of('1', 1 - decimals) : DecimalText::Of('0', 1);
  } else {
    RoundDigits(d, keep);
  }
  // More than 18 digits before the point: the exponent pattern, as the
  // platform writes it. A double holds 17 significant digits, so the fixed
  // text would go on with noise or a long run of zeros.
  if (d.exponent > kMaxFixedIntegerDigits) return FormatScientific(value, decimals, 2);
  // The integer part without its leading zeros ("0" when none is left), then
  // the fraction.
  int first = 0;
  while (first < d.exponent && d.At(first) == '0') ++first;
  bool zero = first >= d.exponent;
  for (int i = 0; zero && i < decimals; ++i) zero = d.At(d.exponent + i) == '0';
  std::string out;
  out.reserve(static_cast<std::size_t>(std::max(d.exponent, 1) + decimals + 2));
  if (negative && !zero) out += '-';
  if (first >= d.exponent) out += '0';
  for (int i = first; i < d.exponent; ++i) out += d.At(i);
  if (decimals > 0) {
    out += gSeparator;
    for (int i = 0; i < decimals; ++i) out += d.At(d.exponent + i);
  }
  return out;
}

}  // namespace

char DecimalSeparator() { return gSeparator; }
void SetDecimalSeparator(char separator) { gSeparator = separator; }

double StrToFloat(std::string_view text) {
  const std::size_t n = text.size();
  // Most texts are already what from_chars reads (no blanks, no '+', a point):
  // those are read in place. Anything else, and every text from_chars refuses
  // or takes as infinite, out of range or not a number, goes the long way,
  // which gives the same value or the same message.
  if (gSeparator == '.' && n > 0 && text[0] != '+' && !IsBlank(text[0]) && !IsBlank(text[n - 1])) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + n, value);
    if (result.ec == std::errc() && result.ptr == text.data() + n && std::isfinite(value))
      return value;
  }
  std::size_t i = 0;
  while (i < n && IsBlank(text[i])) ++i;
  std::string plain;  // sign, digits, '.', exponent: what from_chars reads
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int digits = 0, point = -1, firstNonZero = -1;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (c != '0' && firstNonZero < 0) firstNonZero = digits;
      ++digits;
      plain += c;
    } else if (c == gSeparator && point < 0) {
      point = digits;
      plain += '.';
    } else {
      break;
    }
  }
  if (digits == 0) NotAFloat(text);
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    const std::size_t expStart = j;
    while (j < n && IsDigit(text[j])) {
      if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      ++j;
    }
    if (j == expStart) NotAFloat(text);
    if (expNegative) exponent = -exponent;
    plain += 'e' + std::to_string(exponent);
    i = j;
  }
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) NotAFloat(text);
  if (firstNonZero < 0) return negative ? -0.0 : 0.0;
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal magnitude of the leading digit decides overflow against underflow.
    const long long integerDigits = point < 0 ? digits : point;
    if (integerDigits - firstNonZero + exponent > 0) NotAFloat(text);
    value = 0;
  } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
    NotAFloat(text);
  }
  if (!std::isfinite(value)) NotAFloat(text);
  return negative ? -value : value;
}

int StrToInt(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) NotAnInteger(text);
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) NotAnInteger(text);
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) NotAnInteger(text);
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) NotAnInteger(text);
  return static_cast<int>(value);
}

namespace {
template <typename Convert>
auto ConvertIn(std::string_view where, std::string_view text, Convert convert) {
  try {
    return convert(text);
  } catch (const ConversionFault& fault) {
    throw ConversionFault(std::string(where) + ": " + fault.what());
  }
}
}  // namespace

double ReadNumber(std::string_view where, std::string_view text) {
  return ConvertIn(where, text, StrToFloat);
}

int ReadInteger(std::string_view where, std::string_view text) {
  return ConvertIn(where, text, StrToInt);
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FormatFloat(std::string_view pattern, double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  const auto e = pattern.find('E');
  const auto dot = pattern.find('.');
  const std::string_view mantissa = pattern.substr(0, e);
  const int decimals =
      dot == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
  if (e == std::string_view::npos) return FormatFixed(value, decimals);
  const int exponentDigits = static_cast<int>(pattern.size() - e - 2);
  return FormatScientific(value, decimals, exponentDigits);
}

bool IsRoundingNoise(double value, double scale) {
  return std::fabs(value) < 1e-12 * std::fabs(scale);
}

std::string FormatResult(double value, double scale) {
  if (!std::isfinite(value)) return FormatFloat("0.000", value);
  if (value == 0 || IsRoundingNoise(value, scale)) return FormatFixed(0, 3);
  const double magnitude = std::fabs(value);
  // Below 1e11 the fixed text has at most eleven integer digits, rounded or not.
  if (magnitude >= 0.01 && magnitude < 1e11) return FormatFixed(value, 3);
  if (magnitude >= 0.01 && magnitude < 1e12) {
    // A value just below a bound may round onto it: 999999999999.9996 would
    // read "1000000000000.000", a thirteenth integer digit.
    const std::string fixed = FormatFixed(value, 3);
    const std::size_t digits = fixed.find(gSeparator) - (fixed[0] == '-' ? 1 : 0);
    if (digits <= 12) return fixed;
  }
  return FormatScientific(value, 3, 2);
}

std::string FormatResultExponent(double value, double scale) {
  if (!std::isfinite(value)) return FormatFloat("0.000E+00", value);
  if (IsRoundingNoise(value, scale)) value = 0;
  return FormatScientific(value, 3, 2);
}

long long Round(long double x) {
  constexpr long double kLimit = 4e18L;
  if (std::isnan(x)) return 0;
  if (x > kLimit) return static_cast<long long>(kLimit);
  if (x < -kLimit) return -static_cast<long long>(kLimit);
  // A value a double holds (every pixel a figure computes) rounds the same as
  // that double, by the processor's own conversion: the long double rounding
  // costs tens of times more, and the figures round thousands of points.
  if (const double d = static_cast<double>(x); d == x) return std::llrint(d);
  return static_cast<long long>(std::nearbyintl(x));
}

std::string LocalizeDefault(std::string_view pointText) {
  std::string out(pointText);
  for (char& c : out)
    if (c == '.') c = gSeparator;
  return out;
}

}  // namespace resmat
