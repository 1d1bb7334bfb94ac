#pragma once

#include <map>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/hearing.h"
#include "platform/audio/limiter.h"

struct Mix_Chunk;

namespace kerflop {

/// The speakers, through SDL2_mixer: numbered channels for decoded clips, and one more on which music is streamed.
class SoundDevice {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kEffectChannels = 48;
  static constexpr int kMusicChannel = kEffectChannels;

  /// Throws when there is no device.
  SoundDevice();
  ~SoundDevice();

  /// Replaces what the channel plays. A clip that cannot be decoded is reported, and stays silent.
  void Play(int channel, const Asset<AudioClip>& clip, bool loop, Hearing hearing);
  void Adjust(int channel, Hearing hearing);
  void Halt(int channel);

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  struct Stream;

  Mix_Chunk* Decoded(const Asset<AudioClip>& clip);

  Limiter limiter{kSampleRate};  ///< Used by the audio thread only.
  std::map<Asset<AudioClip>, Chunk> chunks;
  std::unique_ptr<Stream> stream;
};

}  // namespace kerflop
