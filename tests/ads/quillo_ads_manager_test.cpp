/*
 * Drives the ads facade against a simulated ad service whose inventory, load requests and events
 * the tests control. A test usually enters a scene, shows an ad through the facade or the free
 * functions, lets time run and closes the card, then looks at the rewards, the load requests or
 * the event log. Loads are timed in real time and the gap between interstitials in game time, so
 * tests change the time scale to tell the two apart.
 */
#include "ads/ads_fixture.h"
#include "ads/analytics_log_mgr.h"
#include "ads/applovin.h"
#include "ads/time_mgr.h"
#include "platform/core/clock.h"

namespace kerflop {
namespace {

using testing::ElementsAre;

constexpr AdditionAdsType kGeneral = AdditionAdsType::General;
// Long enough in seconds for a video to earn its reward; one second is not.
constexpr float kWholeVideo = 2.2f;

class Ads : public AdsFixture {
 protected:
  /// The real time until the next load of that format is asked for.
  float SecondsToNextLoad(AdFormat format) {
    // Taken before waiting, so that only a request made after the call ends the wait.
    const int before = Service().LoadRequests(format);
    const float start = Time::RealNow();
    EXPECT_TRUE(RunUntil([&] { return Service().LoadRequests(format) > before; }, 100));
    return Time::RealNow() - start;
  }

  // The reward is counted only if the video ran long enough before it is closed. A failed ASSERT
  // here leaves this helper but not the test that called it.
  void WatchVideo(float seconds = kWholeVideo) {
    ASSERT_TRUE(ShowRewardedAdIfLoaded([this] { ++rewards; }));
    RunSeconds(seconds);
    ASSERT_TRUE(CloseAd());
  }

  int rewards = 0;
};

TEST_F(Ads, FailedLoadsAreRetriedEverLaterInRealTimeUntilOneSucceeds) {
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    Relaunch();
    Service().inventory = AdInventory::None;
    Time::SetScale(0.2f);
    Enter();
    // The wait doubles from 2 up to 64 and stays there, which the second 64 proves. At a scale of
    // 0.2 a wait of 2 game seconds would take 10 real ones and fail.
    for (const float delay : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f})
      EXPECT_NEAR(SecondsToNextLoad(format), delay, 0.1);

    // One frame with inventory lets a load succeed. The inventory is emptied again before the ad
    // is shown, and the wait after it must be back at 2 instead of staying at 64.
    Service().inventory = AdInventory::All;
    RunFrames();
    Service().inventory = AdInventory::None;
    Show(format == AdFormat::Rewarded ? AdsType::RewardVideo : AdsType::Interstitial);
    ASSERT_TRUE(CloseAd());
    EXPECT_NEAR(SecondsToNextLoad(format), 2, 0.1);
  }
}

TEST_F(Ads, InterstitialsKeepNinetySecondsOfGameTimeAfterOneAnotherAndAfterAnOpenAppAd) {
  for (const AdsType first : {AdsType::Interstitial, AdsType::OpenApp}) {
    Relaunch();
    Enter();
    const float shownAt = Time::Now();
    Show(first);
    ASSERT_TRUE(CloseAd());

    // At double speed 90 game seconds pass in 45 real ones, so a gap kept in real time would still
    // refuse the second attempt.
    Time::SetScale(2);
    const auto showsAfter = [&](float seconds) {
      RunUntil([&] { return Time::Now() - shownAt >= seconds; }, 100);
      ShowInterstitialIfLoaded();
      return CloseAd();
    };
    // This refused attempt must not restart the gap, or the one at 90 would be refused too.
    EXPECT_FALSE(showsAfter(89.9f));
    EXPECT_TRUE(showsAfter(90));
  }
}

TEST_F(Ads, OnlyABannerIsAcceptedWhileAnAdShows) {
  Enter();
  dynamic_cast<Applovin&>(*Facade().dictAdsNetwork.at(AdsNetwork::Applovin)).InitializeBannerAds(kGeneral);
  Show(AdsType::RewardVideo, [this] { ++rewards; });
  for (const AdsType type : {AdsType::Interstitial, AdsType::RewardVideo, AdsType::OpenApp, AdsType::Banner}) {
    Show(type, [] { ADD_FAILURE() << "A refused request was rewarded"; });
  }
  // Still negative, so the refused interstitial did not count as shown.
  EXPECT_LT(TimeMgr::lastTimeShowInter(), 0);
  EXPECT_TRUE(Scenes::Find("AdBanner")->IsActive());

  RunSeconds(kWholeVideo);
  ASSERT_TRUE(CloseAd());
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Facade().isShowFullScreenAds);
}

TEST_F(Ads, AVideoPaysOnceAndNotWhenClosedEarly) {
  Enter();
  WatchVideo(1);
  // Waits past the full length after the early close, in case the reward comes late.
  RunSeconds(kWholeVideo);
  EXPECT_EQ(rewards, 0);
  WatchVideo();
  EXPECT_EQ(rewards, 1);
  WatchVideo();
  EXPECT_EQ(rewards, 2);

  // A reward event for a unit other than the facade's own must pay nothing.
  Service().Events(AdFormat::Rewarded).rewardReceived.Emit("another unit", {}, {});
  EXPECT_EQ(rewards, 2);
}

TEST_F(Ads, ARewardEndsWithItsOwner) {
  Enter();
  Node& screen = Node::Create("screen");
  for (const bool ownerGoes : {false, true}) {
    ASSERT_TRUE(ShowRewardedAdIfLoaded(screen, [this] { ++rewards; }));
    // The first round pays with the owner alive; the second must add nothing, so the total is 1
    // both times.
    if (ownerGoes) Destroy(screen);
    RunSeconds(kWholeVideo);
    ASSERT_TRUE(CloseAd());
    EXPECT_EQ(rewards, 1);
  }
}

TEST_F(Ads, NothingShowsWithoutAFacadeOrWithoutInventory) {
  Service().inventory = AdInventory::None;
  for (const bool withFacade : {false, true}) {
    if (withFacade) Enter();
    ShowInterstitialIfLoaded();
    EXPECT_FALSE(ShowRewardedAdIfLoaded({}));
    EXPECT_FALSE(CloseAd());
  }
}

TEST_F(Ads, OneFacadeServesEveryScene) {
  Enter();
  const Ref<QuilloAdsManager> first = Facade();
  Enter();
  Enter();
  EXPECT_THAT(Scenes::Root().GetAllBelow<QuilloAdsManager>(), ElementsAre(first));

  WatchVideo();
  EXPECT_EQ(rewards, 1);
  // Three scenes were entered, but a second facade would have logged this again and doubled the
  // impression.
  EXPECT_EQ(CountEvents("EnterGame"), 1);
  EXPECT_EQ(CountEvents("ad_impression"), 1);
}

TEST_F(Ads, ADestroyedFacadeHearsNothing) {
  Enter();
  WatchVideo();
  Destroy(Facade().GetNode());
  RunFrames();
  Enter();
  WatchVideo();
  EXPECT_EQ(rewards, 2);
  // One for each video; a destroyed facade that still listened would make it three.
  EXPECT_EQ(CountEvents("ad_impression"), 2);
}

TEST_F(Ads, EachPaidAdIsReportedOnceToEachService) {
  Enter();
  std::vector<std::string> expected{"EnterGame"};
  for (const AdsType type : {AdsType::Interstitial, AdsType::RewardVideo, AdsType::OpenApp}) {
    Show(type);
    ASSERT_TRUE(CloseAd());
    expected.insert(expected.end(), {"ad_impression", "ad_revenue"});
  }
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::OpenApp}) {
    // Events for an unknown unit must add no names to the log, which is compared whole and in
    // order.
    Service().Events(format).revenuePaid.Emit("another unit", {});
  }

  std::vector<std::string> names;
  for (const RecordedEvent& event : EventLog::Read()) names.push_back(event.name);
  EXPECT_EQ(names, expected);
}

TEST_F(Ads, RevenueReportsCarryTheAdsDetails) {
  // Called without entering a scene, so no EnterGame stands before the two reports.
  AnalyticsLogMgr::TrackRevenue({"unit", "format", "network", "placement", 0.25});
  const EventParameters impression{{"ad_platform", "AppLovin"}, {"ad_source", "network"}, {"ad_unit_name", "unit"},
                                   {"ad_format", "format"},     {"value", 0.25},          {"currency", "USD"}};
  const EventParameters revenue{{"source", "applovin_max_sdk"}, {"revenue", 0.25}, {"currency", "USD"},
                                {"network", "network"},         {"unit", "unit"},  {"placement", "placement"}};
  EXPECT_THAT(EventLog::Read(), ElementsAre(RecordedEvent{"analytics", "ad_impression", impression},
                                            RecordedEvent{"attribution", "ad_revenue", revenue}));
}

TEST_F(Ads, TheKeyAndTheIdsAreSettings) {
  WriteContent("Settings/ads.yaml", "{mediationKey: our-key, android: {rewardVideo: our-video}}");
  Enter();
  EXPECT_EQ(Service().SdkKey(), "our-key");
  EXPECT_TRUE(Service().IsReady(AdFormat::Rewarded, "our-video"));
}

TEST_F(Ads, MalformedSettingsGiveAWarningAndBlankIds) {
  // The bracket is never closed, so the YAML cannot be parsed.
  WriteContent("Settings/ads.yaml", "android: [");
  Enter();
  EXPECT_EQ(CountLogged("Cannot read the ad settings"), 1);
  EXPECT_EQ(QuilloAdsManager::GetIdAds(AdsType::OpenApp, kGeneral), "");
}

}  // namespace
}  // namespace kerflop
