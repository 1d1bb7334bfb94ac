#pragma once

#include <array>
#include <string_view>

#include "framework/messaging/message_queue.h"
#include "platform/core/signal.h"

namespace kerflop::inline Lumenkit {

enum class AudioType { MUSIC, SOUND, VIBRATION };
constexpr auto EnumNames(AudioType) { return std::array{"MUSIC", "SOUND", "VIBRATION"}; }

/// The player's switches for music, sound effects and vibration. All are on at first, and last from launch to launch.
class AudioSetting {
 public:
  /// Hears "AudioSettingChanged True False True": sound, music, vibration.
  static constexpr std::string_view kChannel = "AudioSettingNotificationChannel";

  static bool IsMusicOn() { return IsAudioTypeOn(AudioType::MUSIC); }
  static bool IsSoundOn() { return IsAudioTypeOn(AudioType::SOUND); }
  static bool IsVibrationOn() { return IsAudioTypeOn(AudioType::VIBRATION); }
  static bool IsAudioTypeOn(AudioType audioType);

  // Each flips what is stored, even while audio is held, and answers whether that kind is now on.
  static bool ToggleMusic();
  static bool ToggleSound();
  static bool ToggleVibration();

  // While audio is held every switch reads as off.
  static bool audioHeld();
  static void HoldAudio();
  static void ReleaseAudio();

  /// A cheap copy of `IsSoundOn()`. It is taken at first use, by `ToggleSound` and by `SetStartStatusSound` only.
  static bool isSoundOn();
  static void SetStartStatusSound();

  /// Posts the switches on `kChannel`, then emits `onRefreshAudios`.
  static void NotifySubscribers();

  template <class Receiver>
  static void CallMeWhenAudioSettingChanges(Receiver* messageReceiver, bool alsoCallNow = true) {
    if (!messageReceiver) return;
    if (alsoCallNow) messageReceiver->MessageArrives({}, {});
    MessageQueue::Subscribe(kChannel, *messageReceiver);
  }

  /// The game connects this to apply the switches to whatever is playing.
  static Signal<>& onRefreshAudios();
};

}  // namespace kerflop::inline Lumenkit
