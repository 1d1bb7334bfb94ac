#pragma once

#include <optional>
#include <string_view>

#include "game/character/ragdoll/body_part.h"
#include "platform/audio/audio_source.h"

namespace kerflop {

// What most hazards do in the same way.

/// Where the rider's centre is; nothing while there is no rider.
std::optional<Vec2> FindTarget();

/// Measured in the plane. False while there is no rider.
bool IsTargetWithin(const Node& from, float distance);

/// The x and y of the unit vector between two nodes, their depth counted in.
Vec2 DirectionBetween(const Node& from, const Node& to);

/// True for a limb, and for a piece of a vehicle that can be pushed.
bool IsRiderOrRide(const Node& node);

/// Shoves a limb with an impulse, and damages it.
void Strike(BodyPart& limb, Vec2 impulse, float dame);

/// Turns a node by that share of the way to `degrees`.
void TurnTowards(Node& node, float degrees, float share);

/// The rotation that points a node's right axis at `target`.
float AngleToPointAt(const Node& node, Vec2 target);

/// Flips a barrel over when the target crosses `own`'s x, so that it is never upside down.
void KeepUpright(Node& axis, const Node& own, Vec2 target, bool& lookAtRight);

/// Shows a muzzle flash for a moment, unless it is showing.
void FlashMuzzle(Node& flash);

/// A new source on the component's node, for a clip at a resource path.
AudioSource& AddSound(const Component& owner, std::string_view clipPath);

void PlayIfSoundOn(const Ref<AudioSource>& source);

}  // namespace kerflop
