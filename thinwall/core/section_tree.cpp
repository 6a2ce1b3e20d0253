/*
 * Builds a tree over a section's segments in two passes. The first pass builds a compressed
 * adjacency list: for each node number, the segments that meet there. The second pass walks
 * breadth-first from the first segment's start node, recording for each node it reaches the parent
 * node and the segment that led there.
 */
#include "thinwall/core/section_tree.h"

#include <cstddef>

namespace thinwall {

SectionTree WalkSection(const SectionModel& model) {
  SectionTree tree;
  const std::size_t slots = kMaxNode + 1;
  tree.viaSegment.assign(slots, -1);
  tree.parent.assign(slots, -1);
  // firstAt has one more slot than node numbers so each end can be counted at node + 1; after the
  // prefix sum, firstAt[node] to firstAt[node + 1] bounds that node's segments.
  tree.firstAt.assign(slots + 1, 0);
  if (model.segments.empty()) return tree;
  const int n = static_cast<int>(model.segments.size());
  for (const Segment& s : model.segments) {
    ++tree.firstAt[s.startNode + 1];
    ++tree.firstAt[s.endNode + 1];
  }
  for (std::size_t i = 1; i <= slots; ++i) tree.firstAt[i] += tree.firstAt[i - 1];
  tree.adjacency.assign(static_cast<std::size_t>(2 * n), 0);
  // fill is each node's next free place; every segment is written twice, once at each end.
  std::vector<int> fill(tree.firstAt.begin(), tree.firstAt.end() - 1);
  for (int k = 0; k < n; ++k) {
    tree.adjacency[fill[model.segments[k].startNode]++] = k;
    tree.adjacency[fill[model.segments[k].endNode]++] = k;
  }
  tree.root = model.segments[0].startNode;
  tree.order.reserve(static_cast<std::size_t>(n + 1));
  std::vector<bool> seen(slots, false);
  seen[tree.root] = true;
  tree.order.push_back(tree.root);
  // order grows while it is read, which makes the walk breadth-first; seen keeps a node from being
  // queued twice.
  for (std::size_t i = 0; i < tree.order.size(); ++i) {
    const int node = tree.order[i];
    for (int k : tree.SegmentsAt(node)) {
      const Segment& s = model.segments[k];
      const int other = s.startNode == node ? s.endNode : s.startNode;
      if (seen[other]) continue;
      seen[other] = true;
      tree.viaSegment[other] = k;
      tree.parent[other] = node;
      tree.order.push_back(other);
    }
  }
  return tree;
}

}  // namespace thinwall
