/*
 * Adds to the shared HUD what the run scene needs when it is shown, pushed, reset or left. The
 * push ends prop placement, and the hazards' start then arms the props and empties their list. A
 * reset undoes this by clearing the map and putting the last props back.
 */
#include "game/ui/run/ui_game_play_manager.h"

#include "game/environment/prop_base.h"
#include "game/environment/props_in_map_manager.h"
#include "game/run/kerflop_manager.h"
#include "game/run/time_variance_agency.h"
#include "game/ui/props/prop_tag.h"
#include "game/ui/props/set_prop_free.h"
#include "game/ui/text/language_text.h"
#include "platform/core/clock.h"

namespace kerflop {
namespace {

constexpr Phrase kScorePrefix{"Score : ", "Счет  : "};

/// A reset this soon after the push is taken for a slip of the finger.
constexpr float kResetGuardSeconds = 0.5f;

}  // namespace

RunHud::Voice UIGamePlayManager::ChooseVoice() const { return {kScorePrefix.Get(), kBestScorePrefix.Get()}; }

void UIGamePlayManager::onEnable() {
  RunHud::onEnable();
  freeGift.SetCoinGift();
  freeGift.ShowButton();
}

void UIGamePlayManager::OnPushed() {
  if (const auto placement = SetPropFree::instance()) {
    placement->Hide();
    placement->RemovePropHolding();
  }
}

// Replaces the shared step entirely; RunHud::StartHazards is not called from here.
void UIGamePlayManager::StartHazards() {
  PropBase::ActiveProp();
  if (const auto tab = PropTag::instance()) {
    tab->StartProps();
    tab->RemovePropsList();
  }
  UpdateCountdownText("");
}

void UIGamePlayManager::Reset() {
  // After a push at 10.0 s, a tap at 10.4 s is dropped and one at 10.6 s resets.
  if (Time::Now() - KerflopManager::instance()->kerflopTime < kResetGuardSeconds) return;
  RunHud::Reset();
  SetInsuranceBt();
  // Has to come before SetPropAsLastLevel, or the props which that call puts back would be cleared
  // too.
  if (const auto props = PropsInMapManager::instance()) props->ClearPropInMap();
  if (const auto placement = SetPropFree::instance()) placement->SetPropAsLastLevel();
  TimeVarianceAgency::ClearSlowMotion();
}

void UIGamePlayManager::GoHome() {
  PropBase::ClearBulletAndEffectPool();
  RunHud::GoHome();
}

}  // namespace kerflop
