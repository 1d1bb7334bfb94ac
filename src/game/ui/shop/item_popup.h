#pragma once

#include "game/ui/shop/item_shop.h"
#include "platform/ui/text.h"

namespace kerflop {

/// A popup in which an item is chosen, bought, or tried for a video.
class ItemPopup : public ItemShop {
 protected:
  void SetUIEvents() override;
  void onEnable() override;

  /// `padding` is added to the length of the list.
  void Stock(const Shelf& stock, const std::function<void(int index)>& onClick, float padding);

  /// For a card that cannot be chosen: runs `startTrial` after a video if it is ad-only, and otherwise sells it.
  void Offer(const Card& card, std::function<void()> startTrial);

  void CloseDialog();

  static constexpr float kListPadding = 70;

 private:
  Ref<Text> txt_gold_bar;
  Ref<Text> notEnoughMoneyText;
};

}  // namespace kerflop
