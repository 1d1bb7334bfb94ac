/*
 * Opens an overlay that switches prop selection on and, at the done button, switches it off again
 * and gives the camera back.
 */
#include "game/ui/props/ui_select_prop.h"

#include "game/environment/prop_manager.h"
#include "game/run/camera/kerflopping_camera.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "game/ui/shop/popup_motion.h"

namespace kerflop {

void UISelectProp::SetUIEvents() {
  const auto done = [this] {
    ClosePopup(*this);
    PropManager::DisableSelection();
    if (const auto camera = KerfloppingCamera::instance()) camera->ReleaseCamera();
    QuilloCameraZoom::canControlCamera() = true;
  };
  OnClick("bt_done", done, ClickSound::Off);
}

void UISelectProp::onEnable() {
  UIScreen::onEnable();
  // A map without slots has nothing to select, so neither the popup nor the selection starts.
  if (PropManager::propSlots().empty()) return;
  HideScreen<UIGamePlayManager>();
  PropManager::EnableSelection();
  OpenPopup(*this);
}

}  // namespace kerflop
