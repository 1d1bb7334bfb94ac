#pragma once

#include "platform/render/effects/line_renderer.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// Keeps the line on its node stretched from there to another node: a creature's neck.
class Tether : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("end", end); }

 private:
  void onLateFrame() override { Get<LineRenderer>()->points = {GetNode().Position(), end->Position()}; }

  Ref<Node> end;
};

}  // namespace kerflop
