#pragma once

#include <string>
#include <vector>

#include "game/environment/prop_in_map.h"
#include "game/ui/base_ui.h"
#include "platform/physics/physics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

/// The older prop tab: a button and a counter for each kind of prop, and a board to move or delete a placed one. Its
/// widgets are set in the scene; one that is left out is passed over.
///
/// Kind 0 is "none", and kinds 1 to 5 are `QuilloHelper::propType` fist to saw.
class PropTag : public BaseUI<PropTag> {
 public:
  static constexpr int maxPropInMap = 60;

  void StartProps();
  void StopProps();

  /// Nothing to do: placed props go with the run's root.
  void RemovePropsList() {}

  int propInMapSll() const { return placedCount; }

  void Describe(Fields& fields) override;

 protected:
  // The buttons' handlers. The tab does not attach them.
  void OnButtonProp(int kind);
  void OnButtonMovePropInMap();
  void OnButtonDeletePropInMap();
  void CloseBoard();

 private:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { ShowGhost(0); }
  void onFrame() override;

  void Hold(int kind);
  void ShowGhost(int kind);
  void WatchForPlacement(Vec2 point);
  void Place(Vec2 point);
  void PickPropAt(Vec2 point);
  int PickedKind() const;
  void SetPropInMapSll(int count);
  void AddToCount(int kind, int change);

  LayerMask propSetUpLayer;

  // By prop
  int propCount = 30;
  std::vector<std::string> propIDs;
  std::vector<Ref<Node>> layerLock;
  std::vector<bool> unlockPropsStatus;

  // By kind
  std::vector<Ref<Node>> selectLayer;
  std::vector<Ref<Text>> txt_PropSll;
  std::vector<int> propsSll;
  std::vector<Ref<Image>> countDownLayer;
  std::vector<Ref<Node>> propsTemplates;
  std::vector<Ref<Node>> itemHolding;  ///< Begins with kind 1.

  Ref<Text> itemSllText;
  Ref<Node> selectItemUI;
  Ref<Node> selectItemBoard;
  Ref<Button> bt_removeItem;
  Ref<Button> bt_moveItem;

  int currentPropHoldingIndex = 0;
  int placedCount = 0;
  std::vector<Ref<Node>> totalPropsInMap;
  Vec2 mouseClickDownPosition{};
  float lastTimeSetProp = 0;
  Ref<PropInMap> propInMapSelecting;
};

}  // namespace kerflop
