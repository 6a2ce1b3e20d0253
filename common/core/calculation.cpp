/*
 * Looks up a calculation's results by key with a linear scan, giving NaN or an empty text for keys
 * not reached, and records a fault.
 */
#include "common/core/calculation.h"

namespace resmat {

const ResultText* Calculation::Find(std::string_view key) const {
  for (const ResultText& result : results)
    if (result.key == key) return &result;
  return nullptr;
}

double Calculation::Value(std::string_view key) const {
  const ResultText* found = Find(key);
  return found ? found->value : std::numeric_limits<double>::quiet_NaN();
}

const std::string& Calculation::Text(std::string_view key) const {
  // A static empty string, so the returned reference stays valid after the call when the key is
  // missing.
  static const std::string kNone;
  const ResultText* found = Find(key);
  return found ? found->text : kNone;
}

void Calculation::Stop(std::string message, Place where) {
  fault = std::move(message);
  place = std::move(where);
  if (working) working->Stop(fault);
}

}  // namespace resmat
