#pragma once

#include "game/character/kits/kit.h"

namespace kerflop {

/// A bomb on the rider's back.
class BackBomb : public Kit {
 public:
  void UseKit() override;

 private:
  void onCreate() override;

  Ref<ParticleEffect> ps;
  Ref<Node> bomb;
};

}  // namespace kerflop
