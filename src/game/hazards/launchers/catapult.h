#pragma once

#include "game/environment/prop_base.h"

namespace kerflop {

/// Swings its arm and throws a stone at the rider, again and again while he is in range.
class Catapult : public PropBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

  void Face(Vec2 target);
  void Throw();
  void ReleaseStone();

  float attackRadius = 0;
  float attackCountDown = 0;

  Ref<Node> axis;        ///< Drawn facing right.
  Ref<Node> GearAxis;    ///< The arm.
  Ref<Node> FakeBullet;  ///< The stone that is shown in the arm.
  float remainTimeToAttack = 0;
  bool lookAtRight = true;
};

}  // namespace kerflop
