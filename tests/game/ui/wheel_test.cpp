#include "framework/economy/wallet_manager.h"
#include "game/character/skin_manager.h"
#include "game/ui/home/popup_lucky_spin.h"
#include "game/ui/text/language_text.h"
#include "platform/scene/scenes.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

constexpr WheelOdds kOdds{1, 5, 10, 4, 35, 25, 5, 15};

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
    Play("tap bt_spin\n" + video + "until bt_ok 2");
    const float stop = Scenes::Find("Wheel")->LocalRotation();
    EXPECT_LT(std::abs(std::remainder(stop - 45 * segment, 360)), 20) << "the pointer is on another prize";
  }

  static int Gold() { return WalletManager::GetInWallet(WalletManager::kGold); }
  static bool Shows(const std::string& name) { return Scenes::Find(name) && Scenes::Find(name)->IsActive(); }

  const std::string kVideo = "until AdCard 1\nwait 2.2\ntap AdCard/bt_close\n";
};

TEST_F(Wheel, TheFirstSpinIsFreeAndTheNextTakesAVideo) {
  const int before = Gold();
  Open();
  SpinTo(4);
  EXPECT_EQ(Gold(), before);
  EXPECT_ANY_THROW(Play("tap PopupLuckySpin/bt_home"));
  Play("expect reward_align_verticle/txt_reward +300\ntap bt_ok\nexpect txt_next_free_remain Free in: 09:59");
  EXPECT_EQ(Player().TextOf("txt_goldbar"), std::to_string(before + 300));

  SpinTo(2, kVideo);
  Play("tap bt_ok");
  EXPECT_TRUE(Shows("SpinButtonTextT"));
  SpinTo(1);
  Play("tap bt_ok\ntap PopupLuckySpin/bt_home\nuntil bt_play 1");
  EXPECT_EQ(Gold(), before + 1800);
  EXPECT_FALSE(Shows("spinReadyImage"));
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

TEST_F(Wheel, TheSkinPrizeIsOneThatWasNotOwned) {
  const auto& skins = SkinManager::itemListReader();
  const auto owned = [&] {
    return std::ranges::count_if(skins.GetIDList(), [&](const std::string& ID) { return skins.IsIDOwned(ID); });
  };
  const auto before = owned();
  Open();
  SpinTo(0);
  EXPECT_EQ(owned(), before + 1);
}

}  // namespace
}  // namespace kerflop
