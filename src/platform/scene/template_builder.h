#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/value.h"
#include "platform/scene/node.h"

namespace kerflop {

using ComponentTypes = std::map<std::string, const ComponentType*, std::less<>>;

/// Turns one YAML document into a detached tree of nodes. Throws a `ContentError` for whatever is wrong with it.
class TemplateBuilder {
 public:
  /// `name` is the root's, unless the document gives one.
  static std::unique_ptr<Node> Build(const Value& document, std::string name, const ComponentTypes& types);

 private:
  /// Fields are read last, when all the nodes that they may refer to exist.
  struct PendingFields {
    Ref<Component> component;
    const Value* fields;
  };

  explicit TemplateBuilder(const ComponentTypes& types) : types(types) {}

  static std::unique_ptr<Node> MakeBase(const Value& description);
  void Apply(const Value& description, Node& node);
  void ApplyEntry(const Value& entry, Node& node);
  void ApplyComponent(const Value& entry, Node& node);
  void RemoveComponent(const Value& name, Node& node) const;
  const ComponentType& TypeNamed(std::string_view name, const Value& place) const;
  void ReadFields() const;

  const ComponentTypes& types;
  std::vector<PendingFields> pending;
};

}  // namespace kerflop
