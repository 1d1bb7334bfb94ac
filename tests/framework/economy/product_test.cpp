/*
 * Places orders for a bundle of rewards and checks what is charged, granted and reported. An order
 * first settles its price, in currency or by a video, then grants the rewards in list order, and
 * announces the outcome last. Because an Inbox records purchase, wallet and item channels
 * together, one list proves the whole sequence. Filtering rewards by kind is tested on the same
 * bundle.
 */
#include "framework/economy/product.h"

#include "ads/quillo_ads_manager.h"
#include "framework/economy/inventory_manager.h"
#include "framework/economy/wallet_manager.h"
#include "support/game_test.h"
#include "support/inbox.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Products = GameTest;

// The order of the rewards matters to the tests: hat sits between the two currencies at index 1,
// and the announcements must follow the same sequence.
Bazr::Product Bundle(std::shared_ptr<const Bazr::Price> price) {
  return {std::move(price),
          {std::make_shared<Bazr::GameCurrencyReward>("gold", 200), std::make_shared<Bazr::InventoryKeyReward>("hat"),
           std::make_shared<Bazr::GameCurrencyReward>("gems", 2)}};
}

TEST_F(Products, AnOrderChargesThenPaysThenReports) {
  const auto product = Bundle(std::make_shared<Bazr::GameCurrencyPrice>("gold", 500));
  WalletManager::EarnToWallet("gold", 499);
  // Created after the first earning, so the inbox starts with the order itself. At 499 the wallet
  // is one short of 500, and the failed order touches neither wallet nor inventory.
  Inbox inbox{"Purchase_GameProduct", WalletManager::kUpdateChannel, InventoryManager::kPublicChannel};
  Bazr::PlaceGameProductOrder(product);
  EXPECT_THAT(inbox.Take(), ElementsAre("Failed"));

  WalletManager::EarnToWallet("gold", 1);
  Bazr::PlaceGameProductOrder(product);
  EXPECT_THAT(inbox.Take(), ElementsAre("gold +1", "gold -500", "gold +200", "hat", "gems +2", "Succeeded"));
}

TEST_F(Products, OneVideoPaysAnyPriceInVideos) {
  Inbox inbox{"Purchase_GameProduct"};
  int toasts = 0;
  Bazr::RVPrice::onVideoNotAvailable().Connect([&] { ++toasts; });
  const auto order = [] { Bazr::PlaceGameProductOrder(Bundle(std::make_shared<Bazr::RVPrice>(3))); };
  // With no ads manager the order just raises the signal; the empty inbox further down shows that
  // no failure was reported for it either.
  order();
  EXPECT_EQ(toasts, 1);

  Spawn("QuilloAdsManager: {}");
  RunSeconds(2);
  order();
  // The second order is still waiting for its video here. Three seconds later one video has paid
  // the price of 3, and the gold is granted once.
  EXPECT_THAT(inbox.Take(), ElementsAre());
  RunSeconds(3);
  EXPECT_THAT(inbox.Take(), ElementsAre("Succeeded"));
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 200);
  EXPECT_EQ(toasts, 1);
}

TEST_F(Products, RewardsAreFilteredByKindAndExactCurrency) {
  const auto product = Bundle(std::make_shared<Bazr::RVPrice>(1));
  EXPECT_THAT(product.FilterInventoryReward(), ElementsAre(product.rewards[1]));
  EXPECT_THAT(product.FilterGameCurrencyReward(), ElementsAre(product.rewards[0], product.rewards[2]));
  EXPECT_THAT(product.FilterGameCurrencyReward("gems").value(), ElementsAre(product.rewards[2]));
  // Names match by exact case, so "Gold" gives an empty list, whereas a blank name gives no list
  // at all.
  EXPECT_THAT(product.FilterGameCurrencyReward("Gold").value(), SizeIs(0));
  EXPECT_FALSE(product.FilterGameCurrencyReward(" "));
}

}  // namespace
}  // namespace kerflop
