#pragma once

#include "game/environment/prop_base.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"

namespace kerflop {

/// A pane that shatters when the rider or his ride hits it fast enough, whatever the hazard switch says.
class Glass : public PropBase {
  static constexpr float endurance = 15;  ///< The speed of impact that it withstands.
  static constexpr float dameScore = 450;
  static constexpr float explodeForce = 10;          ///< The shards' speed.
  static constexpr float explodeAngularForce = 100;  ///< Their fastest spin.
  static constexpr std::string_view glassBreakAudioClip = "QuilloAudio/GlassBreak";

  void onCreate() override;
  void onContact(const Contact& contact) override;

  Routine BreakDelay(Vec2 breakPos);

  Ref<Node> glassModel;
  std::vector<Ref<RigidBody>> shardsOfGlass;
  bool readyForBroke = false;
  Ref<AudioSource> glassBreakAudioSource;
};

}  // namespace kerflop
