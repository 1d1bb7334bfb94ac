#pragma once

#include <vector>

#include "game/character/ragdoll/body_part.h"

namespace kerflop {

/// What happens to the whole ragdoll at once. Hazards reach it through any limb's `myParentManager`.
class PartsInABodyManager : public Component {
 public:
  static constexpr float maxTimeFreeze = 3.5f;

  /// Burns and damages every limb, at most every 0.3 s.
  void HitByLaserLine(float dame);

  /// Burns and throws every limb, and damages the first.
  void HitByLightning(float force, float dame);

  void FreezeCharacterJoints(float addTime);

  /// Moves the ragdoll and whatever of the vehicle is still jointed to it. All of it keeps its velocity. Where any of
  /// it would end in the ground, nothing moves and the answer is false.
  bool TranslationInTeleport(Vec2 translation);

  std::vector<Ref<BodyPart>> childrenBodyPart;
  float remainTimeFreeze = 0;

 private:
  void onCreate() override;

  Routine Freeze();
  std::vector<Ref<RigidBody>> JointedBodies(const Node& assembly) const;
  static bool HasRoom(const std::vector<Ref<RigidBody>>& bodies, Vec2 translation);

  Throttle lastTimeHitByLaser{0.3f, 0};
};

}  // namespace kerflop
