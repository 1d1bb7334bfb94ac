#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/run/progress/item_list_reader.h"
#include "platform/scene/node.h"

namespace kerflop {

/// The skins, and dressing the rider in one.
class SkinManager {
 public:
  static constexpr std::string_view rootPath = "Characters/Skins";

  /// The limb that each sprite of a sheet is for: "normal_0" is the head.
  static constexpr std::array<std::string_view, 14> spriteNameMap = {
      "head",       "vertebra_1", "left_upperarm", "left_lowerarm", "right_upperarm", "right_lowerarm", "vertebra_2",
      "vertebra_3", "left_thigh", "right_thigh",   "left_foot",     "left_leg",       "right_leg",      "right_foot"};

  static const ItemListReader& itemListReader();

  /// Such a skin is played on the vehicle template of the same name.
  static bool BringsOwnRide(std::string_view ID) { return itemListReader().GetNote(ID) == "skibidi"; }

  /// Gives each limb below `character`, or the current rider's, fresh copies of the sprites of the skin on trial, or
  /// else of the active one. False when there is no rider or no such skin.
  static bool UpdateSkin(Ref<Node> character = {});

  static std::string GetFolderName(std::string ID) { return ID; }

 private:
  ItemListReader catalogue{"Configs/Character.BodyModule.SkinList", "WF_Skin_", "WF_SkinManager_activeSkinID",
                           "default"};
};

}  // namespace kerflop
