/*
 * Gathers the fixed numbers, physics layers and node tags that the game's code shares. Everything
 * is a compile-time constant inside a struct that is never filled in, so the header can be
 * included anywhere without a source file behind it. Layers and tags have to agree with the data
 * that uses them, so changing one here alone breaks the match.
 */
#pragma once

#include <string_view>

#include "platform/core/color.h"

namespace kerflop {

/// The game-wide numbers.
struct GameConfig {
  static constexpr bool ENABLE_DEFAULT_PARA_CHARACTER = false;
  static constexpr float FRICTION_CHARACTER_DEFAULT = 0.12f;
  static constexpr float BOUNCINESS_CHARACTER_DEFAULT = 0.8f;
  static constexpr Vec3 EJECTFORCE_DEFAULT{0, 80000, 0};
  static constexpr float MIN_FORCE_PUSH = 0;
  // The two bounds match the strength from 0 to 1 that `KerflopManager::Push` takes.
  static constexpr float MAX_FORCE_PUSH = 1;
  static constexpr float TIME_FILL_START_BUTTON = 0.4f;
  static constexpr Color32 COLOR_START_BUTTONSTART{0, 255, 121, 255};
  static constexpr Color32 COLOR_END_BUTTONSTART{255, 55, 0, 255};
  static constexpr float FORCE_TNT = 3000;
  static constexpr float DELTATIME_CUMULATIVE_DAMAGE_VEHICLE = 0.5f;
  static constexpr float MAX_DAMAGE_CUMULATIVE_BREAK_VEHICLE = 50;
  // A step of 0.02 makes 50 physics steps per second of game time, fewer than the 90 frames aimed
  // at below, so some frames pass without a step.
  static constexpr float FIXED_DELTA_TIME = 0.02f;  ///< The physics step at time scale 1.
  static constexpr bool ENABLE_PHYSIC_FIXEDUPDATE = true;
  static constexpr int TARGET_FRAME_RATE = 90;
};

/// The physics layers that code names by number.
struct LayerManager {
  static constexpr int Layer_Default = 0;
  static constexpr int Layer_CharacterBody = 6;
};

namespace Wrenfall {

/// The tags that templates give their nodes.
struct TagManager {
  static constexpr std::string_view Arrow = "Arrow";
  static constexpr std::string_view FxTemporaire = "FxTemporaire";
  static constexpr std::string_view BodyRoot = "BodyRoot";
  static constexpr std::string_view ScalingBlock = "ScalingBlock";
  static constexpr std::string_view TNT = "TNT";
  static constexpr std::string_view Wall = "Wall";
  // The text differs from the constant's name, and it is the text that a node's tag must equal.
  static constexpr std::string_view SharpObstace = "SharpEnvObstacles";
  static constexpr std::string_view Bonfire = "Bonfire";
  static constexpr std::string_view BodyPart = "BodyPart";
  static constexpr std::string_view PushablePart = "PushablePart";
  static constexpr std::string_view TeleportGate = "TeleportGate";
};

}  // namespace Wrenfall

using Tags = Wrenfall::TagManager;

}  // namespace kerflop
