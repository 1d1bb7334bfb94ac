/*
 * Finds the rider, and aims, strikes, flashes and plays sounds on behalf of hazards. The functions
 * keep no state here: what must last between calls, such as the side a barrel faces, belongs to
 * the caller and is passed by reference. The target is looked up afresh at each call, so callers
 * must cope with it vanishing from one call to the next.
 */
#include "game/hazards/hazard_common.h"

#include "framework/core/supporter.h"
#include "framework/settings/audio_setting.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/game_config.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kFlashStartScale = 0.7f;
constexpr float kFlashSeconds = 0.02f;

// These sounds have no entry in the sound list to give them a level.
constexpr float kHazardVolume = 0.6f;

}  // namespace

std::optional<Vec2> FindTarget() {
  const Ref<Body> body = VehicleManager::CurrentBody();
  return body ? std::optional(Vec2(body->centerOfGravity)) : std::nullopt;
}

bool IsTargetWithin(const Node& from, float distance) {
  const auto target = FindTarget();
  return target && Distance(from.Position(), *target) <= distance;
}

// A difference in depth shortens the result: an offset of (3, 0, 4) gives (0.6, 0), not (1, 0).
Vec2 DirectionBetween(const Node& from, const Node& to) { return Vec2(Normalized(to.Position3() - from.Position3())); }

bool IsRiderOrRide(const Node& node) { return node.tag == Tags::BodyPart || node.tag == Tags::PushablePart; }

void Strike(BodyPart& limb, Vec2 impulse, float dame) {
  limb.AddForce(impulse, ForceMode::Impulse);
  limb.AddDameFromProps(dame);
}

void TurnTowards(Node& node, float degrees, float share) {
  node.SetRotation(LerpAngle(node.Rotation(), degrees, share));
}

float AngleToPointAt(const Node& node, Vec2 target) { return Supporter::ZRotate(target - node.Position()) + 90; }

// A target at exactly the same x keeps the present side. The flip writes the whole local scale, so
// any other size set on the axis is lost at the first change of side.
void KeepUpright(Node& axis, const Node& own, Vec2 target, bool& lookAtRight) {
  const float side = target.x - own.Position().x;
  if (side == 0 || (side > 0) == lookAtRight) return;
  lookAtRight = !lookAtRight;
  axis.SetLocalScale({1, lookAtRight ? 1 : -1});
}

void FlashMuzzle(Node& flash) {
  // The active flag is the guard: a second shot within the flash's 0.02 seconds neither restarts
  // it nor stacks another tween.
  if (flash.IsActiveSelf()) return;
  flash.SetActive(true);
  flash.SetLocalScale(kFlashStartScale);
  Tweens::Scale(flash, 1, kFlashSeconds).OnComplete([&flash] { flash.SetActive(false); });
}

AudioSource& AddSound(const Component& owner, std::string_view clipPath) {
  auto& source = owner.GetNode().Add<AudioSource>();
  source.clip = AudioClip::Load(clipPath);
  source.volume = kHazardVolume;
  source.spatialBlend = 1;
  return source;
}

void PlayIfSoundOn(const Ref<AudioSource>& source) {
  if (source && AudioSetting::isSoundOn()) source->Play();
}

}  // namespace kerflop
