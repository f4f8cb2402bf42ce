#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace Lumenfall {

struct SeenNode {
  Node* node;
  View view;
};

// Fills `seen` with the nodes that lie on screen, in drawing order.
void CollectSeenNodes(Node& root, std::vector<SeenNode>& seen);

}  // namespace Lumenfall
