/*
 * Takes the player from a tap on the map to a prop in a slot. `InitializeProps` collects the slots
 * of the current map, `EnableSelection` schedules the icons and then the tap listener, and `OnTap`
 * turns a tap into an index, which `SelectPlace` stores before it opens the picker.
 * `SetPropToCurrenSelect` then fills the stored slot. The static methods share one launch-wide
 * `PropManager`, whose slots belong to one map, so `InitializeProps` has to run again after the
 * map changes.
 */
#include "game/environment/prop_manager.h"

#include "framework/core/transform_utility.h"
#include "framework/scheduling/lwatcher.h"
#include "framework/touch/touch_supporter.h"
#include "game/environment/map_manager.h"
#include "game/run/quillo_helper.h"
#include "game/run/run_screens.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

/// Icons lie this far in front of the map, and a prop as far behind its icon.
constexpr float kIconDepth = 1;

/// Lets the finger that opened the overlay lift.
constexpr float kDeafSeconds = 0.25f;

PropManager& Props() { return Launch::State<PropManager>(); }

Ref<Node> LoadProp(const std::string& propID) { return Templates::Load("Environment/Props/" + propID); }

void Fill(Ref<Node> slot, Ref<Node> prop) {
  if (!slot) return;
  for (const Ref<Node>& child : slot->Children()) Destroy(child);
  if (!prop) return;
  // `InitializeProps` has put the slot at z -1, so adding the depth of 1 stands the prop at z 0.
  const Vec3 position = slot->Position3() + Vec3(0, 0, kIconDepth);
  Instantiate(*prop, {slot, position, slot->Rotation()}).SetLocalScale(1);
}

void SetIconsEnabled(bool enabled) {
  for (const Ref<Node>& slot : PropManager::propSlots()) slot->Get<SpriteRenderer>()->SetEnabled(enabled);
}

void SetIconAlpha(Ref<Node> slot, float alpha) {
  if (const auto icon = slot ? slot->Get<SpriteRenderer>() : nullptr) icon->color.a = alpha;
}

}  // namespace

const ItemListReader& PropManager::itemListReader() { return Props().catalogue; }
int PropManager::currentSelectPlaceIndex() { return Props().selected; }

std::span<const Ref<Node>> PropManager::propSlots() {
  const auto& slots = Props().slots;
  // The slots are children of one holder and go with their map, so an empty first reference stands
  // for them all.
  if (slots.empty() || !slots.front()) return {};
  return slots;
}

Ref<Node> PropManager::Slot(int index) {
  const auto slots = propSlots();
  return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
}

void PropManager::InitializeProps() {
  Props().slots.clear();
  const Ref<Node> map = MapManager::currentMap();
  // Without a map, an icon sprite or either holder the list stays empty, and selection then does
  // nothing.
  const Ref<Node> pins = map && Props().propIcon ? FindChild(*map, "Pins") : nullptr;
  if (const Ref<Node> holder = pins ? FindChild(*pins, "Props") : nullptr) Props().slots = holder->Children();

  for (const Ref<Node>& slot : propSlots()) {
    slot->SetPosition3({slot->Position(), -kIconDepth});
    if (!slot->Get<SpriteRenderer>()) slot->Add<SpriteRenderer>();
    slot->Get<SpriteRenderer>()->sprite = Props().propIcon;
  }
  DisableSelection();
}

void PropManager::EnableSelection() {
  if (propSlots().empty()) return;
  // Drops earlier schedules and the old handler, so that enabling twice does not leave two
  // listeners.
  StopListening();
  Props().pendingIcons = LWatcher::ScheduleNextFrame(ShowIcons);
  Props().pendingListener = LWatcher::Schedule(StartListening, kDeafSeconds);
}

void PropManager::DisableSelection() {
  StopListening();
  SetIconsEnabled(false);
}

void PropManager::ShowIcons() {
  // The map can go in the frame between scheduling and this call.
  if (propSlots().empty()) return;
  const Rect bounds = Slot(0)->Get<SpriteRenderer>()->Bounds();
  Props().iconSize = bounds.max.x - bounds.min.x;
  Props().selected = kNoSlot;
  SetIconsEnabled(true);
}

void PropManager::StartListening() {
  // Raised before the call below, because a tap handled inside it lowers the flag again while
  // `touchHandler` is still empty.
  Props().listening = true;
  Props().touchHandler =
      TouchSupporter::RecognizeTap([](const auto& tap) { OnTap(tap.endPoint); }, 1, std::numeric_limits<int>::max());
  // A finger that is down already can pick a slot before the handler's key is known.
  if (!Props().listening) StopListening();
}

void PropManager::StopListening() {
  Props().listening = false;
  Props().pendingIcons.Stop();
  Props().pendingListener.Stop();
  // The key is emptied as it is passed on, so a second call finds no handler to stop.
  if (!Props().touchHandler.empty()) TouchSupporter::StopHandler(std::exchange(Props().touchHandler, {}));
}

void PropManager::OnTap(Vec2 pixel) {
  if (!QuilloHelper::isClickOutUI()) return;
  const Vec2 point = Camera::Main()->ScreenToWorld(pixel);
  for (int i = 0; i < std::ssize(propSlots()); ++i) {
    const Vec2 offset = point - Slot(i)->Position();
    // The hit area is a square around the slot. With icons 2 wide, an offset of (0.9, 0.5) hits
    // and (1, 0) misses; where squares overlap, the lower index wins.
    if (std::max(std::abs(offset.x), std::abs(offset.y)) >= Props().iconSize / 2) continue;
    DisableSelection();
    return SelectPlace(i);
  }
}

void PropManager::SelectPlace(int i) {
  if (!Slot(i)) return;
  Log::Debug("{}", Slot(i)->name);
  Props().selected = i;
  RunScreens::Get().ShowPickerForSlot();
}

void PropManager::SetPropToCurrenSelect(const std::string& propID) {
  const auto [entry, isNew] = Props().propsTemplates.try_emplace(propID);
  // A failed load stays in the table as well, so a missing prop is looked up only once here.
  if (isNew) entry->second = LoadProp(propID);
  Fill(Slot(Props().selected), entry->second);
}

void PropManager::SetProp(const std::string& propID, int indexPos) { Fill(Slot(indexPos), LoadProp(propID)); }

void PropManager::AddSpriteRenderInPropSelect(int index) { SetIconAlpha(Slot(index), 1); }
void PropManager::RemoveSpriteRenderInPropSelect(int index) { SetIconAlpha(Slot(index), 0); }

}  // namespace kerflop
