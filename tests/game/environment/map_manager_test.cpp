/*
 * Checks which map is loaded, where it is put and how its markers limit the camera. The ID comes
 * from a trial map if one is given, and UpdateMap replaces the current map with the one it names.
 */
#include "game/environment/map_manager.h"

#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/kerflop_lab.h"
#include "support/cart_test.h"

namespace kerflop {
namespace {

using MapLoading = CartTest;

TEST_F(MapLoading, ATrialMapTakesTheActiveOnesPlaceUnlessItIsBlank) {
  EXPECT_EQ(MapManager::currentMapID(), "flat");
  EXPECT_TRUE(MapManager::isDemoMap());

  // A trial name of blanks counts as none, so the active map is used.
  Manager().EnterDemo({}, "  ", {}, {});
  EXPECT_EQ(MapManager::currentMapID(), "map001");
  EXPECT_FALSE(MapManager::isDemoMap());
}

TEST_F(MapLoading, ReplacesTheMapUnderTheRunRootAndShowsItsBestScore) {
  const Ref<Node> old = MapManager::currentMap();
  EXPECT_TRUE(MapManager::UpdateMap());
  RunFrames();
  // A Ref turns false once its node is destroyed, which has happened by the end of the frame.
  EXPECT_FALSE(old);
  EXPECT_EQ(MapManager::currentMap()->Parent(), Ref(KerflopLab::GetKerflopLab()));
  EXPECT_EQ(Screens().bestScore, 0);
}

TEST_F(MapLoading, AMissingMapLeavesNone) {
  Manager().demoMap = "missing";
  EXPECT_FALSE(MapManager::UpdateMap());
  EXPECT_FALSE(MapManager::currentMap());
  EXPECT_EQ(MapManager::currentMapID(), "missing");
  // With no map the score shown is -1, which differs from the 0 of a map without a best score.
  EXPECT_EQ(Screens().bestScore, -1);
}

TEST_F(MapLoading, TheActiveMarkersBoundTheCameraAndAreHidden) {
  WriteContent("Environment/Maps/marked.yaml", R"(
    children:
      - name: LimitMap
        position: [-100, 0]
        children:
          - {name: outer, position: [101, 2], children: [{position: [10, 20]}]}
          - {position: [500, 500], active: false, children: [{position: [1, 1]}]})");
  WriteContent("Environment/Maps/unmarked.yaml", "children: [{name: LimitMap}]");
  const Ref<QuilloCameraZoom> zoom = Spawn("QuilloCameraZoom:").Get<QuilloCameraZoom>();

  Prepare("marked", "testcart");
  // Positions add up: -100 + 101 = 1 and 0 + 2 = 2 give one corner, and the inner child adds (10,
  // 20) for the other. The inactive marker at 500 is left out.
  EXPECT_EQ(zoom->Limits(), (Rect{{1, 2}, {11, 22}}));
  EXPECT_FALSE(MapManager::currentMap()->Find("outer")->IsActive());

  Prepare("unmarked", "testcart");
  // A map without markers keeps the limits of the one before.
  EXPECT_EQ(zoom->Limits(), (Rect{{1, 2}, {11, 22}}));
}

}  // namespace
}  // namespace kerflop
