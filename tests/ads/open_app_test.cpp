/*
 * Checks when two kinds of node show an app-open ad: one waits in scaled game time and answers
 * both loss and gain of focus, the other waits in real time and answers only a return. Each test
 * enters a scene made from a list of nodes, waits for an AdCard or provokes one through focus,
 * then closes it and goes by the logged events.
 */
#include "ads/ad_card.h"
#include "ads/ads_fixture.h"
#include "ads/open_app_ad_trigger.h"
#include "ads/open_app_kerflopping.h"
#include "ads/time_mgr.h"
#include "platform/core/clock.h"

namespace kerflop {
namespace {

using testing::SizeIs;

class OpenAppAds : public AdsFixture {
 protected:
  // Closes and destroys the card it finds, so that the next call cannot mistake it for a new one.
  bool ShowsOnFocus(bool hasFocus) {
    Player().Focus(hasFocus);
    RunFrames(2);
    if (!Scenes::Find("AdCard")) return false;
    Scenes::Find("AdCard")->Get<AdCard>()->closed.Emit();
    Destroy(Scenes::Find("AdCard"));
    RunFrames(2);
    return true;
  }

  // Gives the clock's reading, not a difference, so it equals the wait only if that began near
  // real time zero.
  float RealSecondsToAd() {
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find("AdCard")); }));
    return Time::RealNow();
  }
};

TEST_F(OpenAppAds, TheDirectOneShowsAfterThreeSecondsOfGameTimeAndAtEveryChangeOfFocus) {
  Time::SetScale(0.5f);
  Enter("{extends: Ads/Ads}, {extends: Ads/OpenAppKerflopping}");
  // Three game seconds at half speed take 3 / 0.5 = 6 real ones.
  EXPECT_NEAR(RealSecondsToAd(), 6, 0.1);
  EXPECT_TRUE(OpenAppKerflopping::isShowingOpenApp());
  CloseAd();
  EXPECT_FALSE(OpenAppKerflopping::isShowingOpenApp());

  EXPECT_TRUE(ShowsOnFocus(false));
  EXPECT_TRUE(ShowsOnFocus(true));
  EXPECT_EQ(CountEvents("ad_impression"), 3);
  EXPECT_LT(TimeMgr::lastTimeShowInter(), 0);
}

TEST_F(OpenAppAds, TheTriggerShowsAfterThreeRealSecondsAndOnEveryReturnExceptFromAnAd) {
  Time::SetScale(0.5f);
  Enter("{extends: Ads/Ads}, {extends: Ads/OpenAppAdTrigger}");
  EXPECT_NEAR(RealSecondsToAd(), 3, 0.1);
  CloseAd();

  Show(AdsType::RewardVideo);
  Player().Tap("AdCard/body");
  CloseAd();
  // The first return after the video is passed over, the second shows an ad.
  for (const bool showsOnReturn : {false, true}) {
    EXPECT_FALSE(ShowsOnFocus(false));
    EXPECT_EQ(ShowsOnFocus(true), showsOnReturn);
  }
}

TEST_F(OpenAppAds, BothOutliveTheSceneAndTogetherShowOneAd) {
  const std::string nodes = "{extends: Ads/Ads}, {extends: Ads/OpenAppKerflopping}, {extends: Ads/OpenAppAdTrigger}";
  Enter(nodes);
  RunSeconds(2);
  Enter(nodes);
  EXPECT_THAT(Scenes::Root().GetAllBelow<OpenAppKerflopping>(), SizeIs(1));
  EXPECT_THAT(Scenes::Root().GetAllBelow<OpenAppAdTrigger>(), SizeIs(1));

  // Had the second Enter, at 2 seconds, restarted the count, this would read about 5.
  EXPECT_NEAR(RealSecondsToAd(), 3, 0.1);
  CloseAd();
  RunSeconds(5);
  EXPECT_EQ(CountEvents("ad_impression"), 1);
  EXPECT_EQ(CountEvents("ad_revenue"), 1);
}

TEST_F(OpenAppAds, TheTriggerIsSilentWithoutAFacade) {
  Enter("{extends: Ads/OpenAppAdTrigger}");
  RunSeconds(4);
  EXPECT_FALSE(ShowsOnFocus(false));
  EXPECT_FALSE(ShowsOnFocus(true));
}

}  // namespace
}  // namespace kerflop
