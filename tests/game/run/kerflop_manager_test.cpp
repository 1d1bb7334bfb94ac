/*
 * Follows a run through its whole cycle: READY, PLAYING after a push, the paid result, and READY
 * again after a reset. The tests compare the exact list of screen calls and analytics events, so
 * an extra or repeated step fails as surely as a missing one. Other tests feed the cycle odd
 * input, such as a missing vehicle, a demo scene or spoiled settings, and check which parts of it
 * still work.
 */
#include "game/run/kerflop_manager.h"

#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/environment/props_in_map_manager.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/kerflop_lab.h"
#include "platform/services/analytics.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = KerflopManager::KerflopPhase;

// Keeps event names in the order they were logged and drops their parameters. Engine events are
// ignored so that they cannot disturb the exact lists below.
struct AnalyticsSpy : Analytics {
  void LogEvent(const std::string& name, const EventParameters&) override { events.push_back(name); }
  void LogEngineEvent(const std::string&, const EventParameters&) override {}

  std::vector<std::string> events;
};

using RunFlow = CartTest;

TEST_F(RunFlow, GoesFromThePushToThePaidResultAndRoundAgain) {
  SetGold(350);
  Manager().ToggleInsurance();
  Node::Create("placed", PropsInMapManager::instance()->GetNode());
  Push(1);
  EXPECT_EQ(Manager().kerflopPhase, Phase::PLAYING);
  // The push takes the insurance price: 350 - 300 = 50.
  EXPECT_EQ(Gold(), 50);

  ASSERT_TRUE(RunToTheEnd(70));
  EXPECT_GT(Score().goldEarned, 0);
  EXPECT_GT(Score().goldFromInsurance, 0);
  // Kept from the moment the run ends, so that the 5 s that follow can show the coins are paid
  // once and the score no longer grows.
  const int paid = Score().goldEarned + Score().goldFromInsurance;
  RunSeconds(5);
  EXPECT_EQ(Gold(), 50 + paid);
  EXPECT_EQ(Score().goldEarned + Score().goldFromInsurance, paid);
  // The end of a run does not change the phase; only the reset below brings back READY.
  EXPECT_EQ(Manager().kerflopPhase, Phase::PLAYING);
  EXPECT_FALSE(Scenes::Find("KerflopLab"));
  EXPECT_FALSE(Scenes::Find("placed"));
  EXPECT_FALSE(PropBase::isActive());

  // Switched off by hand so that the reset has something to restore.
  QuilloCameraZoom::canControlCamera() = false;
  Manager().ResetKerflop();
  EXPECT_EQ(Manager().kerflopPhase, Phase::READY);
  EXPECT_FALSE(Manager().insuranceOn());
  EXPECT_FALSE(Manager().characterStatistics());
  EXPECT_TRUE(QuilloCameraZoom::canControlCamera());
  EXPECT_THAT(Screens().calls, ElementsAre("playing", "result", "fill", "start"));
}

TEST_F(RunFlow, AResetDiscardsTheRunUnpaidAndEndsItsWatch) {
  for (const float secondsIn : {0.5f, 4.0f}) {  // Before the watch begins, and during its countdown.
    PushAndPin();
    Hurt("head", 40);
    RunSeconds(secondsIn);
    // The reference turns false once its node is destroyed, which is how the old root is seen to
    // be gone.
    const Ref<Node> oldRoot = KerflopLab::GetKerflopLab();
    Manager().ResetKerflop();
    // Long enough for a leftover watch to fire. It would show up as a "result" call or as gold.
    RunSeconds(8);
    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(MapManager::currentMap());
    EXPECT_EQ(Gold(), 0);
  }
  EXPECT_THAT(Screens().calls, ElementsAre("playing", "start", "playing", "start"));
}

TEST_F(RunFlow, APushWithoutAVehicleDoesNothing) {
  const auto& analytics = Analytics::Install<AnalyticsSpy>();
  Prepare("flat", "missing");
  SetGold(300);
  Manager().ToggleInsurance();
  Manager().Push(1);
  RunSeconds(6);
  EXPECT_EQ(Manager().kerflopPhase, Phase::READY);
  // The insurance was reserved but never charged, because the push stopped before paying.
  EXPECT_EQ(Gold(), 300);
  EXPECT_THAT(analytics.events, IsEmpty());
  EXPECT_THAT(Screens().calls, ElementsAre("start"));
}

TEST_F(RunFlow, ReportsMapVehicleKitAndSkinInThatOrder) {
  auto& analytics = Analytics::Install<AnalyticsSpy>();
  const auto eventsOfARun = [&] {
    RunFrames(3);
    Push(0);
    // Takes the events and leaves the list empty, so each run is compared with its own events
    // only.
    return std::exchange(analytics.events, {});
  };
  EXPECT_THAT(eventsOfARun(), ElementsAre("Map_flat", "Vehicle_testcart", "Skin_default"));

  // Names are reported as given, even when nothing by that name was set up here.
  Manager().EnterDemo("odd", {}, "onfoot", "unknown");
  EXPECT_THAT(eventsOfARun(), ElementsAre("Map_flat", "Vehicle_onfoot", "Kit_unknown", "Skin_odd"));

  // The last kit loaded is reported, though it went with an earlier run.
  KitManager::LoadKit("bomb");
  RunFrames(3);
  // A blank skin and an empty vehicle name are not reported as such: the events show the default
  // skin and the test cart.
  Manager().EnterDemo(" ", {}, "", "");
  EXPECT_THAT(eventsOfARun(), ElementsAre("Map_flat", "Vehicle_testcart", "Kit_bomb", "Skin_default"));
}

TEST_F(RunFlow, ASkinsOwnRideTakesTheVehiclesPlaceUntilTheSkinIsChanged) {
  // The ride is the test cart plus a child called duck, so finding that child tells the two apart
  // although both runs ask for the same vehicle.
  WriteContent("Characters/Vehicles/bather.yaml", "{extends: Characters/Vehicles/testcart, children: [{name: duck}]}");
  const ItemListReader& skins = SkinManager::itemListReader();
  // The skin has to be owned first, or SetActiveIDIfOwned would not select it.
  InventoryManager::EarnInventoryKey(skins.GetInvKey("bather"));
  for (const std::string skin : {"bather", "default"}) {
    skins.SetActiveIDIfOwned(skin);
    Prepare("flat", "testcart");
    EXPECT_EQ(static_cast<bool>(Cart().GetNode().Find("duck")), skin == "bather");
    EXPECT_EQ(VehicleManager::blockVehicleSelect(), skin == "bather");
  }
}

TEST_F(RunFlow, TheHomeDemoLoopsAtHalfSpeedUnscoredAndUnreported) {
  const auto& analytics = Analytics::Install<AnalyticsSpy>();
  WriteContent("Scenes/Demo.yaml",
               "{extends: Scenes/BareRun, set: {KerflopManager: {KerflopManager: {homeDemo: true}}}}");
  GameSettingManager::SetSettingKeyValue("WF_MapManager_activeMapID", "flat");
  ASSERT_TRUE(Scenes::Load("Demo"));

  // The second round starts as soon as the phase is READY again, so the same timing has to hold
  // after the loop as after loading: no push at 0.95 s, a push by 1.1 s.
  for (int round = 0; round < 2; ++round) {
    RunSeconds(0.95f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);
    EXPECT_EQ(Manager().kerflopPhase, Phase::READY);
    RunSeconds(0.15f);
    EXPECT_EQ(Manager().kerflopPhase, Phase::PLAYING);
    // 20000 * 0.01 = 200, the push force acting for one physics step of the demo's length.
    EXPECT_NEAR(Momentum(Cart().GetNode()).x, 20000 * 0.01f, 5);
    EXPECT_FALSE(Manager().characterStatistics());
    ASSERT_TRUE(RunUntil([] { return Manager().kerflopPhase == Phase::READY; }, 140));
  }
  EXPECT_EQ(Gold(), 0);
  EXPECT_THAT(analytics.events, IsEmpty());
  EXPECT_THAT(Screens().calls, testing::Each("start"));
}

TEST_F(RunFlow, SurvivesAnyStoredMapVehicleOrSkin) {
  const std::string garbage[] = {"unknown",
                                 "-1",
                                 "",
                                 " ",
                                 "\xff\xfe{}%s",
                                 ".",
                                 "/etc/passwd",
                                 "../Ragdoll",
                                 "../../Scenes/BareRun",
                                 "flat#x",
                                 std::string(5000, 'x'),
                                 std::string("a\0b", 3)};
  // The checks below go by position: the map comes first and the vehicle second.
  const std::pair<const char*, const char*> settings[] = {{"WF_MapManager_activeMapID", "flat"},
                                                          {"WF_VehicleManager_activeVehicleID", "testcart"},
                                                          {"WF_SkinManager_activeSkinID", "default"}};
  for (const auto& [spoiled, unused] : settings) {
    for (const std::string& value : garbage) {
      SCOPED_TRACE(fmt::format("{} = {:.30}", spoiled, value.c_str()));
      // All three settings are written each time, so a value spoiled in an earlier round does not
      // carry over.
      for (const auto& [key, sound] : settings)
        GameSettingManager::SetSettingKeyValue(key, key == spoiled ? value : sound);
      Relaunch();
      RunFrames(3);
      Push(1);
      RunFrames(10);
      // Only a spoiled map setting leaves the run without a map.
      EXPECT_EQ(static_cast<bool>(MapManager::currentMap()), spoiled != settings[0].first);
      // Without a vehicle the push does nothing and the phase stays READY. A spoiled map or skin
      // does not stop the run from starting.
      EXPECT_EQ(Manager().kerflopPhase, spoiled == settings[1].first ? Phase::READY : Phase::PLAYING);
    }
  }
}

}  // namespace
}  // namespace kerflop
