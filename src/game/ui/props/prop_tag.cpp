/*
 * Runs the tab from one number, the kind in hand. While a kind is held, its ghost follows the
 * pointer and a click on the map places a copy; with kind 0, a press picks a placed prop and opens
 * the board, where it can be moved or deleted. Placing and deleting both update the total and the
 * count by kind. `StopProps` sizes the counts by kind, so `onCreate` calls it before anything is
 * placed.
 */
#include "game/ui/props/prop_tag.h"

#include <fmt/format.h>

#include "game/character/ragdoll/body.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/prop_base.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/kerflop_lab.h"
#include "game/run/progress/quillo_save_manager.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kRiderClearance = 2.3f;
constexpr float kLargestSlipPixels = 1;
constexpr float kCooldownSeconds = 0.1f;
constexpr float kDeafAfterPlacing = 0.3f;
constexpr float kPickRayLength = 100;

/// Empty where the scene's list is too short.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

// An index that matches no entry hides them all, which is how -1 puts every ghost away.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  for (int i = 0; i < std::ssize(nodes); ++i) {
    if (nodes[i]) nodes[i]->SetActive(i == index);
  }
}

}  // namespace

void PropTag::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields.Add("propSetUpLayer", propSetUpLayer);
  fields.Add("propCount", propCount);
  fields.Add("propIDs", propIDs);
  fields.Add("layerLock", layerLock);
  fields.Add("selectLayer", selectLayer);
  fields.Add("txt_PropSll", txt_PropSll);
  fields.Add("countDownLayer", countDownLayer);
  fields.Add("propsTemplates", propsTemplates);
  fields.Add("itemHolding", itemHolding);
  fields.Add("itemSllText", itemSllText);
  fields.Add("selectItemUI", selectItemUI);
  fields.Add("selectItemBoard", selectItemBoard);
  fields.Add("bt_removeItem", bt_removeItem);
  fields.Add("bt_moveItem", bt_moveItem);
}

void PropTag::onCreate() {
  BaseUI::onCreate();
  for (int i = 0; i < propCount && i < std::ssize(propIDs); ++i) {
    unlockPropsStatus.push_back(QuilloSaveManager::IsPropUnlock(propIDs[i], QuilloHelper::mapPlaying()));
    if (unlockPropsStatus.back() && At(layerLock, i)) layerLock[i]->SetActive(false);
  }
  StopProps();
}

void PropTag::onEnable() {
  UIScreen::onEnable();
  Hold(0);
}

void PropTag::StartProps() { PropBase::ActiveProp(); }

void PropTag::StopProps() {
  // One count for each counter text, so an index that `At` finds in `txt_PropSll` is valid in
  // `propsSll` as well.
  propsSll.assign(txt_PropSll.size(), 0);
  for (const Ref<Text>& counter : txt_PropSll) {
    if (counter) counter->text = "0";
  }
  PropBase::StopProps();
}

void PropTag::OnButtonProp(int kind) {
  if (placedCount < maxPropInMap) Hold(kind);
}

void PropTag::Hold(int kind) {
  currentPropHoldingIndex = kind;
  ShowOnly(selectLayer, kind);
  ShowGhost(kind);
}

void PropTag::ShowGhost(int kind) { ShowOnly(itemHolding, kind - 1); }

void PropTag::onFrame() {
  const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  if (const Ref<Node> ghost = At(itemHolding, currentPropHoldingIndex - 1)) ghost->SetPosition3({point, 0});
  if (!QuilloHelper::isClickOutUI()) return;
  if (currentPropHoldingIndex != 0) return WatchForPlacement(point);
  if (Input::WasPressed() && Time::Now() - lastTimeSetProp > kDeafAfterPlacing) PickPropAt(point);
}

void PropTag::WatchForPlacement(Vec2 point) {
  const auto rider = VehicleManager::CurrentBody();
  // Without a rider nothing can be placed. A press too close to the rider is not recorded either,
  // since this comes before the press is read.
  if (!rider || Distance(point, Vec2(rider->centerOfGravity)) < kRiderClearance) return;
  const Vec2 pointer = Input::PointerPosition();
  if (Input::WasPressed()) mouseClickDownPosition = pointer;
  // A release counts as a click when the pointer has moved less than one pixel since the press, so
  // a drag places nothing: from (400, 300) to (403, 300) is 3 pixels.
  if (Input::WasReleased() && Distance(pointer, mouseClickDownPosition) < kLargestSlipPixels) Place(point);
}

void PropTag::Place(Vec2 point) {
  const Ref<Node> prop = At(propsTemplates, currentPropHoldingIndex);
  const Ref<Image> cooldown = At(countDownLayer, currentPropHoldingIndex);
  if (!prop || placedCount >= maxPropInMap || (cooldown && cooldown->fillAmount > 0)) return;

  SetPropInMapSll(placedCount + 1);
  AddToCount(currentPropHoldingIndex, 1);
  lastTimeSetProp = Time::Now();
  totalPropsInMap.emplace_back(Instantiate(*prop, {KerflopLab::GetKerflopLab(), Vec3(point, 0), 0}));
  if (!cooldown) return;
  // The fill is the cooldown itself, not just its picture: `Place` refuses this kind until the
  // tween has brought it from 1 back to 0. A kind without the image has no cooldown.
  cooldown->fillAmount = 1;
  Tweens::Field(*cooldown, cooldown->fillAmount, 0, kCooldownSeconds).InRealTime();
}

void PropTag::PickPropAt(Vec2 point) {
  const auto hit = Physics::Raycast(point, Vec2(0), kPickRayLength, propSetUpLayer);
  const auto prop = hit ? hit->collider->GetNode().GetAbove<PropInMap>() : nullptr;
  if (!prop) return;
  propInMapSelecting = prop;
  if (selectItemUI) selectItemUI->SetActive(true);
  if (selectItemBoard) selectItemBoard->SetPosition(Camera::Main()->WorldToScreen(prop->GetNode().Position()));
  QuilloCameraZoom::canControlCamera() = false;
}

// `fist` to `saw` become 1 to 5, and a later type gives 0, which the delete below leaves out of
// the counts by kind. Call it with a prop selected.
int PropTag::PickedKind() const {
  const auto type = propInMapSelecting->propT;
  return type <= QuilloHelper::propType::saw ? static_cast<int>(type) + 1 : 0;
}

void PropTag::OnButtonMovePropInMap() {
  // A move is a delete with the same kind taken up first. The order matters, as deleting clears
  // the selection that `PickedKind` reads.
  if (propInMapSelecting) Hold(PickedKind());
  OnButtonDeletePropInMap();
}

void PropTag::OnButtonDeletePropInMap() {
  CloseBoard();
  if (!propInMapSelecting) return;
  if (PickedKind() != 0) AddToCount(PickedKind(), -1);
  SetPropInMapSll(placedCount - 1);
  // The selection is emptied before the node is destroyed, so that it does not go on naming a prop
  // that is gone.
  const Ref<Node> prop = std::exchange(propInMapSelecting, {})->GetNode();
  std::erase(totalPropsInMap, prop);
  Destroy(prop);
}

void PropTag::CloseBoard() {
  if (selectItemUI) selectItemUI->SetActive(false);
  QuilloCameraZoom::canControlCamera() = true;
}

void PropTag::SetPropInMapSll(int count) {
  placedCount = count;
  if (itemSllText) itemSllText->text = fmt::format("{}/{}", count, maxPropInMap);
}

void PropTag::AddToCount(int kind, int change) {
  // The count changes only along with its text: a kind without a counter text is not counted.
  if (const Ref<Text> counter = At(txt_PropSll, kind)) counter->text = std::to_string(propsSll[kind] += change);
}

}  // namespace kerflop
