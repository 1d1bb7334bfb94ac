#pragma once

#include <string>

#include "game/run/progress/item_list_reader.h"
#include "platform/scene/node.h"

namespace kerflop {

/// The maps, and the one of the current run.
class MapManager {
 public:
  static const ItemListReader& itemListReader();

  static Ref<Node> currentMap();
  static const std::string& currentMapID();

  /// True for a map on trial. The map screen sets it too, ahead of the scene change.
  static bool& isDemoMap();

  /// Replaces the map with the one on trial, or else the active one. False when there is no such map.
  static bool UpdateMap();

 private:
  static void SetLimitMapPosition();

  ItemListReader catalogue{"Configs/Environment.MapList", "WF_Map_", "WF_MapManager_activeMapID", "map001"};
  Ref<Node> map;
  std::string mapID;
  bool onTrial = false;
};

}  // namespace kerflop
