#pragma once

#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"

namespace kerflop {

class Mesh;
struct OutlineEdge;

/// Shows the mesh of the node's `MeshFilter`, with smooth edges.
class MeshRenderer : public Renderer {
 public:
  /// Plain white without one.
  Asset<Material> sharedMaterial;

  /// A copy of the shared material for this renderer alone: made at the first call, and shown from then on.
  Material& OwnMaterial();

  /// The one that is shown.
  const Material& GetMaterial() const;

  /// Just the node's position when there is no mesh.
  Rect Bounds() const override;

  bool HasAnythingToShow() const override { return GetMaterial().color.a > 0; }
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  const Mesh* FindMesh() const;

  /// `pixel` and `rimWidth` are in the mesh's units.
  void AddEdge(const OutlineEdge& edge, float pixel, float rimWidth);

  std::optional<Material> ownMaterial;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace kerflop
