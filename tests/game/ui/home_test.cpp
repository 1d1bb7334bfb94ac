/*
 * Plays the home screen as a player would, by taps and waits, and checks gold, labels and which
 * nodes are showing. The gift, the wheel, the language, the sound switch, the demo behind the
 * screen and the ads each have their tests. Waiting times are tested by setting options.utc, the
 * time at which the next launch begins, and then relaunching. Play time does not move that value,
 * so several jumps in one test add up from the same start.
 */
#include "framework/economy/wallet_manager.h"
#include "framework/settings/audio_setting.h"
#include "game/ui/home/ui_home.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

/// The game as it opens.
class Home : public RunTest {
 protected:
  Home() {
    game.firstScene = DefineGame().firstScene;
    game.startUpHooks.emplace_back(SkipFirstTimeHints);
  }

  /// Closes the game, and opens it that long after the last launch began.
  void ComeBackAfter(int seconds) {
    *options.utc += seconds;
    // The clock has to be moved before this, since the launch starts from it.
    Relaunch();
    RunSeconds(0.3f);
  }

  void Tap(const std::string& path) { Play("wait 0.3\ntap " + path + "\nwait 0.1"); }

  static int Gold() { return WalletManager::GetInWallet(WalletManager::kGold); }
  // A path that finds nothing counts as not shown, so a misspelt one would let an EXPECT_FALSE
  // pass unnoticed.
  static bool Shows(const std::string& path) {
    const Ref<Node> node = Scenes::Find(path);
    return node && node->IsActive();
  }
};

TEST_F(Home, TheGiftPaysOnceAndItsWaitRunsOnWhileTheGameIsClosed) {
  const int before = Gold();
  Tap("bt_gift");
  Tap("PopupOnlineReward/bt_close");
  EXPECT_EQ(Gold(), before);

  Tap("bt_gift");
  Tap("bt_claim");
  EXPECT_EQ(Gold(), before + 200);
  EXPECT_EQ(Player().TextOf("UIHome/txt_gold"), std::to_string(Gold()));
  Play("expect timeText 07:00\nwait 1\nexpect timeText 06:59");
  // While the wait runs, the button opens nothing.
  Tap("bt_gift");
  EXPECT_FALSE(Shows("PopupOnlineReward") || Shows("giftReadyImage"));

  // Puts the start of the next launch on the moment of the claim, so that the jumps below count
  // from there.
  options.utc = Preferences::GetInt("lastTimeGetGift");
  // The jumps add up. After 180 s, 240 of the 420 are left; at -420 s it is 840, or 14:00; at 411
  // s it is 9.
  for (const auto& [away, left] : {std::pair{180, "04:00"}, {-600, "14:00"}, {831, "00:09"}}) {
    ComeBackAfter(away);
    EXPECT_EQ(Player().TextOf("timeText"), left);
  }
  // With the 0.3 s in ComeBackAfter this is 8.7 s of the 9 that were left. The next half second
  // passes the end.
  RunSeconds(8.4f);
  EXPECT_FALSE(Shows("giftReadyImage"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shows("giftReadyImage") && !Shows("timeText"));
  Tap("bt_gift");
  Tap("bt_claim");
  EXPECT_EQ(Gold(), before + 400);
}

// However far ahead of the clock the stored times are, the gift and the wheel wait for them, and say how long in
// minutes past 99.
TEST_F(Home, AStartAheadOfTheClockMakesTheGiftAndTheWheelWaitLonger) {
  constexpr std::int64_t kNow = 1'767'000'000;
  // The gift waits 7 minutes and the wheel 10, on top of how far the stored time is ahead. 6000 s
  // are 100 minutes, hence 107:00 and 110:00. Read unsigned, -1 is 4294967295, which is 2527967295
  // s after kNow; with 420 more that makes 42132795 minutes and 15 seconds.
  const struct {
    int stored;
    const char *gift, *wheel, *wheelASecondLater;
  } cases[] = {
      // The clock went back 100 minutes.
      {static_cast<int>(kNow + 6000), "107:00", "Free in: 110:00", "Free in: 109:59"},
      // 2106, as read unsigned: more seconds than an int holds.
      {-1, "42132795:15", "Free in: 42132798:15", "Free in: 42132798:14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Preferences::SetInt("lastTimeGetGift", c.stored);
    Preferences::SetInt("LastTimeSpin", c.stored);
    options.utc = kNow;
    Relaunch();
    RunSeconds(0.3f);
    EXPECT_EQ(Player().TextOf("timeText"), c.gift);
    EXPECT_FALSE(Shows("giftReadyImage") || Shows("spinReadyImage"));

    Play("tap bt_wheel\nwait 0.1");
    EXPECT_EQ(Player().TextOf("txt_next_free_remain"), c.wheel);
    RunSeconds(1);
    EXPECT_EQ(Player().TextOf("txt_next_free_remain"), c.wheelASecondLater);
    // Without a free spin the button offers one for a video.
    EXPECT_TRUE(Shows("adsWatchTextT") && !Shows("SpinButtonTextT"));

    Tap("PopupLuckySpin/bt_home");
    Tap("bt_gift");
    EXPECT_FALSE(Shows("PopupOnlineReward") || Shows("giftReadyImage") || Shows("spinReadyImage"));
  }
}

TEST_F(Home, TheDoubleGiftTakesAWholeVideo) {
  options.utc = 2'200'000'000;  // Beyond a signed 32-bit time.
  Relaunch();
  const int before = Gold();
  Tap("bt_gift");
  Tap("bt_claimx2");
  // Closed too early, the video pays nothing, and the popup stays for another try.
  Tap("AdCard/bt_close");
  EXPECT_EQ(Gold(), before);

  // The 2.2 s let the video play to its end before it is closed. It then pays twice the plain 200.
  Play("wait 1\ntap bt_claimx2\nuntil AdCard 1\nwait 2.2\ntap AdCard/bt_close\nwait 0.2\nexpect timeText 07:00");
  EXPECT_EQ(Gold(), before + 400);
  EXPECT_FALSE(Shows("PopupOnlineReward"));

  // The claim came some seconds into the launch, so 400 s after the launch began is short of the
  // 420 and 430 s is past them.
  ComeBackAfter(400);
  EXPECT_FALSE(Shows("giftReadyImage"));
  ComeBackAfter(30);
  EXPECT_TRUE(Shows("giftReadyImage"));
}

TEST_F(Home, WithNoVideoThePlainGiftIsStillThere) {
  UseAds(AdInventory::None);
  Relaunch();
  const int before = Gold();
  Tap("bt_gift");
  // The popup covers the home screen, and a tap on a covered button throws.
  EXPECT_ANY_THROW(Tap("bt_changelg"));
  Tap("bt_claimx2");
  EXPECT_TRUE(Shows("VideoNotAvailablePopup"));
  Tap("bt_claim");
  EXPECT_EQ(Gold(), before + 200);
}

TEST_F(Home, TheChosenLanguageIsKeptAcrossARestart) {
  EXPECT_EQ(Player().TextOf("bt_play"), "PLAY");
  Tap("bt_changelg");
  EXPECT_FALSE(Shows("UIHome"));
  Tap("bt_Rus");
  Tap("PopupChangeLanguage/bt_home");
  Play("until bt_play 2\nexpect bt_play ИГРАТЬ");
  ComeBackAfter(60);
  EXPECT_EQ(Player().TextOf("bt_play"), "ИГРАТЬ");
}

TEST_F(Home, TheSoundSwitchShowsWhatIsStored) {
  Tap("bt_sound");
  EXPECT_FALSE(AudioSetting::IsSoundOn());
  ComeBackAfter(60);
  EXPECT_TRUE(Shows("bt_sound/off") && !Shows("bt_sound/on"));
  Tap("bt_sound");
  EXPECT_TRUE(AudioSetting::IsSoundOn() && Shows("bt_sound/on") && !Shows("bt_sound/off"));
}

TEST_F(Home, ItsButtonsSlideInAtEveryShowing) {
  const auto place = [](const char* name) { return Scenes::Find(name)->Get<RectTransform>()->AnchoredPosition(); };
  RunSeconds(0.3f);
  HideScreen<UIHome>();
  ShowScreen<UIHome>();
  // Read before a frame has run, so this is where the slide begins. The 0.3 s further down bring
  // both to their places.
  EXPECT_FLOAT_EQ(place("UIHome/Left").x, -180);
  EXPECT_FLOAT_EQ(place("bt_play").y, -600);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(place("UIHome/Left").x, 180);
  EXPECT_FLOAT_EQ(place("bt_play").y, -361);
}

TEST_F(Home, TheDemoLoopsAndPaysNothing) {
  const int before = Gold();
  // The reference turns empty when its node is destroyed, which is how the test notices that the
  // demo has moved on to a new map.
  const Ref<Node> firstMap = MapManager::currentMap();
  ASSERT_TRUE(RunUntil([&] { return !firstMap; }, 140));
  EXPECT_TRUE(MapManager::currentMap());
  EXPECT_EQ(Gold(), before);
}

TEST_F(Home, WithAllAdsOnOneGreetsThePlayerAndAnotherComesBetweenRuns) {
  UseAds(AdInventory::All);
  Relaunch();
  RunSeconds(2.8f);
  EXPECT_FALSE(Shows("AdCard"));
  // The first ad comes between 2.8 and 3.3 s after the launch. Returning to the game, as below,
  // brings another.
  Play("until AdCard 0.5\nwait 4\ntap AdCard/bt_close\nwait 0.5");
  Play("focus off\nfocus on\nuntil AdCard 0.5\ntap AdCard/bt_close\nwait 0.5");

  // An interstitial keeps its distance from the last ad.
  const std::string enterRun =
      "until bt_play 2\nwait 0.5\ntap bt_play\nuntil ContentMap/@0 2\nwait 0.5\ntap ContentMap/@0\nuntil bt_start 2\n";
  // This run is left too soon after the last ad. The one below stays 91 s, which is distance
  // enough.
  Play(enterRun + "wait 0.5\ntap UIGamePlayManager/bt_home\nwait 0.2");
  EXPECT_FALSE(Shows("AdCard"));
  Play(enterRun +
       "wait 91\ntap UIGamePlayManager/bt_home\nuntil AdCard 1\nwait 1\ntap AdCard/bt_close\nuntil bt_play 2");
}

}  // namespace
}  // namespace kerflop
