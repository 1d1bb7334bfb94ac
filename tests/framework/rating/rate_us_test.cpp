/*
 * Plays through several launches of the game with a clock set by hand, and checks in which of them
 * the player is asked to rate it. NextSession() moves the clock and relaunches; IsAsked() then
 * spawns a scheduler, enters its scene and looks for the dialog. The counters of shows and store
 * visits live in the preferences, so they carry over from one session to the next and decide later
 * answers. Further tests open the dialog directly to check its scene, sorting order, stars and
 * store button.
 */
#include <fmt/format.h>

#include "framework/dialogs/ui_manager.h"
#include "framework/rating/rate_us_button.h"
#include "framework/rating/rate_us_dialog.h"
#include "framework/rating/rating_request_tracker.h"
#include "framework/scenes/scene_manager.h"
#include "framework/scenes/statistics.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/scene_change_test.h"

namespace kerflop {
namespace {

constexpr int kDay = 24 * 60 * 60;

class RateUs : public SceneChangeTest {
 protected:
  void NextSession(std::int64_t secondsLater = kDay) {
    *options.utc += secondsLater;
    // The clock moves first, so the new session starts at the later time.
    Relaunch();
    // Reading the count makes the statistics take note of the new session, which the scheduler's
    // session rules depend on.
    Statistics::GetSessionCount();
  }

  /// Starts a scheduler with those settings, and goes to the scene that it names.
  bool IsAsked(std::string_view settings = "") {
    // Empty settings leave a trailing comma, which YAML accepts inside braces.
    Spawn(fmt::format("components: {{RateUsScheduler: {{sceneNameToShowAt: Second, {}}}}}", settings));
    // Lets the scheduler start before its scene is loaded.
    RunFrames();
    SceneManager::LoadScene("Second", {});
    RunFrames();
    return !All<RateUsDialog>().empty();
  }
};

TEST_F(RateUs, AsksInTheSessionsThatItsSettingsName) {
  // The defaults ask in session 2 and in every second one after it. Starting at 3 gives 3 and 5,
  // zeros fall back to the defaults, and a limit of two shows ends the asking after 2 and 3.
  const std::pair<const char*, const char*> cases[] = {
      {"", "246"},
      {"firstSessionShow: 3", "35"},
      {"firstSessionShow: 0, repeatEveryNSessions: 0", "246"},
      {"repeatEveryNSessions: 1, maxShownTime: 2", "23"},
  };
  for (const auto& [settings, sessions] : cases) {
    // A new folder gives each case empty counters, so session numbers start from 1 again.
    options.dataFolder += "-next";
    std::string askedIn;
    for (int session = 1; session <= 6; ++session) {
      NextSession();
      if (IsAsked(settings)) askedIn += std::to_string(session);
    }
    EXPECT_EQ(askedIn, sessions) << settings;
  }
}

TEST_F(RateUs, CoolsDownForTwelveHoursEvenAcross2038) {
  constexpr std::int64_t kLastSecondOf32Bits = std::numeric_limits<int>::max();
  // The second time lies 5 seconds before the largest 32-bit value, so the show falls before that
  // limit and the check after it; the third has both beyond it.
  for (const std::int64_t shownAt : {*options.utc, kLastSecondOf32Bits - 5, kLastSecondOf32Bits + kDay}) {
    options.utc = shownAt;
    NextSession(0);
    RatingRequestTracker::ReportRatingDialogShow();
    // 43200 seconds are exactly twelve hours, which is still too soon; one second more is enough.
    NextSession(43200);
    EXPECT_FALSE(IsAsked("repeatEveryNSessions: 1")) << shownAt;
    NextSession(1);
    EXPECT_TRUE(IsAsked("repeatEveryNSessions: 1")) << shownAt;
  }
}

TEST_F(RateUs, WaitsForItsSceneLaunchesAndAsksOnceASession) {
  constexpr auto kSettings =
      "dialogShowCoolDown: -1, sceneLaunchRequirements: "
      "[{sceneName: Second, launchesRequired: 2}, {sceneName: ' ', launchesRequired: 9}, {sceneName: Shop}]";
  NextSession();
  NextSession();
  // Each call loads the scene once. The two launches required must lie behind the visit that asks,
  // so the third one does, and the fourth is held back by the limit of one a session. Neither the
  // blank name nor the scene without a number blocks it.
  for (const bool asked : {false, false, true, false}) EXPECT_EQ(IsAsked(kSettings), asked);
  EXPECT_EQ(RatingRequestTracker::GetRatingDialogShowCount(), 1);
}

TEST_F(RateUs, ARequestWaitsForItsSceneAndLaterDialogsLieAbove) {
  RatingRequestTracker::ShowRatingDialogAtNextSceneLoad("Second");
  UIManager::ShowMsgBox();
  Scenes::Load("First");
  EXPECT_TRUE(All<RateUsDialog>().empty());
  UIManager::ShowMsgBox();
  Scenes::Load("Second");
  // The boxes shown in the earlier scenes do not raise this number; the next dialog of this scene
  // gets one more.
  EXPECT_EQ(All<RateUsDialog>().at(0)->Get<Canvas>()->sortingOrder, 24576);
  EXPECT_EQ(UIManager::GetNextSortingOrder(), 24577);
}

TEST_F(RateUs, StarsLightUpToTheOneTapped) {
  const Ref<RateUsDialog> dialog = UIManager::ShowRateUsDialog()->Get<RateUsDialog>();
  const auto row = [&] {
    std::string lit;
    for (const Ref<Node>& star : dialog->stars) lit += star->Get<Image>()->sprite == dialog->starOnSprite ? '*' : '.';
    return lit;
  };
  Play("until star3\ntap star3");
  EXPECT_EQ(row(), "***..");
  // Ratings are held between 1 and 5, so -4 lights one star and 9 lights all five.
  dialog->ChangeRate(-4);
  EXPECT_EQ(row(), "*....");
  dialog->ChangeRate(9);
  EXPECT_EQ(row(), "*****");
}

TEST_F(RateUs, AVisitToTheStoreIsRememberedAndEndsTheAsking) {
  NextSession();
  UIManager::ShowRateUsDialog();
  All<RateUsButton>().at(0)->googlePlayPackageName = "org.example.game";
  Play("until bt_rate\ntap bt_rate");
  EXPECT_THAT(Device::Requests().openedLinks, testing::ElementsAre("market://details?id=org.example.game"));
  // Taken before the next session moves the clock on by a day.
  const std::string shownAt = std::to_string(*options.utc);

  NextSession();
  EXPECT_EQ(Preferences::GetString("GSM_LogKey_RatingRequestTracker_RatingDialogShowCount"), "1");
  EXPECT_EQ(Preferences::GetString("GSM_LogKey_RatingRequestTracker_RatingPageRedirectCount"), "1");
  EXPECT_EQ(Preferences::GetString("GSM_LogKey_RatingRequestTracker_LastRatingDialogShowTime"), shownAt);
  // The store visit alone holds the dialog back here: with two visits allowed, the same session
  // does ask.
  EXPECT_FALSE(IsAsked());
  EXPECT_TRUE(IsAsked("maxRedirectTime: 2"));
}

}  // namespace
}  // namespace kerflop
