/*
 * Fills the full-screen card with text in the device's language and turns its clicks and its
 * countdown into signals. Creation writes the title and note and wires both buttons; `CountDown`
 * then runs only if `StartCountdown` is called. The card pays nothing itself: whoever hears
 * `rewardEarned` is to call `ShowEarned` at the moment of paying.
 */
#include "ads/ad_card.h"

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

void AdCard::Wording::Describe(Fields& fields) {
  fields.Add("title", title);
  fields.Add("note", note);
  fields.Add("waiting", waiting);
  fields.Add("earned", earned);
}

void AdCard::Describe(Fields& fields) {
  fields.Add("english", english);
  fields.Add("russian", russian);
  fields.Add("body", body);
  fields.Add("closeButton", closeButton);
  fields.Add("title", title);
  fields.Add("note", note);
  fields.Add("countdown", countdown);
  fields.Add("status", status);
  fields.Add("progressBar", progressBar);
  fields.Add("earnedColor", earnedColor);
}

void AdCard::onCreate() {
  GetNode().KeepAcrossScenes();
  title->text = LocalWording().title;
  note->text = LocalWording().note;
  body->onClick.Connect(*this, [this] { tapped.Emit(); });
  closeButton->onClick.Connect(*this, [this] {
    Destroy(GetNode());
    closed.Emit();
  });
}

Routine AdCard::CountDown() {
  const Wording& wording = LocalWording();
  countdown->SetActive(true);
  // Stepped by real time, so the countdown goes on while game time stands still.
  for (float watched = 0; watched < kSecondsToReward; watched += Time::RealDelta()) {
    // Rounded up: after 0.5 seconds the text says 2, after 1.2 it says 1. It never says 0, since
    // the loop ends first.
    status->text = fmt::format("{} {}", wording.waiting, std::ceil(kSecondsToReward - watched));
    progressBar->fillAmount = watched / kSecondsToReward;
    co_await NextFrame();
  }
  // The bar may stop short of full here; `ShowEarned` fills it.
  rewardEarned.Emit();
}

void AdCard::ShowEarned() {
  status->text = LocalWording().earned;
  progressBar->fillAmount = 1;
  progressBar->color = earnedColor;
}

// Like a network's ad, it knows the device's language and not the game's.
const AdCard::Wording& AdCard::LocalWording() const { return Device::SystemLanguage() == "ru" ? russian : english; }

}  // namespace kerflop
