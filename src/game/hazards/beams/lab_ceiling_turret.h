/*
 * Gives a steady beam its own damage, pause and sound, and settles once, soon after waking, which
 * way up it hangs.
 */
#pragma once

#include "framework/core/transform_utility.h"
#include "game/hazards/beams/steady_beam.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// A weaker steady beam, which hangs upside down when its origin is set against the map.
class LabCeilingTurret : public SteadyBeam {
 public:
  LabCeilingTurret() : SteadyBeam(kDameScore, SharedPause<LabCeilingTurret>()) {}

  void Describe(Fields& fields) override {
    SteadyBeam::Describe(fields);
    fields.Add("mapLayer", mapLayer);
  }

 private:
  static constexpr float kDameScore = 7;
  static constexpr float kMountReach = 0.2f;
  static constexpr int kFramesForTheMapToBuild = 2;

  void InitComponent() override {
    SteadyBeam::InitComponent();
    LocalAxis = FindChild(*this, "TotalAxis");
  }

  void InitAudio() override { shootAudioSource = AddSound(*this, "QuilloAudio/LabCeilingTurret"); }
  void AwakeRotation() override { StartRoutine(Mount()); }

  Routine Mount() {
    // The overlap test below needs the map's colliders in place; run too early, it could find
    // nothing and leave the turret at 0.
    co_await Frames(kFramesForTheMapToBuild);
    // Any map collider within 0.2 of the origin gives 180 degrees, none gives 0.
    LocalAxis->SetLocalRotation(Physics::OverlapCircle(GetNode().Position(), kMountReach, mapLayer) ? 180 : 0);
  }

  Ref<Node> LocalAxis;
  LayerMask mapLayer;
};

}  // namespace kerflop
