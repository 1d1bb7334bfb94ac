/*
 * Builds one card per map and turns a tap into playing, buying or trying that map. OnClickMap
 * decides between the three; the card's separate try button goes straight to the trial. A normal
 * run and a trial load the same scene, and differ in the demo flag and the playing index, both set
 * before loading begins.
 */
#include "game/ui/shop/ui_select_map.h"

#include "framework/economy/wallet_manager.h"
#include "framework/scenes/scene_manager.h"
#include "framework/scheduling/lwatcher.h"
#include "game/environment/map_manager.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/kerflop_manager.h"
#include "game/run/quillo_helper.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/shop/purchase.h"
#include "game/ui/text/language_text.h"
#include "game/ui/text/quillo_ui.h"

namespace kerflop {
namespace {

constexpr const char* kRunScene = "PlayingScene";

// The run scene opens on the active map, and is reset onto the tried one a frame later.
void StartTrial(int index, const std::string& mapID) {
  MapManager::isDemoMap() = true;
  QuilloHelper::mapPlaying() = index;
  SceneTransition transition = kQuickLoad;
  transition.minimumTime = 0;
  SceneManager::LoadScene(kRunScene, transition, [mapID] {
    LWatcher::ScheduleNextFrame([mapID] {
      // The ID is copied into both callbacks, because the reference passed in may be gone when
      // they run. The manager is looked up at that moment and may be absent.
      if (const auto run = KerflopManager::instance()) run->EnterDemo({}, mapID, {}, {});
    });
  });
}

}  // namespace

void UISelectMap::GetUIComponents() {
  grid.Build(*Widget("ContentMap"), MapManager::itemListReader(), "UI/itemMapPrefab");
  grid.FitContent();
  txt_gold = Widget<Text>("txt_gold");
  notEnoughMoneyText = Widget<Text>("NotEnoughMoneyText");
  // It must start hidden: QuilloUIEnableFade ignores a text that is already active, so the warning
  // would never play.
  notEnoughMoneyText->GetNode().SetActive(false);
  freeGift.Wire(*this, txt_gold->Get<CoinLabel>());
}

void UISelectMap::SetUIEvents() {
  OnClick(
      "bt_return", [] { SceneManager::LoadHomeScene(kQuickLoad); }, ClickSound::Off);
  // Relies on GetUIComponents having built the grid first. The handlers hold the index, not the
  // card.
  for (const Card& card : grid.Cards()) {
    // The automatic click is off because OnClickMap plays the sound itself, once it knows that the
    // tap is not for an ad trial.
    OnClick(
        *card.node, [this, index = card.index] { OnClickMap(index); }, ClickSound::Off);
    OnClick(
        *FindChild(*card.node, "bt_trynow"), [this, index = card.index] { OnClickTryMap(index); }, ClickSound::Off);
  }
}

void UISelectMap::onEnable() {
  BaseUI::onEnable();
  freeGift.SetCoinGift();
}

void UISelectMap::RefreshUI() {
  const bool english = LanguageText::language() == LanguageText::Language::eng;
  for (const Card& card : grid.Cards()) {
    card.SetPreview("UI/MapPreviews/", "img_map_preview");
    card.SetText("txt_map_name", english ? card.displayName : "");
    card.SetVisible("layer_lock", !MapManager::itemListReader().IsIDOwned(card.ID));
    if (card.IsAdOnly()) card.SetVisible("price", false);
  }
  UpdateUIGold(WalletManager::GetInWallet(WalletManager::kGold));
}

void UISelectMap::UpdateUIGold(int value) const { txt_gold->text = std::to_string(value); }

void UISelectMap::OnClickMap(int index) {
  const Card& card = grid[index];
  const ItemListReader& maps = MapManager::itemListReader();
  // An ad-only map that is already owned falls through and is played like the others.
  if (card.IsAdOnly() && !maps.IsIDOwned(card.ID)) return OnClickTryMap(index);

  AudioManager::PlaySource(SoundNames::click());
  // This call both tests ownership and makes the map active, so it comes before Buy: an owned map
  // is never charged for again.
  if (maps.SetActiveIDIfOwned(card.ID)) {
    MapManager::isDemoMap() = false;
    QuilloHelper::mapPlaying() = index;
    SceneManager::LoadScene(kRunScene, kQuickLoad);
  } else if (Buy(card, maps, Budget::WholeWallet)) {
    // Buying does not start a run. The player taps the card again, and the branch above then finds
    // the map owned.
    UnlockMap(index);
  } else {
    QuilloUI::QuilloUIEnableFade(*notEnoughMoneyText);
    QuilloUI::QuilloUIShakeAndRedingText(*txt_gold);
  }
}

void UISelectMap::OnClickTryMap(int index) {
  OfferRewardedAd(*this, [index, mapID = grid[index].ID] { StartTrial(index, mapID); });
}

}  // namespace kerflop
