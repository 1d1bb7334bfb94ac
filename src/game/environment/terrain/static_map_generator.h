#pragma once

#include <span>

#include "platform/physics/polygon_collider.h"
#include "platform/render/mesh.h"

namespace kerflop {

/// Turns each of its children into solid ground in the theme's wall colour. A child's corners, clockwise, are the
/// points of its `Outline`, or else its own children, which are used up.
class StaticMapGenerator : public Component {
 public:
  static void GeneratePolygonCollider(std::span<const Vec2> vertices, Ref<PolygonCollider> collider, float friction,
                                      float bounciness);

  /// Fills a clockwise outline by clipping its ears. Any other is filled only as far as there are ears.
  static void CaculateMesh(std::span<const Vec2> vertices, Mesh& mesh);

  /// Whether `x` is strictly inside the triangle.
  static bool IsInside(Vec2 a, Vec2 b, Vec2 c, Vec2 x);

  /// Whether the direction `x` is strictly between the directions `a` and `b`.
  static bool IsInTheSmallAngle(Vec2 a, Vec2 b, Vec2 x);

  void Describe(Fields& fields) override;

 private:
  /// A corner in the ring of those that are still to be clipped.
  struct Node {
    int index = 0;
    Node* next = nullptr;
    Node* prev = nullptr;
  };

  static bool IsEar(const Node& corner, std::span<const Vec2> vertices);

  void onStart() override;

  void Build(kerflop::Node& polygon) const;

  float friction = 0.2f;
  float bounciness = 0.2f;
};

}  // namespace kerflop
