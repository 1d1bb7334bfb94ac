#pragma once

#include "game/run/audio/audio_manager.h"
#include "platform/scene/node.h"

namespace kerflop {

/// The whine of a circular saw.
class Saw : public Component {
  void onStart() override { AudioManager::PlaySource("saw_rotating", GetNode()); }
};

}  // namespace kerflop
