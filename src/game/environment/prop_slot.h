#pragma once

#include "platform/scene/fields.h"

namespace kerflop {

/// Says what kind of place a prop slot is, and so which props suit it.
class PropSlot : public Component {
 public:
  enum class SlotType { ground, overHead, wall, verticalWall };
  friend constexpr auto EnumNames(SlotType) { return std::array{"ground", "overHead", "wall", "verticalWall"}; }

  SlotType slotType = SlotType::ground;

  void Describe(Fields& fields) override { fields.Add("slotType", slotType); }
};

}  // namespace kerflop
