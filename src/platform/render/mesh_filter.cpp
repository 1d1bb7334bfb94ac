/*
 * Reads a mesh written in place in content, where null means no mesh, and reports bad triangles
 * against the value that held them.
 */
#include "platform/render/mesh_filter.h"

#include <stdexcept>

#include "platform/scene/fields.h"

namespace kerflop {

template <>
struct Codec<Asset<Mesh>> {
  static void Read(const Value& value, Asset<Mesh>& field, const ReadContext& context) {
    if (value.IsNull()) return field.reset();
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
    Fields fields;
    fields.Add("vertices", vertices);
    fields.Add("triangles", triangles);
    fields.Read(value, context);

    field = std::make_shared<Mesh>();
    // Vertices go first: setting them drops the triangles, whose indices are checked against them.
    field->SetVertices(std::move(vertices));
    try {
      field->SetTriangles(std::move(triangles));
    } catch (const std::invalid_argument& error) {
      value.Fail(error.what());
    }
  }
};

void MeshFilter::Describe(Fields& fields) { fields.Add("mesh", mesh); }

}  // namespace kerflop
