#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/hearing.h"

namespace kerflop {

class SoundDevice;

/// One playing of a clip.
struct Voice {
  Ref<const AudioSource> source;  ///< Once it is gone, the sound rings out as it was last heard.
  Asset<AudioClip> clip;
  bool loop = false;
  double endsAt = 0;  ///< In real time; never, for a loop.
  Hearing hearing;
  std::optional<int> channel;  ///< None while it is not coming out of a device.
};

/// Keeps track of all that is playing, device or not, and shares out the device's channels. The game talks to
/// `AudioSource`.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  static Mixer& Get();

  /// Without a device, one line is logged and the launch is silent.
  void OpenDevice();

  void Start(const AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  /// Once a frame, after the camera has moved.
  void Update();

  /// Oldest first.
  std::span<const Voice> Voices() const { return voices; }

 private:
  void Follow(Voice& voice);
  void Connect(Voice& voice);
  void Disconnect(Voice& voice);
  bool IsTaken(int channel) const;
  std::optional<int> FreeChannel(const AudioClip& clip) const;
  std::optional<int> StealChannel();

  std::unique_ptr<SoundDevice> device;
  std::vector<Voice> voices;
};

}  // namespace kerflop
