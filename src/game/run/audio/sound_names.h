#pragma once

#include <string>

namespace kerflop {

/// The names of the game's sounds. Some are drawn from a few variants, and some are empty when asked for too often.
struct SoundNames {
  static std::string click() { return "Click"; }
  static std::string timebomb() { return "timebomb_1"; }
  static std::string long_explosion() { return "long_explosion_1"; }
  static std::string background() { return "background"; }
  static std::string helicopter() { return "helicopter"; }
  static std::string saw_rotating() { return "saw_rotating"; }
  static std::string buyInsurance() { return "buyinsurance"; }
  static std::string wheelTick() { return "wheel_tick"; }
  static std::string wheelPrize() { return "wheel_prize"; }

  static std::string explosion();
  static std::string vehicle_part_break();
  static std::string arrow_hit();
  static std::string arrow_fire();

  static std::string fall();
  static std::string ouch();
  static std::string bone_breaking();
};

}  // namespace kerflop
