#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/signal.h"
#include "platform/scene/node.h"

namespace kerflop {

class Button;
class Image;
class Text;

/// The full-screen card that the local ad service shows in place of an ad.
class AdCard : public Component {
 public:
  /// In real time.
  static constexpr float kSecondsToReward = 2;

  Signal<> tapped;
  Signal<> rewardEarned;
  Signal<> closed;

  /// Makes it a rewarded ad. `rewardEarned` comes when the time is up.
  void StartCountdown() { StartRoutine(CountDown()); }

  /// Tells the player that the reward is his. For the frame in which it is paid, so that it is never shown unpaid.
  void ShowEarned();

  void Describe(Fields& fields) override;

 private:
  struct Wording {
    std::string title;
    std::string note;
    std::string waiting;
    std::string earned;

    void Describe(Fields& fields);
  };

  void onCreate() override;
  Routine CountDown();
  const Wording& LocalWording() const;

  Wording english;
  Wording russian;
  Ref<Button> body;
  Ref<Button> closeButton;
  Ref<Text> title;
  Ref<Text> note;
  Ref<Node> countdown;
  Ref<Text> status;
  Ref<Image> progressBar;
  Color earnedColor;
};

}  // namespace kerflop
