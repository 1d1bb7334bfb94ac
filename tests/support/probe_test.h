#pragma once

#include "platform/scene/templates.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace kerflop {

/// An engine in which content can use the `Probe`.
class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    game.setUp = [] { Templates::Register<Probe>(); };
  }
};

}  // namespace kerflop
