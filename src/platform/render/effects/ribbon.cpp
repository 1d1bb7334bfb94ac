/*
 * Builds a band of triangles along a path that the derived class traces. Bounds and Draw each
 * trace it anew into buffers shared by all ribbons; DrawBand then gives every point a row of four
 * vertices, and JoinRows links the rows. Body and core are separate bands over the same path, the
 * core on top.
 */
#include "platform/render/effects/ribbon.h"

#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kShortestSegment = 1e-4f;

/// How many half-widths a sharp corner may stick out.
constexpr float kLongestMitre = 2;

/// Across the band: a clear fringe, the two edges, another fringe. The fringes, a pixel wide, smooth the edges.
constexpr int kVerticesAcross = 4;

/// Buffers that all ribbons share, so that drawing allocates nothing.
struct RibbonScratch {
  std::vector<Vec2> path;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// From point `i` to the left edge of a band that reaches one unit to each side.
Vec2 Mitre(const std::vector<Vec2>& path, std::size_t i) {
  const std::size_t last = path.size() - 1;
  const Vec2 in = i > 0 ? path[i] - path[i - 1] : path[1] - path[0];
  const Vec2 out = i < last ? path[i + 1] - path[i] : in;
  const Vec2 along = Normalized(Normalized(in) + Normalized(out));
  // The path doubles straight back, so the two directions cancel and there is no corner to halve.
  if (along == Vec2(0)) return Perpendicular(Normalized(in));
  // Dividing by the cosine of half the turn keeps the band's width through the corner: 90 degrees
  // gives 1.41 half-widths. From 120 degrees on, the limit of 2 holds.
  return Perpendicular(along) / std::max(Dot(along, Normalized(in)), 1 / kLongestMitre);
}

void JoinRows(std::vector<int>& indices, int rowCount) {
  indices.clear();
  for (int row = 0; row + 1 < rowCount; ++row) {
    for (int column = 0; column + 1 < kVerticesAcross; ++column) {
      const int here = row * kVerticesAcross + column;
      const int next = here + kVerticesAcross;
      // Two triangles for each cell; the first cell is 0, 1, 4 and 4, 1, 5. Three points make 2
      // rows of 3 cells, or 36 indices.
      indices.insert(indices.end(), {here, here + 1, next, next, here + 1, next + 1});
    }
  }
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("startWidth", startWidth);
  fields.Add("endWidth", endWidth);
  fields.Add("startColor", startColor);
  fields.Add("endColor", endColor);
  fields.Add("sprite", sprite);
  fields.Add("coreWidth", coreWidth);
  fields.Add("coreColor", coreColor);
}

const std::vector<Vec2>& Ribbon::TracedPath() const {
  // The result is valid only until the next ribbon traces its path.
  std::vector<Vec2>& path = Launch::State<RibbonScratch>().path;
  path.clear();
  Trace(path);
  // Merging near-equal neighbours guards the normalizing in Mitre and the division by the whole
  // length in DrawBand.
  path.erase(std::unique(path.begin(), path.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < kShortestSegment; }),
             path.end());
  return path;
}

Rect Ribbon::Bounds() const {
  const std::vector<Vec2>& path = TracedPath();
  // An empty path shrinks to the node's position.
  Rect bounds = Rect::Around(path.empty() ? GetNode().Position() : path.front(), {});
  for (const Vec2& point : path) bounds = bounds.Including(point);
  return bounds.Expanded(std::max(startWidth, endWidth.value_or(0)) / 2 * kLongestMitre);
}

void Ribbon::Draw(Painter& painter) {
  const std::vector<Vec2>& path = TracedPath();
  if (path.size() < 2) return;
  DrawBand(painter, path, Band::Body);
  if (coreWidth > 0) DrawBand(painter, path, Band::Core);
}

void Ribbon::DrawBand(Painter& painter, const std::vector<Vec2>& path, Band band) const {
  auto& vertices = Launch::State<RibbonScratch>().vertices;
  auto& indices = Launch::State<RibbonScratch>().indices;
  const float pixel = 1 / painter.PixelsPerUnit();

  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

  vertices.clear();
  float travelled = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) travelled += Distance(path[i - 1], path[i]);
    const float t = travelled / length;
    float width = std::max(Lerp(startWidth, endWidth.value_or(startWidth), t), 0.0f);
    Color color = Lerp(startColor, endColor.value_or(startColor), t);
    if (band == Band::Core) {
      width *= coreWidth;
      color = coreColor.WithAlpha(coreColor.a * color.a);
    }
    color.a *= Clamp01(width / pixel);  // Thinner than a pixel, it fades instead.

    const Vec2 mitre = Mitre(path, i);
    // The edge lies half a pixel inside the true border and the fringe half a pixel outside: a
    // band 4 pixels wide is solid to 1.5 and clear at 2.5 from its middle.
    const Vec2 edge = mitre * (std::max(width - pixel, 0.0f) / 2);
    const Vec2 fringe = edge + mitre * pixel;
    const Color32 solid = ToColor32(color);
    const Color32 clear = ToColor32(color.WithAlpha(0));
    // One row from right to left, in the order and number that JoinRows counts on.
    vertices.insert(vertices.end(), {{path[i] - fringe, clear, {t, 0}},
                                     {path[i] - edge, solid, {t, 0}},
                                     {path[i] + edge, solid, {t, 1}},
                                     {path[i] + fringe, clear, {t, 1}}});
  }
  JoinRows(indices, static_cast<int>(path.size()));

  if (!sprite || band == Band::Core) return painter.DrawTriangles(vertices, indices);
  const float widestInPixels = std::max(startWidth, endWidth.value_or(0)) / pixel;
  // The second argument is screen pixels for each sprite pixel: a band 50 pixels wide with a
  // sprite 25 high gives 2.
  painter.DrawTriangles(*sprite, widestInPixels / sprite->PixelSize().y, vertices, indices);
}

}  // namespace kerflop
