/*
 * Supplies physics tests with a component that counts its node's physics hooks and forwards some
 * of them to closures, and with a base class that spawns bodies from YAML and drives the
 * application frame by frame.
 */
#pragma once

#include <fmt/format.h>

#include <functional>

#include "platform/core/clock.h"
#include "platform/physics/contact.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace kerflop {

/// Counts the physics hooks of its node, and passes them on to the test.
class PhysicsSpy : public Component {
 public:
  int contacts = 0;
  int triggers = 0;
  int triggerEnds = 0;
  int breaks = 0;
  // The closures start as lambdas that do nothing, since calling an empty std::function would
  // throw.
  std::function<void(const Contact&)> contact = [](const Contact&) {};
  std::function<void(Collider&)> trigger = [](Collider&) {};
  std::function<void()> step = [] {};

 private:
  void onContact(const Contact& made) override {
    ++contacts;
    contact(made);
  }
  void onTrigger(Collider& other) override {
    ++triggers;
    trigger(other);
  }
  void onTriggerEnd(Collider&) override { ++triggerEnds; }
  void onJointBreak(Joint&) override { ++breaks; }
  void onPhysicsStep() override { step(); }
};

class PhysicsTest : public EngineTest {
 protected:
  /// Its top is at y = 0.
  Node& SpawnFloor() { return Spawn("{position: [0, -1], BoxCollider: {size: [400, 2]}}"); }

  RigidBody& SpawnBody(std::string_view yaml) { return *Spawn(yaml).Get<RigidBody>(); }

  // Makes each frame exactly one physics step long, so that counting frames counts steps.
  void RunSteps(int count = 1) {
    for (int i = 0; i < count; ++i) application->Frame(Time::PhysicsStep());
  }
};

MATCHER_P2(IsAt, expected, tolerance, fmt::format("is near ({}, {})", expected.x, expected.y)) {
  *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
  // The tolerance is a radius: a point exactly that far away still matches.
  return Distance(arg, expected) <= tolerance;
}

}  // namespace kerflop
