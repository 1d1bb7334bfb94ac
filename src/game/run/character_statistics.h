#pragma once

#include "platform/scene/node.h"

namespace kerflop {

class Body;
class BodyPart;
class RigidBody;
class Vehicle;

/// The score record of one run. It follows the current vehicle and its rider from its making until `Stop`.
class CharacterStatistics : public Object {
 public:
  static constexpr int maxGoldFromInsurace = 1000;

  CharacterStatistics();

  /// Freezes the scores.
  void Stop() { watchingRoutine.Stop(); }

  int GetSpinCount() const { return static_cast<int>(spinAngle) / 360; }
  void AddDameFromProps(float dame) { dameFromProps += dame; }
  void ResetGoldInsurance() { goldFromInsurance = 0; }

  // What has happened. Only the record itself changes these.
  Ref<Body> body;
  int boneBroken = 0;
  int vehiclePartBroken = 0;
  int hurtSum = 0;  ///< Of each limb's first break and first bleeding.
  float dameFromProps = 0;
  float totalTime = 0;

  // What that is worth.
  int boneBreakingScore = 0;
  int vehicleBreakingScore = 0;
  int flipScore = 0;
  int totalScore = 0;
  int goldEarned = 0;
  int goldFromInsurance = 0;

 private:
  void Watch(BodyPart& limb);
  void Claim(int hurt, int extraGold);
  void Update();

  float spinAngle = 0;
  Ref<Vehicle> vehicle;
  Ref<RigidBody> centerPartRigidBody;
  RoutineHandle watchingRoutine;
};

}  // namespace kerflop
