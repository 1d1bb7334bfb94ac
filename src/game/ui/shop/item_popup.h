#pragma once

#include "game/ui/shop/item_shop.h"
#include "platform/ui/text.h"

namespace kerflop {

/// A popup in which an item is chosen, bought, or tried for a video.
class ItemPopup : public ItemShop {
 protected:
  void SetUIEvents() override;
  void onEnable() override;

  /// `padding` is added to the length of the list. With `marksTrials`, the cards of items that only a video lends say
  /// so.
  void Stock(const Shelf& stock, const std::function<void(int index)>& onClick, float padding, bool marksTrials);

  /// Runs `startTrial` after a video, and closes.
  void TryByAds(std::function<void()> startTrial);

  /// Sells the item on the card, or shows that the player cannot afford it.
  void BuyOrRefuse(const Card& card);

  void CloseDialog();

  static constexpr float kListPadding = 70;

 private:
  Ref<Text> txt_gold_bar;
  Ref<Text> notEnoughMoneyText;
};

}  // namespace kerflop
