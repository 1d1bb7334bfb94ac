/*
 * Runs a button that offers one unowned skin, kit or vehicle as a trial in return for a video.
 * Creation lists, for each kind, the catalogue indices still to be offered; drawing an offer takes
 * its index off the list, and accepting it enters a demo with that item. Purchases reported from
 * outside strike indices from the same lists. The wiggle runs apart from all this and restarts
 * itself each time it completes.
 */
#include "game/ui/shop/quillo_ads_random.h"

#include "framework/core/transform_utility.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/kerflop_manager.h"
#include "game/run/progress/quillo_save_manager.h"
#include "game/run/quillo_helper.h"
#include "game/ui/rewarded_ad.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace kerflop {
namespace {

constexpr float kRestSeconds = 2.5f;
constexpr float kWiggleSeconds = 1.3f;
constexpr float kSettleSeconds = 0.1f;
constexpr Punch kWiggle{.amplitude = 60, .swings = 30};

int RandomIndex(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }

}  // namespace

void QuilloAdsRandom::Describe(Fields& fields) {
  fields.Add("skinsSprite", stocks[kSkin].icon);
  fields.Add("kitsSprite", stocks[kKit].icon);
  fields.Add("vehicesSprite", stocks[kVehicle].icon);
}

void QuilloAdsRandom::onCreate() {
  // An instance that fails to claim the place takes no stock and leaves `buttonHolder` null, which
  // is why onDisable checks it.
  if (!ClaimInstance()) return;
  TakeStock();
  buttonHolder = FindChild(*this, "ButtonHolder");
  Get<Button>()->onClick.Connect(*this, [this] { Accept(); });
  MapManager::isDemoMap() ? GetNode().SetActive(false) : ChoiceRandomItemGetByAds();
}

// The first item of each catalogue is everybody's.
void QuilloAdsRandom::TakeStock() {
  const auto take = [this](Kind kind, const ItemListReader& catalogue) {
    Stock& stock = stocks[kind];
    stock.IDs = catalogue.GetIDList();
    for (int index = 1; index < catalogue.GetCount(); ++index) {
      const std::string& ID = stock.IDs[index];
      // Kits are unlocked per map, so they are checked against the map being played; the other
      // kinds have one owner state for all maps.
      const bool owned =
          kind == kKit ? QuilloSaveManager::IsKitUnlock(ID, QuilloHelper::mapPlaying()) : catalogue.IsIDOwned(ID);
      if (!owned) stock.notOwned.push_back(index);
    }
  };
  take(kSkin, SkinManager::itemListReader());
  take(kKit, KitManager::itemListReader());
  take(kVehicle, VehicleManager::itemListReader());
}

void QuilloAdsRandom::ChoiceRandomItemGetByAds() {
  std::vector<Kind> kinds{kSkin, kKit, kVehicle};
  // Empty kinds go first, so RandomIndex gets a list with something in it. The kind is drawn
  // before the item: with 1 skin and 9 kits left, the skin still has an even chance.
  std::erase_if(kinds, [this](Kind kind) { return stocks[kind].notOwned.empty(); });
  GetNode().SetActive(!kinds.empty());
  if (kinds.empty()) return offered.reset();

  const Kind kind = kinds[RandomIndex(kinds)];
  std::vector<int>& left = stocks[kind].notOwned;
  offered = {kind, left[RandomIndex(left)]};
  std::erase(left, offered->index);
  for (const Stock& stock : stocks) stock.icon->SetActive(&stock == &stocks[kind]);
}

void QuilloAdsRandom::Accept() {
  if (!offered) return;
  AudioManager::PlaySource(SoundNames::click());
  // The item is copied into the callback, so a later draw cannot change what this video earns.
  OfferRewardedAd(*this, [this, item = *offered] {
    std::array<KerflopManager::TrialItem, 3> trial;
    trial[item.kind] = stocks[item.kind].IDs[item.index];
    KerflopManager::instance()->EnterDemo(trial[kSkin], {}, trial[kVehicle], trial[kKit]);
    GetNode().SetActive(false);
  });
}

void QuilloAdsRandom::Withdraw(Kind kind, int index) {
  // The current offer has already left its list, so it needs its own comparison. An index that was
  // offered earlier and has since been replaced matches neither test, and the button stays.
  if (std::erase(stocks[kind].notOwned, index) > 0 || offered == Item{kind, index}) GetNode().SetActive(false);
}

// The wiggle is on the button itself, and starts afresh when it is shown again.
void QuilloAdsRandom::onDisable() {
  if (!buttonHolder) return;
  Tweens::Kill(buttonHolder);
  buttonHolder->SetLocalRotation(0);
}

void QuilloAdsRandom::Wiggle() {
  GetNode().SetRotation(0);
  // Ends the earlier chain before a new one starts, or enabling the button again would run two at
  // once. One round lasts 2.5 + 1.3 + 0.1 = 3.9 seconds.
  Tweens::Kill(GetNode());
  Tweens::PunchRotation(GetNode(), kWiggle, kWiggleSeconds)
      .Eased(Ease::Linear)
      .After(kRestSeconds)
      .OnComplete(
          *this, [this] { Tweens::RotateLocal(GetNode(), 0, kSettleSeconds).OnComplete(*this, [this] { Wiggle(); }); });
}

}  // namespace kerflop
