/*
 * Reads the switches from `AudioSetting` at the moment of each call and watches nothing, so a
 * source that is already playing isn't changed by a toggle until one of the unmute calls is made
 * for it. While audio is held, those calls mute.
 */
#include "framework/settings/audio_agent.h"

#include "framework/settings/audio_setting.h"
#include "platform/services/device.h"

namespace kerflop::inline Lumenkit {

void AudioAgent::PlaySoundIfAllowed(Ref<AudioSource> source) {
  if (source && AudioSetting::IsSoundOn()) source->Play();
}

void AudioAgent::PlayMusicIfAllowed(Ref<AudioSource> source) {
  if (source && AudioSetting::IsMusicOn()) source->Play();
}

void AudioAgent::UnmuteSoundIfAllowed(Ref<AudioSource> source) {
  if (source) source->mute = !AudioSetting::IsSoundOn();
}

void AudioAgent::UnmuteMusicIfAllowed(Ref<AudioSource> source) {
  if (source) source->mute = !AudioSetting::IsMusicOn();
}

void AudioAgent::MuteSound(Ref<AudioSource> source) {
  if (source) source->mute = true;
}

void AudioAgent::VibrateIfAllowed() {
  if (AudioSetting::IsVibrationOn()) Device::Vibrate();
}

}  // namespace kerflop::inline Lumenkit
