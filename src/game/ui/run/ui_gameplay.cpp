/*
 * Adds to the shared HUD the buttons that open the item screens, and a short rest after each
 * reset. Reset stamps the time, and IsRested holds back both press and release until the rest is
 * over.
 */
#include "game/ui/run/ui_gameplay.h"

#include "game/environment/map_manager.h"
#include "game/ui/props/prop_tag.h"
#include "game/ui/run/map_screen_link.h"
#include "game/ui/shop/popup_character_select.h"
#include "game/ui/shop/popup_kit_select.h"
#include "game/ui/shop/popup_vehicle_select.h"
#include "platform/core/clock.h"

namespace kerflop {

void UIGameplay::SetUIEvents() {
  RunHud::SetUIEvents();
  // These buttons hide the HUD, and three of them also open a screen below. "bt_props" only hides,
  // while "bt_kit" opens its popup with the HUD left up.
  for (const char* name : {"bt_freeProp", "bt_props", "bt_vehicle", "bt_character"}) {
    OnClickUnder(*goContainStart, name, [this] { Hide(); });
  }
  OnClickUnder(*goContainStart, "bt_freeProp", ShowScreen<PropTag>);
  OnClickUnder(*goContainStart, "bt_kit", ShowScreen<PopupKitSelect>);
  OnClickUnder(*goContainStart, "bt_vehicle", ShowScreen<PopupVehicleSelect>);
  OnClickUnder(*goContainStart, "bt_character", ShowScreen<PopupCharacterSelect>);
}

bool UIGameplay::IsRested() const { return Time::Now() - lastTimePressResetbt > countDownStartAfterReset; }

void UIGameplay::PressStart() {
  if (!IsRested()) return;
  isPressingStartBt = true;
  RunHud::PressStart();
}

void UIGameplay::ReleaseStart() {
  // A press 0.7 s after a reset is refused. Its release at 0.9 s passes the rest check, but the
  // flag is still false, so nothing is launched.
  if (!IsRested() || !isPressingStartBt) return;
  isPressingStartBt = false;
  RunHud::ReleaseStart();
}

void UIGameplay::BuyInsurance() {
  RunHud::BuyInsurance();
  RefreshUI();
}

void UIGameplay::Reset() {
  // Reads and clears the flag in one step, so a second reset does not load the map screen again.
  if (std::exchange(MapManager::isDemoMap(), false)) LoadMapScreen();
  lastTimePressResetbt = Time::Now();
  RunHud::Reset();
}

}  // namespace kerflop
