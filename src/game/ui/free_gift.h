#pragma once

#include "framework/economy/coin_label.h"
#include "game/ui/ui_screen.h"

namespace kerflop {

/// A screen's offer of coins for a rewarded video: the button "bt_free_gift", with the amount in "txt_reward_gold".
class FreeGift {
 public:
  /// The coins for a draw from 0 to 99.
  static int CoinsFor(int draw);

  /// For a member of `screen`. A claim hides the button and refreshes `coinLabel`.
  void Wire(UIScreen& screen, Ref<CoinLabel> coinLabel, ClickSound sound = ClickSound::On);

  /// Draws a new amount and writes it on the button.
  void SetCoinGift();

  void ShowButton() { bt_free_gift->SetActive(true); }

 private:
  void Claim();

  Ref<Node> bt_free_gift;
  Ref<Text> txt_reward_gold;
  Ref<CoinLabel> coinTextScript;
  int coinGift = 0;
};

}  // namespace kerflop
