#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Switches gravity off until the first tap. From then on, the character falls towards the pointer while it is held.
class GravityChanger : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onStart() override;
  void onFrame() override;

  Ref<Node> character;
};

}  // namespace kerflop
