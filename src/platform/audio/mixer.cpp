/*
 * Keeps a list of voices timed by the real clock, and lends the device's channels to them. `Start`
 * adds a voice and `Stop` removes it, while `Update` refreshes how each is heard and drops those
 * that have ended. A voice can live without a channel, so a launch with no device runs through the
 * same code.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/audio/sound_device.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace kerflop {
namespace {

double RealNow() { return Launch::State<Clock>().realNow; }

Hearing Hear(const AudioSource& source, const AudioClip& clip) {
  const float volume = source.mute ? 0 : Clamp01(source.volume);
  // Without a camera there is no view to place the sound in, so it keeps its plain volume,
  // unpanned, as music does.
  const Ref<Camera> listener = Camera::Main();
  if (!listener || clip.IsMusic()) return {.gain = volume};

  const Hearing placed = HearFrom(listener->View(), source.GetNode().Position());
  const float blend = Clamp01(source.spatialBlend);
  // At volume 1, a blend of 0.5 and a placed gain of 0.2 give 0.6.
  return {.gain = volume * Lerp(1.0f, placed.gain, blend), .pan = placed.pan * blend};
}

/// A map may be full of machines that hum where nobody hears them. Music keeps its place even while it is muted.
bool IsIdleLoop(const Voice& voice) { return voice.loop && voice.hearing.gain == 0 && !voice.clip->IsMusic(); }

}  // namespace

Mixer::Mixer() { voices.reserve(SoundDevice::kEffectChannels); }

Mixer::~Mixer() = default;

Mixer& Mixer::Get() { return Launch::State<Mixer>(); }

void Mixer::OpenDevice() {
  try {
    device = std::make_unique<SoundDevice>();
  } catch (const std::runtime_error& error) {
    Log::Warning("No sound device ({}); playing without sound", error.what());
  }
}

void Mixer::Start(const AudioSource& source) {
  const double length = source.loop ? std::numeric_limits<double>::infinity() : source.clip->Length();
  Connect(voices.emplace_back(source, source.clip, source.loop, RealNow() + length, Hear(source, *source.clip)));
}

void Mixer::Stop(const AudioSource& source) {
  const auto voice = std::ranges::find(voices, Ref(source), &Voice::source);
  if (voice == voices.end()) return;
  Disconnect(*voice);
  voices.erase(voice);
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  const auto voice = std::ranges::find(voices, Ref(source), &Voice::source);
  return voice != voices.end() && RealNow() < voice->endsAt;
}

void Mixer::Update() {
  for (Voice& voice : voices) {
    if (voice.source) {
      Follow(voice);
    } else if (voice.loop) {
      Disconnect(voice);
      // The erase below tests with `>=`, so this drops the voice in the same pass.
      voice.endsAt = RealNow();
    }
  }
  // A sound that has run its length is not halted: the device, a buffer behind, plays its last moments.
  std::erase_if(voices, [](const Voice& voice) { return RealNow() >= voice.endsAt; });
}

void Mixer::Follow(Voice& voice) {
  const Hearing before = std::exchange(voice.hearing, Hear(*voice.source, *voice.clip));
  if (IsIdleLoop(voice)) {
    Disconnect(voice);
  } else if (voice.channel) {
    if (voice.hearing != before) device->Adjust(*voice.channel, voice.hearing);
  } else if (voice.loop) {
    // Only a loop tries again for a channel, and it then begins from its start. A one-shot that
    // joined late would still be sounding after its `endsAt`.
    Connect(voice);
  }
}

void Mixer::Connect(Voice& voice) {
  if (!device || IsIdleLoop(voice)) return;
  voice.channel = FreeChannel(*voice.clip);
  // A silent sound may use a free channel, but does not take one from another sound.
  if (!voice.channel && voice.hearing.gain > 0) voice.channel = StealChannel();
  if (voice.channel) device->Play(*voice.channel, voice.clip, voice.loop, voice.hearing);
}

void Mixer::Disconnect(Voice& voice) {
  if (voice.channel) device->Halt(*voice.channel);
  voice.channel.reset();
}

bool Mixer::IsTaken(int channel) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.channel == channel; });
}

std::optional<int> Mixer::FreeChannel(const AudioClip& clip) const {
  // When another piece holds the music channel, music falls back to an effect channel, where it is
  // decoded whole.
  if (clip.IsMusic() && !IsTaken(SoundDevice::kMusicChannel)) return SoundDevice::kMusicChannel;
  for (int channel = 0; channel < SoundDevice::kEffectChannels; ++channel) {
    if (!IsTaken(channel)) return channel;
  }
  return {};
}

// The oldest passing sound is the one that is missed least.
std::optional<int> Mixer::StealChannel() {
  for (Voice& voice : voices) {
    // The voice that loses its channel stays in the list, so its source still counts as playing
    // until `endsAt`. `SoundDevice::Play` halts the old sound when it reuses the channel.
    if (voice.channel && !voice.loop && !voice.clip->IsMusic()) return std::exchange(voice.channel, std::nullopt);
  }
  return {};
}

}  // namespace kerflop
