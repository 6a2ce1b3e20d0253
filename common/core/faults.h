#pragma once
// Faults a handler reports to the user. Each carries the exact text the user sees;
// programmer errors stay plain std::logic_error and are never shown as faults.
#include <stdexcept>
#include <string>

namespace resmat {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected kind.
class ConversionFault : public Fault {
 public:
  using Fault::Fault;
};

// Division by zero, invalid operation, overflow.
class MathFault : public Fault {
 public:
  using Fault::Fault;
};

// A file that cannot be opened or read.
class FileFault : public Fault {
 public:
  using Fault::Fault;
};

// Input the product itself refuses, with its own message.
class InputFault : public Fault {
 public:
  using Fault::Fault;
};

// The Portuguese texts, as the catalogue knows them; the faults carry them in
// the user's language.
inline constexpr const char* kDivisionByZero = "Divisão por zero.";
inline constexpr const char* kInvalidOperation = "Operação de ponto flutuante inválida.";
inline constexpr const char* kOverflow = "Estouro de ponto flutuante.";
// "Arquivo não encontrado: perfil.txt"
std::string FileNotFound(const std::string& name);

[[noreturn]] void ThrowDivisionByZero();
[[noreturn]] void ThrowInvalidOperation();
[[noreturn]] void ThrowOverflow();

// Checked arithmetic: each raises the fault the user would see at that point.
// Infinite results are overflow; NaN arguments or results are invalid operations.
long double CheckFinite(long double x);
long double Divide(long double a, long double b);
long double SquareRoot(long double x);
// Square root whose argument may be negative by rounding only: an argument
// down to -1e-12 * scale2 (scale2 being the squared magnitude of the terms it
// came from) is taken as 0; below that it is still an invalid operation.
long double SquareRootTolerant(long double x, long double scale2);
long double Ln(long double x);
long double Exp(long double x);

}  // namespace resmat
