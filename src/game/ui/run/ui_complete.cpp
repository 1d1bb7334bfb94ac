/*
 * Fills the result screen after a run and starts whatever comes next. UpdateInfo records the score
 * first and then counts up each row from the run's statistics. PlayAgain has two ways into the
 * next run, one through a rewarded ad on a demo map and one through an interstitial elsewhere, and
 * both end in StartNextRun. That step swaps this screen for the HUD before it resets the run.
 */
#include "game/ui/run/ui_complete.h"

#include "ads/quillo_ads_manager.h"
#include "game/environment/map_manager.h"
#include "game/run/kerflop_manager.h"
#include "game/run/progress/high_score.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/run/map_screen_link.h"
#include "game/ui/run/popup_rating.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "game/ui/shop/quillo_ads_random.h"
#include "game/ui/text/count_up.h"
#include "game/ui/text/language_text.h"

namespace kerflop {
namespace {

// A "+" stands for a number.
constexpr Phrase str_best{"Best  : +", "Лучший  : +"};
constexpr Phrase str_score{"Score : +", "Счет : +"};
// Takes two numbers in order, points and then the count: {300, 4} reads as 300 points for 4
// breaks.
constexpr Phrase str_times{" +(+ times)", " +(+ раз)"};
constexpr Phrase str_rounds{" +(+ rounds)", " +(+ раунды)"};
constexpr Phrase str_coins{" +(coins)", " +(монеты)"};
constexpr std::string_view kBareNumber = " +";

}  // namespace

void UIComplete::GetUIComponents() {
  txt_best_score = Widget<Text>("txt_best_score");
  txt_current_score = Widget<Text>("txt_current_score");
  txt_bone_breaking = Widget<Text>("txt_bone_breaking");
  txt_vehicle_breaking = Widget<Text>("txt_vehicle_breaking");
  txt_flip_score = Widget<Text>("txt_flip_score");
  txt_prop_damage = Widget<Text>("txt_prop_damage");
  txt_damage_score = Widget<Text>("txt_damage_score");
  txt_gold_earned = Widget<Text>("txt_gold_earned");
  txt_gold_insurance = Widget<Text>("txt_gold_insurance");
  txt_goldbar = Widget<Text>("txt_goldbar");
  // The gift takes the coin label that sits on txt_goldbar, so that widget has to be looked up
  // before this line.
  freeGift.Wire(*this, txt_goldbar->Get<CoinLabel>());
}

void UIComplete::SetUIEvents() {
  OnClick("bt_again", [this] { PlayAgain(); });
  OnClick("bt_maps", [] {
    ShowInterstitialIfLoaded();
    LoadMapScreen();
  });
  OnClick("bt_review", [] {});  // It leads nowhere yet: a click, and nothing else.
}

void UIComplete::UpdateInfo(const CharacterStatistics& stats) {
  const std::string& mapID = MapManager::currentMapID();
  // Recorded before the best score is read back below, so a run that beats the record already
  // shows its own score as the best.
  HighScore::UpdateHighScore(mapID, stats.totalScore);

  CountUp(*txt_best_score, str_best.Get(), {HighScore::GetHighScore(mapID)});
  CountUp(*txt_current_score, str_score.Get(), {stats.totalScore});
  CountUp(*txt_bone_breaking, str_times.Get(), {stats.boneBreakingScore, stats.boneBroken});
  CountUp(*txt_vehicle_breaking, str_times.Get(), {stats.vehicleBreakingScore, stats.vehiclePartBroken});
  CountUp(*txt_flip_score, str_rounds.Get(), {stats.flipScore, stats.GetSpinCount()});
  // The total holds the traps' damage as well, so the rows above it add up only with that one among them.
  if (txt_prop_damage) CountUp(*txt_prop_damage, kBareNumber, {static_cast<int>(stats.dameFromProps)});
  CountUp(*txt_damage_score, kBareNumber, {stats.totalScore});
  CountUp(*txt_gold_earned, kBareNumber, {stats.goldEarned});
  CountUp(*txt_gold_insurance, str_coins.Get(), {stats.goldFromInsurance});

  freeGift.SetCoinGift();
}

void UIComplete::PlayAgain() {
  // The next run starts from the ad's callback. Since StartNextRun does the hiding, this screen
  // stays up until that callback runs.
  if (MapManager::isDemoMap()) {
    // A map on trial costs a video for each run, and whatever else is on trial stays with it.
    OfferRewardedAd(*this, [this] { StartNextRun(); });
  } else {
    ShowInterstitialIfLoaded();
    // Ends the trials before StartNextRun resets the run, so that the reset no longer finds them
    // set.
    KerflopManager::instance()->ClearDemo();
    StartNextRun();
  }
  if (const auto rating = PopupRating::instance()) rating->TryShowRating();
}

void UIComplete::StartNextRun() {
  Hide();
  ShowScreen<UIGamePlayManager>();
  KerflopManager::instance()->ResetKerflop();
  if (const auto offer = QuilloAdsRandom::instance()) offer->ChoiceRandomItemGetByAds();
  // UIGamePlayManager::Reset also sets this button after its reset. This path goes straight to
  // KerflopManager, so it makes the call itself.
  if (const auto hud = UIGamePlayManager::instance()) hud->SetInsuranceBt();
}

}  // namespace kerflop
