#pragma once

#include "platform/physics/collider.h"

namespace kerflop {

/// A flying piece of a broken pane. It cuts the first limb that it meets and stays in it, or else soon vanishes.
class ShardsGlass : public Component {
  static constexpr float forceToCharacter = 20;
  static constexpr float dameScore = 29;

  void onCreate() override { col = Get<Collider>(); }
  void onEnable() override { destroyRoutine = StartRoutine(DestroyDelay()); }
  void onTrigger(Collider& other) override;

  void StickIn(Node& limb);
  Routine DestroyDelay();

  Ref<Collider> col;
  RoutineHandle destroyRoutine;
};

}  // namespace kerflop
