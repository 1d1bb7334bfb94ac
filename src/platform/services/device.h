#pragma once

#include <string>
#include <vector>

namespace kerflop {

enum class ScreenTimeout { SystemSetting, NeverSleep };

/// What the game has asked of the device in this launch. In a headless launch, this record is all that happens.
struct DeviceRequests {
  std::vector<std::string> openedLinks;
  int vibrations = 0;
  ScreenTimeout screenTimeout = ScreenTimeout::SystemSetting;
};

/// The machine that the game runs on.
class Device {
 public:
  /// A lower-case language code without a region: "en", "ru", ...
  static std::string SystemLanguage();

  static bool IsMobile();

  /// Hands an http, https or market (app store) link to the system. Anything else is refused, with a line in the log.
  static void OpenLink(const std::string& url);

  /// A short buzz, where there is a motor.
  static void Vibrate();

  static void SetScreenTimeout(ScreenTimeout timeout);

  static const DeviceRequests& Requests();
};

}  // namespace kerflop
