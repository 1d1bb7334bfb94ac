/*
 * Switches a tab bar between panels. The prop, vehicle and character handlers first call
 * CloseAllTag, which clears the panels and two separate screens, and then open their own panel.
 */
#include "game/ui/shop/tag_manager.h"

#include "game/ui/props/set_prop_free.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "platform/scene/fields.h"

namespace kerflop::Wrenfall::UI {

void TagManager::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields.Add("propTag", propTag);
  fields.Add("kitTag", kitTag);
  fields.Add("vehicleTag", vehicleTag);
  fields.Add("skinTag", skinTag);
}

void TagManager::SetUIEvents() {
  OnClick("bt_props", [this] { OnButtonProp(); });
  OnClick("bt_kit", [this] { OnButtonKit(); });
  OnClick("bt_vehicle", [this] { OnButtonVehice(); });
  OnClick("bt_character", [this] { OnButtonCharacter(); });
}

void TagManager::OnButtonProp() {
  CloseAllTag();
  // Has to follow CloseAllTag, which hides this same screen.
  ShowScreen<UIGamePlayManager>();
  propTag->SetActive(true);
}

void TagManager::OnButtonVehice() {
  CloseAllTag();
  vehicleTag->SetActive(true);
}

void TagManager::OnButtonCharacter() {
  CloseAllTag();
  skinTag->SetActive(true);
}

// Hiding comes before showing in its callers, so it need not know which panel is wanted next.
void TagManager::CloseAllTag() {
  HideScreen<UIGamePlayManager>();
  HideScreen<SetPropFree>();
  for (const Ref<Node>& panel : {propTag, kitTag, vehicleTag, skinTag}) panel->SetActive(false);
}

}  // namespace kerflop::Wrenfall::UI
