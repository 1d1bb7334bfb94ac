#pragma once

#include <string>

#include "platform/scene/node.h"

namespace kerflop {

/// A pad that, once a limb has touched it, sends up its homing missiles one after another.
class LaunchBase : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  static constexpr float coolDown = 3;

  void onStart() override;
  void onTrigger(Collider& other) override;
  void onFrame() override;

  void Stock();
  void Fire();

  int missiles = 3;  ///< How many are left.

  Ref<Node> missile;  ///< The one on show, which never flies: its copies do.
  Ref<Node> stockRoot;
  std::string poolingKey;
  float lastShot = -100000;
  bool shooting = false;
};

}  // namespace kerflop
