#pragma once

#include <vector>

#include "platform/scene/sole_instance.h"
#include "platform/ui/text.h"

namespace kerflop {

/// Short effects on texts and coins, shared by the screens. The first one lives for the whole launch. An effect that is
/// asked for while it still shows is ignored, unless it says otherwise.
class QuilloUI : public SoleInstance<QuilloUI> {
 public:
  /// Shows "-300" for a moment.
  void QuilloUIShowCoinDecrease(Text& text, int count);

  /// Shows the text for a few seconds, from the start again; hides it when insurance is off.
  void QuilloUIShowInsuranceText(Text& text);

  /// Sends the coins, one after another, to a button that pulses as each one lands.
  void CoinFly(std::vector<Ref<Node>> coin, Node& insuranceBt, Vec2 startPos, Vec2 endPos, float timeFly,
               float totalTime);

  /// Jumps up from its parent's origin, and is gone.
  static void QuilloUIFlyText(Text& text);

  /// Blinks in and out.
  static void QuilloUIEnableFade(Text& text);

  /// Turns red and rattles: the player cannot afford it.
  static void QuilloUIShakeAndRedingText(Text& text);

  // For screens that have no text to show these on.
  static void QuilloUIFlyText() {}
  static void QuilloUIShakeAndRedingText() {}

 private:
  void onCreate() override;

  void FadeInHoldAndOut(Text& text, float fadeSeconds, float holdRealSeconds);
  Routine FlyCoins(std::vector<Ref<Node>> coins, Ref<Node> button, Vec2 from, Vec2 to, float timeFly, float totalTime);

  bool coinFlying = false;
};

/// Squeezes a button to `scale` and lets it spring back.
void PulseButton(Node& button, float scale, float inSeconds, float outSeconds);

}  // namespace kerflop
