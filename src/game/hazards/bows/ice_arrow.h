/*
 * Flies and bounces like a plain arrow, and replaces only what happens in a limb: the joints
 * freeze for three seconds, and frost and blood appear at the tip.
 */
#pragma once

#include "framework/core/transform_utility.h"
#include "game/character/effects/blood_generator.h"
#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "game/hazards/bows/arrow.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// An arrow that freezes the rider's joints, and leaves a patch of frost where it goes in.
class IceArrow : public Arrow {
 public:
  void Describe(Fields& fields) override {
    Arrow::Describe(fields);
    fields.Add("hitColor", hitColor);
  }

 private:
  static constexpr float kFreezeSeconds = 3;
  static constexpr int kFrostRadius = 4;
  static constexpr float kFrostHardness = 1;

  void InitComponent() override {
    Arrow::InitComponent();
    hitPlayerPos = FindChild(*this, "hitPlayerPos");
  }

  void OnStuck(BodyPart& limb, const Collider& collider) override {
    // The tip is a child node of the template here, not the fixed distance that ShedBloodAtTip
    // uses.
    const Vec2 tip = hitPlayerPos->Position();
    limb.myParentManager->FreezeCharacterJoints(kFreezeSeconds);
    // Frost is centred on the collider's nearest point, as the tip may lie outside it.
    limb.ChangerNormalSpriteColor(collider.ClosestPoint(tip), hitColor, kFrostRadius, kFrostHardness);
    ShedBloodAt(tip);
  }

  Ref<Node> hitPlayerPos;
  Color hitColor;
};

}  // namespace kerflop
