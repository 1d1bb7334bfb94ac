#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/audio_setting.h"
#include "game/run/audio/sound_names.h"
#include "platform/audio/audio_source.h"

namespace kerflop {

/// Plays sounds by name, with one source for each sound on each node, and as the player's switches allow.
class AudioManager {
 public:
  /// On `parent`, or on the main camera. A blank name plays nothing.
  static void PlaySource(std::string_view name, Ref<Node> parent = {}, bool restartIfPlaying = false);

  /// Mutes and unmutes what is playing, by the switches as they are now.
  static void RefreshAudios();

  static std::size_t RecordCount();

 private:
  struct Record {
    std::string name;
    Ref<AudioSource> source;
    AudioType type;
  };

  AudioSource& SourceFor(std::string_view name, Node& parent);

  std::vector<Record> audioSources;
};

}  // namespace kerflop
