#include "game/ui/home/popup_lucky_spin.h"

#include <algorithm>
#include <cmath>

#include "ads/quillo_ads_manager.h"
#include "framework/economy/inventory_manager.h"
#include "game/character/skin_manager.h"
#include "game/environment/map_manager.h"
#include "game/run/audio/audio_manager.h"
#include "game/ui/home/ui_home.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/text/language_text.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/services/preferences.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace kerflop {
namespace {

constexpr Phrase kFreeNow{"Free Now ", "Бесплатно"};
constexpr Phrase kFreeIn{"Free in: ", "Бесплатно в : "};
constexpr Phrase k1skin{"+1 skin", "+1 кожа"};
constexpr Phrase k1map{"+1 map", "+1 карта"};

constexpr int kRespinSegment = SegmentOf(WheelPrize::FreeSpin);

constexpr float kFullTurn = 360;
constexpr float kEdgeMargin = 3;  // Degrees, so that the pointer never stops on a line.
constexpr float kAllOdds = 100;

std::vector<int> NotOwned(const ItemListReader& catalogue) {
  const auto IDs = catalogue.GetIDList();
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(IDs); ++i) {
    if (!catalogue.IsIDOwned(IDs[i])) indexes.push_back(i);
  }
  return indexes;
}

/// Takes one of `indexes` at random, and gives its inventory key.
std::string DrawOneOf(std::vector<int>& indexes, const ItemListReader& catalogue) {
  const auto won = indexes.begin() + Random::Range(0, static_cast<int>(indexes.size()));
  std::string key = catalogue.GetInvKey(catalogue.GetIDList().at(*won));
  indexes.erase(won);
  return key;
}

bool IsItemOf(const ItemListReader& catalogue, std::string_view key) {
  return std::ranges::any_of(catalogue.GetIDList(),
                             [&](const std::string& ID) { return catalogue.GetInvKey(ID) == key; });
}

}  // namespace

std::int64_t PopupLuckySpin::GetCurrenTime() { return Time::UtcSeconds(); }

// Only what a spin can win is paid, whatever else the store may hold.
void PopupLuckySpin::PayOwedPrize() {
  if (const int coins = Preferences::GetInt(kOwedCoinsKey); IsWheelCoinPrize(coins)) {
    WalletManager::EarnToWallet(WalletManager::kGold, coins);
  }
  const std::string item = Preferences::GetString(kOwedItemKey);
  if (IsItemOf(SkinManager::itemListReader(), item) || IsItemOf(MapManager::itemListReader(), item)) {
    InventoryManager::EarnInventoryKey(item);
  }
  if (Preferences::HasKey(kOwedCoinsKey)) Preferences::SetInt(kOwedCoinsKey, 0);
  if (Preferences::HasKey(kOwedItemKey)) Preferences::SetString(kOwedItemKey, "");
}

void PopupLuckySpin::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields.Add("maxPart", maxPart);
  fields.Add("maxCircleSpin", maxCircleSpin);
  fields.Add("durationSpin", durationSpin);
  fields.Add("curveSpin", curveSpin);
  fields.Add("coinSprite", coinSprite);
  fields.Add("respinSprite", respinSprite);
  fields.Add("newSkinSprite", newSkinSprite);
  fields.Add("newMapSprite", newMapSprite);
}

void PopupLuckySpin::onCreate() {
  BaseUI::onCreate();
  // A segment beyond the odds could be drawn but never paid, and none at all has no angle.
  maxPart = std::clamp(maxPart, 1, static_cast<int>(probabilityFixedReward.size()));
  const float arc = kFullTurn / static_cast<float>(maxPart);
  for (int i = 0; i < maxPart; ++i) {
    const float middle = arc * static_cast<float>(i);
    angleRewards.push_back({middle - arc / 2, middle + arc / 2});
  }
  mapNotUnlock = NotOwned(MapManager::itemListReader());
  skinNotUnlock = NotOwned(SkinManager::itemListReader());
  str_FreeNow = kFreeNow.Get();
  str_FreeIn = kFreeIn.Get();
  str_1skin = k1skin.Get();
  str_1map = k1map.Get();

  for (const WheelSegment& paid : kWheelSegments) {
    switch (paid.prize) {
      case WheelPrize::Skin: segments.push_back({paid, str_1skin, newSkinSprite}); break;
      case WheelPrize::Map: segments.push_back({paid, str_1map, newMapSprite}); break;
      case WheelPrize::FreeSpin: segments.push_back({paid, "+1", respinSprite}); break;
      case WheelPrize::Coins: segments.push_back({paid, "+" + std::to_string(paid.coins), coinSprite}); break;
    }
  }
  PaintDisc();
}

// The disc is written from the same table as the prizes, so that it cannot promise what a segment does not pay. The
// scene places its segments; each has an "icon" and a "label".
void PopupLuckySpin::PaintDisc() {
  for (int i = 0; i < std::min(wheel->ChildCount(), static_cast<int>(segments.size())); ++i) {
    Node& shown = wheel->Child(i);
    const Segment& segment = segments[i];
    if (const auto icon = FindChild<Image>(shown, "icon")) icon->sprite = segment.picture;
    if (const auto label = FindChild<Text>(shown, "label")) {
      label->text = segment.paid.prize == WheelPrize::Coins ? std::to_string(segment.paid.coins) : "+1";
    }
  }
}

void PopupLuckySpin::GetUIComponents() {
  wheel = Widget("Wheel");
  prizePopup = Widget("PopupReward");
  txt_goldbar = Widget<CoinLabel>("txt_goldbar");
  txt_next_free_remain = Widget<Text>("txt_next_free_remain");
}

void PopupLuckySpin::SetUIEvents() {
  OnClick("bt_spin", [this] {
    if (kWait.Remaining() == 0) return StartSpin();
    OfferRewardedAd(*this, [this] { StartSpin(); });
  });
  OnClick("bt_ok", [this] {
    prizePopup->SetActive(false);
    PayCoins();
  });
  OnClick("bt_home", [this] {
    ShowScreen<UIHome>();
    Hide();
    countdown.Stop();
  });
}

void PopupLuckySpin::onEnable() {
  BaseUI::onEnable();
  AllowButtons(true);
  prizePopup->SetActive(false);
  wheel->SetLocalRotation(0);
  if (kWait.Remaining() == 0) return ShowFreeSpin();
  StartCountdown(kWait.Remaining());
  ShowSpinLabel(false);
}

void PopupLuckySpin::StartSpin() {
  PayCoins();
  // Read now, since the items that a player owns change after the wheel is made: the starter items come later.
  mapNotUnlock = NotOwned(MapManager::itemListReader());
  skinNotUnlock = NotOwned(SkinManager::itemListReader());
  std::vector<int> spent;
  if (mapNotUnlock.empty()) spent.push_back(mapBoxIndex);
  if (skinNotUnlock.empty()) spent.push_back(skinBoxIndex);
  probabilityReward = WithoutSegments(probabilityFixedReward, spent, maxPart);
  indexReward = SegmentFor(probabilityReward, Random::Range(0.f, kAllOdds));
  OwePrize();
  StartCountdown(spinCountdown);

  AllowButtons(false);
  Tweens::Kill(wheel);
  wheel->SetLocalRotation(0);
  ticking = StartRoutine(TurnTheWheel(DrawStopAngle() - kFullTurn * static_cast<float>(maxCircleSpin)));
}

// The spin's time and its prize go into the same save: a game that ends while the wheel turns, or while the prize is
// on show, finds the prize at its next launch, and never a spent spin without it.
void PopupLuckySpin::OwePrize() {
  owedItem.clear();
  const bool freeSpin = indexReward == kRespinSegment;
  freeSpin ? kWait.End() : kWait.Restart();
  if (indexReward < 0 || freeSpin) return;
  if (indexReward == skinBoxIndex) {
    owedItem = DrawOneOf(skinNotUnlock, SkinManager::itemListReader());
  } else if (indexReward == mapBoxIndex) {
    owedItem = DrawOneOf(mapNotUnlock, MapManager::itemListReader());
  } else {
    Preferences::SetInt(kOwedCoinsKey, segments.at(indexReward).paid.coins);
  }
  if (!owedItem.empty()) Preferences::SetString(kOwedItemKey, owedItem);
}

float PopupLuckySpin::DrawStopAngle() const {
  const bool won = indexReward >= 0;
  const auto [start, end] = angleRewards.at(won ? indexReward : Random::Range(0, maxPart));
  const int arc = static_cast<int>(kFullTurn) / maxPart;
  return Random::Range(start + kEdgeMargin, end - kEdgeMargin) - static_cast<float>(won ? 0 : arc);
}

// A spin paid for with a video is earned before the video is closed: the wheel waits for it to go, so that the spin is
// seen whole. Then a tick each time a line between two segments passes the pointer.
Routine PopupLuckySpin::TurnTheWheel(float angle) {
  for (auto ads = QuilloAdsManager::instance(); ads && ads->isShowFullScreenAds;) co_await NextFrame();
  Tweens::RotateLocal(*wheel, angle, durationSpin, Turn::Full).Eased(curveSpin).InRealTime().OnComplete(*this, [this] {
    FinishSpin();
  });
  const float arc = kFullTurn / static_cast<float>(maxPart);
  const auto lineBehind = [&] { return std::floor((wheel->LocalRotation() + arc / 2) / arc); };
  for (float last = lineBehind();; co_await NextFrame()) {
    if (const float line = lineBehind(); line != last) {
      AudioManager::PlaySource(SoundNames::wheelTick(), GetNode(), true);
      last = line;
    }
  }
}

void PopupLuckySpin::FinishSpin() {
  ticking.Stop();
  AllowButtons(true);
  GetWheelReward();
  ShowSpinLabel(indexReward == kRespinSegment);
}

void PopupLuckySpin::GetWheelReward() {
  if (indexReward < 0) return;
  const Segment& segment = segments.at(indexReward);
  AudioManager::PlaySource(SoundNames::wheelPrize(), GetNode());
  if (!owedItem.empty()) {
    InventoryManager::EarnInventoryKey(std::exchange(owedItem, {}));
    Preferences::SetString(kOwedItemKey, "");
  }
  if (indexReward == kRespinSegment) {
    countdown.Stop();
    ShowFreeSpin();
  }
  coinAfterCloseReward = segment.paid.coins;
  ShowPrize(segment);
}

void PopupLuckySpin::ShowPrize(const Segment& segment) {
  const Ref<Node> layout = Widget("reward_align_verticle");
  prizePopup->SetActive(true);
  Widget("reward_align_horizontal")->SetActive(false);
  layout->SetActive(true);
  FindChild<Image>(*layout, "img_reward")->sprite = segment.picture;
  FindChild<Text>(*layout, "txt_reward")->text = segment.text;
}

// The coins wait for the player's "OK", but whatever else ends that wait pays them too.
void PopupLuckySpin::PayCoins() {
  if (coinAfterCloseReward == 0) return;
  WalletManager::EarnToWallet(WalletManager::kGold, std::exchange(coinAfterCloseReward, 0));
  Preferences::SetInt(kOwedCoinsKey, 0);
  if (txt_goldbar) txt_goldbar->MessageArrives();
}

void PopupLuckySpin::StartCountdown(std::int64_t seconds) {
  countdown.Stop();
  const CountdownStyle style{.prefix = str_FreeIn, .lingersOnZero = true};
  countdown = StartRoutine(CountdownText(
      txt_next_free_remain, seconds, [this] { ShowFreeSpin(); }, style));
}

void PopupLuckySpin::ShowFreeSpin() {
  txt_next_free_remain->text = str_FreeNow;
  Widget<Button>("bt_spin")->interactable = true;
  ShowSpinLabel(true);
}

void PopupLuckySpin::ShowSpinLabel(bool free) {
  Widget("SpinButtonTextT")->SetActive(free);
  Widget("adsWatchTextT")->SetActive(!free);
}

void PopupLuckySpin::AllowButtons(bool allowed) {
  Widget<Button>("bt_spin")->interactable = allowed;
  Widget<Button>("bt_home")->interactable = allowed;
}

}  // namespace kerflop
