/*
 * Gives popups their shared opening and closing, and shows brief notices. Closing hides the popup
 * first, then shows the HUD and has its coin label refreshed.
 */
#include "game/ui/shop/popup_motion.h"

#include <fmt/format.h>

#include "game/environment/map_manager.h"
#include "game/run/kerflop_finance_coin_label.h"
#include "game/run/progress/high_score.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "game/ui/text/language_text.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kOpenSeconds = 0.1f;
constexpr float kNoticeFadeSeconds = 0.25f;
constexpr float kNoticeSeconds = 1;

}  // namespace

void OpenPopup(const UIScreen& popup) {
  if (const Ref<Node> body = popup.Widget("contain")) {
    body->SetLocalScale(0);
    Tweens::Scale(*body, 1, kOpenSeconds);
  }
  const int best = HighScore::GetHighScore(MapManager::currentMapID());
  // Each popup opened this way needs this widget; only "contain" may be lacking.
  popup.Widget<Text>("txt_best_score")->text = fmt::format("{}{}", kBestScorePrefix.Get(), best);
}

void ClosePopup(UIScreen& popup) {
  popup.Hide();
  ShowScreen<UIGamePlayManager>();
  // The HUD stayed up behind the popup and follows only the reservations, so it reads what a purchase left.
  if (const auto hud = UIGamePlayManager::instance()) {
    if (const auto coins = hud->Widget<KerflopFinanceCoinLabel>("txt_gold_bar")) coins->MessageArrives();
  }
}

void ShowNotice(Text& text) {
  // The node's active state doubles as the mark of a running notice. Calls within its 0.25 + 1 +
  // 0.25 = 1.5 s are dropped, so two fades never compete.
  if (text.GetNode().IsActiveSelf()) return;
  text.GetNode().SetActive(true);
  // Both callbacks hold a reference, so the text must live until the fade-out ends.
  Tweens::Fade(text, 1, kNoticeFadeSeconds).Eased(Ease::InSine).OnComplete([&text] {
    Tweens::Fade(text, 0, kNoticeFadeSeconds).Eased(Ease::InSine).After(kNoticeSeconds).OnComplete([&text] {
      text.GetNode().SetActive(false);
    });
  });
}

}  // namespace kerflop
