#pragma once

#include "platform/render/sprite_renderer.h"

namespace kerflop {

/// Shows a sprite that is switched off in its template.
class ActiceAwakeSprite : public Component {
  void onCreate() override { Get<SpriteRenderer>()->SetEnabled(true); }
};

}  // namespace kerflop
