#pragma once

#include "platform/render/effects/particle_effect.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// A particle effect that destroys its node when it is over or, in a pool, only switches it off.
class SelfRemovingEffect : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("isDestroy", isDestroy); }

 protected:
  explicit SelfRemovingEffect(bool isDestroy) : isDestroy(isDestroy) {}

  void Remove() {
    if (isDestroy) {
      Destroy(GetNode());
    } else {
      GetNode().SetActive(false);
    }
  }

  Ref<ParticleEffect> ps;

 private:
  void onCreate() override { ps = Get<ParticleEffect>(); }

  bool isDestroy;
};

}  // namespace kerflop
