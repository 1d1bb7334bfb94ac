/*
 * Draws a weighted amount of coins, writes it on a screen's button and pays it through a rewarded
 * ad. Wire() must come first, since the other methods use the widgets it finds, and the amount is
 * 0 until SetCoinGift() draws one.
 */
#include "game/ui/free_gift.h"

#include <algorithm>
#include <array>

#include "game/ui/rewarded_ad.h"
#include "platform/core/random.h"

namespace kerflop {
namespace {

struct Gift {
  int lastDraw;
  int coins;
};

// Each lastDraw is inclusive, and they must rise for the binary search: a draw of 52 gives 300
// coins and 53 gives 500.
constexpr std::array<Gift, 8> kGifts{
    {{19, 200}, {52, 300}, {67, 500}, {77, 600}, {84, 700}, {90, 800}, {95, 1000}, {99, 1200}}};

}  // namespace

int FreeGift::CoinsFor(int draw) { return std::ranges::lower_bound(kGifts, draw, {}, &Gift::lastDraw)->coins; }

void FreeGift::Wire(UIScreen& screen, Ref<CoinLabel> coinLabel, ClickSound sound) {
  bt_free_gift = screen.Widget("bt_free_gift");
  txt_reward_gold = screen.Widget<Text>("txt_reward_gold");
  coinTextScript = coinLabel;
  screen.OnClick(
      *bt_free_gift, [this, &screen] { OfferRewardedAd(screen, [this] { Claim(); }); }, sound);
}

void FreeGift::SetCoinGift() {
  coinGift = CoinsFor(Random::Range(0, kGifts.back().lastDraw + 1));
  txt_reward_gold->text = "+" + std::to_string(coinGift);
}

void FreeGift::Claim() {
  WalletManager::EarnToWallet(WalletManager::kGold, coinGift);
  coinTextScript->MessageArrives();
  bt_free_gift->SetActive(false);
}

}  // namespace kerflop
