#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Plays a clip at its node, in real time. Switching it or its node off stops the sound. Destroying it stops a loop,
/// but lets any other sound ring out.
class AudioSource : public Component {
 public:
  // These two count from the next `Play`.
  Asset<AudioClip> clip;
  bool loop = false;

  // These three also change a sound that is playing.
  float volume = 1;
  bool mute = false;
  float spatialBlend = 0;  ///< 0: the same everywhere. 1: panned in the camera's view, and fading beyond it.

  bool playOnEnable = false;

  /// From the start, even if it is playing. Does nothing without a clip, or while switched off.
  void Play();
  void Stop();

  /// Goes by the frame clock and the clip's length, so the answer does not depend on there being a sound device.
  bool IsPlaying() const;

  void Describe(Fields& fields) override;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace kerflop
