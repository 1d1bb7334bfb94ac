/*
 * Makes two motions that disturb a node's local pose and bring it back: a swinging rotation and a
 * jolting position. Begin stores the rest pose and returns the motion's size; Apply then writes
 * that rest plus an offset, which is zero at progress 0 and 1. Begin must therefore come first,
 * and other changes to the same value are overwritten while the motion runs.
 */
#include "platform/tween/wobbles.h"

#include "platform/core/random.h"

namespace kerflop {
namespace {

class RotationPunch final : public Motion {
 public:
  RotationPunch(Node& node, const Punch& punch) : node(node), punch(punch) {}

  float Begin() override {
    rest = node.LocalRotation();
    return std::abs(punch.amplitude);
  }

  void Apply(float progress) override {
    // With 10 swings each lasts a tenth of the time: the sine is 1 at progress 0.05 and -1 at
    // 0.15. Elasticity scales the negative half only, so 0 keeps the swing to one side.
    const float swing = std::sin(progress * static_cast<float>(punch.swings) * kPi);
    node.SetLocalRotation(rest + punch.amplitude * (1 - progress) * (swing < 0 ? swing * punch.elasticity : swing));
  }

 private:
  Node& node;
  Punch punch;
  float rest = 0;
};

class PositionShake final : public Motion {
 public:
  // NOLINTNEXTLINE(modernize-pass-by-value): a few plain numbers
  PositionShake(Node& node, const Shake& shake) : node(node), shake(shake) {}

  float Begin() override {
    RandomSource& random = Random::Cosmetic();
    rest = node.LocalPosition();
    float angle = random.Range(0.0f, 360.0f);

    offsets.push_back({0, Vec2(0)});
    // Four jolts fall at 0.2, 0.4, 0.6 and 0.8 with strengths 1, 0.75, 0.5 and 0.25. With none,
    // only the two resting keyframes remain.
    for (int i = 0; i < shake.jolts; ++i) {
      const float strength = 1 - static_cast<float>(i) / static_cast<float>(shake.jolts);
      const float time = static_cast<float>(i + 1) / static_cast<float>(shake.jolts + 1);
      offsets.push_back({time, DirectionOf(angle) * shake.strength * strength});
      angle += 180 + random.Range(-shake.randomness, shake.randomness);
    }
    offsets.push_back({1, Vec2(0)});
    return Length(shake.strength);
  }

  void Apply(float progress) override {
    const Vec2 offset = SampleKeyframes(
        offsets, progress, [&](std::size_t i, float t) { return Lerp(offsets[i].value, offsets[i + 1].value, t); });
    // Truncation rounds towards zero, so a snapped offset never exceeds the strength. The rest
    // position itself is not rounded.
    node.SetLocalPosition(rest + (shake.snap ? glm::trunc(offset) : offset));
  }

 private:
  Node& node;
  Shake shake;
  Vec2 rest;
  std::vector<Keyframe<Vec2>> offsets;
};

}  // namespace

std::unique_ptr<Motion> MakeRotationPunch(Node& node, const Punch& punch) {
  return std::make_unique<RotationPunch>(node, punch);
}

std::unique_ptr<Motion> MakePositionShake(Node& node, const Shake& shake) {
  return std::make_unique<PositionShake>(node, shake);
}

}  // namespace kerflop
