#pragma once

#include <vector>

#include "game/environment/prop_base.h"
#include "platform/physics/joint.h"
#include "platform/scene/layers.h"

namespace kerflop {

/// A box that shoots its head at the rider, sticks to every limb on the way, drags them home and lets go.
class BoxyBoo : public PropBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onFrame() override;
  void onDestroy() override { LetGo(); }

  void Lunge(Vec2 target);
  void Grab();
  void Retract();
  void LetGo();

  LayerMask targetLayer;
  float speed = 10;
  float cooldown = 3;

  Ref<Node> head;  ///< It looks along its negative right axis.
  Ref<RigidBody> headRB;
  Ref<Node> spawnHeadPos;
  bool canCast = true;
  int frame = 0;
  std::vector<Ref<Joint>> targetJoinCreate;
};

}  // namespace kerflop
