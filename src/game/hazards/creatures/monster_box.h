#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/layers.h"

namespace kerflop {

class LineRenderer;

/// A box with a head on a tether, which lunges at the rider, bites, and then thrashes him about.
class MonsterBox : public Component {
 public:
  enum class status { none, rushTo, devour, headBack, crush, pullUp };

  /// A switch of its own, which nothing in the game turns on.
  static bool& isActive();

  void Describe(Fields& fields) override;

 private:
  static constexpr float triggerRadius = 10;

  void onCreate() override;
  void onFrame() override;

  void ChooseNextState();
  void Enter(status next, float shortest, float longest);
  void AimRush();
  void AimCrush();

  /// Where the head's gaze meets a wall.
  Vec2 WallAhead(Vec2 fallback) const;

  void Act();
  void Rush();
  void Bite();
  void FlyTowards(Vec2 point, float speed);

  LayerMask wallLayer;
  float rushToSpeed = 0;
  float headBackSpeed = 0;
  float crushSpeed = 0;
  float pullUpSpeed = 0;
  float shakeSpeed = 10;
  float shakeIntensity = 45;
  float timeScaleMove = 1;  ///< Read from templates; the head does not use it.
  bool inTrigger = false;   ///< Never used.

  Ref<Node> headT;  ///< It looks along its negative right axis.
  Ref<RigidBody> headRb2;
  Ref<LineRenderer> line;
  Ref<Node> target;
  float originalRotation = 0;

  status stt = status::none;
  float remainTime = 1;
  bool biteOne = false;
  Vec2 rushToPos;
  Vec2 crushPos;
};

}  // namespace kerflop
