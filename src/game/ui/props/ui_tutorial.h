#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace kerflop {

/// Shows a new player, once, how to place a prop. A hand taps on copies of the real buttons, which lie above the
/// overlay's backdrop while the real ones lie below it.
class UITutorial : public Component {
  void onStart() override;

  Routine PointAtPropTab();
  Routine PointAtFirstCard();
  void PickFirstCard();
  Routine WanderOverTheMap();
  Routine EndAtNextPress();

  void Impersonate(const Node& button, std::function<void()> onClick);
  void PointAt(const Node& button);
  void ClickFinger();
  void StopFinger();

  Ref<Node> handHolder;
  Ref<Node> handImage;
  Ref<Node> impostorButton;
};

}  // namespace kerflop
