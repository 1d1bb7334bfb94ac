/*
 * Declares keys, sets and reads them, and relaunches to see what was really stored. A key has to
 * be declared in each run before it can be set or its stored value read; declaring registers the
 * default without writing it. Setting, log and wallet keys are kept apart by kind, so the same
 * name can serve in several. Values are stored as text, and text that can't be read gives way to
 * the caller's fallback.
 */
#include "framework/settings/game_setting_manager.h"

#include "framework/core/contemplator.h"
#include "platform/services/preferences.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

using SettingsStore = GameTest;
using Store = GameSettingManager;

TEST_F(SettingsStore, OnlyDeclaredKeysCanBeSetAndWhatIsStoredWinsOverTheDefault) {
  EXPECT_EQ(Store::SetSettingKeyInInt("x", 5), ReturnCode::ERROR_ACTION_UNDONE);
  EXPECT_EQ(Store::SetSettingKeyInInt(" ", 5), ReturnCode::ERROR_WRONG_PARAMETER);
  EXPECT_EQ(Store::DeclareSettingKey("x", 1), ReturnCode::OK);
  // The general call reports a repeated key as a warning and the one for settings as an error; in
  // both cases the first default, 1, stands.
  EXPECT_EQ(Store::DeclareKey("SettingKey", "x", "2"), ReturnCode::WARNING_MULTIPLE_KEYS);
  EXPECT_EQ(Store::DeclareSettingKey("x", 2), ReturnCode::ERROR_ACTION_UNDONE);
  EXPECT_EQ(Store::GetSettingValueInInt("x", 0), 1);
  EXPECT_FALSE(Preferences::HasKey("GSM_SettingKey_x"));
  EXPECT_EQ(Store::SetSettingKeyInInt("x", -7), ReturnCode::OK);
  Store::DeclareLogKey("x", "text");
  // The log key shares its name with the setting but not its value, which is -7 by now.
  EXPECT_EQ(Store::GetLogValue("x", ""), "text");
  Store::SetLogKeyInFloat("x", 1 / 3.0f);

  Relaunch();
  EXPECT_EQ(Preferences::GetString("GSM_SettingKey_x"), "-7");
  EXPECT_EQ(Preferences::GetString("GSM_LogKey_x"), "0.3333333");
  // The stored -7 stays hidden until the key is declared in this run, and then it wins over the
  // default of 1.
  EXPECT_EQ(Store::GetSettingValueInInt("x", 0), 0) << "reading does not declare";
  Store::DeclareSettingKey("x", 1);
  EXPECT_EQ(Store::GetSettingValueInInt("x", 0), -7);
}

TEST_F(SettingsStore, TextThatDoesNotParseGivesTheFallback) {
  for (const char* text : {" 42 ", "+42"}) EXPECT_EQ(Store::GetIntFromString(text, -1), 42) << text;
  // The last number is one more than the largest 32-bit int; it gives the fallback instead of
  // wrapping round.
  for (const char* text : {"", "42.0", "4 2", "+-4", "2147483648"})
    EXPECT_EQ(Store::GetIntFromString(text, -1), -1) << text;
  // The fallback is the opposite of the expected answer, so a failed reading can't pass for a good
  // one.
  for (const char* text : {"on", "On", "true", "True"}) EXPECT_TRUE(Store::GetBoolFromString(text, false)) << text;
  for (const char* text : {"off", "Off", "false", "False"}) EXPECT_FALSE(Store::GetBoolFromString(text, true)) << text;
  for (const char* text : {"TRUE", "1", "yes"}) EXPECT_FALSE(Store::GetBoolFromString(text, false)) << text;
  // "NaN" is refused although it names a float value, and a comma is no decimal point.
  for (const char* text : {"NaN", "abc", "1,5"}) EXPECT_EQ(Store::GetFloatFromString(text, -1), -1) << text;
}

TEST_F(SettingsStore, TracesItsWorkUnderTheOrdinaryLogSwitch) {
  Contemplator::switches().debug = true;
  Store::DeclareWalletKey("gold", 0);
  Store::SetWalletKeyValueInInt("gold", 5);
  Store::GetIntFromString("five", 0);
  // Declaring a wallet key goes through the general declaration, so that one call leaves two of
  // these lines.
  for (const char* line : {"Declare Wallet Key gold", "Declare Key (WalletKey, gold)",
                           "Set Game Setting key (WalletKey, gold) to 5", "Unsuccessful Conversion from five To Int"}) {
    EXPECT_EQ(CountLogged(line), 1) << line;
  }
}

}  // namespace
}  // namespace kerflop
