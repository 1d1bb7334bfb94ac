#pragma once

#include "framework/core/transform_utility.h"
#include "game/hazards/bows/arrow.h"
#include "platform/core/random.h"

namespace kerflop {

/// An arrow that hands its flame on to the limb that it hits. A wall usually puts it out.
class FireArrow : public Arrow {
 public:
  FireArrow() : Arrow(kDameScoreArrow) {}

 private:
  static constexpr float kDameScoreArrow = 15;
  static constexpr float kBurnSeconds = 3;
  static constexpr int kBouncesPerSurvivingFlame = 5;

  void InitComponent() override {
    Arrow::InitComponent();
    fireTrail = FindChild(*this, "fireTrail");
  }

  void onEnable() override {
    Arrow::onEnable();
    fireTrail->SetActive(true);
  }

  void OnStuck(BodyPart& limb, const Collider& /*collider*/) override {
    limb.Burned(kBurnSeconds);
    fireTrail->SetActive(false);
    ShedBloodAtTip();
  }

  void OnBounced() override { fireTrail->SetActive(Random::Range(0, kBouncesPerSurvivingFlame) == 0); }

  Ref<Node> fireTrail;
};

}  // namespace kerflop
