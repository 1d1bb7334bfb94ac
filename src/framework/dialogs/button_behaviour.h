#pragma once

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Gives the button on its node something to do. A subclass says only what.
class ButtonBehaviour : public Component {
 protected:
  /// What becomes of the handlers and actions that the button has already.
  enum class OtherHandlers { Keep, Remove };

  explicit ButtonBehaviour(OtherHandlers others) : others(others) {}

 private:
  virtual void OnClick() = 0;
  virtual void OnMissingButton();

  void onStart() final;

  OtherHandlers others;
};

}  // namespace kerflop::inline Lumenkit
