#pragma once

#include <map>
#include <string>

#include "platform/ui/scroll_view.h"

namespace kerflop::inline Lumenkit {

/// Has the scroll view on its node start where the last one of that name was left in this launch.
class ScrollingPositionCacher final : public Component {
 public:
  /// By node name; 1 is the top and 0 the bottom.
  static std::map<std::string, float>& vPs();

 private:
  void onStart() override;
  void onDisable() override;

  Ref<ScrollView> scrollRect;
};

}  // namespace kerflop::inline Lumenkit
