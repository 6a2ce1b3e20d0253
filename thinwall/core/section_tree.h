#pragma once
// The segments of a validated open section as a tree of nodes, walked from
// one node outwards.
#include <span>
#include <vector>

#include "thinwall/core/section.h"

namespace thinwall {

struct SectionTree {
  int root = 0;
  // Node numbers in walk order, root first; each is reached through
  // viaSegment[node] (0-based segment index) from parent[node].
  std::vector<int> order;
  std::vector<int> viaSegment, parent;  // indexed by node number, -1 for the root
  // Segments (0-based) that meet at a node number.
  std::span<const int> SegmentsAt(int node) const {
    return std::span<const int>(adjacency).subspan(firstAt[node],
                                                   firstAt[node + 1] - firstAt[node]);
  }
  std::vector<int> firstAt, adjacency;
};

// Expects a validated section (one connected tree).
SectionTree WalkSection(const SectionModel& model);

}  // namespace thinwall
