#pragma once

#include "game/ui/shop/card_grid.h"
#include "game/ui/ui_screen.h"
#include "platform/audio/audio_source.h"

namespace kerflop {

/// A popup with a card for each prop.
class PropPicker : public UIScreen {
 protected:
  void onEnable() override;

  /// Each card gets its preview and, in English, its name.
  void BuildCards(const std::function<void(int index)>& onClick);

  void PlaySetPropSound();

  CardGrid grid;

 private:
  Ref<AudioSource> setPropSource;
};

}  // namespace kerflop
