/*
 * Holds the checks the calculators make before computing and the texts they use to report what
 * they refuse. CheckMaterial throws an input fault whose message carries NumberText of the
 * offending value. ArithmeticFaultMessage turns a math fault into one sentence that lists each
 * input as "name = text" and gives the cause in the user's language. ConditionNumber measures how
 * nearly three equations fail to be independent.
 */
#include "planestate/core/limits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"

namespace planestate {

// A comparison with NaN is false, so the negated form also refuses a NaN E or ν.
void CheckMaterial(double e, double nu) {
  // Written so that a NaN fails too.
  if (!(e > 0))
    throw resmat::InputFault(
        resmat::Translate("%1: deve ser maior que zero (valor: %2).",
                          {resmat::Translate(kModulusCaption), NumberText(e)}));
  if (!(nu > -1 && nu <= 0.5))
    throw resmat::InputFault(
        resmat::Translate("%1: deve ser maior que %2 e no máximo %3 (valor: %4).",
                          {resmat::Translate(kPoissonCaption), "-1", resmat::LocalizeDefault("0.5"),
                           NumberText(nu)}));
}

std::string NumberText(double value) {
  char text[400];
  // Written out in the usual range, as the user would type it (200000, not
  // 2e+05); in powers of ten beyond it.
  const double magnitude = std::fabs(value);
  // Example: 200000 and 0.5 are written in fixed form, while 1e-5 and 1e20 are written in
  // scientific form; zero is taken apart so that it reads "0".
  const auto format = value == 0 || (magnitude >= 1e-4 && magnitude < 1e15)
                          ? std::chars_format::fixed
                          : std::chars_format::scientific;
  // With no precision given, to_chars writes the shortest text that reads back to the same double.
  const auto end = std::to_chars(text, text + sizeof text, value, format).ptr;
  return resmat::LocalizeDefault(std::string_view(text, static_cast<std::size_t>(end - text)));
}

std::string ArithmeticFaultMessage(const char* what, const std::vector<NamedValue>& inputs,
                                   const resmat::MathFault& fault) {
  std::string list;
  for (const NamedValue& input : inputs) {
    if (!list.empty()) list += ", ";
    list += input.name;
    list += " = ";
    list += input.text;
  }
  // The platform's words name the operation; the cause is said in a clause
  // of the sentence.
  const std::string_view raw = fault.what();
  const char* cause = nullptr;
  // The fault's text is compared with the platform's translated words; text from an unknown fault
  // is shown as it stands.
  if (raw == resmat::Translate(resmat::kOverflow))
    cause = "o resultado excede o maior número representável.";
  else if (raw == resmat::Translate(resmat::kDivisionByZero))
    cause = "divisão por zero.";
  else if (raw == resmat::Translate(resmat::kInvalidOperation))
    cause = "operação de ponto flutuante inválida.";
  return resmat::Translate(
      "Não foi possível calcular %1 a partir de %2: %3",
      {resmat::Translate(what), list, cause ? std::string_view(resmat::Translate(cause)) : raw});
}

long double ConditionNumber(const long double (&a)[3][3]) {
  using L = long double;
  L u[3][3];  // columns rotated until orthogonal: u[column][row]
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) u[c][r] = a[r][c];
  // One sum covers all nine entries: if any entry is infinite or NaN, the sum is not finite.
  if (!std::isfinite(u[0][0] + u[0][1] + u[0][2] + u[1][0] + u[1][1] + u[1][2] + u[2][0] + u[2][1] +
                     u[2][2]))
    return std::numeric_limits<L>::infinity();
  constexpr L kEpsilon = std::numeric_limits<L>::epsilon();
  // A sweep rotates each pair of columns once; the loop stops early after a sweep that rotates
  // nothing, and stops at 60 sweeps in any case.
  for (int sweep = 0; sweep < 60; ++sweep) {
    bool rotated = false;
    for (int i = 0; i < 2; ++i)
      for (int j = i + 1; j < 3; ++j) {
        L alpha = 0, beta = 0, gamma = 0;
        for (int r = 0; r < 3; ++r) {
          alpha += u[i][r] * u[i][r];
          beta += u[j][r] * u[j][r];
          gamma += u[i][r] * u[j][r];
        }
        // Pairs that are already orthogonal to working precision are left alone.
        if (gamma == 0 || std::fabs(gamma) <= kEpsilon * std::sqrt(alpha * beta)) continue;
        rotated = true;
        const L zeta = (beta - alpha) / (2 * gamma);
        // t is the smaller root of t²+2ζt−1=0, so the rotation angle stays at or below 45°.
        const L t = (zeta >= 0 ? 1 : -1) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
        const L cs = 1 / std::sqrt(1 + t * t), sn = cs * t;
        for (int r = 0; r < 3; ++r) {
          const L x = u[i][r], y = u[j][r];
          u[i][r] = cs * x - sn * y;
          u[j][r] = sn * x + cs * y;
        }
      }
    if (!rotated) break;
  }
  L largest = 0, smallest = std::numeric_limits<L>::infinity();
  for (int c = 0; c < 3; ++c) {
    // The columns are now orthogonal, so their norms are the singular values; for diag(2,1,1) they
    // are 2, 1, 1, giving a condition number of 2.
    const L norm = std::sqrt(u[c][0] * u[c][0] + u[c][1] * u[c][1] + u[c][2] * u[c][2]);
    largest = std::max(largest, norm);
    smallest = std::min(smallest, norm);
  }
  if (!(smallest > 0)) return std::numeric_limits<L>::infinity();
  return largest / smallest;
}

}  // namespace planestate
