/*
 * Turns the node's mesh into world-space triangles and hands them to the painter in one call. The
 * fill comes first, then a strip along each outline edge near the view, which smooths the edge and
 * carries the rim. The renderer's own material wins over the shared one, and plain white stands in
 * when there is neither.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh_filter.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr Material kPlainMaterial;

}  // namespace

Material& MeshRenderer::OwnMaterial() {
  // A copy, so later changes to the shared material no longer reach this renderer.
  if (!ownMaterial) ownMaterial = GetMaterial();
  return *ownMaterial;
}

const Material& MeshRenderer::GetMaterial() const {
  if (ownMaterial) return *ownMaterial;
  return sharedMaterial ? *sharedMaterial : kPlainMaterial;
}

Rect MeshRenderer::Bounds() const {
  const Mesh* mesh = FindMesh();
  return GetNode().World().BoundsToWorld(mesh ? mesh->Bounds() : Rect{});
}

void MeshRenderer::Draw(Painter& painter) {
  const Mesh* mesh = FindMesh();
  const Transform& pose = GetNode().World();
  // One figure for both axes, their geometric mean: scales of 4 and 1 give 2. At zero there is
  // nothing to see, and the divisions below would fail.
  const float scale = std::sqrt(std::abs(pose.scale.x * pose.scale.y));
  if (!mesh || scale == 0) return;

  const Material& material = GetMaterial();
  const Color32 fill = ToColor32(material.color);
  vertices.clear();
  for (const Vec2& vertex : mesh->Vertices()) vertices.push_back({pose.PointToWorld(vertex), fill, {}});
  // The fill's vertices start at 0 in the list, so the mesh's indices hold unchanged.
  indices = mesh->Triangles();

  // A mitre can carry the rim this far from its edge, so an edge just out of view may still show.
  const Rect surroundings = painter.View().Expanded(material.rimWidth * kLongestMitre);
  for (const OutlineEdge& edge : mesh->Outline()) {
    const Vec2 start = pose.PointToWorld(edge.ends[0].position);
    if (!surroundings.Overlaps(Rect{start, start}.Including(pose.PointToWorld(edge.ends[1].position)))) continue;
    // At 50 pixels a unit and a scale of 2, a pixel is 0.01 of the mesh's units.
    AddEdge(edge, 1 / (painter.PixelsPerUnit() * scale), material.rimWidth / scale);
  }
  painter.DrawTriangles(vertices, indices);
}

// A strip along the edge, in bands from the outside in: one pixel fading in, then the rim, then one fading out.
void MeshRenderer::AddEdge(const OutlineEdge& edge, float pixel, float rimWidth) {
  const Transform& pose = GetNode().World();
  const Material& material = GetMaterial();
  const bool rimmed = rimWidth > 0;
  const int first = static_cast<int>(vertices.size());

  for (const OutlineEdge::End& end : edge.ends) {
    const auto add = [&](float depth, Color32 color) {
      vertices.push_back({pose.PointToWorld(end.position + end.mitre * depth), color, {}});
    };
    // The facing is turned into the world first, so the light stays on top when the node rotates.
    const Color32 color =
        ToColor32(rimmed ? material.RimColor(Normalized(pose.VectorToWorld(end.facing))) : material.color);
    add(-pixel, {});
    add(0, color);
    if (!rimmed) continue;
    // Stops halfway across the mesh, or the rims of a thin shape would cross each other.
    const float depth = std::min(rimWidth, end.room);
    add(depth, color);
    add(depth + pixel, {});
  }

  // Two points without a rim, making one band, or four with it, making three. From `first` = 10
  // with four, the first band joins 10 and 11 to 15 and 14.
  const int perEnd = (static_cast<int>(vertices.size()) - first) / 2;
  for (int i = first; i + 1 < first + perEnd; ++i) {
    indices.insert(indices.end(), {i, i + 1, i + perEnd + 1, i, i + perEnd + 1, i + perEnd});
  }
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sharedMaterial", sharedMaterial);
  fields.Add("ownMaterial", ownMaterial);
}

const Mesh* MeshRenderer::FindMesh() const {
  const Ref<MeshFilter> filter = Get<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

}  // namespace kerflop
