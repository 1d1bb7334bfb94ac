#pragma once

#include <vector>

#include "game/ui/base_ui.h"
#include "platform/ui/button.h"

namespace kerflop {

/// Asks for a rating in the store, at most once a launch. The stars only light up: what they say goes nowhere.
class PopupRating : public BaseUI<PopupRating> {
 public:
  /// Whether this launch has had its one offer.
  static bool& isShowRatingInSession();
  static bool IsPlayRated();

  /// Does nothing in the first minutes of a launch, and shows nothing to a player who has rated.
  void TryShowRating();

 private:
  void GetUIComponents() override;
  void SetUIEvents() override;

  void LightStarsUpTo(std::size_t last);
  void Rate();

  std::vector<Ref<Button>> starButtons;
};

}  // namespace kerflop
