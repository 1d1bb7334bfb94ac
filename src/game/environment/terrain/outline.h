#pragma once

#include <vector>

#include "platform/scene/fields.h"

namespace kerflop {

/// The corners of a terrain polygon as a list, clockwise: short for a marker node at each.
class Outline : public Component {
 public:
  std::vector<Vec2> points;

  void Describe(Fields& fields) override { fields.Add("points", points); }
};

}  // namespace kerflop
