#pragma once

#include "game/character/kits/kit.h"

namespace kerflop {

/// A bomb on the rider's back.
class BackBomb : public Kit {
 public:
  /// The first bomb that was made in this launch, for a look in the debugger.
  static Ref<BackBomb> instance();

  void UseKit() override;

 private:
  void onCreate() override;

  Ref<ParticleEffect> ps;
  Ref<Node> bomb;
};

}  // namespace kerflop
