#pragma once

#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/transform.h"

namespace kerflop {

class Atlas;
class Sprite;
class Texture;
class TriangleBatch;
struct AtlasSlot;

struct Vertex {
  Vec2 position;
  Color32 color;
  Vec2 uv;  ///< 0..1 from the bottom left of the texture or sprite.
};

/// What a `Renderer` draws with. Positions are world units; for a screen-space renderer, screen pixels.
class Painter {
 public:
  Painter(Atlas& atlas, TriangleBatch& batch) : atlas(atlas), batch(batch) {}

  /// From now on `area` fills the screen, unclipped.
  void LookAt(const Rect& area);

  /// Screen pixels for one unit of position.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  /// What can be seen, clipping included.
  Rect View() const { return clips.empty() ? view : clips.back(); }

  /// Triangles in plain colour.
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices);

  void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);

  /// `magnification` is how many screen pixels one pixel of the sprite covers; vector art is rasterised to suit it.
  void DrawTriangles(const Sprite& sprite, float magnification, std::span<const Vertex> vertices,
                     std::span<const int> indices);

  /// The whole sprite, stretched over `area` of the space that `transform` describes.
  void DrawSprite(const Sprite& sprite, const Transform& transform, const Rect& area, Color color);

  /// Nine-sliced: the sprite's border keeps its size (or shrinks, where `area` is too small) and the rest stretches.
  void DrawSliced(const Sprite& sprite, const Transform& transform, const Rect& area, float unitsPerBorderPixel,
                  Color color);

  /// The same, but what lies within the border repeats, as many whole times as fit best.
  void DrawTiled(const Sprite& sprite, const Transform& transform, const Rect& area, float unitsPerPixel, Color color);

  /// Until the matching `PopClip`, nothing is drawn outside `area` or outside any clip pushed before it.
  void PushClip(const Rect& area);
  void PopClip();
  void PopAllClips();

 private:
  /// One line of the grid that a sprite is drawn as.
  struct GridLine {
    float position;
    float uv;
    bool opaque = true;

    bool operator==(const GridLine&) const = default;
  };
  enum class Middle { Stretch, Repeat };

  void DrawBordered(const Sprite& sprite, const Transform& transform, const Rect& area, float unitsPerPixel,
                    Middle middle, Color color);
  static void TrimToSeen(std::vector<GridLine>& lines, float lowest, float highest);
  static void AddSkirt(std::vector<GridLine>& lines, float width);
  void DrawGrid(AtlasSlot& slot, const Transform& transform, Color color);
  void Emit(AtlasSlot& slot, std::span<const Vertex> vertices, std::span<const int> indices);
  void ApplyClip();
  Vec2 ToWindow(Vec2 position) const { return Vec2(position.x - view.min.x, view.max.y - position.y) * pixelsPerUnit; }

  Atlas& atlas;
  TriangleBatch& batch;
  Rect view{};
  float pixelsPerUnit = 1;
  std::vector<Rect> clips;
  std::vector<GridLine> columns;
  std::vector<GridLine> rows;
  std::vector<Vertex> gridVertices;
  std::vector<int> gridIndices;
};

}  // namespace kerflop
