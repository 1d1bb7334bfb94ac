/*
 * Plays runs to their end and checks when the game asks for a rating, how the stars light up, and
 * what the rate button does. The question needs three minutes in the launch, which the tests skip
 * by moving the clock. Closing it puts it off until the next launch, while rating ends it for
 * good.
 */
#include "game/ui/run/popup_rating.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

class RatingPopup : public GameTest {
 protected:
  RatingPopup() {
    game.firstScene = "PlayingScene";
    // Runs at each launch, so the tutorial does not hold the screen and block bt_start.
    game.startUpHooks.emplace_back([] { Preferences::SetInt("showedTutorial", 1); });
  }

  // Moves the clock of the current launch without running frames, so a test has to skip again
  // after a relaunch.
  static void SkipThreeMinutes() { Launch::State<Clock>().now += 180; }
  static bool Shows() { return PopupRating::instance()->GetNode().IsActive(); }

  bool AsksAfterARun() {
    Play("wait 0.3\nhold bt_start 0.4\nuntil bt_again\ntap bt_again\nwait 0.3");
    return Shows();
  }

  static std::string LitStars() {
    std::string stars;
    // A star's first child is its lit picture.
    for (const Ref<Node>& star : Scenes::Find("StarParent")->Children()) stars += star->Child(0).IsActive() ? '*' : '.';
    return stars;
  }
};

TEST_F(RatingPopup, AsksOnceALaunchAfterThreeMinutesAndAgainInTheNextIfClosed) {
  EXPECT_FALSE(AsksAfterARun());
  SkipThreeMinutes();
  ASSERT_TRUE(AsksAfterARun());
  EXPECT_ANY_THROW(Play("tap bt_start"));

  // Lights the star tapped and those before it: @2 is the third, hence three.
  Play("tap StarParent/@2");
  EXPECT_EQ(LitStars(), "***..");
  Play("tap StarParent/@3\ntap PopupRating/CloseButton");
  EXPECT_THAT(Device::Requests().openedLinks, testing::IsEmpty());
  EXPECT_FALSE(AsksAfterARun());

  Relaunch();
  SkipThreeMinutes();
  EXPECT_TRUE(AsksAfterARun());
}

TEST_F(RatingPopup, OpensTheStorePageOfTheSettingsAndNeverAsksAgain) {
  WriteContent("Settings/store.yaml", "storePage: https://example.org/page");
  SkipThreeMinutes();
  ASSERT_TRUE(AsksAfterARun());
  Play("tap StarParent/@0\ntap RateButton");
  EXPECT_FALSE(Shows());
  EXPECT_THAT(Device::Requests().openedLinks, testing::ElementsAre("https://example.org/page"));

  Relaunch();
  SkipThreeMinutes();
  EXPECT_FALSE(AsksAfterARun());
  // True although this launch showed nothing: the rating given before counts.
  EXPECT_TRUE(PopupRating::isShowRatingInSession());
}

}  // namespace
}  // namespace kerflop
