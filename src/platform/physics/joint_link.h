#pragma once

#include "platform/physics/box2d_bridge.h"

namespace kerflop {

/// What every kind of joint needs to be made in Box2D. Anchors are in the frames of their bodies.
struct JointLink {
  b2Body& own;
  b2Body& connected;
  Vec2 ownAnchor;
  Vec2 connectedAnchor;
  float zeroAngle;  ///< The connected body's angle less the own one's, when the joint's is 0.
  bool collide;

  /// The own body is Box2D's first, which makes its clockwise turns count as positive.
  template <class Definition>
  b2Joint* Create() const {
    Definition definition;
    definition.bodyA = &own;
    definition.bodyB = &connected;
    definition.localAnchorA = ToBox2D(ownAnchor);
    definition.localAnchorB = ToBox2D(connectedAnchor);
    definition.referenceAngle = ToBox2DAngle(zeroAngle);
    definition.collideConnected = collide;
    return own.GetWorld()->CreateJoint(&definition);
  }
};

}  // namespace kerflop
