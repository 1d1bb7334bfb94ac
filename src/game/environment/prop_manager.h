#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/run/progress/item_list_reader.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace kerflop {

/// The catalogue of props, and the fixed slots that the current map has for them. An index that names no slot is
/// ignored everywhere.
class PropManager {
 public:
  static constexpr int kNoSlot = -1;

  static const ItemListReader& itemListReader();

  /// In child order. Empty when the map has none, or is gone.
  static std::span<const Ref<Node>> propSlots();
  static Ref<Node> Slot(int index);
  static int currentSelectPlaceIndex();

  /// Gives each child of the map's "Pins/Props" a hidden icon.
  static void InitializeProps();

  /// Shows the icons and, after a moment, lets a tap on one pick its slot.
  static void EnableSelection();
  static void DisableSelection();
  static void SelectPlace(int i);

  // Both replace what stands in the slot. An ID with no template leaves it empty.
  static void SetPropToCurrenSelect(const std::string& propID);
  static void SetProp(const std::string& propID, int indexPos);

  // An icon is made transparent while a prop stands on it.
  static void AddSpriteRenderInPropSelect(int index);
  static void RemoveSpriteRenderInPropSelect(int index);

 private:
  static void ShowIcons();
  static void StartListening();
  static void StopListening();
  static void OnTap(Vec2 pixel);

  ItemListReader catalogue{"Configs/Environment.PropList", "WF_Prop_", "WF_PropManager_activeKit", "none"};
  Asset<Sprite> propIcon = Sprite::Load("UI/Sprites/PropIcon");
  std::map<std::string, Ref<Node>> propsTemplates;
  std::vector<Ref<Node>> slots;
  int selected = kNoSlot;
  float iconSize = 0;

  bool listening = false;
  std::string touchHandler;
  RoutineHandle pendingIcons;
  RoutineHandle pendingListener;
};

}  // namespace kerflop
