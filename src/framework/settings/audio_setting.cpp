/*
 * Keeps the three switches in `GameSettingManager` and reads them from there on each query, while
 * the hold flag and the quick copy of the sound switch live in the launch state. Toggling, holding
 * and releasing each change the state first and then notify, so receivers that query the switches
 * get the new values.
 */
#include "framework/settings/audio_setting.h"

#include <fmt/format.h>

#include <cstddef>

#include "framework/settings/game_setting_manager.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace {

/// The settings' names, in the order of `AudioType`.
constexpr std::array kSwitchNames{"music", "sound", "vibration"};

// The enum value is the position in `kSwitchNames`: `SOUND` is 1 and gives "sound". Reordering
// either one alone would swap the stored settings.
std::size_t IndexOf(AudioType type) { return static_cast<std::size_t>(type); }

bool IsStoredOn(AudioType type) { return GameSettingManager::GetSettingKeyInBool(kSwitchNames[IndexOf(type)], true); }

struct Switches {
  Switches() {
    for (const char* name : kSwitchNames) GameSettingManager::DeclareSettingKey(name, true);
    // Reads the store directly, since `AudioSetting::IsSoundOn` would ask for this same state
    // while it is still being built.
    isSoundOn = IsStoredOn(AudioType::SOUND);
  }

  // The range test must come before `IsStoredOn`, which indexes the array unchecked.
  bool IsOn(AudioType type) const { return !audioHeld && IndexOf(type) < kSwitchNames.size() && IsStoredOn(type); }

  bool audioHeld = false;
  bool isSoundOn = true;
};

/// Apart from the switches, so that connecting does not yet read them.
struct AudioSignals {
  Signal<> onRefreshAudios;
};

Switches& State() { return Launch::State<Switches>(); }

bool Toggle(AudioType type) {
  // Fetched before the write, because building the state is what declares the keys.
  const Switches& switches = State();
  GameSettingManager::SetSettingValueInBool(kSwitchNames[IndexOf(type)], !IsStoredOn(type));
  AudioSetting::NotifySubscribers();
  // While audio is held this is false even if the stored switch has just been turned on.
  return switches.IsOn(type);
}

void SetHeld(bool held) {
  State().audioHeld = held;
  AudioSetting::NotifySubscribers();
}

std::string_view Spell(bool on) { return on ? "True" : "False"; }

}  // namespace

bool AudioSetting::IsAudioTypeOn(AudioType audioType) { return State().IsOn(audioType); }

bool AudioSetting::ToggleMusic() { return Toggle(AudioType::MUSIC); }
bool AudioSetting::ToggleSound() { return State().isSoundOn = Toggle(AudioType::SOUND); }
bool AudioSetting::ToggleVibration() { return Toggle(AudioType::VIBRATION); }

bool AudioSetting::audioHeld() { return State().audioHeld; }
void AudioSetting::HoldAudio() { SetHeld(true); }
// The hold is a flag and not a count, so one release ends any number of holds.
void AudioSetting::ReleaseAudio() { SetHeld(false); }

bool AudioSetting::isSoundOn() { return State().isSoundOn; }
void AudioSetting::SetStartStatusSound() { State().isSoundOn = IsSoundOn(); }

void AudioSetting::NotifySubscribers() {
  MessageQueue::PushMessage(kChannel, fmt::format("AudioSettingChanged {} {} {}", Spell(IsSoundOn()),
                                                  Spell(IsMusicOn()), Spell(IsVibrationOn())));
  onRefreshAudios().Emit();
}

Signal<>& AudioSetting::onRefreshAudios() { return Launch::State<AudioSignals>().onRefreshAudios; }

}  // namespace kerflop::inline Lumenkit
