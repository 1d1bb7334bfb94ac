#pragma once

#include "framework/core/transform_utility.h"
#include "framework/scheduling/twatcher.h"
#include "game/hazards/hazard_common.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/audio/sound_names.h"
#include "game/run/game_config.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/tween/tweens.h"

namespace kerflop {

/// What the two kinds of crate share. `Crate` is the kind itself: a blast only sets off crates of its own kind.
template <class Crate, class Base>
class TntCrate : public Base {
 public:
  enum class ExplosionState { INTACT, EXPLODING, EXPLODED };

  ExplosionState explosionState = ExplosionState::INTACT;

 protected:
  /// Blows up and throws the limb that `other` belongs to, and returns it. Empty, with nothing done, when `other` is no
  /// limb or the crate has gone off already.
  Ref<BodyPart> ExplodeUnder(Collider& other) {
    const Ref<BodyPart> limb = other.Get<BodyPart>();
    if (!limb || explosionState != ExplosionState::INTACT) return {};
    explosionState = ExplosionState::EXPLODING;
    ShowBlast();
    limb->AddForce(DirectionBetween(this->GetNode(), limb->GetNode()) * GameConfig::FORCE_TNT, ForceMode::Impulse);
    return limb;
  }

  /// A blast that is only for show, after which the whole node is switched off.
  void ExplodeHarmlessly(float lingerSeconds) {
    ShowBlast();
    TWatcher::Schedule({*this, [this] { this->GetNode().SetActive(false); }}, lingerSeconds);
  }

  void SetOffNeighbours() {
    for (const Ref<Collider>& found : Physics::OverlapCircleAll(this->GetNode().Position(), kChainRadius)) {
      if (found->GetNode().tag != Tags::TNT) continue;
      if (const Ref<Crate> crate = found->Get<Crate>()) crate->ForceExplosion();
    }
  }

 private:
  static constexpr float kChainRadius = 2.5f;
  static constexpr float kShrinkSeconds = 0.2f;

  void onCreate() override {
    collider2d = this->template Get<Collider>();
    tnt = FindChild(*this, "container");
    ps = FindChild<ParticleEffect>(*this, "Explosion");
  }

  void ShowBlast() {
    collider2d->SetEnabled(false);  // Out of reach of limbs and of other blasts alike.
    AudioManager::PlaySource(SoundNames::explosion(), this->GetNode());
    if (ps) ps->Play();
    Tweens::Scale(*tnt, 0, kShrinkSeconds).OnComplete([box = tnt] { box->SetActive(false); });
  }

  Ref<Collider> collider2d;
  Ref<ParticleEffect> ps;
  Ref<Node> tnt;
};

}  // namespace kerflop
