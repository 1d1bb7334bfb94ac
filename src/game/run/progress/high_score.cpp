/*
 * Keeps a best score per map in the game settings. Reading declares a missing key as 0, and an
 * update writes the larger of the new and the stored score: 300 after 500 leaves 500.
 */
#include "game/run/progress/high_score.h"

#include <algorithm>

#include "framework/settings/game_setting_manager.h"

namespace kerflop {

int HighScore::GetHighScore(std::string_view mapID) {
  const std::string key = GetSettingKey(mapID);
  if (!GameSettingManager::DoesSettingKeyExist(key)) GameSettingManager::DeclareSettingKey(key, 0);
  return GameSettingManager::GetSettingValueInInt(key, 0);
}

void HighScore::UpdateHighScore(std::string_view mapID, int highScore) {
  GameSettingManager::SetSettingKeyInInt(GetSettingKey(mapID), std::max(highScore, GetHighScore(mapID)));
}

}  // namespace kerflop
