#pragma once

#include "game/hazards/weapon_auto_atk.h"

namespace kerflop {

/// Fires exploding balls, and never runs out.
class Cannon : public WeaponAutoAtk {
  void InitComponent() override;
  void InitInformation() override;
  void InitAudio() override { shootAudioSource = AddSound(*this, "QuilloAudio/Cannon"); }
  void Shoot() override;

  Ref<Node> mainShake;
  Vec2 originalMainPos{};
};

}  // namespace kerflop
