#pragma once

#include <vector>

#include "platform/render/effects/ribbon.h"
#include "platform/render/effects/space.h"

namespace kerflop {

/// A line through given points: a beam, a tether, a bolt of lightning.
class LineRenderer final : public Ribbon {
 public:
  std::vector<Vec2> points;
  Space space = Space::World;

  void Describe(Fields& fields) override;

 private:
  void Trace(std::vector<Vec2>& path) const override;
};

}  // namespace kerflop
