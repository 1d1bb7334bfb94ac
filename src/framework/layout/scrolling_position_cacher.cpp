#include "framework/layout/scrolling_position_cacher.h"

#include "platform/core/launch.h"

namespace kerflop::inline Lumenkit {
namespace {

constexpr float kTop = 1;

struct ScrollPositions {
  std::map<std::string, float> byName;
};

}  // namespace

std::map<std::string, float>& ScrollingPositionCacher::vPs() { return Launch::State<ScrollPositions>().byName; }

void ScrollingPositionCacher::onStart() {
  scrollRect = Get<ScrollView>();
  float& position = vPs().try_emplace(GetNode().name, kTop).first->second;
  if (std::isnan(position)) position = kTop;
  scrollRect->SetVerticalNormalizedPosition(position);
}

void ScrollingPositionCacher::onDisable() {
  // One that is closed before it has started has nothing to remember.
  if (scrollRect) vPs()[GetNode().name] = scrollRect->VerticalNormalizedPosition();
}

}  // namespace kerflop::inline Lumenkit
