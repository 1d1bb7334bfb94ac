#pragma once

#include <vector>

#include "framework/core/ubehavior.h"
#include "game/run/throttle.h"

namespace kerflop {

/// The scene's pool of blood splashes.
class BloodGenerator : public UBehavior<BloodGenerator> {
 public:
  /// At most one splash every 0.07 s.
  void GenerateBloodAt(Vec3 pos);
  void DisableAll();

 private:
  void onCreate() override;

  Node& TakeEffect();

  Ref<Node> bloodTemplates;
  std::vector<Ref<Node>> bloodEffect;
  Throttle lastTimeBleed{0.07f};
};

/// Asks the scene's generator for a splash, if it has one.
void ShedBloodAt(Vec2 point);

}  // namespace kerflop
