#pragma once

#include "platform/audio/audio_source.h"

namespace kerflop::inline Lumenkit {

/// Plays, unmutes or vibrates only when the player's switch allows it. A source that is gone is left alone.
class AudioAgent {
 public:
  static void PlaySoundIfAllowed(Ref<AudioSource> source);
  static void PlayMusicIfAllowed(Ref<AudioSource> source);

  // These two mute the source when the switch is off.
  static void UnmuteSoundIfAllowed(Ref<AudioSource> source);
  static void UnmuteMusicIfAllowed(Ref<AudioSource> source);

  static void MuteSound(Ref<AudioSource> source);
  static void VibrateIfAllowed();
};

}  // namespace kerflop::inline Lumenkit
