/*
 * Plays whole runs through the display and the result screen, and compares what the labels say
 * with the wallet and the run's own state. Insurance, the push gauge, the reset, the gift for a
 * video, trial maps and the older display are covered, and at the end the gift's table of
 * payments. Most tests start with an empty wallet, so a balance equals what the test itself has
 * earned, spent and been paid.
 */
#include <fmt/format.h>

#include "framework/economy/price.h"
#include "game/ui/free_gift.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

using Phase = KerflopManager::KerflopPhase;

class RunScreensTest : public RunTest {
 protected:
  RunScreensTest() {
    game.firstScene = "PlayingScene";
    game.startUpHooks.emplace_back(SkipFirstTimeHints);
  }

  static int Gold() { return WalletManager::GetInWallet(WalletManager::kGold); }
  static void Earn(int coins) { WalletManager::EarnToWallet(WalletManager::kGold, coins); }
  // Unlike a lookup that allows for absence, this needs the path to exist, since the result of
  // Find is used unchecked.
  static bool Shows(std::string_view path) { return Scenes::Find(path)->IsActive(); }

  /// The first number in a text.
  int NumberIn(std::string_view path) {
    const std::string text = Player().TextOf(path);
    // Skips the words in front, so "Best  : 120" gives 120. A minus sign is skipped too, and a
    // text without digits throws.
    return std::stoi(text.substr(text.find_first_of("0123456789")));
  }

  // 0.4 s is the hold that fills the gauge. The wait at the end gives the result's numbers time to
  // settle before they are read.
  void PlayToTheResult() { Play("hold bt_start 0.4\nuntil bt_again\nwait 1.1"); }
  void WatchVideo() { Play("until AdCard 1\nwait 2.2\ntap AdCard/bt_close\nwait 0.1"); }
};

TEST_F(RunScreensTest, TheResultsCoinsAreCreditedAndOutlastARelaunchWithTheBestScore) {
  // Exactly the price, so the purchase leaves nothing and the later balance is the run's payment
  // alone.
  Earn(KerflopManager::insurancePrice);
  Play("tap bt_insurance");
  PlayToTheResult();

  const int earned = NumberIn("txt_gold_earned");
  const int insured = NumberIn("txt_gold_insurance");
  const int score = NumberIn("txt_current_score");
  EXPECT_GT(earned, 0);
  EXPECT_GT(insured, 0);
  EXPECT_EQ(Gold(), earned + insured);
  EXPECT_EQ(NumberIn("txt_goldbar"), Gold());
  EXPECT_EQ(NumberIn("UIComplete/txt_best_score"), score);

  Play("tap bt_again");
  // Insurance covers one run and has to be bought again.
  EXPECT_TRUE(Shows("bt_insurance/off"));
  EXPECT_EQ(NumberIn("txt_gold_bar"), Gold());

  Relaunch();
  RunFrames(3);
  EXPECT_EQ(NumberIn("txt_gold_bar"), earned + insured);
  EXPECT_EQ(Player().TextOf("txt_best_score"), fmt::format("Best  : {}", score));
}

// The total holds what the traps did, so that has a row of its own among those that add up to it.
TEST_F(RunScreensTest, TheResultsRowsAddUpToItsTotalWhenATrapHurt) {
  Play("hold bt_start 0.4\nwait 0.5");
  Limb("head").AddDameFromProps(45);
  Play("until bt_again\nwait 1.1");
  const int traps = NumberIn("txt_prop_damage");
  EXPECT_GE(traps, 45);
  EXPECT_EQ(NumberIn("txt_bone_breaking") + NumberIn("txt_vehicle_breaking") + NumberIn("txt_flip_score") + traps,
            NumberIn("txt_damage_score"));
  EXPECT_EQ(NumberIn("txt_damage_score"), NumberIn("txt_current_score"));
}

TEST_F(RunScreensTest, TheGaugeSwingsWhileStartIsHeldAndTheResetButtonKeepsItsReading) {
  // The gauge climbs for 0.4 s and falls back in the next 0.4, so a hold of 0.8 s ends near empty
  // again.
  for (const auto& [seconds, strength] : {std::pair{0.02f, 0.f}, {0.4f, 1.f}, {0.8f, 0.f}}) {
    Player().Hold("bt_start", seconds);
    EXPECT_NEAR(Scenes::Find("bt_reset")->Get<Image>()->fillAmount, strength, 0.1f) << seconds;
    EXPECT_TRUE(PropBase::isActive());

    Play("wait 0.2\ntap bt_reset");
    EXPECT_EQ(Manager().kerflopPhase, Phase::PLAYING) << "too soon after the push";
    Play("wait 0.3");
    // Reset is ignored until the run is old enough. Waiting on the run's own start time makes sure
    // that half a second has passed.
    ASSERT_TRUE(RunUntil([] { return Time::Now() - Manager().kerflopTime > 0.5f; }));
    Play("tap bt_reset\nuntil bt_start 1");
    EXPECT_FALSE(PropBase::isActive());
  }
}

TEST_F(RunScreensTest, InsuranceNeedsItsWholePriceAndCannotBeTakenBack) {
  // One coin short of 300, so the purchase is refused with a message; the single coin below makes
  // it possible.
  Earn(299);
  Play("tap bt_insurance");
  EXPECT_FALSE(Manager().insuranceOn());
  EXPECT_TRUE(Shows("NotEnoughMoneyText"));

  Earn(1);
  // The second tap neither refunds nor charges: the balance stays 0 and no message about money
  // appears.
  Play("wait 0.6\ntap bt_insurance\nexpect CoinDecreaseText -300\ntap bt_insurance");
  EXPECT_TRUE(Manager().insuranceOn());
  EXPECT_TRUE(Shows("bt_insurance/on"));
  EXPECT_FALSE(Shows("NotEnoughMoneyText"));
  EXPECT_EQ(NumberIn("txt_gold_bar"), 0);

  RunSeconds(5.2f);
  EXPECT_FALSE(Shows("InsuranceText"));
  EXPECT_FALSE(Shows("CoinDecreaseText"));
  EXPECT_EQ(Scenes::Find("bt_insurance")->LocalScale(), Vec2(1));
}

TEST_F(RunScreensTest, ACoinFlightCutShortByASceneChangeDoesNotBlockTheNext) {
  Earn(KerflopManager::insurancePrice);
  Play("tap bt_insurance\nwait 0.2");
  ASSERT_TRUE(Shows("CoinFlyParent/@0"));
  // Leaves the scene while the coins are still flying, so the flight never gets to its end.
  Scenes::Load("PlayingScene");

  Play("wait 0.2\ntap bt_insurance\nwait 0.2");
  EXPECT_TRUE(Shows("CoinFlyParent/@0"));
}

TEST_F(RunScreensTest, TheHudOffersItsGiftAgainButTheResultOnlyOnce) {
  // Read before the tap, as this is the sum that the video must pay.
  const int offered = NumberIn("UIGamePlayManager/txt_reward_gold");
  Play("tap UIGamePlayManager/bt_free_gift");
  WatchVideo();
  EXPECT_EQ(Gold(), offered);
  EXPECT_EQ(NumberIn("txt_gold_bar"), offered);
  EXPECT_FALSE(Shows("UIGamePlayManager/bt_free_gift"));

  PlayToTheResult();
  const int expected = Gold() + NumberIn("UIComplete/txt_reward_gold");
  Play("tap UIComplete/bt_free_gift");
  WatchVideo();
  EXPECT_EQ(Gold(), expected);

  // The next run brings the display's gift back, but not the one on the result screen.
  Play("tap bt_again\nuntil UIGamePlayManager/bt_free_gift 1");
  PlayToTheResult();
  EXPECT_FALSE(Shows("UIComplete/bt_free_gift"));
}

TEST_F(RunScreensTest, WithNoVideoOneToastShowsAndNothingIsPaid) {
  UseAds(AdInventory::None);
  Relaunch();
  Play("wait 0.1\ntap UIGamePlayManager/bt_free_gift\nwait 0.5\ntap UIGamePlayManager/bt_free_gift");
  EXPECT_TRUE(Shows("VideoNotAvailablePopup"));
  // 0.9 s after the first tap and 0.4 s after the second, the toast is gone.
  RunSeconds(0.4f);
  EXPECT_FALSE(Shows("VideoNotAvailablePopup"));
  EXPECT_EQ(Gold(), 0);

  // Charging a video price without a screen's button brings up the same toast.
  Bazr::RVPrice(1).ChargePrice({});
  EXPECT_TRUE(Shows("VideoNotAvailablePopup"));
}

TEST_F(RunScreensTest, AnotherRunOnATrialMapCostsAVideo) {
  Prepare("map002");
  PlayToTheResult();
  Play("tap bt_again");
  // The result stays until the video has been watched; then the same map is ready again.
  EXPECT_TRUE(Shows("UIComplete"));
  WatchVideo();
  EXPECT_TRUE(Shows("bt_start"));
  EXPECT_EQ(MapManager::currentMapID(), "map002");
}

TEST_F(RunScreensTest, TheOlderHudIgnoresStartJustAfterAReset) {
  Scenes::Load("OlderHud");
  Play("wait 1\nhold bt_start 0.4");
  EXPECT_EQ(Manager().kerflopPhase, Phase::PLAYING);
  // The label is brought up to date by hand before it is read.
  Scenes::Find("UIGameplay")->Get<UIScreen>()->RefreshUI();
  EXPECT_THAT(Player().TextOf("txt_score"), testing::StartsWith("Score: "));

  Play("tap bt_reset");
  Scenes::Find("UIGameplay")->Get<UIScreen>()->RefreshUI();
  // Too soon after the reset, so the run stays ready. After another 0.8 s the same tap starts it.
  Play("tap bt_start");
  EXPECT_EQ(Manager().kerflopPhase, Phase::READY);
  Play("wait 0.8\ntap bt_start");
  EXPECT_EQ(Manager().kerflopPhase, Phase::PLAYING);
}

TEST(FreeGift, PaysByTheDraw) {
  // The pairs at 19 and 20 and at 95 and 96 sit on either side of a step: 19 still pays 200 and 20
  // pays 300.
  for (const auto& [draw, coins] :
       {std::pair{0, 200}, {19, 200}, {20, 300}, {90, 800}, {95, 1000}, {96, 1200}, {99, 1200}}) {
    EXPECT_EQ(FreeGift::CoinsFor(draw), coins) << draw;
  }
}

}  // namespace
}  // namespace kerflop
