#pragma once

#include "framework/core/transform_utility.h"
#include "platform/scene/sole_instance.h"

namespace kerflop {

/// The parent of the props that the player has placed.
class PropsInMapManager : public SoleInstance<PropsInMapManager> {
 public:
  void ClearPropInMap() { TransformUtility::ClearChildren(GetNode()); }

 private:
  void onCreate() override { ClaimInstance(); }
};

}  // namespace kerflop
