#pragma once

#include <vector>

#include "platform/render/effects/ribbon.h"

namespace kerflop {

/// A streak along the way that its node has lately come. It starts at the node, and by default tapers to nothing.
class TrailRenderer final : public Ribbon {
 public:
  TrailRenderer() { endWidth = 0; }

  float time = 0.2f;         ///< How many seconds of game time it reaches back.
  float minDistance = 0.1f;  ///< Between the points that it remembers.

  /// Forgets the way so far, as disabling it does: for when the node jumps.
  void Clear() { marks.clear(); }

  void Describe(Fields& fields) override;

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  void onDisable() override;
  void onLateFrame() override;
  void Trace(std::vector<Vec2>& path) const override;

  std::vector<Mark> marks;  ///< Oldest first.
};

}  // namespace kerflop
