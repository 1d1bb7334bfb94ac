#pragma once

#include "platform/scene/node.h"

namespace kerflop::inline BrimoFramework {

/// Hands its node back to the `SimplePool` a while after each activation.
class AutoDeSpawn : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void onEnable() override { StartRoutine(DespawnLater()); }
  void onDisable() override { StopAllRoutines(); }

  Routine DespawnLater();

  float timeDelay = 0;
  bool ignoreTimescale = false;
  float probalityNoDespawn = -1;  ///< Anything above 0 keeps the node; nothing is left to chance.
};

}  // namespace kerflop::inline BrimoFramework
