#pragma once

#include <map>

#include "game/ui/base_ui.h"
#include "game/ui/props/prop_picker.h"

namespace kerflop {

/// The older picker: it offers the props that suit the selected slot, all for free, and puts the chosen one there.
class PopupPropSelectOld : public BaseUI<PopupPropSelectOld, PropPicker> {
 public:
  void ShowPropButtonCanSet();
  void OnClickPropOnBoard(int index);
  void CloseDialog();

  /// Puts back into each slot what was last chosen for it.
  void SetPropAsLastLevel() const;
  void ResetLastPropSet() { lastPropsSet.clear(); }

 private:
  void GetUIComponents() override;
  void SetUIEvents() override;
  void onEnable() override;

  /// The cards made here, and their catalogue notes. Cards that the template brings are never hidden.
  std::vector<Ref<Node>> propButtons;
  std::vector<std::string> propsType;

  /// By slot, since the popup may be older than the map.
  std::map<int, std::string> lastPropsSet;
};

}  // namespace kerflop
