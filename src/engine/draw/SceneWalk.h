#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace Lumenfall {

struct SeenNode {
  Node* node;
  View view;
};

// Fills `seen` with the nodes that lie on screen, in drawing order. Given where the pixels lie, it puts the origins of
// nodes that snap to pixels on whole ones.
void CollectSeenNodes(Node& root, std::vector<SeenNode>& seen, const Transform* worldToPixels = nullptr);

}  // namespace Lumenfall
