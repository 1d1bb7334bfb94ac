/*
 * Plays short fades, flights and shakes on texts and coins that screens pass in. For most texts
 * FadeIn activates the text and HideAfter deactivates it at the end, so IsShowing doubles as the
 * test for an effect still running; such texts must start out inactive. Effects with a timed hold
 * or a series of coins run as routines on the lasting instance, and check after waiting that their
 * nodes still exist.
 */
#include "game/ui/text/quillo_ui.h"

#include "game/run/kerflop_manager.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kCoinDecreaseFade = 0.35f;
constexpr float kCoinDecreaseHold = 0.25f;
constexpr float kInsuranceFade = 0.4f;
constexpr float kInsuranceHold = 4.2f;

constexpr float kFlyFade = 0.2f;
constexpr float kFlyHeight = 100;
constexpr float kFlySeconds = 0.5f;

constexpr float kBlinkIn = 0.1f;
constexpr float kBlinkOut = 0.15f;

constexpr Color kRed{1, 0, 0, 1};
constexpr float kRedFade = 0.01f;
constexpr float kRedHold = 0.18f;
constexpr float kShakeSeconds = 0.2f;
constexpr Shake kShake{.strength = {20, 15}, .jolts = 35, .randomness = 90, .snap = true};

constexpr float kLandingScale = 0.8f;

// Looks at the node's own flag, so a text under a hidden parent still counts as showing.
bool IsShowing(const Text& text) { return text.GetNode().IsActiveSelf(); }

Tween& FadeIn(Text& text, float seconds) {
  text.GetNode().SetActive(true);
  text.color.a = 0;
  return Tweens::Fade(text, 1, seconds).Eased(Ease::InSine);
}

void HideAfter(Tween& tween, Text& text) {
  tween.OnComplete(text, [&text] { text.GetNode().SetActive(false); });
}

Routine FadeOutLater(Ref<Text> text, float holdRealSeconds, float fadeSeconds) {
  co_await RealSeconds(holdRealSeconds);
  // The text may have been destroyed during the wait, along with its scene.
  if (text) HideAfter(Tweens::Fade(*text, 0, fadeSeconds).Eased(Ease::InSine), *text);
}

}  // namespace

void PulseButton(Node& button, float scale, float inSeconds, float outSeconds) {
  Tweens::Scale(button, scale, inSeconds).Eased(Ease::OutCubic).OnComplete([&button, outSeconds] {
    // Returns to a scale of 1, whatever the button had before.
    Tweens::Scale(button, 1, outSeconds).Eased(Ease::InCubic);
  });
}

void QuilloUI::onCreate() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

void QuilloUI::QuilloUIShowCoinDecrease(Text& text, int count) {
  if (IsShowing(text)) return;
  text.text = "-" + std::to_string(count);
  FadeInHoldAndOut(text, kCoinDecreaseFade, kCoinDecreaseHold);
}

void QuilloUI::QuilloUIShowInsuranceText(Text& text) {
  // Stops a running fade, so that a repeated call starts over where the other effects would ignore
  // it. Having no current run counts as having no insurance.
  Tweens::Kill(text);
  const auto run = KerflopManager::instance();
  if (!run || !run->insuranceOn()) return text.GetNode().SetActive(false);
  FadeInHoldAndOut(text, kInsuranceFade, kInsuranceHold);
}

void QuilloUI::FadeInHoldAndOut(Text& text, float fadeSeconds, float holdRealSeconds) {
  // The fade time is used twice: the insurance text takes 0.4 + 4.2 + 0.4 = 5 seconds in all.
  FadeIn(text, fadeSeconds).OnComplete(*this, [this, &text, fadeSeconds, holdRealSeconds] {
    StartRoutine(FadeOutLater(text, holdRealSeconds, fadeSeconds));
  });
}

void QuilloUI::CoinFly(std::vector<Ref<Node>> coin, Node& insuranceBt, Vec2 startPos, Vec2 endPos, float timeFly,
                       float totalTime) {
  if (!coinFlying) StartRoutine(FlyCoins(std::move(coin), insuranceBt, startPos, endPos, timeFly, totalTime));
}

Routine QuilloUI::FlyCoins(std::vector<Ref<Node>> coins, Ref<Node> button, Vec2 from, Vec2 to, float timeFly,
                           float totalTime) {
  coinFlying = true;
  // Leaves the last coin time to land within the total. Ten coins with a flight of 0.5 and a total
  // of 1.5 start 0.1 apart; the last leaves at 1.0 and lands at 1.5. `totalTime` should exceed
  // `timeFly`, and the empty case avoids dividing by zero.
  const float interval = coins.empty() ? 0 : (totalTime - timeFly) / static_cast<float>(coins.size());
  for (const Ref<Node>& coin : coins) {
    co_await Seconds(interval);
    // The flight outlives its scene, and the coins do not.
    if (!coin || !button) {
      // This instance outlives the scene, so a flag left set would block every later flight.
      coinFlying = false;
      co_return;
    }
    coin->SetActive(true);
    coin->SetPosition3({from, 0});
    Tweens::Move(*coin, to, timeFly).Eased(Ease::InSine).OnComplete(*button, [coin, button, interval] {
      coin->SetActive(false);
      Tweens::Kill(button);
      // The pulse takes 1/5 + 1/4 of the interval, less than half of it, and so ends before the
      // next coin lands.
      PulseButton(*button, kLandingScale, interval / 5, interval / 4);
    });
  }
  // Waits for the last coin to land before another flight is accepted.
  co_await Seconds(timeFly);
  coinFlying = false;
}

void QuilloUI::QuilloUIFlyText(Text& text) {
  if (IsShowing(text)) return;
  FadeIn(text, kFlyFade);
  // The previous jump left the text at `kFlyHeight`, so it goes back to the origin first.
  text.GetNode().SetLocalPosition3({});
  HideAfter(Tweens::MoveLocalY(text.GetNode(), kFlyHeight, kFlySeconds).Eased(Ease::OutExpo), text);
}

void QuilloUI::QuilloUIEnableFade(Text& text) {
  if (IsShowing(text)) return;
  FadeIn(text, kBlinkIn).OnComplete([&text] {
    HideAfter(Tweens::Fade(text, 0, kBlinkOut).Eased(Ease::OutSine), text);
  });
}

void QuilloUI::QuilloUIShakeAndRedingText(Text& text) {
  // A second call during the effect would save the red as the colour to return to. The tint lasts
  // 0.01 + 0.18 + 0.01 = 0.2 seconds, as long as the shake.
  if (Tweens::IsTweening(text)) return;
  Tweens::Tint(text, kRed, kRedFade).Eased(Ease::InSine).OnComplete([&text, before = text.color] {
    Tweens::Tint(text, before, kRedFade).After(kRedHold).Eased(Ease::InSine);
  });
  Tweens::ShakePosition(text.GetNode(), kShake, kShakeSeconds).Eased(Ease::InSine);
}

}  // namespace kerflop
