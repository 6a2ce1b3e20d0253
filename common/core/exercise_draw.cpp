#include "common/core/exercise_draw.h"

#include <limits>
#include <map>
#include <set>
#include <unordered_map>

namespace resmat::exercises {

std::uint64_t Generator::Next() {
  // A Weyl sequence through a 64-bit finaliser: every seed, 0 included,
  // starts a full-period stream.
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Generator::Below(std::uint64_t n) {
  // The top of the 64-bit range that is not a whole number of n's is drawn
  // again, so no value is likelier than another.
  const std::uint64_t excess = (std::numeric_limits<std::uint64_t>::max() - n + 1) % n;
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - excess;
  while (true) {
    const std::uint64_t x = Next();
    if (x <= limit) return x % n;
  }
}

namespace {

// Points of a grid this many or fewer are drawn without replacement.
constexpr std::uint64_t kTrackedPoints = std::uint64_t{1} << 40;

Drawn PointAt(const std::vector<Grid>& grids, std::uint64_t index) {
  Drawn point(grids.size());
  for (std::size_t i = grids.size(); i-- > 0;) {
    const std::uint64_t n = grids[i].values.size();
    point[i] = grids[i].values[index % n];
    index /= n;
  }
  return point;
}

}  // namespace

DrawOutcome DrawVariants(const std::vector<Grid>& grids, int count, std::uint64_t seed,
                         const Judge& judge) {
  DrawOutcome outcome;
  Generator generator(seed);
  const std::uint64_t size = GridSize(grids);
  const bool tracked = size <= kTrackedPoints;
  // Without replacement: a Fisher–Yates shuffle of [0, size) done lazily,
  // holding only the positions it has swapped.
  std::unordered_map<std::uint64_t, std::uint64_t> swapped;
  std::uint64_t taken = 0;
  std::set<Drawn> seen;  // with replacement: the points met already
  std::map<std::string, int> refusals;
  int failedInRow = 0;
  while (static_cast<int>(outcome.variants.size()) < count) {
    Drawn point;
    if (tracked) {
      if (taken == size) {
        outcome.impossible = true;
        break;
      }
      const std::uint64_t pick = taken + generator.Below(size - taken);
      const auto at = [&](std::uint64_t i) {
        const auto found = swapped.find(i);
        return found == swapped.end() ? i : found->second;
      };
      const std::uint64_t chosen = at(pick);
      swapped[pick] = at(taken);
      ++taken;
      point = PointAt(grids, chosen);
    } else {
      point.resize(grids.size());
      for (std::size_t i = 0; i < grids.size(); ++i)
        point[i] = grids[i].values[generator.Below(grids[i].values.size())];
      // A point met before is neither a variant nor a refusal.
      if (!seen.insert(point).second) continue;
    }
    std::string refused = judge(point);
    if (refused.empty()) {
      outcome.variants.push_back(std::move(point));
      failedInRow = 0;
      continue;
    }
    ++refusals[refused];
    outcome.refused.emplace_back(std::move(point), std::move(refused));
    if (++failedInRow >= kMostFailedDraws) {
      outcome.impossible = true;
      break;
    }
  }
  if (outcome.impossible) {
    int most = 0;
    for (const auto& [key, times] : refusals)
      if (times > most) {
        most = times;
        outcome.culprit = key;
      }
  }
  return outcome;
}

}  // namespace resmat::exercises
