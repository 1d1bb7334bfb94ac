/*
 * Checks the progress a player keeps: the starter items, the best score of each map, and the kits
 * and props bought for one map. Where a test relaunches between writing and reading, the answer
 * has to come from storage and not from memory.
 */
#include "framework/economy/inventory_manager.h"
#include "game/run/progress/high_score.h"
#include "game/run/progress/quillo_save_manager.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

using Progress = GameTest;

TEST_F(Progress, BeginsWithTheStarterItems) {
  for (const char* key : {"WF_Skin_default", "WF_Vehicle_default", "WF_Kit_none", "WF_Map_map001", "WF_Map_map002",
                          "WF_Map_map003", "WF_Map_map004"})
    EXPECT_TRUE(InventoryManager::Owns(key)) << key;
  for (const char* key : {"WF_Vehicle_onfoot", "WF_Kit_bomb", "WF_Map_map005"})
    EXPECT_FALSE(InventoryManager::Owns(key)) << key;
}

TEST_F(Progress, KeepsTheBestScoreOfEachMap) {
  HighScore::UpdateHighScore("map001", 120);
  // A map without a score reads as 0, and -5 does not beat that.
  HighScore::UpdateHighScore("map002", -5);
  Relaunch();
  HighScore::UpdateHighScore("map001", 80);
  EXPECT_EQ(HighScore::GetHighScore("map001"), 120);
  EXPECT_EQ(HighScore::GetHighScore("map002"), 0);
}

// A best score below nothing, as stored, is the best until a run does better.
TEST_F(Progress, AStoredBestScoreBelowNothingStandsUntilBeaten) {
  // Written straight to storage, because an update with -40 would lose to the 0 of an unplayed
  // map. From -40 on, -90 loses and -10 wins.
  Preferences::SetString("GSM_SettingKey_WF_High_Score_map003", "-40");
  EXPECT_EQ(HighScore::GetHighScore("map003"), -40);
  HighScore::UpdateHighScore("map003", -90);
  EXPECT_EQ(HighScore::GetHighScore("map003"), -40);
  HighScore::UpdateHighScore("map003", -10);
  Relaunch();
  EXPECT_EQ(HighScore::GetHighScore("map003"), -10);
}

TEST_F(Progress, UnlocksKitsAndPropsOnlyOnTheMapWhereTheyWereBought) {
  // The same ID goes to map 0 as a kit and to map 1 as a prop, so a mix-up of kinds shows as well
  // as one of maps.
  QuilloSaveManager::SetKits("bomb", 0);
  QuilloSaveManager::SetProps("bomb", 1);
  Relaunch();
  EXPECT_TRUE(Preferences::HasKey("KitKey|bomb|0"));
  for (const int map : {0, 1}) {
    EXPECT_EQ(QuilloSaveManager::IsKitUnlock("bomb", map), map == 0);
    EXPECT_EQ(QuilloSaveManager::IsPropUnlock("bomb", map), map == 1);
  }
}

}  // namespace
}  // namespace kerflop
