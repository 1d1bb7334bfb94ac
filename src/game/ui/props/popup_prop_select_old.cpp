/*
 * Offers prop cards filtered by the type of the selected slot and puts the clicked prop there at
 * once. Each choice is also remembered by slot number, so SetPropAsLastLevel can replay the
 * choices later. Closing, with or without a choice, leads back to UISelectProp.
 */
#include "game/ui/props/popup_prop_select_old.h"

#include "ads/quillo_ads_manager.h"
#include "game/environment/prop_manager.h"
#include "game/environment/prop_slot.h"
#include "game/ui/props/ui_select_prop.h"

namespace kerflop {

void PopupPropSelectOld::GetUIComponents() {
  // Counted before BuildCards, which may add cards of its own; a card index from this number on
  // marks a made card.
  const int authoredCards = Widget("Content")->ChildCount();
  BuildCards([this](int index) { OnClickPropOnBoard(index); });
  for (const Card& card : grid.Cards()) {
    card.SetVisible("layer_try", false);
    if (card.index < authoredCards) continue;
    // Both lists grow together, so one position means the same card in each. That position is not
    // the card's index, which also counts the template's cards.
    propButtons.push_back(card.node);
    propsType.push_back(PropManager::itemListReader().GetNote(card.ID));
  }
  for (const char* notice : {"notEnoughMoneyText", "cantSetPropText"}) Widget(notice)->SetActive(false);
}

void PopupPropSelectOld::SetUIEvents() {
  OnClick("bt_close", [this] { CloseDialog(); });
}

void PopupPropSelectOld::onEnable() {
  PropPicker::onEnable();
  ShowPropButtonCanSet();
}

void PopupPropSelectOld::ShowPropButtonCanSet() {
  const Ref<Node> selected = PropManager::Slot(PropManager::currentSelectPlaceIndex());
  if (!selected) return;
  const auto slot = selected->Get<PropSlot>();
  int shown = 0;
  for (std::size_t i = 0; i < propButtons.size(); ++i) {
    // A selected node without a PropSlot suits nothing, so all the made cards are hidden.
    const bool suits = slot && PropSlot::Suits(propsType[i], slot->slotType);
    propButtons[i]->SetActive(suits);
    shown += suits;
  }
  grid.FitContentTo(shown);
}

void PopupPropSelectOld::OnClickPropOnBoard(int index) {
  ShowInterstitialIfLoaded();
  PlaySetPropSound();
  const int slot = PropManager::currentSelectPlaceIndex();
  // Without a selected slot nothing is placed or remembered, and the dialog just closes.
  if (PropManager::Slot(slot)) {
    index == 0 ? PropManager::AddSpriteRenderInPropSelect(slot) : PropManager::RemoveSpriteRenderInPropSelect(slot);
    PropManager::SetPropToCurrenSelect(grid[index].ID);
    lastPropsSet[slot] = grid[index].ID;
  }
  CloseDialog();
}

void PopupPropSelectOld::CloseDialog() {
  Hide();
  ShowScreen<UISelectProp>();
}

void PopupPropSelectOld::SetPropAsLastLevel() const {
  for (const auto& [slot, propID] : lastPropsSet) {
    PropManager::SetProp(propID, slot);
    PropManager::RemoveSpriteRenderInPropSelect(slot);
  }
}

}  // namespace kerflop
