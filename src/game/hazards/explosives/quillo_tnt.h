#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/scene/layers.h"

namespace kerflop {

/// A loose barrel that blows up after a hard knock, throwing the vehicle's pieces and one limb. Its first child is the
/// blast.
class QuilloTNT : public Component {
 public:
  /// What a `TNT` crate deals. A barrel itself deals nothing.
  static constexpr float tntDame = 45;

  void ForceExplosion();

  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onContact(const Contact& contact) override;

  Routine ExplodeDelay();
  void ExplodeAction();

  LayerMask vehicleLayer;
  LayerMask bodyPartLayer;
  Ref<RigidBody> rb2;
  Ref<ParticleEffect> explosion;
  float minExplodeForce = 0;  ///< The relative speed, as the impact leaves it, that it withstands.
  LayerMask quilloTNTlayer;
  bool isWailForExplode = false;
};

}  // namespace kerflop
