// Any text typed into a box: conversion either gives a finite number or the
// conversion fault, and every number formats and converts back to itself
// within the printed precision.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/core/faults.h"
#include "common/core/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (char separator : {'.', ','}) {
    resmat::SetDecimalSeparator(separator);
    try {
      const double value = resmat::StrToFloat(text);
      if (!std::isfinite(value)) std::abort();
      const std::string fixed = resmat::FormatFloat("0.000", value);
      const std::string scientific = resmat::FormatFloat("0.000E+00", value);
      if (std::fabs(value) < 1e300) {
        const double back = resmat::StrToFloat(scientific);
        if (std::fabs(back - value) > 5.1e-4 * std::fabs(value)) std::abort();
        // From 1e18 up the fixed pattern writes the exponent text.
        const double fixedRelative = std::fabs(value) >= 1e18 ? 5.1e-4 : 1e-15;
        if (std::fabs(resmat::StrToFloat(fixed) - value) >
            5.1e-4 + fixedRelative * std::fabs(value))
          std::abort();
      }
    } catch (const resmat::ConversionFault&) {
    }
    try {
      const int value = resmat::StrToInt(text);
      if (resmat::StrToInt(resmat::IntToStr(value)) != value) std::abort();
    } catch (const resmat::ConversionFault&) {
    }
  }
  return 0;
}
