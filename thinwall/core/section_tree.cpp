#include "thinwall/core/section_tree.h"

#include <cstddef>

namespace thinwall {

SectionTree WalkSection(const SectionModel& model) {
  SectionTree tree;
  const std::size_t slots = kMaxNode + 1;
  tree.viaSegment.assign(slots, -1);
  tree.parent.assign(slots, -1);
  tree.segmentsAt.assign(slots, {});
  if (model.segments.empty()) return tree;
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    tree.segmentsAt[model.segments[k].startNode].push_back(static_cast<int>(k));
    tree.segmentsAt[model.segments[k].endNode].push_back(static_cast<int>(k));
  }
  tree.root = model.segments[0].startNode;
  std::vector<bool> seen(slots, false);
  seen[tree.root] = true;
  tree.order.push_back(tree.root);
  for (std::size_t i = 0; i < tree.order.size(); ++i) {
    const int node = tree.order[i];
    for (int k : tree.segmentsAt[node]) {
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
