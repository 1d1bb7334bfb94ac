/*
 * Builds each child into terrain when the scene starts: its corners are gathered, cut into
 * triangles for the mesh, and passed on to the collider as well, so the visible shape and the
 * solid one agree. The triangulation links the corners in a ring and removes one ear at a time.
 * Its tests go by the signs of cross products and count on clockwise corners, for which the inside
 * lies to the right of each edge.
 */
#include "game/environment/terrain/static_map_generator.h"

#include "framework/core/contemplator.h"
#include "game/environment/terrain/outline.h"
#include "game/environment/terrain/physics_mat_2d_generator.h"
#include "game/environment/themes/theme_manager.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace kerflop {
namespace {

constexpr float kTerrainZ = -1;
constexpr float kSuspiciouslyCentral = 0.1f;

std::vector<Vec2> TakeCorners(Node& polygon) {
  if (const Ref<Outline> outline = polygon.Get<Outline>()) return outline->points;
  std::vector<Vec2> corners;
  for (const Ref<Node>& marker : polygon.Children()) {
    corners.push_back(marker->LocalPosition());
    Destroy(marker);
  }
  return corners;
}

/// Whether the line through `from` and `to` leaves all of `points` to its left or on it.
bool NoneToTheRight(Vec2 from, Vec2 to, std::initializer_list<Vec2> points) {
  return std::ranges::all_of(points, [&](Vec2 point) { return Cross(to - from, point - from) >= 0; });
}

/// Whether the segment from `p` to `q` passes through the inside of a clockwise triangle.
bool CutsThrough(Vec2 a, Vec2 b, Vec2 c, Vec2 p, Vec2 q) {
  // The segment misses the inside if both its ends lie outside one edge, or if the whole triangle
  // lies on one side of its line. Points on a line count as outside, so merely touching an edge is
  // no cut.
  return !NoneToTheRight(a, b, {p, q}) && !NoneToTheRight(b, c, {p, q}) && !NoneToTheRight(c, a, {p, q}) &&
         !NoneToTheRight(p, q, {a, b, c}) && !NoneToTheRight(q, p, {a, b, c});
}

}  // namespace

void StaticMapGenerator::Describe(Fields& fields) {
  fields.Add("friction", friction);
  fields.Add("bounciness", bounciness);
}

void StaticMapGenerator::onStart() {
  GetNode().SetPosition3({GetNode().Position(), kTerrainZ});
  for (const auto& polygon : GetNode().Children()) Build(*polygon);
}

void StaticMapGenerator::Build(kerflop::Node& polygon) const {
  if (glm::length(polygon.Position3()) < kSuspiciouslyCentral) Contemplator::W("Malformed static map parameters.");
  const std::vector<Vec2> corners = TakeCorners(polygon);

  const auto mesh = std::make_shared<Mesh>();
  CaculateMesh(corners, *mesh);
  polygon.Add<MeshFilter>().mesh = mesh;
  polygon.Add<MeshRenderer>().sharedMaterial = ThemeManager::GetColor2Material();

  polygon.SetLayer(Layers::Find("StaticEnvAsset").value());
  GeneratePolygonCollider(corners, polygon.Add<PolygonCollider>(), friction, bounciness);
}

void StaticMapGenerator::GeneratePolygonCollider(std::span<const Vec2> vertices, Ref<PolygonCollider> collider,
                                                 float friction, float bounciness) {
  if (!collider) return;
  collider->SetMaterial(PhysicsMat2DGenerator::GetPhysicsMaterial(friction, bounciness));
  collider->SetPoints({vertices.begin(), vertices.end()});
}

void StaticMapGenerator::CaculateMesh(std::span<const Vec2> vertices, Mesh& mesh) {
  const int count = static_cast<int>(vertices.size());
  if (count < 3) return;

  std::vector<Node> ring(count);
  // The links point into `ring`, which must not be resized from here on. With 4 corners, corner 0
  // gets 1 as next and (0 + 3) % 4 = 3 as previous.
  for (int i = 0; i < count; ++i) ring[i] = {i, &ring[(i + 1) % count], &ring[(i + count - 1) % count]};

  std::vector<int> triangles;
  Node* start = &ring.front();
  // Each pass cuts off one corner, so `count` corners give `count - 2` triangles. On a square the
  // first pass cuts corner 1 as (0, 1, 2), `start` moves to 2, and the second cuts corner 3 as (2,
  // 3, 0).
  for (int pass = 0; pass < count - 2; ++pass) {
    Node* ear = start->next;
    while (ear != start && !IsEar(*ear, vertices)) ear = ear->next;
    // The search has come full circle without an ear. The triangles found so far are kept.
    if (ear == start) break;
    triangles.insert(triangles.end(), {ear->prev->index, ear->index, ear->next->index});
    ear->prev->next = ear->next;
    ear->next->prev = ear->prev;
    start = ear->next;
  }
  mesh.SetVertices({vertices.begin(), vertices.end()});
  mesh.SetTriangles(std::move(triangles));
}

bool StaticMapGenerator::IsEar(const Node& corner, std::span<const Vec2> vertices) {
  const Vec2& before = vertices[corner.prev->index];
  const Vec2& tip = vertices[corner.index];
  const Vec2& after = vertices[corner.next->index];
  // A left turn is a hollow corner in a clockwise outline. A straight one gives 0 and is not
  // refused here.
  if (Cross(tip - before, after - tip) > 0) return false;
  for (const Node* other = corner.next->next; other != corner.prev; other = other->next) {
    if (IsInside(tip, before, after, vertices[other->index])) return false;
  }
  // On stairs, corners lie exactly on a triangle's edge, and the outline can pass through it with no corner inside.
  for (const Node* from = corner.next; from != corner.prev; from = from->next) {
    if (CutsThrough(before, tip, after, vertices[from->index], vertices[from->next->index])) return false;
  }
  return true;
}

bool StaticMapGenerator::IsInside(Vec2 a, Vec2 b, Vec2 c, Vec2 x) {
  // Inside means within the angle at each of the three corners, so either winding will do.
  return IsInTheSmallAngle(b - a, c - a, x - a) && IsInTheSmallAngle(a - b, c - b, x - b) &&
         IsInTheSmallAngle(a - c, b - c, x - c);
}

bool StaticMapGenerator::IsInTheSmallAngle(Vec2 a, Vec2 b, Vec2 x) {
  // `x` must lie on the same side of `b` as `a` does, and on the same side of `a` as `b` does. For
  // (1, 0) and (0, 1), the direction (1, 1) gives 1 both times and passes; `a` itself gives 0 and
  // fails.
  return Cross(b, a) * Cross(b, x) > 0 && Cross(a, b) * Cross(a, x) > 0;
}

}  // namespace kerflop
