/*
 * Flashes a notice by fading a panel and its text in, holding them, and fading them out before
 * hiding the node. The active flag marks a notice in progress, and further requests are ignored
 * until it ends.
 */
#include "game/ui/video_not_available_popup.h"

#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kPanelAlpha = 0.7f;
constexpr float kFadeInSeconds = 0.05f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void VideoNotAvailablePopup::GetUIComponents() {
  panel = Get<Image>();
  videoNotAvailableText = Widget<Text>("videoIsNotAvailableText");
}

void VideoNotAvailablePopup::ShowVideoNotAvailableText() {
  if (GetNode().IsActiveSelf()) return;
  // Cleared before Show, so that no frame appears at the old alpha.
  panel->color.a = videoNotAvailableText->color.a = 0;
  Show();
  Tweens::Fade(*panel, kPanelAlpha, kFadeInSeconds).Eased(Ease::InSine);
  Tweens::Fade(*videoNotAvailableText, 1, kFadeInSeconds).Eased(Ease::InSine).InRealTime().OnComplete(*this, [this] {
    FadeOut();
  });
}

void VideoNotAvailablePopup::FadeOut() {
  const auto fade = [](Graphic& graphic) -> Tween& {
    return Tweens::Fade(graphic, 0, kFadeOutSeconds).After(kHoldSeconds).Eased(Ease::OutSine).InRealTime();
  };
  fade(*panel);
  // Both fades last equally long, so the text's alone reports the end, 0.5 + 0.3 = 0.8 seconds
  // later.
  fade(*videoNotAvailableText).OnComplete(*this, [this] { Hide(); });
}

}  // namespace kerflop
