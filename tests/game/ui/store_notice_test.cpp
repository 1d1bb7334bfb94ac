/*
 * Checks the wording of store notices in two languages, then that the banner keeps a notice up
 * until it has been shown in full. The first test calls Wording directly on hand-made notices; the
 * second damages the progress file between two launches and reads the panel as a player would see
 * it.
 */
#include <fstream>

#include "game/ui/notices/store_notice_banner.h"
#include "game/ui/text/language_text.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;
using Kind = StoreNotice::Kind;
using Language = LanguageText::Language;

class StoreNotices : public GameTest {
 protected:
  StoreNotices() {
    game.firstScene = DefineGame().firstScene;
    game.startUpHooks.emplace_back(SkipFirstTimeHints);
  }

  // A panel that is missing and one that is hidden both give an empty string.
  std::string Showing() {
    const Ref<Node> panel = Scenes::Find("StoreNoticeBanner/panel");
    return panel && panel->IsActive() ? Player().TextOf("StoreNoticeBanner/panel") : "";
  }
};

TEST_F(StoreNotices, SayWhatHappenedAndWhyInThePlayersLanguage) {
  const struct {
    StoreNotice notice;
    Language language;
    const char* wording;
  } cases[] = {
      {{Kind::NotSaving, DiskTrouble::Full}, Language::eng, "Your progress is not being saved: the disk is full."},
      {{Kind::NotSaving, DiskTrouble::ReadOnly},
       Language::rus,
       "Прогресс не сохраняется: в файл или его папку нельзя записывать."},
      {{Kind::SavingAgain}, Language::rus, "Прогресс снова сохраняется."},
      {{Kind::Damaged, DiskTrouble::Other, "/data/progress.db.damaged"},
       Language::eng,
       "Your progress file was damaged, so the game starts afresh. The damaged file is kept as "
       "/data/progress.db.damaged"},
      {{Kind::Unreadable, DiskTrouble::Other},
       Language::rus,
       "Прогресс не удаётся прочитать: он занят, или диск неисправен. Файл оставлен как есть, и до нового запуска "
       "игры ничего не сохраняется."},
  };
  for (const auto& [notice, language, wording] : cases) {
    LanguageText::language() = language;
    EXPECT_EQ(StoreNoticeBanner::Wording(notice), wording);
  }
}

TEST_F(StoreNotices, StayUntilShownInFullEvenAcrossAChangeOfScene) {
  // The game must be stopped before its store is overwritten. The temporary stream is closed at
  // the end of its statement, so the bytes are on file before the relaunch.
  Quit();
  std::ofstream(options.dataFolder / "progress.db") << "This is not a database, though it is long enough to be one.";
  options.locale = "ru";
  Relaunch();
  RunSeconds(1);
  EXPECT_THAT(Showing(), testing::HasSubstr("Повреждённый файл сохранён как " +
                                            (options.dataFolder / "progress.db.damaged").string()));

  Scenes::Load("SelectMapScene");
  RunSeconds(1);
  EXPECT_THAT(Showing(), testing::HasSubstr("Файл прогресса был повреждён"));
  // After one second in each scene the notice was still up; twelve more let it finish, and then
  // nothing is left pending.
  RunSeconds(12);
  EXPECT_EQ(Showing(), "");
  EXPECT_EQ(Preferences::PendingNotice(), nullptr);
}

}  // namespace
}  // namespace kerflop
