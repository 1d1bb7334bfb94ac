#pragma once

#include "game/hazards/bullet_base.h"

namespace kerflop {

/// A shard that frosts the limb that it strikes, and freezes the whole rider stiff.
class IceGunBullet : public BulletBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void InitInformation() override;
  void OnBulletHit(Collider& collider) override;

  Color hitColor;
};

}  // namespace kerflop
