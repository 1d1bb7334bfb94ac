#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/free_gift.h"
#include "game/ui/shop/card_grid.h"

namespace kerflop {

/// The map screen: an owned map is played, a locked one bought, and any one can be tried for a video.
class UISelectMap : public BaseUI<UISelectMap> {
 public:
  void RefreshUI() override;

 private:
  void GetUIComponents() override;
  void SetUIEvents() override;
  void onEnable() override;

  void OnClickMap(int index);
  void OnClickTryMap(int index);
  void UnlockMap(int index) const { grid.Unlock(index); }
  void UpdateUIGold(int value) const;

  CardGrid grid;
  FreeGift freeGift;
  Ref<Text> txt_gold;
  Ref<Text> notEnoughMoneyText;
};

}  // namespace kerflop
