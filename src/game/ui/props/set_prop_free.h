#pragma once

#include <string>
#include <vector>

#include "game/ui/base_ui.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace kerflop {

/// The placement screen: a ghost of the picked prop jumps to every touch, and a short tap on a free spot leaves a real
/// one.
class SetPropFree : public BaseUI<SetPropFree> {
 public:
  static constexpr int maxPropInMap = 100;

  struct propInfor {
    int propIndex;
    Vec2 pos;
  };

  /// Takes up the prop of that catalogue index.
  void SetPropHolding(int index);
  void RemovePropHolding() { Destroy(std::exchange(propHolding, {})); }

  /// The ghost of the prop in hand, if any.
  const Ref<Node>& PropHolding() const { return propHolding; }

  /// Places again all that has been placed since the last run was completed.
  void SetPropAsLastLevel() const;
  void ResetLastPropSet() { propInMap.clear(); }

 private:
  void GetUIComponents() override;
  void onEnable() override;
  void onFrame() override;

  void BeginTouch(Vec2 point);
  bool WasCleanTap() const;
  void TryToPlace(Vec2 pos);
  void SetProp(Vec2 pos);
  void Build(const propInfor& placement) const;
  void ShowCantPlacedPropText();
  void HideCantPlacedPropText();

  std::vector<std::string> propIDs;
  Ref<Text> limitPropText;
  Ref<Text> cantPlacedPropText;

  int propHoldingIndex = -1;
  Ref<Node> propHolding;
  Ref<Collider> pl2;  ///< The ghost's footprint.
  std::vector<propInfor> propInMap;

  float lastTimeOnEnable = 0;
  float timeClickMouseDown = 0;
  Vec2 cameraPosWhenTouchDown;
  bool clickOverUI = false;
};

}  // namespace kerflop
