/*
 * Builds the tweens for a node's pose and the delayed calls, and hands them to the runner.
 * Position and scale calls go through two helpers that pair a getter with its setter; rotations
 * bind theirs directly, while punches, shakes and delays start on the runner without a property.
 * The closures hold the node by bare pointer or reference, so they rely on that node also being
 * the target, because a property is used only while its target is alive.
 */
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

/// One of the vectors that make up a node's pose.
struct PoseVector {
  Vec2 (Node::*read)() const;
  void (Node::*write)(Vec2);
};

constexpr PoseVector kPosition{&Node::Position, &Node::SetPosition};
constexpr PoseVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr PoseVector kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr int kX = 0;
constexpr int kY = 1;

Tween& BothAxes(Node& node, PoseVector vector, Vec2 to, Pace pace) {
  return Tweens::Property(node, std::bind_front(vector.read, &node), std::bind_front(vector.write, &node), to, pace);
}

Tween& OneAxis(Node& node, PoseVector vector, int axis, float to, Pace pace) {
  const auto read = [&node, vector, axis] { return (node.*vector.read)()[axis]; };
  // The setter takes a whole vector, so the other axis is read afresh at each write. That lets a
  // MoveX and a MoveY run together on one node without undoing each other.
  const auto write = [&node, vector, axis](float value) {
    Vec2 both = (node.*vector.read)();
    both[axis] = value;
    (node.*vector.write)(both);
  };
  return Tweens::Property(node, read, write, to, pace);
}

}  // namespace

Tween& Tweens::Move(Node& node, Vec2 to, Pace pace) { return BothAxes(node, kPosition, to, pace); }
Tween& Tweens::MoveX(Node& node, float to, Pace pace) { return OneAxis(node, kPosition, kX, to, pace); }
Tween& Tweens::MoveY(Node& node, float to, Pace pace) { return OneAxis(node, kPosition, kY, to, pace); }

Tween& Tweens::MoveLocalX(Node& node, float to, Pace pace) { return OneAxis(node, kLocalPosition, kX, to, pace); }
Tween& Tweens::MoveLocalY(Node& node, float to, Pace pace) { return OneAxis(node, kLocalPosition, kY, to, pace); }

Tween& Tweens::Scale(Node& node, Vec2 to, Pace pace) { return BothAxes(node, kScale, to, pace); }
Tween& Tweens::ScaleX(Node& node, float to, Pace pace) { return OneAxis(node, kScale, kX, to, pace); }
Tween& Tweens::ScaleY(Node& node, float to, Pace pace) { return OneAxis(node, kScale, kY, to, pace); }

// With the shortest turn, going from 350 to 10 ends at 370, which is 20 degrees onwards and not
// 340 back.
Tween& Tweens::Rotate(Node& node, float to, Pace pace, Turn turn) {
  return Property(node, std::bind_front(&Node::Rotation, &node), std::bind_front(&Node::SetRotation, &node), to, pace,
                  turn);
}

Tween& Tweens::RotateLocal(Node& node, float to, Pace pace, Turn turn) {
  return Property(node, std::bind_front(&Node::LocalRotation, &node), std::bind_front(&Node::SetLocalRotation, &node),
                  to, pace, turn);
}

// Linear, because the punch shapes its own swings and fade from the progress; another ease would
// bunch them up.
Tween& Tweens::PunchRotation(Node& node, const Punch& punch, float seconds) {
  return TweenRunner::Get().Start(&node, MakeRotationPunch(node, punch), seconds).Eased(Ease::Linear);
}

Tween& Tweens::ShakePosition(Node& node, const Shake& shake, float seconds) {
  return TweenRunner::Get().Start(&node, MakePositionShake(node, shake), seconds).Eased(Ease::Linear);
}

// Without a motion the tween is a plain timer, and its completion is what runs the callback.
Tween& Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  return TweenRunner::Get().Start(nullptr, nullptr, seconds).OnComplete(std::move(callback));
}

// The target ties the call to an object: killing that object's tweens drops the callback unrun.
Tween& Tweens::DelayedCall(const Object& target, float seconds, std::function<void()> callback) {
  return TweenRunner::Get().Start(&target, nullptr, seconds).OnComplete(std::move(callback));
}

}  // namespace kerflop
