/*
 * Passes each call from the run to the screen that handles it. The screen is looked up through
 * instance() at every call, so nothing here holds on to one, and a call for a screen that is not
 * there is dropped. The skin ride calls differ: they use static state of PopupCharacterSelect and
 * ask for no instance.
 */
#include "game/ui/game_screens.h"

#include "game/ui/props/popup_prop_select.h"
#include "game/ui/props/prop_tag.h"
#include "game/ui/props/set_prop_free.h"
#include "game/ui/props/ui_select_prop.h"
#include "game/ui/run/ui_complete.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "game/ui/shop/popup_character_select.h"
#include "game/ui/shop/popup_kit_select.h"
#include "game/ui/shop/quillo_ads_random.h"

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
  // The two steps are independent: a scene without the HUD still gets its result screen.
  HideScreen<UIGamePlayManager>();
  ShowScreen<UIComplete>();
}

void GameScreens::FillResult(const CharacterStatistics& statistics) {
  if (const auto result = UIComplete::instance()) result->UpdateInfo(statistics);
}

void GameScreens::ResetLastPropSet() {
  if (const auto placement = SetPropFree::instance()) placement->ResetLastPropSet();
}

void GameScreens::ShowPickerForSlot() {
  HideScreen<UISelectProp>();
  ShowScreen<PopupPropSelect>();
}

void GameScreens::StopPropTab() {
  if (const auto tab = PropTag::instance()) tab->StopProps();
}

void GameScreens::UpdateGroundStanInMap() {
  if (const auto offer = QuilloAdsRandom::instance()) offer->UpdateGroundStanInMap();
}

std::optional<std::string> GameScreens::SelectedKit() {
  const auto popup = PopupKitSelect::instance();
  // Without the popup the answer is empty, as in the base class, so the caller needs no case of
  // its own for such a scene.
  return popup ? popup->selectedKit() : std::nullopt;
}

bool GameScreens::IsTryingSkinRide() { return PopupCharacterSelect::tryingSkibidi(); }

// tryingSkibidi() returns a reference, so this clears the same flag that IsTryingSkinRide() reads.
void GameScreens::EndSkinRideTrial() { PopupCharacterSelect::tryingSkibidi() = false; }

std::string GameScreens::SkinRideID(const std::string& activeSkinID) {
  // The skin on trial comes first, then the chosen one, then the active one. With A on trial, B
  // chosen and C active the answer is A; after EndSkinRideTrial() it is B, and with nothing chosen
  // it is C.
  if (IsTryingSkinRide()) return PopupCharacterSelect::skinIDsNameTrying();
  const std::string& chosen = PopupCharacterSelect::skinIDsNameSelecting();
  return chosen.empty() ? activeSkinID : chosen;
}

}  // namespace kerflop
