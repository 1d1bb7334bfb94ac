/*
 * Builds a detached node tree from a parsed YAML description in two passes. The first starts from
 * a copy of the `extends` template, or from an empty node, and applies the entries one by one;
 * components are attached on the way, but their values are only queued in `pending`. The second
 * reads the queued values, once names and paths can be resolved against the finished tree. Nested
 * children go through the same steps and share the one queue, so the second pass runs once, for
 * the whole document.
 */
#include "platform/scene/template_builder.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

#include "platform/scene/fields.h"
#include "platform/scene/templates.h"
#include "platform/scene/tree_copier.h"

namespace kerflop {
namespace {

template <class T>
T Read(const Value& value) {
  T result{};
  ReadValue(value, result);
  return result;
}

// The node returned is the loaded template itself, so callers that want to change it must copy it
// first, as `MakeBase` does.
Node& RequireTemplate(const Value& path) {
  const Ref<Node> found = Templates::Load(path.AsText());
  if (!found) path.Fail("cannot load the template '" + path.AsText() + "'");
  return *found;
}

Node& RequireBelow(const Node& node, const std::string& path, const Value& place) {
  const Ref<Node> found = node.Find(path);
  if (!found) place.Fail(fmt::format("there is no '{}' below '{}'", path, node.name));
  return *found;
}

// Searches outwards from the referrer, so the nearest match wins. For a component on Button in
// Root/Panel/Button, "Icon" is tried below Button, then as Panel's own name, then below Panel, and
// so on up to Root.
Node& Resolve(const Value& reference, Node& referrer) {
  if (reference.IsMap()) {
    const Value* path = reference.Find("template");
    if (!path) reference.Fail("expected a node's path or {template: Path}");
    return RequireTemplate(*path);
  }
  const std::string& path = reference.AsText();
  for (Ref<Node> scope = referrer; scope; scope = scope->Parent()) {
    // The referrer's own name is passed over, so a node can refer to a child or an ancestor that
    // is named like itself.
    if (scope->name == path && scope.Get() != &referrer) return *scope;
    if (const Ref<Node> found = scope->Find(path)) return *found;
  }
  reference.Fail("there is no node '" + path + "'");
}

/// The index on `node` of its `ordinal`-th component of exactly that class, counted from 1.
std::optional<int> FindComponent(const Node& node, const ComponentType& type, int ordinal) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const Component& component = node.ComponentAt(i);
    // `ordinal` counts down only on a match, because `&&` skips the decrement for other classes.
    if (typeid(component) == type.id && --ordinal == 0) return i;
  }
  return {};
}

}  // namespace

// Queued entries are kept as pointers into `document`, which therefore has to stay alive until
// `ReadFields` is done. The given name is set before the entries are applied, so that a `name`
// entry can replace it.
std::unique_ptr<Node> TemplateBuilder::Build(const Value& document, std::string name, const ComponentTypes& types) {
  if (!document.IsMap()) document.Fail("expected the description of a node");
  TemplateBuilder builder(types);
  auto root = MakeBase(document);
  root->name = std::move(name);
  builder.Apply(document, *root);
  builder.ReadFields();
  return root;
}

// A template is copied because the loaded one serves every node that extends it.
std::unique_ptr<Node> TemplateBuilder::MakeBase(const Value& description) {
  const Value* base = description.Find("extends");
  return base ? TreeCopier::Copy(RequireTemplate(*base)) : Node::MakeDetached("");
}

void TemplateBuilder::Apply(const Value& description, Node& node) {
  for (const Value& entry : description.AsMap()) ApplyEntry(entry, node);
}

void TemplateBuilder::ApplyEntry(const Value& entry, Node& node) {
  const std::string& key = entry.Key();
  // A capital first letter marks a component. The cast is needed because `isupper` is undefined
  // for negative `char` values, which bytes outside ASCII can have.
  if (std::isupper(static_cast<unsigned char>(key[0]))) {
    ApplyComponent(entry, node);
  } else if (key == "components") {
    // Here the first letter does not matter, so this form also reaches classes whose names begin
    // in lower case.
    for (const Value& component : entry.AsMap()) ApplyComponent(component, node);
  } else if (key == "children") {
    // The child is adopted before its entries are applied, so that `siblingIndex` acts on a node
    // that already has a parent.
    for (const Value& child : entry.AsList()) Apply(child, node.Adopt(MakeBase(child)));
  } else if (key == "set") {
    for (const Value& change : entry.AsMap()) {
      // Refused here because `ApplyEntry` passes over `extends` in silence, and the base would be
      // ignored.
      if (const Value* base = change.Find("extends")) base->Fail("a node that exists cannot get another base");
      Apply(change, RequireBelow(node, change.Key(), change));
    }
  } else if (key == "remove") {
    for (const Value& path : entry.AsList()) {
      Node& removed = RequireBelow(node, path.AsText(), path);
      // Refuses the node itself, its ancestors and nodes in other branches, should the path lead
      // to one of them.
      if (node.IsAtOrBelow(removed) || !removed.IsAtOrBelow(node)) path.Fail("only a node below can be removed");
      removed.Detach();
    }
  } else if (key == "without") {
    for (const Value& name : entry.AsList()) RemoveComponent(name, node);
  } else if (key == "name") {
    node.name = entry.AsText();
  } else if (key == "tag") {
    node.tag = Read<std::string>(entry);
  } else if (key == "layer") {
    node.layer = ReadLayer(entry);
  } else if (key == "active") {
    node.activeSelf = entry.AsBool();
  } else if (key == "position") {
    node.SetLocalPosition3(Read<Vec3>(entry));
  } else if (key == "rotation") {
    node.SetLocalRotation(entry.AsFloat());
  } else if (key == "scale") {
    node.SetLocalScale(Read<Vec2>(entry));
  } else if (key == "siblingIndex") {
    // `extends` is let through without effect, since `MakeBase` has already used it.
    node.SetSiblingIndex(entry.AsInt());
  } else if (key != "extends") {
    entry.Fail("not something that a node has");
  }
}

// "HingeJoint" is the node's first hinge, added if there is none; "HingeJoint#2" is its second.
void TemplateBuilder::ApplyComponent(const Value& entry, Node& node) {
  // For "HingeJoint#2", `hash` is 10, the class is the first 10 characters and the ordinal is 2.
  // Without a '#', `substr` takes the whole key. If the node has one hinge, the second is not
  // found and gets attached.
  const std::string& key = entry.Key();
  const auto hash = key.find('#');
  const ComponentType& type = TypeNamed(key.substr(0, hash), entry);
  const auto index = FindComponent(node, type, hash == std::string::npos ? 1 : std::atoi(&key[hash + 1]));
  pending.push_back({index ? node.ComponentAt(*index) : node.Attach(type), &entry});
}

// Takes the first component of the class; a second one then becomes the first for later entries.
void TemplateBuilder::RemoveComponent(const Value& name, Node& node) const {
  const auto index = FindComponent(node, TypeNamed(name.AsText(), name), 1);
  if (!index) name.Fail(fmt::format("'{}' has no {}", node.name, name.AsText()));
  node.components.erase(node.components.begin() + *index);
}

const ComponentType& TemplateBuilder::TypeNamed(std::string_view name, const Value& place) const {
  const auto found = types.find(name);
  if (found == types.end()) place.Fail(fmt::format("unknown component '{}'", name));
  return *found->second;
}

void TemplateBuilder::ReadFields() const {
  for (const auto& [component, values] : pending) {
    // A later `remove` or `without` may have taken away a component that was queued before it.
    if (!component) continue;
    Node& node = component->GetNode();
    // `enabled` is offered as if it were a field, through a local copy. It goes to `SetEnabled`
    // only after the other fields have their values.
    bool enabled = component->IsEnabled();
    Fields fields = Fields::Of(*component);
    fields.Add("enabled", enabled);
    fields.Read(*values, {.findNode = [&node](const Value& reference) -> Node& { return Resolve(reference, node); }});
    component->SetEnabled(enabled);
  }
}

}  // namespace kerflop
