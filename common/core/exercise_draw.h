#pragma once
// Drawing the variants of a set of exercises on the teacher's grids from a
// seed. The sequence is this file's own arithmetic (a 64-bit mixing
// generator and an unbiased mapping onto a range), never a standard-library
// distribution, whose results differ between libraries: the same seed gives
// the same variants with any compiler.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/exercise_choices.h"

namespace resmat::exercises {

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  // The next 64 bits.
  std::uint64_t Next();
  // A whole number in [0, n), every one equally likely; n > 0.
  std::uint64_t Below(std::uint64_t n);

 private:
  std::uint64_t state_;
};

// A drawn point of the grids: one value per grid, in the grids' order.
using Drawn = std::vector<double>;

// Whether a drawn point makes a variant: "" when it does, else the key of
// the asked result that is undefined or ill-conditioned there.
using Judge = std::function<std::string(const Drawn& drawn)>;

// The most draws in a row that may fail before the set is told impossible.
inline constexpr int kMostFailedDraws = 1000;

struct DrawOutcome {
  std::vector<Drawn> variants;  // `count` of them, all different, when drawn
  // Every point refused, in order, with the key that refused it.
  std::vector<std::pair<Drawn, std::string>> refused;
  // Set when the variants could not all be drawn: the key of the result that
  // refused the most points ("" when the grids ran out of points first).
  bool impossible = false;
  std::string culprit;
};

// Draws `count` different points of `grids` from `seed`: without
// replacement while the grids hold few enough points to keep track of, so
// no draw is spent on a point already seen; a point the judge refuses is
// drawn again. After kMostFailedDraws refusals in a row, or once every point
// has been tried, the outcome is impossible.
DrawOutcome DrawVariants(const std::vector<Grid>& grids, int count, std::uint64_t seed,
                         const Judge& judge);

}  // namespace resmat::exercises
