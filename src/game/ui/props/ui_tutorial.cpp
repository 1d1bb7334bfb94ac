/*
 * Leads the player through three steps: the prop tab, the first card, then random spots on the
 * map. The first two point the hand at a copied button, whose click runs the tutorial's own
 * handler and so starts the next step. The last lets the hand wander until a press ends the
 * tutorial and removes the overlay.
 */
#include "game/ui/props/ui_tutorial.h"

#include "game/ui/props/popup_prop_select.h"
#include "game/ui/shop/tag_manager.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/services/preferences.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace kerflop {
namespace {

constexpr std::string_view kDoneKey = "showedTutorial";

constexpr float kLayoutDelay = 0.1f;
constexpr float kEdgeMargin = 300;
constexpr float kWanderSeconds = 0.5f;
constexpr float kWanderInterval = 1.7f;
constexpr float kDeafSeconds = 0.5f;

constexpr float kTapPause = 0.35f;
constexpr float kTapSquash = 0.85f;
constexpr float kTapLegSeconds = 0.1f;
constexpr int kTapLegs = 4;

}  // namespace

void UITutorial::onStart() {
  handHolder = FindChild(*this, "handHolder");
  handImage = FindChild(*this, "handImage");
  if (Preferences::HasKey(kDoneKey)) return Destroy(GetNode());
  StartRoutine(PointAtPropTab());
}

Routine UITutorial::PointAtPropTab() {
  co_await Seconds(kLayoutDelay);
  const Node& tab = *Wrenfall::UI::TagManager::instance()->GetButtonPropTag();
  Impersonate(tab, [this] { StartRoutine(PointAtFirstCard()); });
  PointAt(tab);
}

Routine UITutorial::PointAtFirstCard() {
  ShowScreen<PopupPropSelect>();
  // The tab's copy goes before `Impersonate` stores the card's copy in the same field.
  Destroy(impostorButton);
  co_await Seconds(kLayoutDelay);
  // At a low frame rate the picker can still be growing, and the card is not yet where it will stay.
  const Ref<Node> picker = PopupPropSelect::instance()->Widget("contain");
  while (Tweens::IsTweening(*picker)) co_await NextFrame();
  const Node& card = PopupPropSelect::instance()->Widget("Content")->Child(0);
  Impersonate(card, [this] { PickFirstCard(); });
  PointAt(card);
}

void UITutorial::PickFirstCard() {
  PopupPropSelect::instance()->OnButtonSelectProp(0, false);
  impostorButton->SetActive(false);
  if (const Ref<Node> backdrop = FindChild(*this, "dim")) backdrop->SetActive(false);
  StartRoutine(WanderOverTheMap());
  StartRoutine(EndAtNextPress());
}

Routine UITutorial::WanderOverTheMap() {
  while (true) {
    StopFinger();
    // Half the screen caps the margin, so the range never turns inside out: at a width of 800 x
    // lies between 300 and 500, and at 500 it is 250.
    const Vec2 margin = glm::min(Vec2(kEdgeMargin), Screen::Size() / 2.0f);
    const Vec2 spot{Random::Range(margin.x, Screen::Width() - margin.x),
                    Random::Range(margin.y, Screen::Height() - margin.y)};
    Tweens::Move(*handHolder, spot, kWanderSeconds).OnComplete(*this, [this] { ClickFinger(); });
    co_await Seconds(kWanderInterval);
  }
}

Routine UITutorial::EndAtNextPress() {
  // Ignores presses for half a second, so the one that picked the card cannot end the tutorial.
  co_await Seconds(kDeafSeconds);
  while (!Input::WasPressed()) co_await NextFrame();
  // Written at the end, so a tutorial broken off earlier begins again next time.
  Preferences::SetInt(kDoneKey, 1);
  Destroy(GetNode());
}

void UITutorial::Impersonate(const Node& button, std::function<void()> onClick) {
  impostorButton = Instantiate(button, {.parent = GetNode()});
  impostorButton->SetPosition(button.Position());
  impostorButton->Get<Button>()->onClick.Connect(*this, std::move(onClick));
}

void UITutorial::PointAt(const Node& button) {
  handHolder->SetActive(true);
  handHolder->SetPosition(button.Position());
  handHolder->BringToFront();
  StopFinger();
  ClickFinger();
}

// Four yoyo legs end at full height: 1, 0.85, 1, 0.85, 1. An odd number would end squashed. It
// then calls itself, and so taps on until `StopFinger`.
void UITutorial::ClickFinger() {
  Tweens::ScaleY(*handImage, kTapSquash, kTapLegSeconds)
      .Eased(Ease::InSine)
      .After(kTapPause)
      .Looped(Loop::Yoyo, kTapLegs)
      .OnComplete(*this, [this] { ClickFinger(); });
}

void UITutorial::StopFinger() {
  // A killed squash can stop halfway, so the scale is set back by hand.
  Tweens::Kill(handImage);
  handImage->SetLocalScale(1);
}

}  // namespace kerflop
