/*
 * Turns short single-finger taps into placed props. `SetPropHolding` makes the ghost, the start of
 * a touch moves it and notes the time, the camera and the UI, and the end of the touch is judged
 * against those notes. A tap that passes is checked for room, recorded in `propInMap` and built;
 * `SetPropAsLastLevel` builds from the same records again.
 */
#include "game/ui/props/set_prop_free.h"

#include "ads/quillo_ads_manager.h"
#include "game/environment/prop_manager.h"
#include "game/environment/props_in_map_manager.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/quillo_helper.h"
#include "game/ui/shop/popup_motion.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kLongestTap = 0.25f;
constexpr float kLargestCameraShift = 0.2f;
constexpr float kDeafAfterOpening = 0.3f;

constexpr float kRefusalFadeIn = 0.05f;
constexpr float kRefusalSeconds = 4.5f;
constexpr float kRefusalFadeOut = 0.15f;

Vec2 CameraPosition() { return Camera::Main()->GetNode().Position(); }

bool IsWithinCameraLimits(Vec2 point) {
  const auto [min, max] = QuilloCameraZoom::instance()->Limits();
  return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
}

}  // namespace

void SetPropFree::GetUIComponents() {
  propIDs = PropManager::itemListReader().GetIDList();
  limitPropText = Widget<Text>("limitPropText");
  cantPlacedPropText = Widget<Text>("cantPlacedPropText");
}

void SetPropFree::onEnable() { lastTimeOnEnable = Time::Now(); }

void SetPropFree::SetPropHolding(int index) {
  // The old ghost goes first and leaves `propHolding` empty, so if the new template does not load,
  // `onFrame` has nothing to place.
  RemovePropHolding();
  propHoldingIndex = index;
  const Ref<Node> ghost = Templates::Load("Environment/PropHolding/" + propIDs.at(index));
  if (!ghost) return;
  propHolding = Instantiate(*ghost, {.position = Vec3(Camera::Main()->ScreenToWorld(Input::PointerPosition()), 0)});
  pl2 = FindChild<Collider>(*propHolding, "PropBuild");
}

void SetPropFree::onFrame() {
  if (!propHolding || Input::Touches().size() != 1) return;
  const Touch& touch = Input::Touches().front();
  const Vec2 point = Camera::Main()->ScreenToWorld(touch.position);
  if (touch.phase == TouchPhase::Began) BeginTouch(point);
  if (touch.phase == TouchPhase::Ended && WasCleanTap()) TryToPlace(point);
}

void SetPropFree::BeginTouch(Vec2 point) {
  timeClickMouseDown = Time::Now();
  propHolding->SetPosition(point);
  clickOverUI = QuilloHelper::isClickOverUI();
  cameraPosWhenTouchDown = CameraPosition();
  if (const Ref<Node> hint = FindChild(*propHolding, "avataHolder")) hint->SetActive(false);
}

bool SetPropFree::WasCleanTap() const {
  // A touch begun at 10.0 has to end before 10.25, more than 0.3 seconds after the screen opened.
  // It must not have begun over the UI, and the camera must have moved less than 0.2 units, so a
  // touch that drags the view places nothing.
  return Time::Now() < timeClickMouseDown + kLongestTap && Time::Now() > lastTimeOnEnable + kDeafAfterOpening &&
         !clickOverUI && Distance(cameraPosWhenTouchDown, CameraPosition()) < kLargestCameraShift;
}

void SetPropFree::TryToPlace(Vec2 pos) {
  if (std::ssize(propInMap) >= maxPropInMap) return ShowNotice(*limitPropText);
  if (!IsWithinCameraLimits(pos) || pl2->IsTouchingAny()) return ShowCantPlacedPropText();
  SetProp(pos);
  HideCantPlacedPropText();
}

void SetPropFree::SetProp(Vec2 pos) {
  if (const auto ads = QuilloAdsManager::instance()) {
    ads->ShowAds(AdsNetwork::Applovin, AdsType::Interstitial, AdditionAdsType::General, {}, {});
  }
  // Recorded by catalogue index and position, so it can be built again whatever prop is in hand by
  // then.
  Build(propInMap.emplace_back(propInfor{propHoldingIndex, pos}));
}

void SetPropFree::SetPropAsLastLevel() const {
  for (const propInfor& placement : propInMap) Build(placement);
}

void SetPropFree::Build(const propInfor& placement) const {
  const Ref<Node> prop = Templates::Load("Environment/Props/" + propIDs[placement.propIndex]);
  if (prop) Instantiate(*prop, {PropsInMapManager::instance()->GetNode(), Vec3(placement.pos, 0), 0});
}

void SetPropFree::ShowCantPlacedPropText() {
  // Ends a notice still running, so that a second refusal starts from clear and the earlier
  // fade-out cannot hide it too soon.
  HideCantPlacedPropText();
  Text& text = *cantPlacedPropText;
  text.GetNode().SetActive(true);
  // `text` refers to the component, not to a local, so the callbacks can use it after this method
  // has returned, for as long as the component lives.
  Tweens::Fade(text, 1, kRefusalFadeIn).Eased(Ease::InSine).OnComplete([&text] {
    Tweens::Fade(text, 0, kRefusalFadeOut).Eased(Ease::InSine).After(kRefusalSeconds).OnComplete([&text] {
      text.GetNode().SetActive(false);
    });
  });
}

void SetPropFree::HideCantPlacedPropText() {
  Tweens::Kill(cantPlacedPropText);
  cantPlacedPropText->color.a = 0;
  cantPlacedPropText->GetNode().SetActive(false);
}

}  // namespace kerflop
