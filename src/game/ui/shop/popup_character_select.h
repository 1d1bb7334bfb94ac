#pragma once

#include <string>

#include "game/ui/shop/item_popup.h"

namespace kerflop {

/// The wardrobe. It also remembers which skin's own ride, if any, the run is to use.
class PopupCharacterSelect : public BaseUI<PopupCharacterSelect, ItemPopup> {
 public:
  // These three end with the popup's scene.
  static bool& tryingSkibidi();                ///< The skin on trial brings its own ride.
  static std::string& skinIDsNameTrying();     ///< The skin last tried.
  static std::string& skinIDsNameSelecting();  ///< The owned skin with a ride that was last chosen.

  void UnlockCharacter(int index) { grid.Unlock(index); }

 private:
  void GetUIComponents() override;
  void onDestroy() override;

  void OnClickCharacter(int index);
  void TryCharacterByAds(int index);
};

}  // namespace kerflop
