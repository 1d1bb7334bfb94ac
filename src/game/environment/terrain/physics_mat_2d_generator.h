#pragma once

#include <map>
#include <utility>

#include "platform/physics/physics_material.h"

namespace kerflop {

/// Hands out one shared physics material for each pair of friction and bounciness.
class PhysicsMat2DGenerator {
 public:
  static SharedPhysicsMaterial GetPhysicsMaterial(float friction, float bounciness);

 private:
  std::map<std::pair<float, float>, SharedPhysicsMaterial> dictionary;
};

}  // namespace kerflop
