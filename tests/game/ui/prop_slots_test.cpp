/*
 * Covers two older ways of placing props. In the first, an overlay lets the player tap a slot on
 * the map, a picker offers the props that suit it, and PropManager puts the chosen one there. In
 * the second, a tab holds one kind of prop at a time and keeps counters of what stands on the map.
 * Both share state through singletons and statics, such as the selected slot, so the order of
 * selecting, showing and tapping matters.
 */
#include "game/environment/prop_manager.h"
#include "game/environment/prop_slot.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/ui/props/popup_prop_select_old.h"
#include "game/ui/props/prop_tag.h"
#include "game/ui/props/ui_select_prop.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

bool Shows(std::string_view path) { return Scenes::Find(path) && Scenes::Find(path)->IsActive(); }

constexpr Vec2 kSky{860, 500};

/// One prop for each catalogue note.
class PropSlots : public RunTest {
 protected:
  PropSlots() {
    // The picker's cards follow this order, which the marks from Offered rely on.
    WriteContent("Configs/Environment.PropList.json", R"({"infos": [{"ID": "tnt", "note": "all"},
        {"ID": "barrel", "note": "ground"}, {"ID": "fist", "note": "groundnwall"}, {"ID": "saw", "note": "overhead"}]})");
    game.firstScene = "PropSlots";
  }

  void SetUp() override {
    RunTest::SetUp();
    RunSeconds(3);  // The camera comes to rest.
  }

  static SpriteRenderer& Icon(int slot) { return *PropManager::Slot(slot)->Get<SpriteRenderer>(); }
  static PopupPropSelectOld& Picker() { return *PopupPropSelectOld::instance(); }

  // The slot has to be selected before Show, since the offer depends on it. The newer popup is put
  // away first, and hiding the older one makes Show begin afresh. The newer popup must exist in
  // the scene, as the result of Find is used unchecked.
  static void OpenPickerFor(int slot) {
    PropManager::SelectPlace(slot);
    Scenes::Find("PopupPropSelect")->SetActive(false);
    Picker().Hide();
    Picker().Show();
  }

  // One mark for each card in catalogue order: "x--x" means that tnt and saw are offered, barrel
  // and fist are not.
  static std::string Offered() {
    std::string marks;
    for (const Ref<Node>& card : Picker().Widget("Content")->Children()) marks += card->IsActive() ? 'x' : '-';
    return marks;
  }
};

TEST_F(PropSlots, ATapPicksTheFirstSlotUnderItOnceTheOverlayListens) {
  // Both slots lie under the same point, so the tap has to settle on the lower index.
  for (const int slot : {1, 2}) PropManager::Slot(slot)->SetPosition(Camera::Main()->ScreenToWorld(kSky));
  EXPECT_FALSE(Icon(1).IsEnabled());
  ShowScreen<UISelectProp>();
  // Comes at once, before the overlay listens: the icons stay and nothing is selected. After 0.3 s
  // taps count, though one 120 to the side still misses.
  Player().Tap(kSky);
  EXPECT_TRUE(Icon(1).IsEnabled());
  EXPECT_FALSE(Shows("UIGamePlayManager"));

  RunSeconds(0.3f);
  Player().Tap(kSky + Vec2(120, 0));
  EXPECT_EQ(PropManager::currentSelectPlaceIndex(), PropManager::kNoSlot);

  Player().Tap(kSky);
  EXPECT_EQ(PropManager::currentSelectPlaceIndex(), 1);
  EXPECT_TRUE(Shows("PopupPropSelect"));
  EXPECT_FALSE(Shows("UISelectProp"));
  EXPECT_FALSE(Icon(1).IsEnabled());
}

TEST_F(PropSlots, NoSlotListensAfterAQuickDone) {
  PropManager::Slot(0)->SetPosition(Camera::Main()->ScreenToWorld(kSky));
  ShowScreen<UISelectProp>();
  // Done is tapped before the overlay has begun to listen. The half second is longer than that
  // delay, so a start that was still pending would show in the next tap.
  Play("tap bt_done\nwait 0.5");
  Player().Tap(kSky);
  EXPECT_TRUE(Shows("UIGamePlayManager"));
  EXPECT_FALSE(Shows("PopupPropSelect"));
}

TEST_F(PropSlots, ThePickerOffersWhatSuitsTheSlot) {
  using enum PropSlot::SlotType;
  // "all" suits each of the four types, "ground" just one, "groundnwall" the ground and both
  // walls, and "overhead" the ceiling and the vertical wall.
  for (const auto& [type, offered] :
       {std::pair{ground, "xxx-"}, {overHead, "x--x"}, {wall, "x-x-"}, {verticalWall, "x-xx"}}) {
    PropManager::Slot(0)->Get<PropSlot>()->slotType = type;
    OpenPickerFor(0);
    EXPECT_EQ(Offered(), offered);
  }
  // Without its PropSlot component a slot has no type, and then even the prop for all is not
  // offered. The frame lets the removal take place first.
  Destroy(PropManager::Slot(0)->Get<PropSlot>());
  RunFrames(1);
  OpenPickerFor(0);
  EXPECT_EQ(Offered(), "----");
}

TEST_F(PropSlots, AChosenPropReplacesTheLastAndCanBePutBackOnANewMap) {
  // Barrel first, then tnt. The child count stays 1, so the second takes the place of the first.
  // The slot's icon is transparent with barrel and opaque with tnt.
  for (const int card : {1, 0}) {
    OpenPickerFor(2);
    Play("wait 0.3\ntap PopupPropSelectOld/Content/@" + std::to_string(card) + "\nwait 0.1");
    EXPECT_EQ(PropManager::Slot(2)->ChildCount(), 1);
    EXPECT_EQ(Icon(2).color.a, card == 0 ? 1 : 0);
    EXPECT_TRUE(Shows("UISelectProp"));
  }
  // The new map has slots of its own, and the last choice is put into the one with the same index.
  Prepare("map002");
  Picker().SetPropAsLastLevel();
  EXPECT_EQ(PropManager::Slot(2)->ChildCount(), 1);

  // With the memory emptied and an ID that no prop has, the slot ends up bare.
  Picker().ResetLastPropSet();
  PropManager::SetProp("unknown", 2);
  Picker().SetPropAsLastLevel();
  RunFrames(1);
  EXPECT_EQ(PropManager::Slot(2)->ChildCount(), 0);
}

TEST_F(PropSlots, NothingIsPlacedWithoutASlot) {
  Picker().Show();
  Play("wait 0.3\ntap PopupPropSelectOld/Content/@1");
  for (const int index : {-1, 4}) PropManager::SetProp("tnt", index);
  for (const Ref<Node>& slot : PropManager::propSlots()) EXPECT_EQ(slot->ChildCount(), 0);

  Play("tap bt_done");
  // The slots are found under the node of this name. Without it the list is emptied rather than
  // left with old slots, and the overlay gives way to the run's display.
  FindChild(*MapManager::currentMap(), "Pins")->name = "Other";
  PropManager::InitializeProps();
  EXPECT_TRUE(PropManager::propSlots().empty());
  ShowScreen<UISelectProp>();
  EXPECT_TRUE(Shows("UIGamePlayManager"));
}

/// The scene's lists are shorter than the tab's `propCount`.
class PropTab : public RunTest {
 protected:
  PropTab() { game.firstScene = "PropTab"; }

  // Opens the tab's handlers to the tests. A using-declaration leaves a member pointer's class as
  // PropTag, so std::invoke can call it on the real tab and no Handlers object is ever made.
  struct Handlers : PropTag {
    using PropTag::OnButtonDeletePropInMap;
    using PropTag::OnButtonMovePropInMap;
    using PropTag::OnButtonProp;
  };

  static constexpr int kTnt = 2;
  static PropTag& Tab() { return *PropTag::instance(); }
  // Kind 0 means an empty hand; with it, a tap selects a placed prop instead of adding one.
  static void Hold(int kind) { std::invoke(&Handlers::OnButtonProp, Tab(), kind); }
};

TEST_F(PropTab, PlacesMovesAndDeletesAProp) {
  Play("wait 3\ntap bt_freeProp\nwait 0.3\ntap PropTag/tnt");
  EXPECT_FALSE(Shows("tntGhost")) << "the buttons are not attached";

  Hold(kTnt);
  // A tap on the vehicle places nothing, and the tab goes on holding the prop.
  Player().Tap(Camera::Main()->WorldToScreen(Vec2(VehicleManager::CurrentBody()->centerOfGravity)));
  EXPECT_EQ(Tab().propInMapSll(), 0);

  // The first pass places the prop held since above and then moves it, which takes it off the map
  // and back into the hand. That is why the second pass can place it without another Hold, before
  // deleting it for good.
  for (const auto handler : {&Handlers::OnButtonMovePropInMap, &Handlers::OnButtonDeletePropInMap}) {
    Player().Tap(kSky);
    Play("expect PropTag/total/label 1/60\nexpect PropTag/tnt/count 1\nwait 0.4");
    Hold(0);
    Player().Tap(kSky);
    EXPECT_TRUE(Shows("PropTag/board"));
    EXPECT_FALSE(QuilloCameraZoom::canControlCamera());

    std::invoke(handler, Tab());
    Play("wait 0.1\nexpect PropTag/total/label 0/60\nexpect PropTag/tnt/count 0");
    EXPECT_EQ(Shows("tntGhost"), handler == &Handlers::OnButtonMovePropInMap);
    EXPECT_TRUE(QuilloCameraZoom::canControlCamera());
  }
}

TEST_F(PropTab, TheEndOfARunZeroesTheCountersOfTheHiddenTab) {
  Play("tap bt_freeProp\nwait 0.3");
  Hold(kTnt);
  Player().Tap(kSky);
  Play("expect PropTag/tnt/count 1");
  Tab().Hide();
  Push(0.2f);
  ASSERT_TRUE(RunToTheEnd(90));
  // Only the label goes back to 0; the tab's own number still counts the prop on the map.
  EXPECT_EQ(Tab().Widget("tnt")->Find("count")->Get<Text>()->text, "0");
  EXPECT_EQ(Tab().propInMapSll(), 1);
}

}  // namespace
}  // namespace kerflop
