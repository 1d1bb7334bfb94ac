#include "game/ui/home/spin_button_home.h"

#include "game/run/audio/audio_manager.h"
#include "game/ui/home/popup_lucky_spin.h"
#include "game/ui/home/ui_home.h"
#include "platform/ui/button.h"

namespace kerflop {

void SpinButtonHome::onCreate() {
  spinReadyImage = FindChild(*this, "spinReadyImage");
  Get<Button>()->onClick.Connect(*this, [] {
    AudioManager::PlaySource(SoundNames::click());
    HideScreen<UIHome>();
    ShowScreen<PopupLuckySpin>();
  });
}

void SpinButtonHome::onEnable() { StartRoutine(MarkWhenDue()); }

// In real time, since the demo behind the home screen runs at half speed.
Routine SpinButtonHome::MarkWhenDue() {
  if (const std::int64_t remaining = PopupLuckySpin::kWait.Remaining(); remaining > 0) {
    spinReadyImage->SetActive(false);
    co_await RealSeconds(static_cast<float>(remaining));
  }
  spinReadyImage->SetActive(true);
}

}  // namespace kerflop
