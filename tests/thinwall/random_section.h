#pragma once
// Random open sections for property tests.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "tests/thinwall/section_builders.h"

namespace thinwall::testing {

// A random open section: a tree of straight walls and arcs (spans up to
// 300°, starting or ending at the node they grow from), random thicknesses,
// node numbers scattered over 1..51 and segments in random order.
inline SectionModel RandomSection(unsigned seed, int n) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<std::pair<double, double>> at{{unit(rng) * 10 - 5, unit(rng) * 10 - 5}};
  std::vector<int> label(kMaxNode);
  for (int i = 0; i < kMaxNode; ++i) label[i] = i + 1;
  std::shuffle(label.begin(), label.end(), rng);
  std::vector<Segment> segments;
  for (int i = 1; i <= n; ++i) {
    const int from = static_cast<int>(rng() % at.size());
    const auto [px, py] = at[from];
    const double t = 0.5 + 1.5 * unit(rng);
    Segment s;
    if (unit(rng) < 0.4) {
      const double r = 2 + 8 * unit(rng), span = (10 + 290 * unit(rng)) * kDeg;
      const double angle = 2 * std::numbers::pi * unit(rng);
      const bool growsFromStart = unit(rng) < 0.5;
      // the angle is the start angle when the arc leaves from the node, the
      // end angle when it arrives there
      const double xo = px - r * std::cos(angle), yo = py - r * std::sin(angle);
      const double start = growsFromStart ? angle : angle - span;
      s = Arc(0, 0, xo, yo, r, start / kDeg, span / kDeg, t);
      const double nx = growsFromStart ? s.Xf : s.Xi, ny = growsFromStart ? s.Yf : s.Yi;
      (growsFromStart ? s.Xi : s.Xf) = px;  // the shared node exactly
      (growsFromStart ? s.Yi : s.Yf) = py;
      s.startNode = growsFromStart ? label[from] : label[at.size()];
      s.endNode = growsFromStart ? label[at.size()] : label[from];
      at.push_back({nx, ny});
    } else {
      const double len = 2 + 13 * unit(rng), angle = 2 * std::numbers::pi * unit(rng);
      const double nx = px + len * std::cos(angle), ny = py + len * std::sin(angle);
      s = unit(rng) < 0.5 ? Line(label[from], label[at.size()], px, py, nx, ny, t)
                          : Line(label[at.size()], label[from], nx, ny, px, py, t);
      at.push_back({nx, ny});
    }
    segments.push_back(s);
  }
  std::shuffle(segments.begin(), segments.end(), rng);
  return Model(segments);
}

}  // namespace thinwall::testing
