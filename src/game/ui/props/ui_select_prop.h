#pragma once

#include "game/ui/base_ui.h"

namespace kerflop {

/// The older overlay under which the map's prop slots can be tapped.
class UISelectProp : public BaseUI<UISelectProp> {
  void SetUIEvents() override;
  void onEnable() override;
};

}  // namespace kerflop
