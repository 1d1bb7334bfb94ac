#pragma once

#include <string>

#include "platform/scene/sole_instance.h"

namespace kerflop::inline BrimoFramework {

/// Shows the open-app ad soon after launch and at every change of focus, without asking the facade.
class OpenAppKerflopping final : public SoleInstance<OpenAppKerflopping> {
 public:
  static const std::string& openAppID();

  /// From a request to show the ad until one closes.
  static bool& isShowingOpenApp();

  void InitializeOpenapp();
  static bool IsOpenAppLoaded();

  /// An ad that is not ready is loaded instead.
  static void ShowOpenApp();
  static Routine DelayOpenApp();

 private:
  void onCreate() override;
  void onFocus(bool /*hasFocus*/) override { ShowOpenApp(); }
};

}  // namespace kerflop::inline BrimoFramework
