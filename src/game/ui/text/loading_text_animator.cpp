/*
 * Redraws a loading caption on an unscaled timer, with the language fixed when the component
 * starts.
 */
#include "game/ui/text/loading_text_animator.h"

#include "framework/scheduling/twatcher.h"
#include "game/ui/text/language_text.h"
#include "platform/ui/text.h"

namespace kerflop {
namespace {

constexpr Phrase kCaption{"LOADING...", "ЗАГРУЗКА..."};
constexpr std::size_t kDots = 3;
constexpr float kSecondsPerDot = 0.2f;

}  // namespace

void LoadingTextAnimator::onStart() {
  const Ref<RichText> widget = Get<RichText>();
  auto step = [widget, caption = kCaption.Get(), dots = std::size_t{0}]() mutable {
    // "LOADING..." has 10 bytes, so one dot keeps 10 - 3 + 1 = 8. The dots are single bytes at the
    // end, so the cut cannot split a Cyrillic letter.
    widget->text = caption.substr(0, caption.size() - kDots + dots);
    dots = (dots + 1) % (kDots + 1);
  };
  TWatcher::RunMeEveryNSeconds({*widget, step}, kSecondsPerDot, /*runNow=*/true, /*useUnscaledTime=*/true);
}

}  // namespace kerflop
