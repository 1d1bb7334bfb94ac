#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Makes a detached copy of a tree of nodes: all the nodes and components first, then their fields, so that references
/// within the tree can be pointed into the copy. What is about to be destroyed is left out.
class TreeCopier {
 public:
  static std::unique_ptr<Node> Copy(const Node& original);

 private:
  std::unique_ptr<Node> CopyStructure(const Node& original);

  CopyMap::Pairs objects;
  std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace kerflop
