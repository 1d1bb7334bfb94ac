#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// A marker for templates; no code looks for it.
class FixedLayerPart : public Component {};

}  // namespace kerflop
