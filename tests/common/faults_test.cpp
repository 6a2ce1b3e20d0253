/*
 * Checks that the checked arithmetic helpers raise a Fault with the Portuguese message for
 * division by zero, an invalid operation or an overflow, that valid results pass through
 * unchanged, and that the tolerant square root turns only a small negative into zero.
 */
#include "common/core/faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace resmat {
namespace {

// Runs f and returns the text of the Fault it throws, or an empty string if it throws none; other
// exceptions are not caught.
template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const Fault& fault) {
    return fault.what();
  }
  return "";
}

TEST(CheckedArithmetic, RaisesThePlatformMessages) {
  EXPECT_EQ(MessageOf([] { Divide(1, 0); }), "Divisão por zero.");
  EXPECT_EQ(MessageOf([] { Divide(0, 0); }), "Operação de ponto flutuante inválida.");
  EXPECT_EQ(MessageOf([] { Divide(1e4000L, 1e-4000L); }), "Estouro de ponto flutuante.");
  // Even a tiny negative is refused by the plain square root, unlike SquareRootTolerant below.
  EXPECT_EQ(MessageOf([] { SquareRoot(-1e-30L); }), "Operação de ponto flutuante inválida.");
  EXPECT_EQ(MessageOf([] { Ln(0); }), "Divisão por zero.");
  EXPECT_EQ(MessageOf([] { Ln(-1); }), "Operação de ponto flutuante inválida.");
  EXPECT_EQ(MessageOf([] { Exp(1e6L); }), "Estouro de ponto flutuante.");
  EXPECT_EQ(MessageOf([] { CheckFinite(std::nanl("")); }), "Operação de ponto flutuante inválida.");
}

TEST(CheckedArithmetic, ValuesPassThrough) {
  EXPECT_EQ(Divide(6, 3), 2);
  EXPECT_EQ(SquareRoot(16), 4);
  EXPECT_EQ(SquareRoot(0), 0);
  EXPECT_NEAR(static_cast<double>(Exp(Ln(8) / 3)), 2.0, 1e-15);
}

TEST(CheckedArithmetic, ToleratesOnlyRoundingBelowZero) {
  // How far below zero counts as rounding grows with the second argument: -1e-13 passes with 1,
  // -1e-9 passes with 1e4, while -1e-11 fails with 1.
  EXPECT_EQ(SquareRootTolerant(-1e-13L, 1), 0);
  EXPECT_EQ(SquareRootTolerant(-1e-9L, 1e4), 0);
  EXPECT_EQ(MessageOf([] { SquareRootTolerant(-1e-11L, 1); }),
            "Operação de ponto flutuante inválida.");
  EXPECT_EQ(SquareRootTolerant(4, 1), 2);
}

}  // namespace
}  // namespace resmat
