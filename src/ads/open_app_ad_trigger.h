#pragma once

#include "platform/scene/sole_instance.h"

namespace kerflop::inline BrimoFramework {

/// Asks the facade for the open-app ad soon after launch, and when the player comes back from anywhere but an ad.
class OpenAppAdTrigger final : public SoleInstance<OpenAppAdTrigger> {
 public:
  static Routine ShowOpenAppDelay();

 private:
  void onCreate() override;
  void onFocus(bool hasFocus) override;
};

}  // namespace kerflop::inline BrimoFramework
