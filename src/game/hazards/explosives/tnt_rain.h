#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// Drops explosives along a level band for as long as it is active. They belong to the run, and go with it.
class TntRain : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onEnable() override { StartRoutine(Rain()); }

  Routine Rain();

  Ref<Node> tnt;
};

}  // namespace kerflop
