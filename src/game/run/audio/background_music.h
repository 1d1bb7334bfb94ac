#pragma once

#include "game/run/audio/audio_manager.h"

namespace kerflop {

/// Starts the music of its scene.
class BackgroundMusic : public Component {
  void onStart() override { AudioManager::PlaySource(SoundNames::background(), GetNode()); }
};

}  // namespace kerflop
