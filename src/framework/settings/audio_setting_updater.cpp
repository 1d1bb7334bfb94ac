/*
 * Shows a switch's state by swapping the sprite on its node's `Image`, once at the start and again
 * on each message from `AudioSetting`. The message text is ignored and the switch is queried
 * instead.
 */
#include "framework/settings/audio_setting_updater.h"

#include "framework/core/contemplator.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void AudioSettingUpdater::MessageArrives(std::string_view, std::string_view) {
  if (!image || audioType < AudioType::MUSIC || audioType > AudioType::VIBRATION) return;
  // If the sprite for this state isn't set, the image keeps the one it has.
  if (const auto& sprite = AudioSetting::IsAudioTypeOn(audioType) ? onSprite : offSprite) image->sprite = sprite;
}

void AudioSettingUpdater::Describe(Fields& fields) {
  fields.Add("onSprite", onSprite);
  fields.Add("offSprite", offSprite);
  fields.Add("audioType", audioType);
}

void AudioSettingUpdater::onStart() {
  image = Get<Image>();
  if (!image) return Contemplator::W("Could not find Image component to attach to AudioSettingUpdater. Service denied");
  // Calls `MessageArrives` at once, so `image` must be set by now.
  AudioSetting::CallMeWhenAudioSettingChanges(this);
}

}  // namespace kerflop::inline Lumenkit
