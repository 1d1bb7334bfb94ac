#pragma once

#include <string_view>

#include "platform/scene/fields.h"

namespace kerflop {

/// Says what kind of place a prop slot is, and so which props suit it.
class PropSlot : public Component {
 public:
  enum class SlotType { ground, overHead, wall, verticalWall };
  friend constexpr auto EnumNames(SlotType) { return std::array{"ground", "overHead", "wall", "verticalWall"}; }

  SlotType slotType = SlotType::ground;

  void Describe(Fields& fields) override { fields.Add("slotType", slotType); }

  /// Whether a prop whose catalogue note is `note` may be put in a slot of this kind.
  static constexpr bool Suits(std::string_view note, SlotType slot) {
    using enum SlotType;
    if (note == "ground") return slot == ground;
    if (note == "groundnwall") return slot != overHead;
    if (note == "overhead") return slot == overHead || slot == verticalWall;
    return note == "all";
  }
};

}  // namespace kerflop
