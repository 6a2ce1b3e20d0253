#pragma once
// Number texts as the user types and reads them.
#include <string>
#include <string_view>

namespace resmat {

// The user's decimal separator, read once at start; tests pin it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Optional blanks, sign, digits with at most one decimal separator, optional
// exponent, optional blanks. Anything else, or a value beyond the double range,
// raises "'<text>' não é um número válido.".
double StrToFloat(std::string_view text);
// Optional sign and decimal digits within the 32-bit range, else
// "'<text>' não é um número inteiro válido.".
int StrToInt(std::string_view text);
// The same, for the text of a named box or cell: the message starts with
// where the text came from ("Vy: 'abc' não é um número válido.").
double ReadNumber(std::string_view where, std::string_view text);
int ReadInteger(std::string_view where, std::string_view text);
std::string IntToStr(long long value);

// Patterns "0.000" (fixed, any number of decimals) and "0.000E+00" (one digit,
// the decimals, a signed exponent of at least two digits). Halves of the
// decimal text round away from zero; a value that rounds to zero has no sign.
// A fixed text that would have more than 18 digits before the point is written
// in the exponent pattern instead, with the same decimals ("1.000E+20").
std::string FormatFloat(std::string_view pattern, double value);

// A result as every window, figure, copy and --calc shows it: "0.000" for
// 0.01 <= |value| < 1e12, the exponent form "0.000E+00" outside that range (a
// strain of 0.0004 is "4.000E-04", a second moment in mm^4 "1.458E+15"), and
// zero where |value| is below 1e-12 of `scale`, the size of the values the
// calculation worked with: there it is rounding noise, not a result. Never
// "-0.000".
std::string FormatResult(double value, double scale);
// A quantity always shown in the exponent form (a strain, a shear strain):
// "0.000E+00" at every size, rounding noise below 1e-12 of `scale` as
// "0.000E+00".
std::string FormatResultExponent(double value, double scale);
// Rounding noise of a calculation whose values are of size `scale`.
bool IsRoundingNoise(double value, double scale);

// Nearest integer, halves to even, clamped to a range that converts safely.
long long Round(long double x);

// Writes a default text typed with a point in the user's separator.
std::string LocalizeDefault(std::string_view pointText);

}  // namespace resmat
