#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace kerflop {

/// For a component that offers actions which content can wire to a button by name.
class ActionTarget {
 public:
  /// False when it has no action of that name.
  virtual bool PerformAction(std::string_view name) = 0;

 protected:
  virtual ~ActionTarget() = default;
};

/// One thing that content has a button do. A node that is gone by then is passed over.
struct ClickAction {
  Ref<Node> activate;
  Ref<Node> deactivate;

  /// The name of an action that a component of `target` offers.
  std::string call;
  Ref<Node> target;

  /// Throws when no component of the target offers the action.
  void Perform() const;

  void Describe(Fields& fields);
};

}  // namespace kerflop
