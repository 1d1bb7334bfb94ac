/*
 * Checks currency balances, owned items and audio switches, all of which are kept in preferences
 * as text. Earning and deducting return a code, and changes are announced on channels that an
 * Inbox records. Coin labels listen for wallet changes and rewrite their text. Limits of int get
 * special attention, because balances may be stored below zero and earnings may exceed the largest
 * value.
 */
#include <climits>

#include "framework/economy/coin_label.h"
#include "framework/economy/inventory_manager.h"
#include "framework/economy/wallet_manager.h"
#include "framework/settings/audio_setting.h"
#include "platform/services/preferences.h"
#include "support/game_test.h"
#include "support/inbox.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using Economy = GameTest;

TEST_F(Economy, CoinsItemsAndSwitchesAreBackAfterARelaunch) {
  WalletManager::EarnToWallet("gold", 500);
  WalletManager::DeduceFromWallet("gold", 120);
  WalletManager::EarnToWallet("gems", 3);
  InventoryManager::EarnInventoryKey("WF_Skin_default");
  AudioSetting::ToggleMusic();
  AudioSetting::ToggleSound();
  AudioSetting::ToggleVibration();
  AudioSetting::ToggleVibration();
  Relaunch();

  // Pins the exact keys and text forms on disk. Changing either would make the game overlook what
  // earlier launches stored. Vibration was toggled twice and so reads true again, while music and
  // sound were toggled once.
  const std::pair<const char*, const char*> stored[] = {
      {"GSM_WalletKey_gold", "380"},
      {"GSM_WalletKey_gems", "3"},
      {"GSM_InventoryKey_WF_Skin_default", "true"},
      {"GSM_SettingKey_music", "false"},
      {"GSM_SettingKey_sound", "false"},
      {"GSM_SettingKey_vibration", "true"},
  };
  for (const auto& [key, text] : stored) EXPECT_EQ(Preferences::GetString(key), text) << key;
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 380);
  EXPECT_EQ(WalletManager::GetInWallet("gems"), 3);
  EXPECT_TRUE(InventoryManager::Owns("WF_Skin_default"));
  EXPECT_FALSE(AudioSetting::isSoundOn());
  EXPECT_FALSE(AudioSetting::IsMusicOn());
  EXPECT_TRUE(AudioSetting::IsVibrationOn());
}

TEST_F(Economy, OnlyWhatChangesTheWalletIsAnnounced) {
  Inbox inbox{"WalletUpdateNotificationChannel"};
  // Refused calls announce nothing and leave the balance alone, each kind with its own code: a
  // negative amount, too little money or a blank name. Earning 0 counts as a success and is
  // announced as +0, so listeners must cope with an unchanged balance.
  EXPECT_EQ(WalletManager::EarnToWallet("gold", 100), ReturnCode::OK);
  EXPECT_EQ(WalletManager::EarnToWallet("gold", -5), ReturnCode::ERROR_WRONG_PARAMETER);
  EXPECT_EQ(WalletManager::DeduceFromWallet("gold", -5), ReturnCode::ERROR_WRONG_PARAMETER);
  EXPECT_EQ(WalletManager::DeduceFromWallet("gold", 101), ReturnCode::WARNING_NOT_SUFFICIENT);
  EXPECT_EQ(WalletManager::DeduceFromWallet(" ", 0), ReturnCode::ERROR_ACTION_UNDONE);
  EXPECT_EQ(WalletManager::DeduceFromWallet("gold", 100), ReturnCode::OK);
  EXPECT_EQ(WalletManager::EarnToWallet("gold", 0), ReturnCode::OK);
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 0);
  EXPECT_THAT(inbox.Take(), ElementsAre("gold +100", "gold -100", "gold +0"));
  EXPECT_EQ(WalletManager::EarnToWallet("", 5), ReturnCode::ERROR_UNKNOWN);
}

TEST_F(Economy, EarningStopsAtTheLargestBalance) {
  EXPECT_EQ(WalletManager::EarnToWallet("gold", INT_MAX - 1), ReturnCode::OK);
  // The sum would pass INT_MAX, so the balance stops there. The error code does not mean that
  // nothing was earned: here 1 of the 200 was added.
  EXPECT_EQ(WalletManager::EarnToWallet("gold", 200), ReturnCode::ERROR_UNKNOWN);
  EXPECT_EQ(WalletManager::GetInWallet("gold"), INT_MAX);
}

TEST_F(Economy, ABadStartingOrStoredBalanceReadsAsZero) {
  // Text that is no number reads as 0, and so does a negative starting balance, unlike a negative
  // stored one.
  Preferences::SetString("GSM_WalletKey_gold", "lots");
  WalletManager::DeclareCurrency("debt", -1);
  WalletManager::DeclareCurrency("gems", 9);
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 0);
  EXPECT_EQ(WalletManager::GetInWallet("debt"), 0);
  EXPECT_EQ(WalletManager::GetInWallet("gems"), 9);
}

// A stored balance below nothing is what the wallet holds: it pays for nothing, not even for nothing, and earnings go
// onto it from as low as it can be.
TEST_F(Economy, AStoredBalanceBelowNothingIsKeptAndEarnedInto) {
  Preferences::SetString("GSM_WalletKey_gold", "-50");
  Preferences::SetString("GSM_WalletKey_gems", std::to_string(INT_MIN));
  EXPECT_EQ(WalletManager::GetInWallet("gold"), -50);
  EXPECT_EQ(WalletManager::DeduceFromWallet("gold", 0), ReturnCode::WARNING_NOT_SUFFICIENT);
  EXPECT_EQ(WalletManager::GetInWallet("gold"), -50);
  EXPECT_EQ(WalletManager::EarnToWallet("gold", 80), ReturnCode::OK);
  EXPECT_EQ(WalletManager::GetInWallet("gold"), 30);

  EXPECT_EQ(WalletManager::GetInWallet("gems"), INT_MIN);
  // INT_MIN - INT_MAX does not fit in an int, so the refusal must not rest on computing that
  // difference.
  EXPECT_EQ(WalletManager::DeduceFromWallet("gems", INT_MAX), ReturnCode::WARNING_NOT_SUFFICIENT);
  // This sum does fit: INT_MIN + INT_MAX is -1.
  EXPECT_EQ(WalletManager::EarnToWallet("gems", INT_MAX), ReturnCode::OK);
  EXPECT_EQ(WalletManager::GetInWallet("gems"), -1);
}

TEST_F(Economy, AnItemIsAnnouncedOnlyWhenItIsNew) {
  Inbox privately{"InventoryManagerNewItemPrivateChannel"};
  Inbox publicly{"InventoryManagerNewItemNotificationChannel"};
  EXPECT_FALSE(InventoryManager::Owns("hat"));
  // Asking whether an item is owned must not write a key for it.
  EXPECT_FALSE(Preferences::HasKey("GSM_InventoryKey_hat"));

  // A repeated or blank key also returns OK, so the code alone does not tell whether an item was
  // added; the announcement does.
  for (const char* key : {"hat", "hat", " "}) EXPECT_EQ(InventoryManager::EarnInventoryKey(key), ReturnCode::OK);
  // Passing false keeps the item off the public channel, while the private one still hears of it.
  InventoryManager::EarnInventoryKey("cape", false);
  EXPECT_THAT(privately.Take(), ElementsAre("hat", "cape"));
  EXPECT_THAT(publicly.Take(), ElementsAre("hat"));
  EXPECT_FALSE(InventoryManager::Owns(" "));
}

TEST_F(Economy, ACoinLabelFollowsItsCurrencyAndOutlivesItsText) {
  WalletManager::EarnToWallet("gold", 40);
  // With no settings a label shows gold in the Text on its own node; the second label names both
  // its currency and the child that holds its text.
  const auto gold = Spawn("{Text: {}, CoinLabel: {}}").Get<Text>();
  const Node& bar = Spawn("{CoinLabel: {coinName: gems, coinLabel: amount}, children: [{name: amount, Text: {}}]}");
  const auto gems = bar.Get<CoinLabel>()->coinLabel;
  EXPECT_EQ(gold->text, "40");

  WalletManager::EarnToWallet("gems", 7);
  EXPECT_EQ(gems->text, "7");

  Destroy(gems->GetNode());
  RunFrames();
  WalletManager::DeduceFromWallet("gold", 15);
  EXPECT_EQ(gold->text, "25");
  // Calls the handler directly on the label whose text is gone, so that an exception would reach
  // the test.
  EXPECT_NO_THROW(bar.Get<CoinLabel>()->MessageArrives());
}

}  // namespace
}  // namespace kerflop
