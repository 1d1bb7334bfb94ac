#pragma once

#include <optional>
#include <string>

#include "game/character/kits/kit.h"
#include "game/run/progress/item_list_reader.h"

namespace kerflop {

/// The kits, and the one that the rider wears.
class KitManager {
 public:
  static constexpr std::string_view rootPath = "Characters/Kits";

  static const ItemListReader& itemListReader();

  static Ref<Node> currentKitSceneObject();

  /// Empty too for a kit that does nothing.
  static Ref<Kit> currentKit();

  /// Of the last kit loaded, even when that is gone.
  static const std::string& currentKitID();

  /// Removes the rider's kit and gives him that one, or with no ID the one chosen in the kit popup. False when there is
  /// no such kit.
  static bool LoadKit(std::optional<std::string> ID = {});

  static void ReAttach();
  static std::string GetKitResourcePath(std::string ID) { return ID; }

 private:
  ItemListReader catalogue{"Configs/Character.KitList", "WF_Kit_", "WF_KitManager_activeKit", "none"};
  Ref<Node> worn;
  std::string lastID;
};

}  // namespace kerflop
