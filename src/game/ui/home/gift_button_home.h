#pragma once

#include <cstdint>

#include "framework/economy/coin_label.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"

namespace kerflop {

/// The button of the coin gift that comes every few minutes. It shows a countdown or, once that is over, a mark.
class GiftButtonHome : public Component {
 public:
  static constexpr int countDown = 420;

  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override { StopAllRoutines(); }

  void Claim(int coins);
  void Wait();
  Routine CountDownToGift();
  void BecomeReady();

  Ref<CoinLabel> coinLable;
  Ref<Button> getGiftButton;
  Ref<Node> giftReadyImage;
  Ref<Text> timeText;
  bool canGetGift = false;
  /// Seconds until the gift is ready; more than the whole wait if the clock was set back, and then maybe more than an
  /// `int` holds.
  std::int64_t remainCountDown = 0;
};

}  // namespace kerflop
