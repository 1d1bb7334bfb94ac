#pragma once

#include "platform/render/mesh.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"

namespace kerflop {

/// Holds the mesh that the node's `MeshRenderer` shows.
class MeshFilter : public Component {
 public:
  /// Copies share it. In content it is written in place: `{vertices: [[0, 0], ...], triangles: [0, 1, 2, ...]}`.
  Asset<Mesh> mesh;

  void Describe(Fields& fields) override;
};

}  // namespace kerflop
