#include "framework/core/transform_utility.h"

namespace kerflop::inline Lumenkit {
namespace {

/// Walks until `visit` answers true, and gives that node.
template <class Visit>
Ref<Node> Search(Node& top, Visit visit) {
  std::vector<Node*> queue{&top};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Node& node = *queue[next];
    if (visit(node)) return node;
    for (int i = 0; i < node.ChildCount(); ++i) queue.push_back(&node.Child(i));
  }
  return {};
}

template <class Test>
std::vector<Ref<Node>> Collect(Node& top, Test test) {
  std::vector<Ref<Node>> found;
  Search(top, [&](Node& node) {
    if (test(node)) found.emplace_back(node);
    return false;
  });
  return found;
}

auto Has(std::string Node::*label, std::string_view wanted, bool includeInactive) {
  return [=](const Node& node) { return node.*label == wanted && (includeInactive || node.IsActive()); };
}

}  // namespace

Ref<Node> TransformUtility::FindFirstChildWithName(Node& t, std::string_view name, bool includeInactiveTransform) {
  return Search(t, Has(&Node::name, name, includeInactiveTransform));
}

Ref<Node> TransformUtility::FindFirstChildWithTag(Node& t, std::string_view tag, bool includeInactiveTransform) {
  return Search(t, Has(&Node::tag, tag, includeInactiveTransform));
}

std::vector<Ref<Node>> TransformUtility::FindChildrenWithName(Node& t, std::string_view name,
                                                              bool includeInactiveTransform) {
  return Collect(t, Has(&Node::name, name, includeInactiveTransform));
}

std::vector<Ref<Node>> TransformUtility::FindChildrenWithTag(Node& t, std::string_view tag,
                                                             bool includeInactiveTransform) {
  return Collect(t, Has(&Node::tag, tag, includeInactiveTransform));
}

std::vector<Ref<Node>> TransformUtility::BreadthFirst(Node& t) {
  return Collect(t, [](const Node&) { return true; });
}

Node& TransformUtility::GetLowestAncestor(Node& transform) {
  return transform.Parent() ? GetLowestAncestor(*transform.Parent()) : transform;
}

bool TransformUtility::IsDescendantOf(const Ref<Node>& descendant, const Ref<Node>& ancestor) {
  return descendant && ancestor && descendant->IsAtOrBelow(*ancestor);
}

void TransformUtility::CentreTransform(Node& transform) {
  if (transform.ChildCount() == 0) return;
  std::vector<Vec3> places;
  Vec3 sum;
  for (const Ref<Node>& child : transform.Children()) sum += places.emplace_back(child->Position3());
  transform.SetPosition3(sum / static_cast<float>(places.size()));
  for (int i = 0; i < transform.ChildCount(); ++i) transform.Child(i).SetPosition3(places[i]);
}

void TransformUtility::ClearChildren(Node& transform) {
  for (const Ref<Node>& child : transform.Children()) Destroy(child);
}

}  // namespace kerflop::inline Lumenkit
