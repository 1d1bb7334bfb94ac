#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// A scene may carry it; it has no effect.
class TestSlowMotion : public Component {};

}  // namespace kerflop
