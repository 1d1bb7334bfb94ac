#pragma once

#include <functional>
#include <type_traits>

#include "platform/scene/node.h"
#include "platform/tween/tween_runner.h"
#include "platform/tween/value_motion.h"
#include "platform/tween/wobbles.h"

namespace kerflop {

class RectTransform;
class RigidBody;

/// Starts gradual changes: `Tweens::Fade(*text, 1, 0.2f).Eased(Ease::InSine).OnComplete([this] { ... });`.
/// The first argument is the tween's target. A node and each of its components are different targets.
class Tweens {
 public:
  // A node's pose. What a call does not name is left alone: the other axis, and z.
  static Tween& Move(Node& node, Vec2 to, Pace pace);
  static Tween& MoveX(Node& node, float to, Pace pace);
  static Tween& MoveY(Node& node, float to, Pace pace);
  static Tween& MoveLocalX(Node& node, float to, Pace pace);
  static Tween& MoveLocalY(Node& node, float to, Pace pace);
  static Tween& Scale(Node& node, Vec2 to, Pace pace);
  static Tween& Scale(Node& node, float to, Pace pace) { return Scale(node, Vec2(to), pace); }
  static Tween& ScaleX(Node& node, float to, Pace pace);
  static Tween& ScaleY(Node& node, float to, Pace pace);
  static Tween& Rotate(Node& node, float to, Pace pace, Turn turn = Turn::Shortest);
  static Tween& RotateLocal(Node& node, float to, Pace pace, Turn turn = Turn::Shortest);
  static Tween& PunchRotation(Node& node, const Punch& punch, float seconds);
  static Tween& ShakePosition(Node& node, const Shake& shake, float seconds);

  // A widget's anchored position.
  static Tween& MoveAnchoredX(RectTransform& rect, float to, Pace pace);
  static Tween& MoveAnchoredY(RectTransform& rect, float to, Pace pace);

  // A body's pose in the world. These advance with the physics steps, not the frames, so the body's speed is steady.
  static Tween& Move(RigidBody& body, Vec2 to, Pace pace);
  static Tween& Rotate(RigidBody& body, float to, Pace pace, Turn turn = Turn::Shortest);

  /// For anything with a `color`.
  static Tween& Tint(auto& target, Color to, Pace pace) { return Field(target, target.color, to, pace); }
  static Tween& Fade(auto& target, float alpha, Pace pace) { return Field(target, target.color.a, alpha, pace); }

  /// A number, vector or colour that is part of `target`: `Field(*bar, bar->fillAmount, 1, 5)`.
  template <class T>
  static Tween& Field(const Object& target, T& field, std::type_identity_t<T> to, Pace pace) {
    return Property(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, pace);
  }

  /// The same for a value behind a getter and a setter. They are called only while `target` is alive.
  template <class Read, class Write, class T = std::decay_t<std::invoke_result_t<Read>>>
  static Tween& Property(const Object& target, Read read, Write write, std::type_identity_t<T> to, Pace pace,
                         Turn turn = Turn::Full) {
    auto motion = std::make_unique<ValueMotion<T, Read, Write>>(std::move(read), std::move(write), to, turn);
    return TweenRunner::Get().Start(&target, std::move(motion), pace);
  }

  /// Calls back later. With no target it outlives scenes.
  static Tween& DelayedCall(float seconds, std::function<void()> callback);
  static Tween& DelayedCall(const Object& target, float seconds, std::function<void()> callback);

  /// Stops every tween of `target` where it is, without completing it.
  static void Kill(const Object& target) { TweenRunner::Get().Kill(target); }

  /// Does nothing when the target is gone already.
  template <class T>
  static void Kill(const Ref<T>& target) {
    if (target) Kill(*target);
  }

  /// A tween that is still waiting out its delay counts.
  static bool IsTweening(const Object& target) { return TweenRunner::Get().IsTweening(target); }
};

}  // namespace kerflop
