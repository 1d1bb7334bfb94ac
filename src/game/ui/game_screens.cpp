#include "game/ui/game_screens.h"

#include "game/ui/run/ui_complete.h"
#include "game/ui/run/ui_game_play_manager.h"

namespace kerflop {

void GameScreens::ShowStartUI() {
  if (const auto hud = UIGamePlayManager::instance()) hud->ShowStartUI();
}

void GameScreens::ShowPlayingUI() {
  if (const auto hud = UIGamePlayManager::instance()) hud->ShowPlayingUI();
}

void GameScreens::SetEjectBt() {
  if (const auto hud = UIGamePlayManager::instance()) hud->SetEjectBt();
}

void GameScreens::UpdateBestScore(int score) {
  if (const auto hud = UIGamePlayManager::instance()) hud->UpdateBestScore(score);
}

void GameScreens::UpdateCountdownText(std::string_view text) {
  if (const auto hud = UIGamePlayManager::instance()) hud->UpdateCountdownText(text);
}

void GameScreens::ShowResult() {
  HideScreen<UIGamePlayManager>();
  ShowScreen<UIComplete>();
}

void GameScreens::FillResult(const CharacterStatistics& statistics) {
  if (const auto result = UIComplete::instance()) result->UpdateInfo(statistics);
}

}  // namespace kerflop
