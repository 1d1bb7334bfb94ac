#pragma once

#include "game/ui/base_ui.h"

namespace kerflop::Wrenfall::UI {

/// The tab bar, which opens the four panels that the scene gives it.
class TagManager : public BaseUI<TagManager> {
 public:
  Ref<Node> GetButtonPropTag() const { return Widget("bt_props"); }

  void Describe(Fields& fields) override;

 private:
  void SetUIEvents() override;

  void OnButtonProp();
  void OnButtonKit() { kitTag->SetActive(true); }
  void OnButtonVehice();
  void OnButtonCharacter();
  void CloseAllTag();

  Ref<Node> propTag;
  Ref<Node> kitTag;
  Ref<Node> vehicleTag;
  Ref<Node> skinTag;
};

}  // namespace kerflop::Wrenfall::UI
