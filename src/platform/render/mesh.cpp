/*
 * Keeps a mesh's triangles, bounds and outline in step with its vertices; the outline is traced
 * when first asked for, and again after a change.
 */
#include "platform/render/mesh.h"

#include <stdexcept>
#include <utility>

namespace kerflop {

void Mesh::SetVertices(std::vector<Vec2> value) {
  vertices = std::move(value);
  SetTriangles({});
  // Starts from a real vertex, since an empty rectangle would pull the origin into the bounds.
  bounds = vertices.empty() ? Rect{} : Rect{vertices.front(), vertices.front()};
  for (const Vec2& vertex : vertices) bounds = bounds.Including(vertex);
}

void Mesh::SetTriangles(std::vector<int> value) {
  const auto missing = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
  if (value.size() % 3 != 0 || std::ranges::any_of(value, missing)) {
    throw std::invalid_argument("the indices do not make triangles of the vertices");
  }
  // Reached only by a valid list, so a refused one leaves the old triangles in place.
  triangles = std::move(value);
  outline.reset();
}

const std::vector<OutlineEdge>& Mesh::Outline() const {
  if (!outline) outline = TraceOutline(vertices, triangles);
  return *outline;
}

}  // namespace kerflop
