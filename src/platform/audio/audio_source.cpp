/*
 * Passes a component's requests, and its being switched on or off, to the mixer, which holds all
 * the playing state.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/scene/fields.h"

namespace kerflop {

void AudioSource::Play() {
  // The mixer's lookups stop at a source's first voice, so an old one left in place would hide the
  // new.
  Stop();
  if (clip && IsEnabled() && GetNode().IsActive()) Mixer::Get().Start(*this);
}

void AudioSource::Stop() { Mixer::Get().Stop(*this); }

bool AudioSource::IsPlaying() const { return Mixer::Get().IsPlaying(*this); }

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", clip);
  fields.Add("loop", loop);
  fields.Add("volume", volume);
  fields.Add("mute", mute);
  fields.Add("spatialBlend", spatialBlend);
  fields.Add("playOnEnable", playOnEnable);
}

void AudioSource::onEnable() {
  if (playOnEnable) Play();
}

void AudioSource::onDisable() {
  if (loop || !IsDoomed()) Stop();
}

}  // namespace kerflop
