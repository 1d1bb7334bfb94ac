/*
 * Checks node transforms through mirrored, rotated and changed parents, the rejection of
 * non-finite poses, and the lookup of nodes by path.
 */
#include "support/engine_test.h"
#include "support/matchers.h"

namespace kerflop {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, ANegativeScaleMirrorsChildrenButNotTheAxes) {
  Node& parent = Spawn("{position: [1, 2, 3], scale: [-2, 2], children: [{position: [1, 0, 1], rotation: 30}]}");
  const Node& child = parent.Child(0);
  EXPECT_THAT(parent.Right(), IsNear(kRight));
  // x = 1 + (-2 * 1) = -1, while z is simply added, 3 + 1 = 4; the mirror turns the child's 30
  // degrees into -30.
  EXPECT_THAT(child.Position(), IsNear({-1, 2}));
  EXPECT_FLOAT_EQ(child.Position3().z, 4);
  EXPECT_FLOAT_EQ(child.Rotation(), -30);

  parent.SetRotation(90);
  // The scaled offset (-2, 0) turned by 90 degrees is (0, -2), and (1, 2) plus that is (1, 0).
  EXPECT_THAT(child.Position(), IsNear({1, 0}));
}

TEST_F(Nodes, KeepTheirPlaceInTheWorldUnderANewParent) {
  Node& parent = Spawn("{position: [5, 1], rotation: 40, scale: [2, -2]}");
  Node& node = Spawn("{position: [1, 2], rotation: 10, scale: 3}");
  // A point off the node's origin reveals changes of rotation, scale and mirroring as well as of
  // position.
  const Vec2 corner = node.World().PointToWorld({1, 1});
  node.SetParent(parent);
  EXPECT_THAT(node.World().PointToWorld({1, 1}), IsNear(corner));
  EXPECT_THROW(parent.SetParent(node), std::logic_error);
}

TEST_F(Nodes, RefusePosesThatAreNotFinite) {
  Node& node = Spawn("position: [1, 2]");
  EXPECT_THROW(node.SetPosition({NAN, 0}), std::domain_error);
  EXPECT_THROW(node.SetRotation(INFINITY), std::domain_error);
  EXPECT_THROW(node.SetLocalScale(NAN), std::domain_error);
  EXPECT_THAT(node.Position(), IsNear({1, 2}));
}

TEST_F(Nodes, AreFoundBreadthFirstWithActiveOnesAhead) {
  const Node& root = Spawn(R"(
    children:
      - {name: x, tag: hidden, active: false}
      - {name: a, children: [{name: b, children: [{name: x, tag: deep}]}]}
      - {name: c, children: [{name: x, tag: shallow}]}
  )");
  // The inactive x is nearest but comes last; of the active ones, depth 2 wins over depth 3.
  EXPECT_EQ(root.Find("x")->tag, "shallow");
  EXPECT_EQ(root.Find("a/x")->tag, "deep");
  // Goes from b up to a, then to the root, and takes its first child, inactive or not.
  EXPECT_EQ(root.Find("b/../../@0")->tag, "hidden");
  for (const char* path : {"y", "c/b", "@3", "@-1", "@x", ""}) EXPECT_FALSE(root.Find(path)) << path;
}

}  // namespace
}  // namespace kerflop
