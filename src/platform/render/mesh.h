#pragma once

#include <optional>
#include <vector>

#include "platform/render/mesh_outline.h"

namespace kerflop {

/// A flat shape made of triangles.
class Mesh {
 public:
  const std::vector<Vec2>& Vertices() const { return vertices; }

  /// Drops the triangles.
  void SetVertices(std::vector<Vec2> value);

  /// Three indices of vertices for each triangle, in either winding.
  const std::vector<int>& Triangles() const { return triangles; }

  /// Throws for a list that is not whole triangles of the vertices.
  void SetTriangles(std::vector<int> value);

  const Rect& Bounds() const { return bounds; }
  const std::vector<OutlineEdge>& Outline() const;

 private:
  std::vector<Vec2> vertices;
  std::vector<int> triangles;
  Rect bounds{};
  mutable std::optional<std::vector<OutlineEdge>> outline;
};

}  // namespace kerflop
