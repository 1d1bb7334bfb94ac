/*
 * Plays a sound at each contact of a vehicle part; a broken joint moves the part to the default
 * layer, and only the first break is heard and signalled.
 */
#include "game/character/vehicles/vehicle_part.h"

#include "game/run/audio/audio_manager.h"
#include "game/run/game_config.h"

namespace kerflop {

void VehiclePart::onContact(const Contact&) { AudioManager::PlaySource(SoundNames::fall(), GetNode()); }

void VehiclePart::JointBroke(Joint&) {
  GetNode().SetLayer(LayerManager::Layer_Default);
  if (std::exchange(isBreaked, true)) return;
  AudioManager::PlaySource(SoundNames::vehicle_part_break(), GetNode());
  onJointBreak.Emit();
}

}  // namespace kerflop
