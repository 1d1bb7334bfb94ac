#include <fmt/format.h>

#include <filesystem>
#include <limits>

#include "framework/economy/wallet_manager.h"
#include "game/character/skin_manager.h"
#include "game/environment/map_manager.h"
#include "game/ui/home/popup_lucky_spin.h"
#include "game/ui/text/language_text.h"
#include "platform/scene/scenes.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

constexpr WheelOdds kOdds{1, 5, 10, 4, 35, 25, 5, 15};
constexpr std::int64_t kNow = 1'767'000'000;
constexpr int kMinute = 60;

// A clock set back makes a wait longer by as much as it went back; the stored time is read as unsigned.
TEST(StoredWait, RunsFromItsStoredStartAlsoWhenThatIsAheadOfTheClock) {
  constexpr StoredWait wait{"wait", 7 * kMinute};
  constexpr int kNowStored = static_cast<int>(kNow);
  const struct {
    std::int64_t stored, now, remaining;
  } cases[] = {
      {0, kNow, 0},                                                   // never begun
      {kNowStored, kNow, 7 * kMinute},                                // just begun
      {kNowStored - 419, kNow, 1},                                    // nearly over
      {kNowStored - 420, kNow, 0},                                    // over
      {kNowStored + 1, kNow, 7 * kMinute + 1},                        // the clock was set back a little
      {kNowStored + 7 * kMinute + 1, kNow, 14 * kMinute + 1},         //   by more than a whole wait
      {std::numeric_limits<int>::max(), kNow, 380'484'067},           // in 2038
      {std::numeric_limits<int>::min(), kNow, 380'484'068},           // just after it
      {-1, kNow, 2'527'967'715},                                      // in 2106: more than an int holds
      {static_cast<int>(2'200'000'000LL - 100), 2'200'000'000, 320},  // stored after 2038, read after it
  };
  for (const auto& [stored, now, remaining] : cases) {
    EXPECT_EQ(wait.Remaining(static_cast<int>(stored), now), remaining) << stored << " at " << now;
  }
}

TEST(WheelOdds, ADrawFallsInItsSegmentAndSpentOnesPassTheirShareOn) {
  for (const auto& [draw, segment] : {std::pair{0.5f, 0}, {1.f, 1}, {99.9f, 7}, {100.f, -1}}) {
    EXPECT_EQ(SegmentFor(kOdds, draw), segment) << draw;
  }
  EXPECT_EQ(WithoutSegments(kOdds, std::array{6, 0}), (WheelOdds{0, 6, 11, 5, 36, 26, 0, 16}));
  EXPECT_FLOAT_EQ(WithoutSegments(kOdds, std::array{6})[4], 35 + 5 / 7.f);
}

class Wheel : public RunTest {
 protected:
  Wheel() { game.firstScene = DefineGame().firstScene; }

  void Open() { Play("wait 0.5\ntap bt_wheel\nwait 0.3"); }

  /// Spins a wheel that can only stop on that segment.
  void SpinTo(int segment, const std::string& video = "") {
    WheelOdds& odds = PopupLuckySpin::instance()->probabilityFixedReward;
    odds = {};
    odds.at(segment) = 100;
    Play("tap bt_spin\n" + video + "until bt_ok 7");
    const float stop = Scenes::Find("Wheel")->LocalRotation();
    EXPECT_LT(std::abs(std::remainder(stop - 45 * segment, 360)), 20) << "the pointer is on another prize";
  }

  /// Launches on a copy of the store as the last frame saved it: what a game killed now would leave behind.
  void RelaunchAsIfKilled() {
    const std::filesystem::path killed = options.dataFolder.parent_path() / "killed";
    std::filesystem::remove_all(killed);
    std::filesystem::copy(options.dataFolder, killed);
    std::filesystem::remove(killed / "lock");
    options.dataFolder = killed;
    Relaunch();
  }

  static int Gold() { return WalletManager::GetInWallet(WalletManager::kGold); }
  static long Owned(const ItemListReader& items) {
    return std::ranges::count_if(items.GetIDList(), [&](const std::string& ID) { return items.IsIDOwned(ID); });
  }
  static bool Shows(const std::string& name) { return Scenes::Find(name) && Scenes::Find(name)->IsActive(); }

  const std::string kVideo = "until AdCard 1\nwait 2.2\ntap AdCard/bt_close\n";
};

TEST_F(Wheel, TheFirstSpinIsFreeAndTheNextTakesAVideo) {
  const int before = Gold();
  Open();
  SpinTo(4);
  EXPECT_EQ(Gold(), before);
  EXPECT_ANY_THROW(Play("tap PopupLuckySpin/bt_home"));
  Play("expect reward_align_verticle/txt_reward +300\ntap bt_ok\nexpect txt_next_free_remain Free in: 09:55");
  EXPECT_EQ(Player().TextOf("txt_goldbar"), std::to_string(before + 300));

  SpinTo(2, kVideo);
  Play("tap bt_ok");
  EXPECT_TRUE(Shows("SpinButtonTextT"));
  SpinTo(1);
  Play("tap bt_ok\ntap PopupLuckySpin/bt_home\nuntil bt_play 1");
  EXPECT_EQ(Gold(), before + 1800);
  EXPECT_FALSE(Shows("spinReadyImage"));
}

// The video's reward comes while its card is still up: a wheel that turned then would stop unseen behind it.
TEST_F(Wheel, ASpinPaidForWithAVideoTurnsOnceTheVideoIsClosed) {
  Open();
  SpinTo(4);
  Play("tap bt_ok");
  PopupLuckySpin::instance()->probabilityFixedReward = {0, 0, 0, 100};
  Play("tap bt_spin\nuntil AdCard 1\nwait 7");
  EXPECT_EQ(Scenes::Find("Wheel")->LocalRotation(), 0) << "the wheel turned behind the video";
  EXPECT_FALSE(Shows("PopupReward"));
  Play("tap AdCard/bt_close\nwait 2");
  EXPECT_FALSE(Shows("PopupReward")) << "the spin was over as soon as the video closed";
  Play("until bt_ok 7");
  EXPECT_LT(std::abs(std::remainder(Scenes::Find("Wheel")->LocalRotation() - 45 * 3, 360)), 20);
}

TEST_F(Wheel, AWaitingPrizeIsPaidOnQuittingAndTheMarkComesInRealTime) {
  const int before = Gold();
  Open();
  SpinTo(7);
  options.utc = Preferences::GetInt("LastTimeSpin") + 595;
  Relaunch();
  EXPECT_EQ(Gold(), before + 800);
  RunSeconds(4.5f);
  EXPECT_FALSE(Shows("spinReadyImage"));
  RunSeconds(1);
  EXPECT_TRUE(Shows("spinReadyImage"));
}

TEST_F(Wheel, SpeaksTheLanguageOfItsScene) {
  LanguageText::Choose(LanguageText::Language::rus);
  Open();
  Play("expect txt_next_free_remain Free Now ");
  Relaunch();
  Open();
  Play("expect txt_next_free_remain Бесплатно");
}

// The wheel is made before the starter items are granted on a first launch, and items are bought while it lives.
TEST_F(Wheel, EachItemPrizeIsOneThatWasNotOwnedAtTheSpin) {
  Open();
  const struct {
    int segment;
    const ItemListReader* items;
    std::string_view text;
  } prizes[] = {{0, &SkinManager::itemListReader(), "+1 skin"}, {6, &MapManager::itemListReader(), "+1 map"}};
  for (const auto& [segment, items, text] : prizes) {
    const long total = std::ssize(items->GetIDList());
    for (long owned = Owned(*items); owned < total; ++owned) {
      Preferences::SetInt("LastTimeSpin", 0);
      SpinTo(segment);
      Play("tap bt_ok");
      ASSERT_EQ(Owned(*items), owned + 1) << "segment " << segment << " gave an item that was owned already";
    }
    Preferences::SetInt("LastTimeSpin", 0);
    Play("tap bt_spin\nuntil bt_ok 7");
    EXPECT_EQ(Owned(*items), total);
    EXPECT_NE(Player().TextOf("reward_align_verticle/txt_reward"), text) << "nothing was left to win";
    Play("tap bt_ok");
  }
}

// What the spin won is stored with its time, so neither a game killed while the wheel turns nor one killed while the
// prize is on show loses it, and the next launch pays it once.
TEST_F(Wheel, APrizeOutlivesAGameKilledBeforeItIsPaid) {
  const std::filesystem::path store = options.dataFolder;
  const struct {
    int segment;
    int coins;
    long skins, maps;
    bool freeSpin;
  } prizes[] = {{4, 300, 0, 0, false}, {0, 0, 1, 0, false}, {6, 0, 0, 1, false}, {2, 0, 0, 0, true}};
  for (const float killedAfter : {1.f, 6.f}) {
    for (const auto& prize : prizes) {
      options.dataFolder = store;
      Relaunch();
      Open();
      Preferences::SetInt("LastTimeSpin", 0);
      const int gold = Gold();
      const long skins = Owned(SkinManager::itemListReader());
      const long maps = Owned(MapManager::itemListReader());
      WheelOdds& odds = PopupLuckySpin::instance()->probabilityFixedReward;
      odds = {};
      odds.at(prize.segment) = 100;
      Play("tap bt_spin");
      RunSeconds(killedAfter);
      ASSERT_EQ(Shows("PopupReward"), killedAfter > 5.5f);

      RelaunchAsIfKilled();
      Relaunch();
      const std::string when = fmt::format("segment {} killed after {} s", prize.segment, killedAfter);
      EXPECT_EQ(Gold(), gold + prize.coins) << when;
      EXPECT_EQ(Owned(SkinManager::itemListReader()), skins + prize.skins) << when;
      EXPECT_EQ(Owned(MapManager::itemListReader()), maps + prize.maps) << when;
      EXPECT_EQ(PopupLuckySpin::kWait.Remaining() == 0, prize.freeSpin) << when;
    }
  }
}

// A store may hold anything under the wheel's keys; only what a spin can win is paid.
TEST_F(Wheel, PaysNoOwedPrizeThatASpinCannotHaveWon) {
  const int gold = Gold();
  const long skins = Owned(SkinManager::itemListReader());
  Preferences::SetInt(PopupLuckySpin::kOwedCoinsKey, 123456);
  Preferences::SetString(PopupLuckySpin::kOwedItemKey, "WF_Vehicle_car");
  Relaunch();
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Owned(SkinManager::itemListReader()), skins);
  EXPECT_FALSE(VehicleManager::itemListReader().IsIDOwned("car"));

  Preferences::SetInt(PopupLuckySpin::kOwedCoinsKey, 2000);
  Relaunch();
  Relaunch();
  EXPECT_EQ(Gold(), gold + 2000);
}

}  // namespace
}  // namespace kerflop
