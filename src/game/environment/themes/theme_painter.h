#pragma once

#include "framework/messaging/message_queue.h"
#include "platform/core/color.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Keeps its node's renderer in step with the parts of the theme that it is set to follow.
class ThemePainter : public Component, public IMessageReceiver {
 public:
  void MessageArrives(std::string_view channel, std::string_view message) override;

  void UpdateColor1();
  void UpdateColor2();
  void UpdateElement();

  /// Tints the sprite, or else the mesh, which gets a material of its own for that.
  void ChangeColor(Color x);

  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  bool color1 = false;
  bool color2 = false;
  bool element = false;
};

}  // namespace kerflop
