/*
 * Checks the coins set aside for insurance and props before a run. A reservation lowers the
 * balance that can be spent but leaves the wallet alone; the push takes the coins out, and a reset
 * releases them.
 */
#include "game/run/kerflop_finance.h"

#include <climits>

#include "framework/settings/game_setting_manager.h"
#include "support/cart_test.h"
#include "support/inbox.h"

namespace kerflop {
namespace {

using Finance = CartTest;

TEST_F(Finance, ReservedCoinsCannotBeSpentAndLeaveAtThePush) {
  SetGold(350);
  Manager().ToggleInsurance();
  EXPECT_FALSE(KerflopFinance::BuyStraight(100));
  // Of 350 coins, 300 are held for insurance, so exactly 50 can be spent.
  EXPECT_TRUE(KerflopFinance::BuyStraight(50));
  EXPECT_EQ(Gold(), 300);
  Push(0);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(KerflopFinance::reserved(), 0);
  EXPECT_TRUE(Manager().insuranceOn());
}

TEST_F(Finance, EveryChangeOfAReservationPostsTheBalanceOnce) {
  SetGold(350);
  Inbox inbox{KerflopFinance::kChannel};
  Manager().ToggleInsurance();
  KerflopFinance::ReserveProp(9, 60);
  KerflopFinance::ReserveProp(10, 60);
  KerflopFinance::ReserveProp(-1, 60);
  Manager().ToggleInsurance();
  Manager().ResetKerflop();
  KerflopFinance::ReserveProp(0, 25);
  KerflopFinance::PayReservations();
  // Slots 10 and -1 are refused and post nothing. Dropping the insurance leaves 350 - 60 = 290,
  // the reset frees the 60, and paying repeats 325 because the held 25 only moves out of the
  // wallet.
  EXPECT_THAT(inbox.Take(), testing::ElementsAre("50", "-10", "290", "350", "325", "325"));
  EXPECT_EQ(Gold(), 325);
}

TEST_F(Finance, APurchaseThatTheWalletRefusesIsNotASuccess) {
  SetGold(100);
  EXPECT_FALSE(KerflopFinance::BuyStraight(ItemListReader::kAdOnly));
  EXPECT_EQ(Gold(), 100);
}

// What is set aside comes off a balance below nothing too, down to the lowest balance that there can be.
TEST_F(Finance, ABalanceBelowNothingLessTheReservationsBuysNothing) {
  Manager().ToggleInsurance();
  // INT_MIN + 299 less 300 would overflow by one, so the result stops at INT_MIN.
  for (const auto& [stored, left] : {std::pair{-10, -310}, {INT_MIN + 299, INT_MIN}, {INT_MIN, INT_MIN}}) {
    GameSettingManager::SetWalletKeyValueInInt(WalletManager::kGold, stored);
    EXPECT_EQ(KerflopFinance::GetBalanceAfterReserved(), left) << stored;
    // Even a price of 0 is refused while the balance is negative.
    EXPECT_FALSE(KerflopFinance::BuyStraight(0)) << stored;
    EXPECT_EQ(Gold(), stored);
  }
}

TEST_F(Finance, InsuranceThatCannotBePaidForIsOffForTheRun) {
  SetGold(300);
  Manager().ToggleInsurance();
  // One coin short at the push: the insurance is dropped and nothing is charged.
  SetGold(299);
  PushAndPin();
  Hurt("head", 40);
  EXPECT_FALSE(Manager().insuranceOn());
  EXPECT_EQ(Score().goldFromInsurance, 0);
  EXPECT_EQ(KerflopFinance::GetBalanceAfterReserved(), 299);
}

}  // namespace
}  // namespace kerflop
