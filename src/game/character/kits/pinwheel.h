#pragma once

#include "game/character/kits/kit.h"
#include "platform/render/sprite_renderer.h"

namespace kerflop {

/// A propeller that lifts the rider for two seconds.
class Pinwheel : public Kit {
 public:
  void UseKit() override;

 private:
  void onCreate() override;
  void onPhysicsStep() override;

  Ref<Node> blade;
  Ref<SpriteRenderer> bladeSR;
  float spinningTime = 0;
};

}  // namespace kerflop
