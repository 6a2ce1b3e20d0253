#include "common/core/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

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

// Decimal digits of |value| as d1 d2 ... with value = 0.d1d2... * 10^exponent.
struct DecimalText {
  std::string digits;
  int exponent = 0;
};

DecimalText Shortest(double magnitude) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  // Read in place: every result text of every working passes here.
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  DecimalText out;
  const auto e = text.find('e');
  out.digits.reserve(e);
  for (std::size_t i = 0; i < e; ++i)
    if (IsDigit(text[i])) out.digits += text[i];
  const char* exponent = text.data() + e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, text.data() + text.size(), out.exponent);
  ++out.exponent;
  return out;
}

// Rounds the digits so that `keep` of them remain, halves away from zero.
void RoundDigits(DecimalText& d, int keep) {
  if (keep < 0) {
    // One-letter assigns: GCC 12 warns (-Wrestrict) falsely on a literal's copy
    // into a string at -O2 and above.
    d.digits.assign(1, '0');
    d.exponent = 1;
    return;
  }
  if (static_cast<int>(d.digits.size()) <= keep) {
    d.digits.append(static_cast<std::size_t>(keep) - d.digits.size(), '0');
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
    d.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++d.digits[static_cast<std::size_t>(i)];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
  }
}

constexpr int kMaxFixedIntegerDigits = 18;

bool AllZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

std::string FormatScientific(double value, int decimals, int exponentDigits) {
  std::string out;
  if (std::signbit(value) && value != 0) out += '-';
  DecimalText d = value == 0 ? DecimalText{"0", 1} : Shortest(std::fabs(value));
  RoundDigits(d, decimals + 1);
  const int exponent = value == 0 ? 0 : d.exponent - 1;
  out += d.digits[0];
  if (decimals > 0) {
    out += gSeparator;
    out += d.digits.substr(1);
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(e.size()) < exponentDigits)
    e.insert(0, static_cast<std::size_t>(exponentDigits) - e.size(), '0');
  return out + e;
}

std::string FormatFixed(double value, int decimals) {
  const bool negative = std::signbit(value);
  DecimalText d = value == 0 ? DecimalText{"0", 1} : Shortest(std::fabs(value));
  // Digits before the point: exponent; we keep exponent + decimals of them.
  const int keep = d.exponent + decimals;
  if (keep < 0) {
    d = DecimalText{"0", 1};
  } else if (keep == 0) {
    const bool up = d.digits[0] >= '5';
    d = up ? DecimalText{"1", 1 - decimals} : DecimalText{"0", 1};
  } else {
    RoundDigits(d, keep);
  }
  // More than 18 digits before the point: the exponent pattern, as the
  // platform writes it. A double holds 17 significant digits, so the fixed
  // text would go on with noise or a long run of zeros.
  if (d.exponent > kMaxFixedIntegerDigits) return FormatScientific(value, decimals, 2);
  // Expand to integer and fraction parts.
  std::string integer, fraction;
  const int n = static_cast<int>(d.digits.size());
  for (int i = 0; i < d.exponent; ++i)
    integer += i < n ? d.digits[static_cast<std::size_t>(i)] : '0';
  if (integer.empty()) integer.assign(1, '0');  // see RoundDigits
  for (int i = 0; i < decimals; ++i) {
    const int idx = d.exponent + i;
    fraction += (idx >= 0 && idx < n) ? d.digits[static_cast<std::size_t>(idx)] : '0';
  }
  const std::size_t firstNonZero = integer.find_first_not_of('0');
  integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
  std::string out;
  if (negative && !(AllZero(integer) && AllZero(fraction))) out += '-';
  out += integer;
  if (decimals > 0) {
    out += gSeparator;
    out += fraction;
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
