#pragma once

namespace kerflop {

/// What every player owns.
class GameStarter {
 public:
  /// A start-up hook. Granting what is owned already changes nothing.
  static void DistributeStarterInventoryItem();
};

}  // namespace kerflop
