#include "game/ui/home/popup_lucky_spin.h"

#include <algorithm>

#include "framework/economy/inventory_manager.h"
#include "game/character/skin_manager.h"
#include "game/environment/map_manager.h"
#include "game/ui/home/ui_home.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/text/language_text.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace kerflop {
namespace {

constexpr Phrase kFreeNow{"Free Now ", "Бесплатно"};
constexpr Phrase kFreeIn{"Free in: ", "Бесплатно в : "};
constexpr Phrase k1skin{"+1 skin", "+1 кожа"};
constexpr Phrase k1map{"+1 map", "+1 карта"};

constexpr int kRespinSegment = 2;
constexpr std::array kSegmentCoins{0, 1500, 0, 2000, 300, 500, 0, 800};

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

void GrantOneOf(std::vector<int>& indexes, const ItemListReader& catalogue) {
  const auto won = indexes.begin() + Random::Range(0, static_cast<int>(indexes.size()));
  InventoryManager::EarnInventoryKey(catalogue.GetInvKey(catalogue.GetIDList()[*won]));
  indexes.erase(won);
}

}  // namespace

std::int64_t PopupLuckySpin::GetCurrenTime() { return Time::UtcSeconds(); }

void PopupLuckySpin::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields.Add("maxPart", maxPart);
  fields.Add("skinBoxIndex", skinBoxIndex);
  fields.Add("mapBoxIndex", mapBoxIndex);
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
  StartCountdown();
  ShowSpinLabel(false);
}

void PopupLuckySpin::StartSpin() {
  PayCoins();
  kWait.Restart();
  StartCountdown();

  std::vector<int> spent;
  if (mapNotUnlock.empty()) spent.push_back(mapBoxIndex);
  if (skinNotUnlock.empty()) spent.push_back(skinBoxIndex);
  probabilityReward = WithoutSegments(probabilityFixedReward, spent, maxPart);

  AllowButtons(false);
  Tweens::Kill(wheel);
  wheel->SetLocalRotation(0);
  indexReward = SegmentFor(probabilityReward, Random::Range(0.f, kAllOdds));
  const float angle = DrawStopAngle() - kFullTurn * static_cast<float>(maxCircleSpin);
  Tweens::RotateLocal(*wheel, angle, durationSpin, Turn::Full).Eased(curveSpin).InRealTime().OnComplete(*this, [this] {
    FinishSpin();
  });
}

float PopupLuckySpin::DrawStopAngle() const {
  const bool won = indexReward >= 0;
  const auto [start, end] = angleRewards.at(won ? indexReward : Random::Range(0, maxPart));
  const int arc = static_cast<int>(kFullTurn) / maxPart;
  return Random::Range(start + kEdgeMargin, end - kEdgeMargin) - static_cast<float>(won ? 0 : arc);
}

void PopupLuckySpin::FinishSpin() {
  AllowButtons(true);
  GetWheelReward();
  ShowSpinLabel(indexReward == kRespinSegment);
}

void PopupLuckySpin::GetWheelReward() {
  if (indexReward < 0) return;
  if (indexReward == skinBoxIndex) {
    GrantOneOf(skinNotUnlock, SkinManager::itemListReader());
    return ShowPrize(newSkinSprite, str_1skin);
  }
  if (indexReward == mapBoxIndex) {
    GrantOneOf(mapNotUnlock, MapManager::itemListReader());
    return ShowPrize(newMapSprite, str_1map);
  }
  if (indexReward == kRespinSegment) {
    kWait.End();
    countdown.Stop();
    ShowFreeSpin();
    return ShowPrize(respinSprite, "+1");
  }
  coinAfterCloseReward = kSegmentCoins.at(indexReward);
  ShowPrize(coinSprite, "+" + std::to_string(coinAfterCloseReward));
}

void PopupLuckySpin::ShowPrize(const Asset<Sprite>& picture, std::string_view text) {
  const Ref<Node> layout = Widget("reward_align_verticle");
  prizePopup->SetActive(true);
  Widget("reward_align_horizontal")->SetActive(false);
  layout->SetActive(true);
  FindChild<Image>(*layout, "img_reward")->sprite = picture;
  FindChild<Text>(*layout, "txt_reward")->text = text;
}

// The coins wait for the player's "OK", but whatever else ends that wait pays them too.
void PopupLuckySpin::PayCoins() {
  if (coinAfterCloseReward == 0) return;
  WalletManager::EarnToWallet(WalletManager::kGold, std::exchange(coinAfterCloseReward, 0));
  if (txt_goldbar) txt_goldbar->MessageArrives();
}

void PopupLuckySpin::StartCountdown() {
  countdown.Stop();
  const CountdownStyle style{.prefix = str_FreeIn, .lingersOnZero = true};
  countdown = StartRoutine(CountdownText(
      txt_next_free_remain, kWait.Remaining(), [this] { ShowFreeSpin(); }, style));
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
