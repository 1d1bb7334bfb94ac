/*
 * Moves a coin gift between waiting and ready. onEnable picks the state from the stored wait; a
 * click when ready opens PopupOnlineReward, whose buttons lead to Claim, and Claim starts the next
 * wait. The button makes its sound in either state, and canGetGift alone decides whether the popup
 * opens.
 */
#include "game/ui/home/gift_button_home.h"

#include "game/run/audio/audio_manager.h"
#include "game/ui/home/popup_online_reward.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/text/countdown_text.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr StoredWait kWait{"lastTimeGetGift", GiftButtonHome::countDown};
constexpr int kCoins = 200;

}  // namespace

void GiftButtonHome::Describe(Fields& fields) { fields.Add("coinLable", coinLable); }

void GiftButtonHome::onCreate() {
  getGiftButton = Get<Button>();
  timeText = FindChild<Text>(*this, "timeText");
  giftReadyImage = FindChild(*this, "giftReadyImage");
  getGiftButton->onClick.Connect(*this, [this] {
    AudioManager::PlaySource(SoundNames::click());
    if (canGetGift) ShowScreen<PopupOnlineReward>();
  });
}

void GiftButtonHome::onStart() {
  const Ref<GiftButtonHome> self = this;
  const auto popup = PopupOnlineReward::instance();
  popup->OnClick("bt_claim", [self] { self->Claim(kCoins); });
  // The doubled gift of 400 coins is claimed only from the ad's callback.
  popup->OnClick("bt_claimx2", [self] { OfferRewardedAd(*self, [self] { self->Claim(2 * kCoins); }); });
}

void GiftButtonHome::onEnable() {
  // Disabling the button stops the countdown routine, so the time left has to come from the stored
  // wait again.
  remainCountDown = kWait.Remaining();
  if (remainCountDown == 0) return BecomeReady();
  Wait();
}

void GiftButtonHome::Claim(int coins) {
  WalletManager::EarnToWallet(WalletManager::kGold, coins);
  coinLable->MessageArrives();
  HideScreen<PopupOnlineReward>();
  // BecomeReady() hid this text and Wait() does not bring it back, so it is shown here before the
  // countdown writes to it.
  timeText->GetNode().SetActive(true);
  kWait.Restart();
  remainCountDown = countDown;
  Wait();
}

void GiftButtonHome::Wait() {
  canGetGift = false;
  giftReadyImage->SetActive(false);
  StartRoutine(CountDownToGift());
}

// Counts by itself, so the clock is read again only when the button is next enabled.
Routine GiftButtonHome::CountDownToGift() {
  // The figure is written before the test, so a wait of 420 shows 420 down to 0 with 420 pauses of
  // one second.
  for (;; --remainCountDown) {
    timeText->text = CountdownFigure(remainCountDown);
    if (remainCountDown <= 0) break;
    co_await RealSeconds(1);
  }
  BecomeReady();
}

void GiftButtonHome::BecomeReady() {
  canGetGift = true;
  timeText->GetNode().SetActive(false);
  giftReadyImage->SetActive(true);
}

}  // namespace kerflop
