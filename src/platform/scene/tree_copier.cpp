/*
 * Copies a node tree in two passes: `CopyStructure` creates nodes and components and records each
 * original with its copy, then `Copy` fills in the fields, using those pairs to redirect
 * references.
 */
#include "platform/scene/tree_copier.h"

#include "platform/scene/stage.h"

namespace kerflop {

std::unique_ptr<Node> TreeCopier::Copy(const Node& original) {
  TreeCopier copier;
  auto tree = copier.CopyStructure(original);
  const CopyMap map(std::move(copier.objects));
  // Must wait for the complete map, since a field may refer to a node that is copied later.
  for (const auto& [from, to] : copier.components) Fields::Of(*to).CopyFrom(Fields::Of(*from), map);
  return tree;
}

std::unique_ptr<Node> TreeCopier::CopyStructure(const Node& original) {
  auto node = Node::MakeDetached(original.name);
  node->tag = original.tag;
  node->layer = original.layer;
  node->activeSelf = original.activeSelf;
  node->localPosition = original.localPosition;
  node->localRotation = original.localRotation;
  node->localScale = original.localScale;
  objects.emplace_back(&original, node.get());

  for (const auto& component : original.components) {
    if (component->doomed) continue;
    Component& copy = node->Attach(*component->componentType);
    copy.enabled = component->enabled;
    objects.emplace_back(component.get(), &copy);
    components.emplace_back(component.get(), &copy);
  }
  for (const auto& child : original.children) {
    // Only children are tested, so the node that `Copy` is called with is copied even if it is
    // doomed itself.
    if (!child->doomedSelf) node->Adopt(CopyStructure(*child));
  }
  return node;
}

Node& Instantiate(const Node& original, const Placement& placement) {
  return Stage::Get().Insert(TreeCopier::Copy(original), placement);
}

}  // namespace kerflop
