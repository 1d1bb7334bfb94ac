/*
 * Gives the item popups their common behaviour: stocking the list, opening, closing, buying and
 * trying. A subclass calls Stock once its widgets can be found, and its click handler then picks
 * between BuyOrRefuse and TryByAds.
 */
#include "game/ui/shop/item_popup.h"

#include "game/run/kerflop_finance_coin_label.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/shop/popup_motion.h"
#include "game/ui/text/language_text.h"
#include "game/ui/text/quillo_ui.h"

namespace kerflop {

void ItemPopup::Stock(const Shelf& stock, const std::function<void(int)>& onClick, float padding, bool marksTrials) {
  // Must run before the loop below, because it sets the lock on each unowned card and writes the
  // names, and the loop overrides both.
  BuildCards(stock, onClick, ClickSound::On);
  grid.FitContent(padding);
  for (const Card& card : grid.Cards()) {
    if (marksTrials) card.SetVisible("layer_try", card.IsAdOnly());
    // An item that is never sold shows its price, -1, but no lock.
    if (card.IsAdOnly()) card.SetVisible("layer_lock", false);
    if (LanguageText::language() == LanguageText::Language::rus) card.SetText("txt_name", "");
  }
  txt_gold_bar = Widget<Text>("txt_gold_bar");
  notEnoughMoneyText = Widget<Text>("notEnoughMoneyText");
  notEnoughMoneyText->GetNode().SetActive(false);
}

void ItemPopup::SetUIEvents() {
  OnClick("bt_close", [this] { CloseDialog(); });
}

void ItemPopup::onEnable() {
  ItemShop::onEnable();
  OpenPopup(*this);
  grid.ScrollToStart();
}

void ItemPopup::TryByAds(std::function<void()> startTrial) {
  // The action is moved into the callback because it has to outlast this call. The trial starts
  // before the dialog closes.
  OfferRewardedAd(*this, [this, startTrial = std::move(startTrial)] {
    startTrial();
    CloseDialog();
  });
}

void ItemPopup::BuyOrRefuse(const Card& card) {
  // Purchase both checks and pays. By the time it returns true the coins are spent, and only the
  // label has to catch up.
  if (Purchase(card)) {
    txt_gold_bar->Get<KerflopFinanceCoinLabel>()->MessageArrives();
  } else {
    QuilloUI::QuilloUIShakeAndRedingText(*txt_gold_bar);
    QuilloUI::QuilloUIFlyText(*notEnoughMoneyText);
  }
}

void ItemPopup::CloseDialog() { ClosePopup(*this); }

}  // namespace kerflop
