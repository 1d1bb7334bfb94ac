#pragma once

#include "game/hazards/weapon_auto_atk.h"

namespace kerflop {

/// Looses one volley of arrows, and is idle after that. The kinds differ in what they shoot.
class BowBase : public WeaponAutoAtk {
 protected:
  explicit BowBase(PoolManager::TemplateName arrow) { ammunition = arrow; }

 private:
  void InitComponent() override;
  void InitInformation() override;
  void AwakeRotation() override;
  void MuzzleEffect() override {}
  void Shoot() override;

  Routine SampleArrowWhenShoot();

  Ref<Node> sampleArrow;  ///< The one that is drawn on the string.
};

/// Shoots plain arrows, with a twang of its own.
class Bow : public BowBase {
 public:
  Bow() : BowBase(PoolManager::TemplateName::BowBullet) {}

 private:
  void InitAudio() override;
};

/// Shoots arrows that set a limb alight.
class FireBow : public BowBase {
 public:
  FireBow() : BowBase(PoolManager::TemplateName::FireBowBullet) {}
};

/// Shoots arrows that freeze the rider stiff.
class IceBow : public BowBase {
 public:
  IceBow() : BowBase(PoolManager::TemplateName::IceBowBullet) {}
};

/// Aims like any weapon, but has nothing to shoot.
class Bow1 : public WeaponAutoAtk {};

}  // namespace kerflop
