/*
 * Turns a click on a prop card into a handover to the placement screen, with a rewarded video in
 * between for an ad-only prop. Cards that need the video show the "layer_try" layer.
 */
#include "game/ui/props/popup_prop_select.h"

#include "game/ui/props/set_prop_free.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/shop/popup_motion.h"

namespace kerflop {

void PopupPropSelect::GetUIComponents() {
  BuildCards([this](int index) { OnButtonSelectProp(index, grid[index].IsAdOnly()); });
  for (const Card& card : grid.Cards()) card.SetVisible("layer_try", card.IsAdOnly());
}

void PopupPropSelect::SetUIEvents() {
  const auto close = [this] {
    PlaySetPropSound();
    ClosePopup(*this);
  };
  OnClick("bt_close", close, ClickSound::Off);
}

void PopupPropSelect::OnButtonSelectProp(int index, bool triggerAds) {
  PlaySetPropSound();
  // The index starts at -1, so the first ad-only pick asks for a video. HandOver records each
  // pick, so choosing another prop in between makes the video due again.
  if (triggerAds && index != propHoldingIndex) return OfferRewardedAd(*this, [this, index] { HandOver(index); });
  HandOver(index);
}

void PopupPropSelect::HandOver(int index) {
  propHoldingIndex = index;
  Hide();
  ShowScreen<SetPropFree>();
  if (const auto placement = SetPropFree::instance()) placement->SetPropHolding(index);
}

}  // namespace kerflop
