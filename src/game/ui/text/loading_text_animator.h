#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Writes "LOADING" on its rich text, followed by no, one, two and three dots in turn.
class LoadingTextAnimator : public Component {
  void onStart() override;
};

}  // namespace kerflop
