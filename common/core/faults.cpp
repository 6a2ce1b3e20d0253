/*
 * Turns floating-point trouble into MathFault exceptions with translated texts: each checked
 * helper tests its arguments or result and calls one of the three throwers, which never return.
 */
#include "common/core/faults.h"

#include <cmath>

#include "common/core/catalogue.h"

namespace resmat {

std::string FileNotFound(const std::string& name) {
  if (name.empty()) return Translate("Nenhum nome de arquivo foi informado.");
  return Translate("Arquivo não encontrado: %1", {name});
}

void ThrowDivisionByZero() { throw MathFault(Translate(kDivisionByZero)); }
void ThrowInvalidOperation() { throw MathFault(Translate(kInvalidOperation)); }
void ThrowOverflow() { throw MathFault(Translate(kOverflow)); }

long double CheckFinite(long double x) {
  if (std::isnan(x)) ThrowInvalidOperation();
  if (std::isinf(x)) ThrowOverflow();
  return x;
}

long double Divide(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) ThrowInvalidOperation();
  if (b == 0) {
    // 0/0 is an invalid operation, not a division by zero; any other number over zero is a
    // division by zero.
    if (a == 0) ThrowInvalidOperation();
    ThrowDivisionByZero();
  }
  return CheckFinite(a / b);
}

long double SquareRoot(long double x) {
  if (std::isnan(x) || x < 0) ThrowInvalidOperation();
  return std::sqrt(x);
}

long double SquareRootTolerant(long double x, long double scale2) {
  // With scale2 = 100, arguments from -1e-10 up to 0 give 0, while -1e-9 still throws.
  if (!std::isnan(x) && x < 0 && x >= -1e-12L * std::fabs(scale2)) return 0;
  return SquareRoot(x);
}

long double Ln(long double x) {
  if (std::isnan(x) || x < 0) ThrowInvalidOperation();
  if (x == 0) ThrowDivisionByZero();
  return std::log(x);
}

// The argument is checked too, so an infinite argument is an overflow even where exp would give a
// finite 0.
long double Exp(long double x) { return CheckFinite(std::exp(CheckFinite(x))); }

}  // namespace resmat
