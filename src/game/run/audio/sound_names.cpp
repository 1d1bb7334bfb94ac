/*
 * Builds the sound names that depend on chance or on time. Variants are drawn by number, while
 * falls, ouches and breaking bones must first pass a throttle.
 */
#include "game/run/audio/sound_names.h"

#include "game/run/throttle.h"
#include "platform/core/launch.h"
#include "platform/core/random.h"

namespace kerflop {
namespace {

/// So the first ask in a launch always answers.
constexpr float kLongAgo = -100000;

// Kept in the launch state, so all callers share the gaps, and one throttle for each sound keeps a
// fall from holding back an ouch.
struct SoundThrottles {
  Throttle lastFall{0.5f, kLongAgo};
  Throttle lastOuch{1.5f, kLongAgo};
  Throttle lastBoneBreaking{2, kLongAgo};
};

SoundThrottles& Throttles() { return Launch::State<SoundThrottles>(); }

std::string Variant(const char* stem, int first, int last) {
  // The upper bound is exclusive, hence the 1: 4 and 5 ask for Range(4, 6).
  return stem + std::to_string(Random::Range(first, last + 1));
}

}  // namespace

std::string SoundNames::explosion() { return Variant("explosion_", 1, 2); }
std::string SoundNames::vehicle_part_break() { return Variant("vehicle_part_break_", 1, 4); }
std::string SoundNames::arrow_hit() { return Variant("arrow_hit_", 1, 2); }
std::string SoundNames::arrow_fire() { return Variant("arrow_fire_", 1, 1); }

std::string SoundNames::fall() { return Throttles().lastFall.TryPass() ? Variant("fall_", 4, 5) : ""; }
std::string SoundNames::ouch() { return Throttles().lastOuch.TryPass() ? Variant("ouch_", 1, 2) : ""; }
std::string SoundNames::bone_breaking() { return Throttles().lastBoneBreaking.TryPass() ? "bone_breaking2" : ""; }

}  // namespace kerflop
