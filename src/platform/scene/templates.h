#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace kerflop {

/// Trees of nodes read from YAML, ready to be handed to `Instantiate`. docs/architecture.md describes the format.
class Templates {
 public:
  /// The template at that resource path, read once a launch. Empty when it is missing, or faulty (which is reported).
  static Ref<Node> Load(std::string_view path);

  /// Makes component classes known to content under their own names.
  template <class... T>
  static void Register() {
    (Register(TypeName(typeid(T)), kComponentType<T>), ...);
  }
  static void Register(std::string name, const ComponentType& type);
};

}  // namespace kerflop
