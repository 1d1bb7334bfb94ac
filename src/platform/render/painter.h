#pragma once

#include <span>

#include "platform/core/color.h"
#include "platform/core/transform.h"

namespace kerflop {

class Sprite;
class Texture;

struct Vertex {
  Vec2 position;
  Color32 color;
  Vec2 uv;  ///< 0..1 from the bottom left of the texture or sprite.
};

/// What a `Renderer` draws with. Positions are world units; for a screen-space renderer, screen pixels.
class Painter {
 public:
  /// Screen pixels for one unit of position.
  float PixelsPerUnit() const;

  /// What can be seen, clipping included.
  Rect View() const;

  /// Triangles in plain colour.
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices);

  void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);

  /// `magnification` is how many screen pixels one pixel of the sprite covers; vector art is rasterised to suit it.
  void DrawTriangles(const Sprite& sprite, float magnification, std::span<const Vertex> vertices,
                     std::span<const int> indices);

  /// The whole sprite, stretched over `area` of the space that `transform` describes.
  void DrawSprite(const Sprite& sprite, const Transform& transform, const Rect& area, Color color);

  /// Until the matching `PopClip`, nothing is drawn outside `area` or outside any clip pushed before it.
  void PushClip(const Rect& area);
  void PopClip();
};

}  // namespace kerflop
