/*
 * Tests how ground is built from a list of corners and how physics materials are put on colliders.
 * The mesh tests call CaculateMesh directly and compare area and rim with the polygon. The Terrain
 * tests spawn whole nodes and run a few frames, because the components do their work after the
 * spawn. Corners must run clockwise, as the other direction gives no triangles.
 */
#include "framework/core/contemplator.h"
#include "game/environment/terrain/physics_mat_2d_generator.h"
#include "game/environment/terrain/physics_mat_2d_setter.h"
#include "game/environment/terrain/static_map_generator.h"
#include "game/environment/themes/theme_manager.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

using Corners = std::vector<Vec2>;
using Terrain = GameTest;

Mesh Filled(const Corners& corners) {
  Mesh mesh;
  StaticMapGenerator::CaculateMesh(corners, mesh);
  return mesh;
}

// Shoelace formula with the sign turned, so that clockwise corners give a positive area. For the
// unit square (0,0), (0,1), (1,1), (1,0) the cross products are 0, -1, -1 and 0, which makes twice
// 2 and the area 1.
float AreaWithin(const Corners& clockwise) {
  float twice = 0;
  for (std::size_t i = 0; i < clockwise.size(); ++i)
    twice -= Cross(clockwise[i], clockwise[(i + 1) % clockwise.size()]);
  return twice / 2;
}

float AreaOf(const Mesh& mesh) {
  const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Triangles()[i]]; };
  float area = 0;
  for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
    // Each triangle counts as positive, so overlapping ones make the sum too large instead of
    // cancelling out.
    area += std::abs(AreaWithin({corner(i), corner(i + 1), corner(i + 2)}));
  }
  return area;
}

/// Columns of random height on a small grid, so that many corners are in line. It begins at any of them.
Corners RandomSteps(RandomSource& random) {
  Corners corners{{0, 0}};
  const int columns = random.Range(2, 9);
  for (int x = 0; x < columns; ++x) {
    const int height = random.Range(1, 6);
    // A column as high as the one before starts at the corner just added, and adding it twice
    // would make an edge of no length. Heights 2 and 2 give (0,2), (1,2), (2,2), with the middle
    // corner in line.
    if (corners.back() != Vec2(x, height)) corners.emplace_back(x, height);
    corners.emplace_back(x + 1, height);
  }
  corners.emplace_back(columns, 0);
  // Any corner may come first, so the cutting is tried from different starting points.
  std::ranges::rotate(corners, corners.begin() + random.Range(0, static_cast<int>(corners.size())));
  return corners;
}

TEST(EarClipping, CutsEarsInOrderFromTheSecondCorner) {
  // In the square, corner 1 is the first ear and gives 0, 1, 2; what is left is 2, 3, 0. Three
  // corners in line still give a triangle, while fewer than three give none.
  const std::pair<Corners, std::vector<int>> cases[] = {
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 2, 3, 0}},
      {{{0, 0}, {0, 1}, {1, 0}}, {0, 1, 2}},
      {{{0, 0}, {1, 0}, {2, 0}}, {0, 1, 2}},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}},  // Counter-clockwise.
      {{{0, 0}, {1, 0}}, {}},
  };
  for (const auto& [corners, triangles] : cases) EXPECT_EQ(Filled(corners).Triangles(), triangles);
}

TEST(EarClipping, IsNotBlockedByACornerOnTheEarsEdge) {
  // The first ear has its long edge from (2,0) to (0,2), and the corner (1,1) lies exactly on it.
  // Only a corner inside the ear may prevent the cut.
  const Mesh mesh = Filled({{2, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}});
  EXPECT_THAT(std::span(mesh.Triangles()).first(3), testing::ElementsAre(0, 1, 2));
}

TEST(EarClipping, FillsStepsExactlyAndRimsThemOnTheInside) {
  // The fixed seed makes a failing round come back on the next run.
  RandomSource random(1);
  for (int round = 0; round < 2000; ++round) {
    const Corners corners = RandomSteps(random);
    const Mesh mesh = Filled(corners);
    // Exact comparison works because the corners are small whole numbers, whose products and
    // halves a float holds without rounding.
    ASSERT_EQ(AreaOf(mesh), AreaWithin(corners)) << testing::PrintToString(corners);

    Corners starts;
    for (const auto& [ends] : mesh.Outline()) {
      // An outline edge runs against the corners: its second end is the corner where the polygon's
      // edge starts, and its first end is the next corner. No corner occurs twice, so the search
      // finds the right one.
      const auto start = std::ranges::find(corners, ends[1].position) - corners.begin();
      ASSERT_EQ(corners[(start + 1) % corners.size()], ends[0].position) << testing::PrintToString(corners);
      starts.push_back(corners[start]);
    }
    // Each corner starts exactly one edge, so the rim has neither gaps nor doubles.
    ASSERT_THAT(starts, testing::UnorderedElementsAreArray(corners));
  }
}

TEST_F(Terrain, IsBuiltAlikeFromMarkersAndFromAnOutline) {
  Contemplator::switches().debug = true;
  Node& terrain = Spawn(R"(
    position: [10, 0]
    StaticMapGenerator: {friction: 0.7}
    children:
      - {name: marked, children: [{position: [0, 0]}, {position: [0, 4]}, {position: [4, 0]}]}
      - {name: listed, position: [-10, 0, 1], Outline: {points: [[0, 0], [0, 4], [4, 0]]}}
  )");
  RunFrames();

  EXPECT_EQ(terrain.Position3(), Vec3(10, 0, -1));
  EXPECT_EQ(CountLogged("Malformed static map parameters."), 1);
  for (const Ref<Node>& polygon : terrain.Children()) {
    // The point (1, 1) from the polygon's origin is well inside the triangle, whose long side runs
    // from (0, 4) to (4, 0).
    const Ref<Collider> ground =
        Physics::OverlapCircle(polygon->Position() + 1.0f, 0.1f, LayerMask::Of(*Layers::Find("StaticEnvAsset")));
    ASSERT_TRUE(ground);
    // The same pair of values yields the same shared material. Only the friction was given, so 0.2
    // is the bounciness by default.
    EXPECT_EQ(ground->Material(), PhysicsMat2DGenerator::GetPhysicsMaterial(0.7f, 0.2f));
    // The marker nodes are gone once the polygon is built.
    EXPECT_EQ(polygon->ChildCount(), 0);
    EXPECT_THAT(polygon->Get<MeshRenderer>()->Bounds().Size(), IsNear({4, 4}));
    EXPECT_EQ(polygon->Get<MeshRenderer>()->sharedMaterial, ThemeManager::GetColor2Material());
  }
}

TEST_F(Terrain, MaterialSetterChangesOnlyWhatItIsToldToAndLeaves) {
  const std::string thing = "{RigidBody: , BoxCollider: , CircleCollider: , CircleCollider#2: , PhysicsMat2DSetter: ";
  Node& picky = Spawn(thing + "{circleCollider: true, friction: 0.9, bounciness: 0.5}}");
  Node& thorough = Spawn(thing + "{all: true, friction: 0.9, bounciness: 0.5}}");
  Node& shortLived = Spawn(thing + "{all: true}}");
  RunFrames(2);
  // After two frames nothing is set yet. The setter destroyed while it is still waiting must not
  // upset the others.
  EXPECT_FALSE(picky.Get<CircleCollider>()->Material());
  Destroy(shortLived);
  RunFrames(3);

  const SharedPhysicsMaterial material = picky.Get<CircleCollider>()->Material();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->friction, 0.9f);
  EXPECT_EQ(material->bounciness, 0.5f);
  // Without "all" only the first collider of the chosen kind is changed.
  EXPECT_FALSE(picky.GetAll<CircleCollider>()[1]->Material());
  EXPECT_FALSE(picky.Get<BoxCollider>()->Material());
  // The setter removes itself when its work is done.
  EXPECT_FALSE(picky.Get<PhysicsMat2DSetter>());
  EXPECT_EQ(thorough.Get<RigidBody>()->Material(), material);
  EXPECT_EQ(thorough.Get<BoxCollider>()->Material(), material);
}

TEST_F(Terrain, ASpriteHiddenInItsTemplateCanShowInTheGame) {
  // The renderer is switched on during the spawn itself, with no frame run in between.
  EXPECT_TRUE(Spawn("{SpriteRenderer: {enabled: false}, ActiceAwakeSprite: }").Get<SpriteRenderer>()->IsRunning());
}

}  // namespace
}  // namespace kerflop
