#pragma once

#include "game/environment/prop_base.h"

namespace kerflop {

/// Four arms that snip for ever, each between its authored rotation and the one at which they all meet.
class Scissors : public PropBase {
  void onCreate() override;
};

}  // namespace kerflop
