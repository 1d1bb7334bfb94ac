#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// How components find their parts. Every search is breadth-first and includes the node that it starts from, so of two
/// namesakes the shallower wins, and then the earlier.
class TransformUtility {
 public:
  static Ref<Node> FindFirstChildWithName(Node& t, std::string_view name, bool includeInactiveTransform = true);
  static Ref<Node> FindFirstChildWithTag(Node& t, std::string_view tag, bool includeInactiveTransform = true);
  static std::vector<Ref<Node>> FindChildrenWithName(Node& t, std::string_view name,
                                                     bool includeInactiveTransform = true);
  static std::vector<Ref<Node>> FindChildrenWithTag(Node& t, std::string_view tag,
                                                    bool includeInactiveTransform = true);

  /// `t` and all below it, in the order of the searches.
  static std::vector<Ref<Node>> BreadthFirst(Node& t);

  /// The top-level node above `transform`, or itself.
  static Node& GetLowestAncestor(Node& transform);

  /// True for the node itself too.
  static bool IsDescendantOf(const Ref<Node>& descendant, const Ref<Node>& ancestor);

  /// Moves a node to the middle of its children, which stay where they are.
  static void CentreTransform(Node& transform);

  static void ClearChildren(Node& transform);
};

/// The everyday search: the node of that name at or below `root`, inactive ones included; or, given a `T`, its
/// component. Empty when there is none.
template <class T = Node>
Ref<T> FindChild(Node& root, std::string_view name) {
  const Ref<Node> node = TransformUtility::FindFirstChildWithName(root, name);
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node ? node->Get<T>() : nullptr;
  }
}

template <class T = Node>
Ref<T> FindChild(const Component& owner, std::string_view name) {
  return FindChild<T>(owner.GetNode(), name);
}

}  // namespace kerflop::inline Lumenkit
