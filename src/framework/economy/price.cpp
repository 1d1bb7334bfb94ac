/*
 * Charges prices and reports through a callback. The currency price asks the wallet and answers
 * before it returns; the video price answers from the rewarded ad's callback.
 */
#include "framework/economy/price.h"

#include <fmt/format.h>

#include "ads/quillo_ads_manager.h"
#include "framework/economy/wallet_manager.h"
#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace Bazr {
namespace {

struct VideoPriceSignals {
  Signal<> onVideoNotAvailable;
};

}  // namespace

void GameCurrencyPrice::ChargePrice(Callback callback) const {
  const bool paid = WalletManager::DeduceFromWallet(currency_name, price) == ReturnCode::OK;
  if (callback) callback(paid);
}

std::string GameCurrencyPrice::GetInfo() const { return fmt::format("{} {}", price, currency_name); }

Signal<>& RVPrice::onVideoNotAvailable() { return Launch::State<VideoPriceSignals>().onVideoNotAvailable; }

void RVPrice::ChargePrice(Callback callback) const {
  // The callback moves into the ad's handler, since the reward may arrive after this call has
  // returned.
  const bool shown = ShowRewardedAdIfLoaded([callback = std::move(callback)] {
    if (callback) callback(true);
  });
  // `callback` has been moved from by now, so this path can only signal, not answer.
  if (!shown) onVideoNotAvailable().Emit();
}

std::string RVPrice::GetInfo() const { return fmt::format("{} RVs", numberOfRVsRequired); }

}  // namespace Bazr
}  // namespace kerflop::inline Lumenkit
