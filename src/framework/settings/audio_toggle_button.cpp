/*
 * Starting the component hooks its node's button, so that a click flips the switch named by
 * `audioType`; the field is read at the click, so a later change counts.
 */
#include "framework/settings/audio_toggle_button.h"

#include "framework/core/contemplator.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"

namespace kerflop::inline Lumenkit {

void AudioToggleButton::Describe(Fields& fields) { fields.Add("audioType", audioType); }

void AudioToggleButton::onStart() {
  const auto button = Get<Button>();
  if (!button) return Contemplator::W("Could not find Button component to attach to AudioToggleButton. Service denied");
  // Handlers left from before would run beside `Toggle`, and a second start would connect it
  // twice.
  button->onClick.Clear();
  button->onClick.Connect(*this, [this] { Toggle(); });
}

void AudioToggleButton::Toggle() const {
  switch (audioType) {
    case AudioType::MUSIC: AudioSetting::ToggleMusic(); break;
    case AudioType::SOUND: AudioSetting::ToggleSound(); break;
    case AudioType::VIBRATION: AudioSetting::ToggleVibration(); break;
  }
}

}  // namespace kerflop::inline Lumenkit
