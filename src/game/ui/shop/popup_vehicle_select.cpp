/*
 * Switches, sells or lends vehicles, unless the skin in use brings its own ride. It also fades in
 * a backdrop at each showing, where the template has one.
 */
#include "game/ui/shop/popup_vehicle_select.h"

#include "game/character/vehicles/vehicle_manager.h"
#include "game/run/kerflop_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace kerflop {
namespace {

constexpr float kBackdropFadeSeconds = 0.1f;

}  // namespace

void PopupVehicleSelect::GetUIComponents() {
  Stock(
      kVehicleShelf, [this](int index) { OnClickVehicle(index); }, kListPadding, true);
  cantUseVehicleText = Widget<Text>("cantUseVehicleText");
  cantUseVehicleText->GetNode().SetActive(false);
}

void PopupVehicleSelect::onEnable() {
  ItemPopup::onEnable();
  if (const auto backdrop = Widget<Image>("img_overlay")) {
    backdrop->color.a = 0;
    Tweens::Fade(*backdrop, 1, kBackdropFadeSeconds);
  }
}

void PopupVehicleSelect::OnClickVehicle(int index) {
  const Card& card = grid[index];
  // Comes before the other cases, so while the block holds, even an owned vehicle is refused and
  // nothing can be bought or tried.
  if (VehicleManager::blockVehicleSelect()) return ShowCantSelectVehicleText();
  // The dialog closes from the callback, so it stays open until the new rider is dressed.
  if (IsUnlocked(card)) return SwitchVehicle(card, [this] { CloseDialog(); });
  if (card.IsAdOnly()) return TryVehicleByAds(index);
  BuyOrRefuse(card);
}

void PopupVehicleSelect::TryVehicleByAds(int index) {
  // Only the third argument, the vehicle, is filled in; the ID is copied for the later callback.
  TryByAds([ID = grid[index].ID] { KerflopManager::instance()->EnterDemo({}, {}, ID, {}); });
}

}  // namespace kerflop
