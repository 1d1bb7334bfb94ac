/*
 * Places props on a map through the real screens, by picking a card and then tapping a spot, and
 * counts the children of the node that holds what was placed. The tests cover the tutorial, where
 * a tap counts, the limit, the return of a layout after a reset and the payment for an ad-only
 * prop. A second fixture uses the shipped props on a narrow and a wide screen, to see that nothing
 * covers the first one.
 */
#include <fmt/format.h>

#include "game/environment/props_in_map_manager.h"
#include "game/ui/props/set_prop_free.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "platform/ui/pointer.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

/// The real screens, with two props that are only a speck: a free one and an ad-only one.
class PropPlacement : public RunTest {
 protected:
  PropPlacement() {
    // An item without a price is free, and -1 marks one that costs a video. Their order gives the
    // card numbers: 0 is tnt, 1 is jet.
    WriteContent("Configs/Environment.PropList.json", R"({"infos": [{"ID": "tnt"}, {"ID": "jet", "price": -1}]})");
    for (const char* prop : {"tnt", "jet"}) {
      WriteContent(fmt::format("Environment/Props/{}.yaml", prop),
                   "SpriteRenderer: {sprite: 'Art/particles#dot', size: 0.5}");
    }
    game.firstScene = "PlayingScene";
  }

  static bool Shows(std::string_view path) { return Scenes::Find(path) && Scenes::Find(path)->IsActive(); }
  static Node& Placed() { return PropsInMapManager::instance()->GetNode(); }

  // The tutorial holds the screen while it is unfinished, so tests of other things mark it as
  // shown and launch again.
  void SkipTutorial() {
    Preferences::SetInt("showedTutorial", 1);
    Relaunch();
    RunSeconds(1);
  }

  void Pick(int card) { Play(fmt::format("tap bt_props\nwait 0.3\ntap PopupPropSelect/Content/@{}\nwait 0.4", card)); }

  // In these tests a prop can be placed at kSky, but not at kGround.
  static constexpr Vec2 kSky{860, 500};
  static constexpr Vec2 kGround{660, 150};
};

TEST_F(PropPlacement, TheTutorialLeadsToTheFirstPropAndIsShownOnce) {
  // Stops halfway through the tutorial, after its first tap, so that the relaunch meets an
  // unfinished one.
  Play("until UITutorial/bt_props 1\ntap UITutorial/bt_props\nwait 0.3");
  Relaunch();
  EXPECT_THROW(Play("until bt_start 1"), PlaytestFailure) << "an unfinished tutorial comes back, and holds the screen";

  Play("tap UITutorial/bt_props\nuntil UITutorial/itemPropPrefab 1\ntap UITutorial/itemPropPrefab\nwait 0.6");
  Player().Tap(kSky);
  EXPECT_EQ(Placed().ChildCount(), 1);
  EXPECT_FALSE(Scenes::Find("UITutorial"));

  Relaunch();
  RunFrames(2);
  EXPECT_FALSE(Scenes::Find("UITutorial"));
}

TEST_F(PropPlacement, TheTutorialCoversTheFirstCardAtAnyFrameRate) {
  for (const double frame : {0.02, 0.06, 0.15}) {
    Relaunch();
    Play("until UITutorial/bt_props 1\ntap UITutorial/bt_props");
    // Frames are driven by hand to set their length: twenty of them last 0.4 s at 0.02 and 3 s at
    // 0.15. The tutorial's card must have caught up with the real one in each case.
    for (int i = 0; i < 20; ++i) application->Frame(frame);
    const Vec2 card = Scenes::Find("PopupPropSelect/Content")->Child(0).Position();
    EXPECT_LT(Distance(Scenes::Find("UITutorial/itemPropPrefab")->Position(), card), 1) << frame;
  }
}

TEST_F(PropPlacement, OnlyAShortTapOnAFreeSpotPlacesAProp) {
  SkipTutorial();
  Pick(0);
  // None of these three places a prop: a hold of 0.3 s is no tap, a tap on a button belongs to the
  // button, and kGround is not free.
  Player().Hold(kSky, 0.3f);
  Player().Tap("bt_next_pose");
  Player().Tap(kGround);
  EXPECT_EQ(Placed().ChildCount(), 0);
  EXPECT_TRUE(Shows("cantPlacedPropText"));

  Player().Tap(kSky);
  ASSERT_EQ(Placed().ChildCount(), 1);
  EXPECT_LT(Distance(Placed().Child(0).Position(), Camera::Main()->ScreenToWorld(kSky)), 0.1f);
  EXPECT_FALSE(Shows("cantPlacedPropText"));
}

TEST_F(PropPlacement, AResetBringsTheLayoutBackUntilARunIsCompleted) {
  SkipTutorial();
  Pick(0);
  Player().Tap(kSky);
  const Ref<Node> first = Placed().Child(0);
  // Copied now, since the reset destroys this prop and builds a new one in the same place.
  const Vec2 place = first->Position();

  Play("tap bt_start\nwait 1");
  EXPECT_FALSE(Scenes::Find("PropBuild"));
  Play("tap bt_reset");
  EXPECT_FALSE(first);
  ASSERT_EQ(Placed().ChildCount(), 1);
  EXPECT_EQ(Placed().Child(0).Position(), place);

  Play("tap bt_start\nuntil bt_again");
  // The run reached its result this time, so there is no layout left to bring back.
  SetPropFree::instance()->SetPropAsLastLevel();
  EXPECT_EQ(Placed().ChildCount(), 0);
}

TEST_F(PropPlacement, ThereIsALimit) {
  SkipTutorial();
  Pick(0);
  // One tap more than the limit, and the last is refused. All go to one spot, so a prop does not
  // block the next.
  for (int i = 0; i <= SetPropFree::maxPropInMap; ++i) Player().Tap(kSky);
  EXPECT_EQ(Placed().ChildCount(), SetPropFree::maxPropInMap);
  EXPECT_TRUE(Shows("limitPropText"));
}

TEST_F(PropPlacement, OneVideoPaysForAnAdOnlyPropUntilAnotherIsPicked) {
  SkipTutorial();
  Pick(1);
  Play("until AdCard 1\nwait 2.2\ntap AdCard/bt_close\nwait 1");
  EXPECT_TRUE(Shows("SetPropFree"));
  // The same prop again is still paid for. Picking the free one in between ends that, and the
  // ad-only prop asks for a video anew.
  Pick(1);
  EXPECT_FALSE(Shows("AdCard"));
  Pick(0);
  Pick(1);
  EXPECT_TRUE(Shows("AdCard"));
}

/// The shipped screens and props, for a new player at 4:3 and at 21:9.
class FirstTrap : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  FirstTrap() {
    options.width = static_cast<int>(GetParam().x);
    options.height = static_cast<int>(GetParam().y);
    game.firstScene = "PlayingScene";
  }
};

// The ghost first appears where the tutorial's card was tapped, and no control of the run's display may hide it there.
TEST_P(FirstTrap, TheTutorialsGhostAppearsInTheOpen) {
  Play(
      "until UITutorial/bt_props 2\ntap UITutorial/bt_props\nuntil UITutorial/itemPropPrefab 2\n"
      "tap UITutorial/itemPropPrefab\nwait 0.6");
  const Ref<Node> ghost = SetPropFree::instance()->PropHolding();
  ASSERT_TRUE(ghost);
  const Node& hud = *Scenes::Find("UIGamePlayManager");
  for (const Ref<SpriteRenderer>& sprite : ghost->GetAllBelow<SpriteRenderer>()) {
    const Rect bounds = sprite->Bounds();
    // The two stored corners and the two made from them. They are turned into screen points
    // because the pointer looks things up there.
    for (const Vec2& corner :
         {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
      const Ref<Node> over = Pointer::NodeAt(Camera::Main()->WorldToScreen(corner));
      EXPECT_FALSE(over && over->IsAtOrBelow(hud)) << sprite->GetNode().Path() << " is under " << over->Path();
    }
  }
}

// 4:3 and 21:9 at the same height.
INSTANTIATE_TEST_SUITE_P(Screens, FirstTrap, testing::Values(Vec2(1440, 1080), Vec2(2520, 1080)));

}  // namespace
}  // namespace kerflop
