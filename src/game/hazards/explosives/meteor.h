#pragma once

#include "game/environment/pools/simple_pool.h"
#include "game/environment/pools/templates_mgr.h"
#include "platform/render/effects/particle_effect.h"

namespace kerflop {

/// A rock that bursts on the first thing that it meets, and then waits in its zone's pool. Only the blow itself hurts.
class Meteor : public Component {
  void onEnable() override { onceTrigger = false; }

  void onContact(const Contact&) override {
    if (!std::exchange(onceTrigger, true))
      SimplePool::Spawn(TemplatesMgr::GetTemplate(TemplateName::MeteorExplosion), GetNode().Position3());
    GetNode().SetActive(false);
  }

  Ref<ParticleEffect> ps;  ///< Never used: the burst is a pooled effect of its own.
  bool onceTrigger = false;
};

}  // namespace kerflop
