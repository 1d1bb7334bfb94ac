/*
 * Shows the preference store's pending notices one at a time on a panel that fades in, stays long
 * enough to read and fades out. One endless routine asks for the pending notice, words it in the
 * current language, and reports it as shown only at the end, after which the next can come up.
 * Fades and waits run in real time, so a slowed or paused game does not stretch them.
 */
#include "game/ui/notices/store_notice_banner.h"

#include <fmt/format.h>

#include "game/ui/text/language_text.h"
#include "platform/tween/tweens.h"

namespace kerflop {
namespace {

constexpr float kBackdropAlpha = 0.9f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSecondsToRead = 6;
constexpr float kSecondsToReadAPath = 10;

using Kind = StoreNotice::Kind;

constexpr Phrase kNotSaving{"Your progress is not being saved: {}.", "Прогресс не сохраняется: {}."};
constexpr Phrase kSavingAgain{"Your progress is being saved again.", "Прогресс снова сохраняется."};
constexpr Phrase kDamaged{"Your progress file was damaged, so the game starts afresh. The damaged file is kept as {}",
                          "Файл прогресса был повреждён, и игра начата заново. Повреждённый файл сохранён как {}"};
constexpr Phrase kUnreadable{
    "Your progress cannot be read: {}. The file is left as it is, and nothing is saved until the game is started "
    "again.",
    "Прогресс не удаётся прочитать: {}. Файл оставлен как есть, и до нового запуска игры ничего не сохраняется."};

// Other shares the closing return with any value outside the enum, so a reason always comes back.
Phrase WhyNotSaved(DiskTrouble trouble) {
  switch (trouble) {
    case DiskTrouble::ReadOnly:
      return {"the file or its folder cannot be written to", "в файл или его папку нельзя записывать"};
    case DiskTrouble::Full: return {"the disk is full", "диск заполнен"};
    case DiskTrouble::Other: break;
  }
  return {"the file cannot be written", "файл не удаётся записать"};
}

// The same troubles as in WhyNotSaved, worded for a failed read: ReadOnly here means that the game
// may not open the file.
Phrase WhyUnread(DiskTrouble trouble) {
  switch (trouble) {
    case DiskTrouble::ReadOnly: return {"the game may not open it", "игре нет к нему доступа"};
    case DiskTrouble::Full: return {"the disk is full", "диск заполнен"};
    case DiskTrouble::Other: break;
  }
  return {"it is in use, or the disk failed", "он занят, или диск неисправен"};
}

}  // namespace

// The pattern depends on the language, so it is known only at run time and fmt cannot check it
// while compiling. Both wordings of a phrase must therefore take the same single argument, a
// reason or a file path.
std::string StoreNoticeBanner::Wording(const StoreNotice& notice) {
  switch (notice.kind) {
    case Kind::NotSaving: return fmt::format(fmt::runtime(kNotSaving.Get()), WhyNotSaved(notice.trouble).Get());
    case Kind::SavingAgain: return std::string(kSavingAgain.Get());
    case Kind::Damaged: return fmt::format(fmt::runtime(kDamaged.Get()), notice.file.string());
    case Kind::Unreadable: return fmt::format(fmt::runtime(kUnreadable.Get()), WhyUnread(notice.trouble).Get());
  }
  return {};
}

void StoreNoticeBanner::onCreate() {
  panel = GetNode().Find("panel");
  backdrop = panel->Get<Image>();
  noticeText = panel->Find("noticeText")->Get<Text>();
  panel->SetActive(false);
}

Routine StoreNoticeBanner::ShowNotices() {
  for (;;) {
    const StoreNotice* notice = Preferences::PendingNotice();
    if (!notice) {
      // Gives up control for a frame while nothing is pending; without this the loop would never
      // return to the game.
      co_await NextFrame();
      continue;
    }
    const float hold =
        notice->kind == Kind::Damaged || notice->kind == Kind::Unreadable ? kSecondsToReadAPath : kSecondsToRead;
    noticeText->text = Wording(*notice);
    // Both start transparent before the panel is switched on, so the text does not flash at full
    // strength ahead of the fade.
    backdrop->color.a = noticeText->color.a = 0;
    panel->SetActive(true);
    Tweens::Fade(*backdrop, kBackdropAlpha, kFadeSeconds).InRealTime();
    Tweens::Fade(*noticeText, 1, kFadeSeconds).InRealTime();
    // The wait covers the fade-in as well: 0.25 + 6 seconds for the saving notices, 0.25 + 10 for
    // the longer ones.
    co_await RealSeconds(kFadeSeconds + hold);

    Tweens::Fade(*backdrop, 0, kFadeSeconds).InRealTime();
    Tweens::Fade(*noticeText, 0, kFadeSeconds).InRealTime();
    co_await RealSeconds(kFadeSeconds);
    panel->SetActive(false);
    Preferences::NoticeShown();
  }
}

}  // namespace kerflop
