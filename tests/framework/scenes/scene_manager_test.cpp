/*
 * Changes scenes with and without a loading screen and samples the active scene and the indicator
 * at chosen moments. A load without a screen waits in game time, one with a screen in real time.
 * With a screen the order is: delay before, load, the rest of the minimum time, delay after,
 * action, and then the screen goes. Indicator() looks the screen up afresh each time, because it
 * may be destroyed or replaced between two samples.
 */
#include "framework/scenes/scene_manager.h"

#include <cmath>

#include "framework/dialogs/ui_manager.h"
#include "framework/scenes/loading_indicator.h"
#include "framework/scenes/statistics.h"
#include "platform/core/clock.h"
#include "platform/services/preferences.h"
#include "support/scene_change_test.h"

namespace kerflop {
namespace {

class TheSceneManager : public SceneChangeTest {
 protected:
  static Ref<LoadingIndicator> Indicator() {
    const auto all = All<LoadingIndicator>();
    // The last one, or null when no screen is up.
    return all.empty() ? nullptr : all.back();
  }
};

TEST_F(TheSceneManager, WithoutAScreenWaitsOnlyItsDelayInGameTime) {
  std::string seen;
  SceneManager::LoadScene("Second", {}, [&] { seen = SceneManager::GetActiveSceneName(); });
  EXPECT_EQ(seen, "Second");

  Time::SetScale(0.5f);
  // Half a second of game time at half speed is one real second: not yet over after 0.9, over
  // after 1.1.
  SceneManager::LoadScene("First", {.delayBefore = 0.5f});
  RunSeconds(0.9f);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  RunSeconds(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(TheSceneManager, TheScreenRunsOnRealTimeAndLeavesAfterTheAction) {
  // With game time standing still, anything that waited for it would never finish.
  Time::SetScale(0);
  bool screenWasUp = false;
  SceneManager::LoadScene(
      "Second",
      {.showLoadingScreen = true, .delayBefore = 0.2f, .delayAfter = 0.2f, .estimatedTime = 0.5f, .minimumTime = 1},
      [&] { screenWasUp = IsAlive(Indicator()); });
  RunSeconds(0.15f);
  EXPECT_EQ(Scenes::ActiveName(), "First");
  EXPECT_EQ(Indicator()->text->text, "0%");

  // Now at 0.45 s, 0.25 s past the first delay. That is half of the estimated 0.5 s, hence a bar
  // at one half although the scene has already changed.
  RunSeconds(0.3f);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_NEAR(Indicator()->progress->fillAmount, 0.5f, 0.05f);

  // The whole takes 0.2 + 1 + 0.2 = 1.4 s. At 1.35 s the action has not run yet; at 1.45 s it has,
  // and the screen is gone.
  RunSeconds(0.9f);
  EXPECT_THAT(Indicator()->text->text, testing::MatchesRegex("9[3-9]%"));
  EXPECT_FALSE(screenWasUp);

  RunSeconds(0.1f);
  EXPECT_TRUE(screenWasUp);
  EXPECT_FALSE(Indicator());
}

TEST_F(TheSceneManager, TimesThatMakeNoSenseBecomeTheDefaults) {
  // An estimate of 0.05 s is refused just as NaN is. With the defaults the bar is half full at
  // 0.75 s and the screen leaves between 1.45 and 1.55 s.
  for (const float estimate : {0.05f, NAN}) {
    SceneManager::ReloadScene({true, true, NAN, NAN, estimate, NAN});
    RunSeconds(0.75f);
    EXPECT_NEAR(Indicator()->progress->fillAmount, 0.5f, 0.03f);
    RunSeconds(0.7f);
    EXPECT_TRUE(Indicator());
    RunSeconds(0.1f);
    EXPECT_FALSE(Indicator());
  }
}

TEST_F(TheSceneManager, AScreenToldToStayLoadsOnceAndWaitsToBeDismissed) {
  SceneManager::LoadScene("Second", {.showLoadingScreen = true, .destroyIndicatorAfterDone = false, .minimumTime = 0});
  // A screen takes one load; this second request is ignored, so the scene stays "Second".
  Indicator()->LoadScene("First", kQuickLoad);
  RunSeconds(1);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_TRUE(Indicator());

  SceneManager::DismissLoadingIndicators();
  RunFrames();
  EXPECT_FALSE(Indicator());
}

TEST_F(TheSceneManager, AReplacedScreenStillFinishesItsLoad) {
  bool finished = false;
  SceneManager::LoadScene("Second", kQuickLoad, [&] { finished = true; });
  RunFrames(3);
  // Takes the place of the first screen before that one is done. Its default times keep it up
  // beyond the half second, so one indicator is left.
  SceneManager::LoadScene("First", {.showLoadingScreen = true});
  RunSeconds(0.5f);
  EXPECT_TRUE(finished);
  EXPECT_EQ(All<LoadingIndicator>().size(), 1u);
  EXPECT_EQ(CountLogged("LoadingIndicator Dismiss Failed."), 1);
}

TEST_F(TheSceneManager, FailuresDoNotStrandThePlayerBehindTheScreen) {
  SceneManager::LoadScene("Nowhere", kQuickLoad, [] { throw std::runtime_error("oops"); });
  RunSeconds(0.5f);
  ExpectFault("oops");
  EXPECT_FALSE(Indicator());
  EXPECT_EQ(Scenes::ActiveName(), "First");
  // The attempt is counted although the scene does not exist.
  EXPECT_EQ(Statistics::GetSceneLoadCountInSession("Nowhere"), 1);
}

TEST_F(TheSceneManager, ATemplateWithNoIndicatorLoadsAtOnceAndLeavesNothing) {
  WriteContent("UI/LoadingIndicatorPrefab.yaml", "name: Blank");
  EXPECT_FALSE(UIManager::ShowLoadingIndicator());
  RunFrames();
  // The node made from the unusable template must not stay behind in the scene.
  EXPECT_FALSE(Scenes::Find("Blank"));
  EXPECT_EQ(CountLogged("Can't find LoadingIndicator component in prefab."), 1);

  // No screen can be made, so the load happens within the call and needs no frame.
  SceneManager::LoadScene("Second", kQuickLoad);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(TheSceneManager, CountersAreBackAfterARelaunch) {
  for (int i = 0; i < 3; ++i) SceneManager::LoadScene("Second", {});
  EXPECT_EQ(Statistics::GetSceneLoadCountInSession("Second"), 3);

  Relaunch();
  // Read before the statistics are asked for anything: the store still holds the first session,
  // and the last check finds the second counted.
  EXPECT_EQ(Preferences::GetString("GSM_LogKey_Statistics_SessionCount_Total"), "1");
  EXPECT_EQ(Preferences::GetString("GSM_LogKey_Statistics_SceneLoadCount_Second"), "3");
  EXPECT_EQ(Statistics::GetSceneLoadCountInHistory("Second"), 3);
  EXPECT_EQ(Statistics::GetSceneLoadCountInSession("Second"), 0);
  EXPECT_EQ(Statistics::GetSessionCount(), 2);
}

}  // namespace
}  // namespace kerflop
