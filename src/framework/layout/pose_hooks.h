#pragma once

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// A base for components that copy one part of another node's pose, at the moments that content chooses.
class PoseHook : public Component {
 public:
  Ref<Node> target;
  bool updateAtAwake = false;
  bool updateAtStart = false;
  bool updateEveryFrame = false;
  /// Above 0, it copies once after that many frames, counted from its creation.
  int updateAtIthFrameAfterStart = -1;

  void Describe(Fields& fields) override;

 private:
  virtual void CopyFrom(const Node& source) = 0;

  void onCreate() final;
  void onStart() final;
  void onFrame() final;
  void Update();
};

/// Stands at an offset from its target, in the world.
class PositionHook final : public PoseHook {
 public:
  Vec3 delta{0};

  void Describe(Fields& fields) override;

 private:
  void CopyFrom(const Node& source) override { GetNode().SetPosition3(source.Position3() + delta); }
};

/// Turns with its target, in the world.
class RotationHook final : public PoseHook {
 public:
  /// Degrees about each axis. Nodes turn about z alone.
  Vec3 delta{0};

  void Describe(Fields& fields) override;

 private:
  void CopyFrom(const Node& source) override { GetNode().SetRotation(source.Rotation() + delta.z); }
};

/// Takes a multiple of its target's local scale.
class ScaleHook final : public PoseHook {
 public:
  float ratio = 1;

  void Describe(Fields& fields) override;

 private:
  void CopyFrom(const Node& source) override { GetNode().SetLocalScale(source.LocalScale() * ratio); }
};

}  // namespace kerflop::inline Lumenkit
