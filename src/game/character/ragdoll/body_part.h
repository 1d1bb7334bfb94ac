#pragma once

#include <cstdint>
#include <functional>

#include "game/character/joint_watcher.h"
#include "game/run/throttle.h"
#include "platform/core/signal.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/sprite_renderer.h"

namespace kerflop {

class PartsInABodyManager;

/// One limb of the ragdoll. What hurts it sets its pending damage, which is judged once a frame.
class BodyPart : public JointWatcher {
 public:
  static constexpr float lowDame = 15;             ///< Above this the limb flashes...
  static constexpr float normalDame = 30;          ///< ...above this a bone breaks...
  static constexpr float dameTurnToSlowMode = 50;  ///< ...and from this on time slows down.
  static constexpr float maxTimeBurn = 4;

  void AddForce(Vec2 force, ForceMode forceMode) { rb2->AddForce(force, forceMode); }
  void AddAngularForce(float force, ForceMode forceMode) { rb2->AddTorque(force, forceMode); }

  /// Replaces the pending damage, and adds to the run's.
  void AddDameFromProps(float dame);

  /// A sprite that is null leaves the old one.
  void SetSprite(const Asset<Sprite>& normalSprite, const Asset<Sprite>& hitSprite, const Asset<Sprite>& boneSprite);

  // Afflictions. They show, but do no damage of their own. Points are in the world.
  void Burned(float addTime);
  void HitByAxit(Vec2 position, Color axitColor);
  void LostABodyPartByBullet(Vec2 pos);
  void ChangerNormalSpriteColor(Vec2 position, Color color, int radius, float hardness);

  /// Three seconds of X-ray, during which no bone can break.
  void ShowBurnBlack();

  // The hinge's motor holds it stiff.
  void BlockJoints2D();
  void ReleaseJoints2D();

  /// Into `minRange`..`minRange` + 360.
  static float NormalizeAngle(float angle, float minRange);

  void Describe(Fields& fields) override;

  // What the insurance counts the first break and the first bleeding as.
  int hurtRatio = 0;
  int hurtRatioBleed = 0;

  Signal<Joint&> onJointBreak;
  Signal<> onBoneBreak;
  Signal<int> onBoneBreakFirstTime;
  Signal<int> onBleedFirstTime;

  Ref<RigidBody> rb2;
  Ref<SpriteRenderer> normalSR;
  Ref<SpriteRenderer> hitSR;
  Ref<SpriteRenderer> boneSR;
  Ref<PartsInABodyManager> myParentManager;

 private:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onContact(const Contact& contact) override;
  void onTrigger(Collider& other) override;
  void JointBroke(Joint& joint) override { onJointBreak.Emit(joint); }

  SpriteRenderer& AddOverlay(const char* name);
  void SetUpOverlays();
  void ShiftHingeLimits();

  void HitScalingBlock(const Contact& contact, float speed);
  void HitSharpObstacle(const Contact& contact);
  void HitWall(const Contact& contact, float speed);
  void MaybeCryOut(float probability);
  void CheckContactWithTeleportGate(const Collider& other);

  void Flash();
  void BreakBone();
  void AddBleedRatio();
  void AddBreakBoneRatio();

  /// Fades an overlay in to `color`, holds it, and fades it out.
  void Pulse(SpriteRenderer& overlay, Color color, float holdSeconds, float fadeOutSeconds,
             const std::function<void()>& done);
  Routine Burn();

  Ref<HingeJoint> HJ2;
  Ref<Node> fireEf;
  bool contactWithTeleportGate = false;

  float relativeDamage = 0;  ///< Pending.
  bool breakInFirst = false;
  bool bleedInFirst = false;

  /// What the hit and bone overlays are showing; the four flags below are read from it. A break shows the bone overlay
  /// and then only the hit overlay, and blocks further breaks until the hit overlay has faded. The burnt look holds off
  /// both flashes and breaks until its bone overlay has faded.
  enum class Overlays : std::uint8_t { Clear, Flashing, BoneBreaking, BoneBroken, Burnt };
  Overlays overlays = Overlays::Clear;

  bool hitShowing() const {
    return overlays == Overlays::Flashing || overlays == Overlays::BoneBreaking || overlays == Overlays::BoneBroken;
  }
  bool boneBroken() const {
    return overlays == Overlays::BoneBreaking || overlays == Overlays::BoneBroken || isBurnBlack();
  }
  bool boneShowing() const { return overlays == Overlays::BoneBreaking || isBurnBlack(); }
  bool isBurnBlack() const { return overlays == Overlays::Burnt; }

  float remainTimeBurn = 0;
  int remainLostPartTime = 3;
  int hitAcidCount = 0;
  Throttle lastTimeHitAcid{0.1f, 0};
};

}  // namespace kerflop
